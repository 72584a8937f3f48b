// The graph of y = ax² + bx + c as the graph window draws it: the view, the ticks of both axes, the
// marked points (vertex, real roots, y-intercept) and where every text goes, for a plot area of a
// given size and texts of measured widths. Everything is in the plot area's pixels, origin at its
// top-left corner, y downwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "core/message.h"

namespace velmora {

// "Gráfico da Parábola" with the three field texts: the box "Calcular !" shows for texts it
// refuses, or the coefficients to draw.
struct GraphCheck {
    std::optional<Message> message;
    bool show = false;
    std::int32_t a = 1, b = 0, c = 0;
};
GraphCheck checkGraphFields(const std::string& a, const std::string& b, const std::string& c);

struct GraphRect {
    double x = 0, y = 0, w = 0, h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Whether the two boxes share any area (touching edges do not count).
    bool overlaps(const GraphRect& other) const;
    bool contains(double px, double py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
};

struct GraphPoint {
    double x = 0, y = 0;
};

// What the graph needs to know of the plot's face.
struct GraphText {
    std::function<double(std::string_view)> width;  // advance of a text, in pixels
    double height = 16;                              // height of one line
};

// The facts of the equation the picture shows.
struct Parabola {
    std::int32_t a = 1, b = 0, c = 0;
    std::int64_t delta = 0;
    long double xv = 0, yv = 0;
    int roots = 0;               // 0 (Δ < 0), 1 (Δ = 0) or 2
    long double x1 = 0, x2 = 0;  // X' = (-b + √Δ) / 2a and X'' = (-b - √Δ) / 2a
};

// Contract: a ≥ 1. Within the fields' range (a up to 9999, b and c from -999 to 9999) Δ is exact.
Parabola parabola(std::int32_t a, std::int32_t b, std::int32_t c);

// An axis of the view: the range it shows and its ticks, multiples of a step 1, 2 or 5 × 10^k.
struct GraphAxis {
    double lo = 0, hi = 1;  // in the equation's units; lo < 0 < hi or 0 at an end
    double step = 1;
    std::vector<double> ticks;  // every multiple of step in [lo, hi] but 0 (the origin has its own label)
};

enum class TextRole { Title, Note, AxisName, Origin, TickX, TickY, Mark };

struct PlacedText {
    std::string text;
    GraphRect box;  // the text's advance by one line height; the text is drawn inside it
    TextRole role = TextRole::Title;
};

enum class MarkKind { Vertex, Root1, Root2, DoubleRoot, Intercept };

struct GraphMark {
    MarkKind kind = MarkKind::Vertex;
    long double x = 0, y = 0;  // in the equation's units
    GraphPoint at;             // in pixels
    PlacedText label;
    bool leader = false;  // the label stands off its point, and a line joins them
};

// A piece of the curve as a quadratic Bézier in pixels; the pieces join end to start and their
// control points lie halfway along in x, so x runs linearly along each piece.
struct CurvePiece {
    GraphPoint from, control, to;
};

struct Graph {
    Parabola p;
    GraphRect plot;   // the whole plot area
    GraphRect frame;  // the part the view's ranges map onto; every marked point lies inside it
    GraphAxis x, y;
    GraphPoint origin;              // the pixel of (0, 0)
    GraphPoint xArrow, yArrow;      // the arrow heads' tips
    double symmetryX = 0;           // the axis of symmetry x = xv, drawn dashed over the frame's height
    GraphRect curveClip;            // the curve is drawn within this box (under the title)
    std::vector<CurvePiece> curve;  // across the whole plot width
    std::vector<GraphMark> marks;   // the vertex, the real roots and the y-intercept
    std::vector<PlacedText> texts;  // title, Δ note, axis names, origin, y then x tick labels; no two overlap
    double tickLength = 4;

    double toPixelX(long double x) const;
    double toPixelY(long double y) const;
    // Every label of the picture, the marks' included.
    std::vector<const PlacedText*> allTexts() const;
};

// The title as a teacher writes it: "y = x² − 5x + 6", without a coefficient 1 or a term 0, with the
// minus sign U+2212; and the same in words, "y igual a x ao quadrado menos 5 x mais 6".
std::string graphTitle(std::int32_t a, std::int32_t b, std::int32_t c);
std::string graphTitleWords(std::int32_t a, std::int32_t b, std::int32_t c);

// The note under the title when the parabola does not reach the x axis.
inline const std::string kNoRootsNote = "Δ < 0: a parábola não corta o eixo x";

// The picture of y = ax² + bx + c in a plot area width × height. Each axis shows the span of the
// marked points and of the origin and 8 % more on each side, its ends rounded outward to the next
// tick. Tick labels are written in fixed form with `separator` and the minus sign U+2212.
//
// Contract: a from 1 to 9999 and b and c from -999 to 9999, as the fields hold them; a plot area of at
// least 400 × 300. Then the vertex, the real roots and the y-intercept lie inside the frame by the
// margin and at least 10 pixels inside the plot area; no two texts overlap, and no text meets the
// curve, an axis or a leader line; a tick label the curve or another text would touch is left out, and
// so is one whose value a marked point names, each axis keeping 4 to 10 labelled ticks besides the
// origin wherever some view allows it, and 2 at the least.
Graph graph(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& title, char separator, double width,
            double height, const GraphText& text);

// The y of the curve's piece at pixel column px (the curve is defined across the plot's width).
double curveYAt(const Graph& g, double px);

// A text of the picture as a screen reader meets it.
struct GraphTextReading {
    std::string value;        // the text as drawn
    std::string name;         // the text in words: "menos" for the minus sign, "sobre" for a fraction bar, ...
    std::string description;  // where the text rounds, its exact value in words; what a tick label marks
    GraphRect box;
};

// Every text of the picture in reading order: the title (and the note under it), the marked points'
// labels, then the x axis (its name, the origin, its tick labels from left to right) and the y axis
// (its name, its tick labels from bottom to top).
std::vector<GraphTextReading> readGraphTexts(const Graph& g, char separator);

// What a screen reader hears of the graph, in words as the resolution field is read.
std::string readGraph(const Parabola& p, char separator);

}  // namespace velmora
