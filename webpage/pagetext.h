#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <optional>

// Text put into the singing page, each in the form its place needs.

// & < > " ' as character references: safe in text and in quoted attributes.
QString HtmlEscaped(const QString& text);

// Compact JSON that stays data inside a <script> element: < > & and the
// line and paragraph separators are written as \u escapes.
QByteArray ScriptSafeJson(const QJsonDocument& document);

// A colour 0x00BBGGRR as CSS "#rrggbb".
QString CssColour(quint32 bgr);

// The address an <audio> element plays `music` from: an http, https or
// file URL as it is (percent-encoded where it must be), a local path as a
// URL relative to the page (each character a URL would read otherwise
// percent-encoded) or, when absolute, as a file URL. Nothing for another
// kind of address.
std::optional<QString> MusicAddress(const QString& music);

// True when `music` names an address with a scheme rather than a path.
bool IsMusicUrl(const QString& music);
