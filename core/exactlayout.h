// Where the "Raízes Exatas" window draws its lines: texts on their baselines, fraction bars, the
// radical signs with the bar over their radicand, and the signs the faces lack, for texts of
// measured widths. A line too wide for the view takes a smaller face; lines too tall together take a
// smaller face all. Everything is in the view's pixels, origin at its top-left corner, y downwards.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exactroots.h"

namespace velmora {

// What the layout needs of the face: the advance of a text at a pixel size, and the heights above and
// below the baseline, as fractions of the size.
struct ExactFace {
    std::function<double(std::string_view, int)> width;
    double ascent = 0.9;
    double descent = 0.3;
};

struct ExactItem {
    enum class Kind {
        Text,     // `text` at (x, y): y is its baseline
        Bar,      // a fraction bar from x to x + w, its middle at y, h thick
        Radical,  // the sign from (x, y + h) up to (x + w, y), then its bar at y on to barEnd
        Sign,     // `sign` drawn into the box (x, y, w, h)
        Delimiter,  // the parenthesis or brace `text` drawn into the box (x, y, w, h)
    };
    Kind kind = Kind::Text;
    std::string text;
    Sign sign = Sign::Approx;
    int size = 0;  // the pixel size of the face
    double x = 0, y = 0, w = 0, h = 0;
    double barEnd = 0;
    double stroke = 1;  // the width of the lines drawn
};

struct ExactLineLayout {
    std::vector<ExactItem> items;
    int size = 0;
    double top = 0, bottom = 0;  // the line's extent in the view
    double left = 0, right = 0;
};

struct ExactLayout {
    std::vector<ExactLineLayout> lines;
    bool fits = true;  // every line within the view at least at the smallest size
};

// The lines laid out from the top of a view `width` × `height`, at `size` pixels or smaller, never
// below `smallest`; `margin` on every side.
ExactLayout layoutExact(const std::vector<ExactLine>& lines, const ExactFace& face, double width, double height,
                        int size, int smallest, double margin);

}  // namespace velmora
