#pragma once

#include <QRect>

// The forms are laid out in twips; one logical pixel is 15 twips
// (1440 twips per inch at 96 dots per inch).
constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
