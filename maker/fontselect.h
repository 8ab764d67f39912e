#pragma once

#include <QFont>

class CommonDialog;

// The font dialog on `cd`, started from `current` (size limits 8 to 80);
// returns the font it hands back, `current` again when cancelled.
QFont FontSelect(CommonDialog& cd, const QFont& current);
