/*
 * Gives the surface an accessibility interface whose filter drops shapes, labels without text and
 * widgets that leaveOut marked with a dynamic property.
 */
#include "main/mainground.h"

#include <QLabel>

#include "platform/accessibility.h"

namespace {

const char* const kLeftOut = "velmoraLeftOut";

}  // namespace

void MainGround::leaveOut(const std::vector<QWidget*>& elements)
{
    for (QWidget* w : elements)
        w->setProperty(kLeftOut, true);
}

bool MainGround::leftOut(const QWidget* w)
{
    if (qobject_cast<const Shape*>(w))
        return true;  // rules, bars and the filled panels
    if (w->property(kLeftOut).toBool())
        return true;
    // The text is read at each call, so a label counts again once it has some.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return false;
}

QAccessibleInterface* MainGround::makeInterface()
{
    return new accessibility::SurfaceInterface(this, &MainGround::leftOut);
}
