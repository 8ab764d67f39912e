#pragma once

#include "suite/lyricdisplay.h"

// The preview shows the lines as the player does, in its own colours: the
// line being sung highlighted, the next one green.
constexpr quint32 kPreviewGreen = 0x0000C000;
constexpr quint32 kPreviewHighlight = 0x8000000E;
constexpr DisplayColours kPreviewColours{kPreviewHighlight, kPreviewGreen};
