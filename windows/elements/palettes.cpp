/*
 * Reads and writes one colour role in a widget's palette, and checks control captions against the
 * platform's button face.
 */
#include "elements/palettes.h"

#include <QApplication>
#include <QWidget>

#include "core/contrast.h"

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Both groups must match before the write is skipped; reading only the active one could leave
    // an old inactive colour.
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

void setCaptionColour(QWidget* control, const QColor& colour)
{
    // Asks the application, since the control's own palette may hold a caption colour set earlier.
    const QPalette platform = QApplication::palette(control);
    const QRgb face = platform.color(QPalette::Active, QPalette::Button).rgb();
    const QRgb own = platform.color(QPalette::Active, QPalette::ButtonText).rgb();
    setTextColour(control, QPalette::ButtonText, QColor::fromRgb(velmora::captionOnFace(colour.rgb(), face, own)));
}

QColor faceGrey() { return QApplication::palette().color(QPalette::Button); }
