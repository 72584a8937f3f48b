// F10: a window's menu bar by the keyboard, its first menu opened, as F10 does on the GNOME desktop.
// Alt alone depends on the press and the release arriving as one gesture, which a screen reader's
// own handling of Alt can split, and on the style; F10 is the key such users expect.
#pragma once

class QMenuBar;

namespace menubarkey {

// Gives `bar` the F10 key of its window.
void install(QMenuBar* bar);
// Opens the first menu of `bar`; the arrows go on from there.
void take(QMenuBar* bar);

}  // namespace menubarkey
