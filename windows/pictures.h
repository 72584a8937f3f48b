// The pictures embedded in the program, drawn for 1x and 2x screens.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace pictures {

// A picture by file name ("banner.jpg"); the 2x drawing on a high-density screen.
QPixmap load(const QString& name);
// A glyph with its greyed twin for the disabled state.
QIcon glyph(const QString& name);
QIcon applicationIcon();

}  // namespace pictures
