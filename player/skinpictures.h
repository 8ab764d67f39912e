#pragma once

#include <QPixmap>
#include <QString>

// The player's skin, knob and about pictures: our SVG drawings carried as
// resources, rendered once at their own size in pixels and kept.
namespace SkinPictures {

// ":/skin/<name>.svg" (window, panel, close, vol4 ...).
QPixmap skin(const QString& name);
// The about box's picture `picIcon`.
QPixmap about();

} // namespace SkinPictures
