/*
 * Ties F10 to a menu bar through a shortcut owned by the bar's window.
 */
#include "elements/menubarkey.h"

#include <QMenuBar>
#include <QShortcut>

namespace menubarkey {

void install(QMenuBar* bar)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
    key->setObjectName(QStringLiteral("F10"));
    // With bar as context, the connection ends when the bar is destroyed.
    QObject::connect(key, &QShortcut::activated, bar, [bar] { take(bar); });
}

void take(QMenuBar* bar)
{
    if (bar->isVisible() && !bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().first());
}

}  // namespace menubarkey
