#pragma once

#include <QFont>

class CommonDialog;

// The display-font dialog on `cd` (screen fonts with effects, sizes 8 to
// 80), started from `current`; returns the font it hands back, `current`
// again when cancelled.
QFont FontSelect(CommonDialog& cd, const QFont& current);
