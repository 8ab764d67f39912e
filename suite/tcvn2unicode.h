#pragma once

#include <QByteArray>

// TCVN3 text to text a browser shows in Windows-1252: each Vietnamese
// letter becomes its Windows-1252 byte where that code page has it, else a
// decimal character reference "&#N;". Other bytes pass unchanged.
QByteArray TCVN2UNICODE(const QByteArray& text);
