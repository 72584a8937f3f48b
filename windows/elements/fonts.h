// The two faces the windows name. Openly licensed look-alikes are embedded in the program and
// registered as their substitutes, so text widths are the same on every machine.
#pragma once

#include <QFont>

#include "core/resolution.h"

namespace fonts {

inline constexpr const char* kComic = "Comic Sans MS";
inline constexpr const char* kSans = "MS Sans Serif";

// Registers the embedded faces the introduction draws (the regular and bold of the look-alike of
// Comic Sans MS); call once after the application object exists.
void registerEmbedded();
// Registers the other embedded faces; call before a window that draws them is first shown.
void registerRemaining();

// Sizes are pixel heights of the characters (11 px is 8 pt at 96 dpi). Once the faces are
// registered, a face the system lacks comes by its look-alike's family name.
QFont comic(int pixels, bool bold = false, bool italic = false);
QFont sans(int pixels, bool bold = false);

// The faces the windows' elements are drawn in, by face, pixel height and style.
enum class Face {
    Window,  // the window's own font, which the element keeps
    Comic11,
    Comic11Bold,
    Comic11Underlined,
    Comic16Bold,
    Comic27,
    Comic27Bold,
    Comic33,
    Comic33Bold,
    Comic33Italic,
    Sans11,
    Sans11Bold,
    Sans13Bold,
    Sans27,
};
QFont face(Face face);

// The face of a label of the resolution field, which the board draws with and measures by: large
// 33 px, small 27 px, the solution set italic 33 px.
Face boardFace(velmora::ElementKind kind);
QFont boardLabel(velmora::ElementKind kind);

}  // namespace fonts
