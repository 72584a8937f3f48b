/*
 * Gives a screen reader's queries their answers for widgets with custom interfaces. A widget with
 * parts builds each one on first request, stores only its registered id, and looks the interface
 * up by that id from then on. Parts hold a guarded pointer to their widget, so they can outlive it
 * and then report themselves invalid and invisible.
 */
#include "elements/accessible.h"

#include <QAccessible>
#include <QWidget>

namespace accessibility {

bool setFocusByReader(QWidget* widget, const QString& action)
{
    // False hands the action back, so that callers can pass it to their base class.
    if (action != QAccessibleActionInterface::setFocusAction() || !widget->isEnabled())
        return false;
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

QAccessible::State ReadOnlyLines::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void* ReadOnlyLines::interface_cast(QAccessible::InterfaceType t)
{
    // The result travels as void*, so the cast must first select the text base, whose address
    // within the object differs from that of `this`.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

WidgetWithParts::~WidgetWithParts()
{
    // Registration put the parts in Qt's cache, so deleting by id both frees them and drops their
    // entries.
    for (QAccessible::Id id : std::as_const(parts_))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* WidgetWithParts::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (!parts_.contains(index))
        parts_.insert(index, QAccessible::registerAccessibleInterface(makePart(index)));
    return QAccessible::accessibleInterface(parts_.value(index));
}

int WidgetWithParts::indexOfChild(const QAccessibleInterface* child) const
{
    // A part kept from before the widget had fewer is no child now.
    for (auto it = parts_.cbegin(); it != parts_.cend(); ++it)
        if (it.key() < childCount() && QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface* WidgetWithParts::childAt(int x, int y) const
{
    // Takes screen coordinates, as rect() does; where parts overlap, the lowest index wins.
    for (int i = 0; i < childCount(); ++i)
        if (child(i)->rect().contains(x, y))
            return child(i);
    return nullptr;
}

QWindow* StaticPart::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QAccessibleInterface* StaticPart::parent() const { return QAccessible::queryAccessibleInterface(owner_.data()); }

QRect StaticPart::rect() const
{
    // Past this point box() and owner_ need a living widget.
    if (!isValid())
        return {};
    // The whole pixels the part's box covers.
    return box().translated(owner_->mapToGlobal(QPointF(0, 0))).toAlignedRect();
}

QAccessible::State StaticPart::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = !owner_ || !owner_->isVisible();
    return s;
}

}  // namespace accessibility
