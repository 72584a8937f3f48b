// What the program settles about its surroundings before the application object exists.
#pragma once

#include <QtGlobal>

namespace velmora {

// With no session bus in the environment, libdbus would start one of its own the first time Qt
// asks for it (X11 autolaunch): a bus daemon that outlives the program and leaves its address
// under ~/.dbus. The program asks for no bus then, so none is started. A bus the user has, named
// in DBUS_SESSION_BUS_ADDRESS or at $XDG_RUNTIME_DIR/bus, is left alone.
void startNoSessionBus();

// While it lives, a platform Qt cannot open (a display that is gone, a Wayland socket without
// Wayland's plugin) ends the program with status 1 and the one line of noGraphicalSession() instead
// of Qt's abort. Qt's own messages meanwhile are held back and passed on when it is destroyed.
class PlatformOpening {
public:
    PlatformOpening();
    ~PlatformOpening();
    PlatformOpening(const PlatformOpening&) = delete;
    PlatformOpening& operator=(const PlatformOpening&) = delete;
};

}  // namespace velmora
