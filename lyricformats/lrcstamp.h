#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// LRC time stamps: "mm:ss", "mm:ss.x", "mm:ss.xx", "mm:ss.xxx" inside the
// brackets, any number of minutes (one digit or more), seconds below 60.
// Nothing when `inside` is not such a stamp.
std::optional<double> ReadLrcStamp(QStringView inside);

// The latest time a stamp holds: nine digits of minutes.
inline constexpr double kMaxLrcSeconds = 999999999.0 * 60 + 59.99;

// "[mm:ss.xx]" to the nearest hundredth; minutes grow past 99 as needed.
// Times below 0 are written as 0, times past the latest as the latest.
QString FormatLrcStamp(double seconds);
