#pragma once

#include <QFont>
#include <QString>

// A font as the settings file and the font dialog name it. A size that is
// not above 0 leaves the family's default size.
QFont MakeFont(const QString& family, double pointSize, bool bold, bool italic, bool underline,
               bool strikeOut);
