// Caption colours through ready-made palettes. A caption that turns red and black again gets the
// same two palettes back instead of a new one each time: styles cache their drawings by palette,
// so a new palette per hover or click would grow that cache with every event.
#pragma once

#include <QPalette>

class QWidget;

// Sets the colour of `role` for the enabled states of `widget`; a disabled widget keeps the
// platform's disabled colour, so it looks disabled whatever colour its caption last had.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
QColor textColour(const QWidget* widget, QPalette::ColorRole role);
