// A popup menu opened by a key (the Menu key, Shift+F10, a reader's "show menu") opens on its
// first entry, as a menu bar's menu opened by a key does: the entry takes the focus, so a screen
// reader says the menu has opened and where, and Enter works at once. Opened by the pointer it
// opens with nothing chosen.
#pragma once

#include <QPoint>

class QMenu;

namespace popupkey {

// Opens `menu` at `at`, on its first enabled entry when no mouse button is down.
void open(QMenu* menu, const QPoint& at);

}  // namespace popupkey
