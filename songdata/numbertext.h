#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the user's region writes them. Reading also accepts the
// other decimal separator (a full stop where the region uses a comma and
// the other way round), so files move between machines. Blanks around the
// number are ignored; group separators are not accepted.
std::optional<double> ReadNumber(QStringView text, const QLocale& locale = QLocale());
std::optional<double> ReadNumber(const QByteArray& text, const QLocale& locale = QLocale());

// Shortest form with up to 15 significant digits, no group separators
// ("12.5", "83.2716", "12,5" under a comma region).
QString FormatNumber(double value, const QLocale& locale = QLocale());
