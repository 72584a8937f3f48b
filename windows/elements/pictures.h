// The pictures embedded in the program, drawn for 1x and 2x screens.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>

namespace pictures {

// How an element shows its picture.
enum class Look {
    AsDrawn,
    Transparent,          // its flat background, the colour of its bottom-left pixel, not painted
    MirroredTransparent,  // the same, mirrored left to right
};

// A picture by file name ("banner.jpg"), the 2x drawing on a high-density screen. Each picture is
// decoded and prepared once, the first time it is asked for; later asks share it.
QPixmap load(const QString& name, Look look = Look::AsDrawn);
// The same, put off until the element that shows it is first drawn.
std::function<QPixmap()> later(const QString& name, Look look = Look::AsDrawn);
// A glyph with its greyed twin for the disabled state.
QIcon glyph(const QString& name);
QIcon applicationIcon();

}  // namespace pictures
