// Caption colours of labels and buttons.
#pragma once

#include <QPalette>

class QWidget;

// Sets the colour of `role` for the enabled states of `widget`; a disabled widget keeps the
// platform's disabled colour, so it looks disabled whatever colour its caption last had.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
QColor textColour(const QWidget* widget, QPalette::ColorRole role);

// A control's caption colour: the colour asked for where it stands out on the control's face in
// the platform's palette, else the palette's own caption colour, so a dark scheme keeps it legible.
void setCaptionColour(QWidget* control, const QColor& colour);

// The system's face grey, the ground of most secondary windows and of the main window's panels.
QColor faceGrey();
