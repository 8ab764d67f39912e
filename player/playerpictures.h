#pragma once

#include <QImage>
#include <QList>

// Pictures the player draws for itself.
namespace PlayerPictures {

// The close image `Image2` and its pressed look (`Image3`), `size` pixels square.
QImage closeImage(int size, bool pressed);

// The five animation pictures `nhay`(0) to `nhay`(4): an equalizer whose
// bars rise and fall from one picture to the next.
QList<QImage> animationFrames(int width, int height);

} // namespace PlayerPictures
