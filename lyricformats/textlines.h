#pragma once

#include <QList>
#include <QStringView>

// The lines of a text, whatever ends them: CR LF, LF or CR. A last line
// without an end counts; the empty text has no lines.
QList<QStringView> SplitLines(QStringView text);

// `text` fit to stand on one line: each CR or LF in it becomes a blank.
QString OnOneLine(QString text);
