/*
 * Shows a menu and, if no mouse button is down, highlights its first usable entry.
 */
#include "elements/popupkey.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

namespace popupkey {

void open(QMenu* menu, const QPoint& at)
{
    const bool byKey = QGuiApplication::mouseButtons() == Qt::NoButton;
    menu->popup(at);
    if (!byKey || !menu->isVisible())
        return;
    // With a separator, a disabled entry and an enabled one, the third is highlighted.
    for (QAction* entry : menu->actions()) {
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator()) {
            menu->setActiveAction(entry);
            return;
        }
    }
}

}  // namespace popupkey
