#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of a dialog filter: the text the user sees and its patterns.
struct DialogFilterEntry {
    QString text;
    QStringList patterns;
};

// Splits a filter of the form "text|pattern|text|pattern|" (trailing bar
// optional; several patterns joined by ";"). A text without its pattern is
// dropped.
QList<DialogFilterEntry> ParseDialogFilter(const QString& filter);

// Name filters for QFileDialog ("MP3 files (*.mp3)"). Off Windows "*.*"
// becomes "*", which matches every file there as it does on Windows.
QStringList QtNameFilters(const QList<DialogFilterEntry>& entries);
