#pragma once

class QWidget;

// Makes a top-level window topmost (above other windows) or not, and
// changes nothing else: no move, no resize, no flicker.
void SetTopMost(QWidget* window, bool topmost);
