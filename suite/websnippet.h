#pragma once

#include <QByteArray>
#include <QList>

// The six-line HTML snippet that places the web page song control on a page
// with the song's music path and escaped record, and scrolls the title.
// Every line ends with CR LF. Values are escaped where HTML would read them
// differently: the music path and the title fully, the record's ampersands.
QByteArray BuildWebSnippet(const QByteArray& musicPath, const QByteArray& title,
                           const QByteArray& author, const QList<QByteArray>& lines);

// & < > ' " as references; with `ampersandOnly`, just the ampersand.
QByteArray EscapeHtmlAttribute(const QByteArray& text, bool ampersandOnly = false);
