#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

class CommonDialog;
class MessageBoxes;

// Texts put into an empty title or author box before a save or export.
QByteArray DefaultSongTitle();
QByteArray DefaultSongAuthor(const QDate& today, const QLocale& locale);

// Asks for a song file name (starting from `filename`), then writes `record`
// as the whole file, without a line end. `filename` returns the name the
// author chose, empty when the dialog was cancelled. True when the file
// was written.
bool SaveSongFile(const QByteArray& record, CommonDialog& cd, QString& filename);

// The whole content of a file; nothing when it cannot be read.
std::optional<QByteArray> ReadSongFile(const QString& filename);

// Tells the author whether the song was written to the file the author
// chose: a song file or a web page.
void ReportSaved(MessageBoxes& boxes, const QString& filename, bool written);
