// The two faces the windows name. Openly licensed look-alikes are embedded in the program and
// registered as their substitutes, so text widths are the same on every machine.
#pragma once

#include <QFont>

namespace fonts {

inline constexpr const char* kComic = "Comic Sans MS";
inline constexpr const char* kSans = "MS Sans Serif";

// Registers the embedded faces; call once after the application object exists.
void registerEmbedded();

// Sizes are pixel heights of the characters (11 px is 8 pt at 96 dpi).
QFont comic(int pixels, bool bold = false, bool italic = false);
QFont sans(int pixels, bool bold = false);

}  // namespace fonts
