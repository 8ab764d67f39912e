#pragma once

#include <QString>

// A tooltip text that shows `text` as the characters it holds: tooltips
// guess markup from their content, so the text is escaped and marked as
// markup, its blanks and line breaks kept.
QString PlainToolTip(const QString& text);
