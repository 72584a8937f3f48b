// What the program settles about its surroundings before the application object exists.
#pragma once

#include <QtGlobal>

namespace velmora {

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
