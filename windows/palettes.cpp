/*
 * Recolours one palette role of a widget in its active and inactive groups, and leaves the palette
 * untouched when both already hold the colour.
 */
#include "palettes.h"

#include <QWidget>

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (textColour(widget, role) == colour && widget->palette().color(QPalette::Inactive, role) == colour)
        return;
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(p);
}

QColor textColour(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}
