#pragma once

#include <QImage>
#include <QList>

// Pictures the player draws for itself.
namespace PlayerPictures {

// The five animation pictures `nhay`(0) to `nhay`(4): an equalizer whose
// bars rise and fall from one picture to the next.
QList<QImage> animationFrames(int width, int height);

} // namespace PlayerPictures
