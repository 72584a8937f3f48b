#include "graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "numbertext.h"
#include "preview.h"
#include "reading.h"
#include "resolution.h"

namespace velmora {

namespace {

// Pixels around the texts and the frame.
constexpr double kEdge = 6;        // between the plot's edges and the texts nearest to them
constexpr double kArrow = 12;      // how far the axes run past the frame, to their arrow heads
constexpr double kTick = 4;        // length of a tick mark
constexpr double kLabelGap = 3;    // between a tick mark and its label
constexpr double kDot = 4;         // half the size of a marked point, as an obstacle for labels
constexpr double kMarkPad = 2;     // the marks' labels are drawn on a white box this much wider per side
constexpr int kMinLabels = 4;
constexpr int kMaxLabels = 10;
constexpr int kCurvePieces = 32;

GraphRect inflated(const GraphRect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

bool inside(const GraphRect& outer, const GraphRect& r)
{
    return r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.bottom() <= outer.bottom();
}

// "; " between coordinates where the comma is the decimal separator, ", " otherwise.
std::string pair(const std::string& x, const std::string& y, char separator)
{
    return "(" + x + (separator == ',' ? "; " : ", ") + y + ")";
}

// A step of the 1-2-5 sequence: mantissa × 10^exponent.
struct Step {
    int mantissa = 1;
    int exponent = 0;
    double power = 1;  // 10^|exponent|

    static Step of(int mantissa, int exponent)
    {
        return {mantissa, exponent, std::pow(10.0, std::abs(exponent))};
    }
    // k × step, as close to the decimal value as a double gets, so that its text is exact.
    double times(long long k) const
    {
        const double m = static_cast<double>(k * mantissa);
        return exponent >= 0 ? m * power : m / power;
    }
    double value() const { return times(1); }
    Step next() const
    {
        return mantissa == 1 ? Step{2, exponent, power} : mantissa == 2 ? Step{5, exponent, power} : of(1, exponent + 1);
    }
};

// The general number format of k × step, written from the digits: a tick's value is a short decimal,
// so this is generalFormat of it without the cost of formatting an extended-precision value.
std::string tickText(long long k, const Step& step, char separator)
{
    long long digits = k * step.mantissa;
    std::string out = digits < 0 ? "-" : "";
    digits = digits < 0 ? -digits : digits;
    int exponent = step.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    const std::string d = std::to_string(digits);
    const int n = static_cast<int>(d.size());
    const int e = n + exponent;  // the value is 0.d × 10^e
    if (e >= -3 && e <= 15) {
        if (e <= 0)
            out += "0" + std::string(1, separator) + std::string(static_cast<std::size_t>(-e), '0') + d;
        else if (n <= e)
            out += d + std::string(static_cast<std::size_t>(e - n), '0');
        else
            out += d.substr(0, static_cast<std::size_t>(e)) + separator + d.substr(static_cast<std::size_t>(e));
    } else {
        out += d.substr(0, 1);
        if (n > 1)
            out += separator + d.substr(1);
        out += "E" + std::to_string(e - 1);
    }
    return out;
}

// The smallest steps worth trying for a range: a hundred ticks or more.
Step firstStep(double range)
{
    return Step::of(1, static_cast<int>(std::floor(std::log10(range))) - 2);
}

// The axis over [lo, hi] with ticks every `step`, widened by whole steps until it has at least four
// ticks besides 0; nothing when it has more than `most`.
std::optional<GraphAxis> axisWith(double lo, double hi, Step step, int most)
{
    const double s = step.value();
    long long kLo = static_cast<long long>(std::ceil(lo / s - 1e-9));
    long long kHi = static_cast<long long>(std::floor(hi / s + 1e-9));
    auto count = [&] { return (kHi - kLo + 1) - ((kLo <= 0 && kHi >= 0) ? 1 : 0); };
    if (count() > most)
        return std::nullopt;
    while (count() < kMinLabels) {
        // One more tick on the side where it costs the least widening.
        const double up = step.times(kHi + 1) - hi;
        const double down = lo - step.times(kLo - 1);
        if (up <= down) {
            ++kHi;
            hi = step.times(kHi);
        } else {
            --kLo;
            lo = step.times(kLo);
        }
    }
    GraphAxis axis;
    axis.lo = lo;
    axis.hi = hi;
    axis.step = s;
    for (long long k = kLo; k <= kHi; ++k)
        if (k != 0)
            axis.ticks.push_back(step.times(k));
    return axis;
}

// An axis the view may take, with its tick labels, written and measured when first needed.
struct AxisChoice {
    GraphAxis axis;
    Step step;
    std::vector<std::string> labels;
    std::vector<double> widths;
    double widest = 0;

    void measure(char separator, const GraphText& text)
    {
        if (!labels.empty())
            return;
        for (double v : axis.ticks) {
            labels.push_back(tickText(std::llround(v / axis.step), step, separator));
            widths.push_back(text.width(labels.back()));
            widest = std::max(widest, widths.back());
        }
    }
};

// The axes over [lo, hi] with at most `most` labels, finest step first.
std::vector<AxisChoice> axisChoices(double lo, double hi, int most)
{
    std::vector<AxisChoice> out;
    Step step = firstStep(hi - lo);
    for (int i = 0; i < 40 && out.size() < 8; ++i, step = step.next())
        if (std::optional<GraphAxis> axis = axisWith(lo, hi, step, most))
            out.push_back({std::move(*axis), step, {}, {}, 0});
    return out;
}

struct Layout {
    const GraphText& text;
    char separator;
    double titleBottom = 0;
    std::vector<PlacedText> fixed;  // title and note
};

// Whether `box` may go where `placed` already are (with a pixel between them).
bool freeOf(const GraphRect& box, const std::vector<PlacedText>& placed)
{
    const GraphRect wide = inflated(box, 1);
    for (const PlacedText& t : placed)
        if (wide.overlaps(t.box))
            return false;
    return true;
}

// The lowest and highest pixel y of the curve over the pixel columns [px0, px1].
std::pair<double, double> curveSpan(const Graph& g, double px0, double px1)
{
    const auto dataX = [&](double px) {
        return static_cast<long double>(g.x.lo) +
               (px - g.frame.x) / g.frame.w * static_cast<long double>(g.x.hi - g.x.lo);
    };
    const auto y = [&](long double x) { return g.p.a * (x - g.p.xv) * (x - g.p.xv) + g.p.yv; };
    const long double x0 = dataX(px0), x1 = dataX(px1);
    long double lo = std::min(y(x0), y(x1));
    long double hi = std::max(y(x0), y(x1));
    if (g.p.xv > x0 && g.p.xv < x1)
        lo = g.p.yv;
    return {g.toPixelY(hi), g.toPixelY(lo)};  // pixel y grows downwards
}

bool crossesLines(const Graph& g, const GraphRect& box)
{
    const auto [top, bottom] = curveSpan(g, box.x, box.right());
    if (bottom >= box.y && top <= box.bottom())
        return true;
    const GraphRect lines[] = {
        {g.frame.x, g.origin.y - 1, g.xArrow.x - g.frame.x, 2},
        {g.origin.x - 1, g.yArrow.y, 2, g.frame.bottom() - g.yArrow.y},
        {g.symmetryX - 1, g.frame.y, 2, g.frame.h},
    };
    for (const GraphRect& line : lines)
        if (box.overlaps(line))
            return true;
    return false;
}

// Puts a mark's label near its point where it covers no other text and no marked point; first
// also clear of the curve and the axes, then anywhere free.
void placeMark(Graph& g, GraphMark& mark, std::vector<PlacedText>& placed, const std::vector<GraphRect>& dots,
               double width, double height)
{
    const GraphRect area{2, 2, g.plot.w - 4, g.plot.h - 4};
    const double px = mark.at.x, py = mark.at.y;
    static constexpr double kDistances[] = {7, 14, 24, 38, 56, 80, 110, 150, 200, 260, 330};
    // Below first: the parabola opens upwards, so the space under a point is mostly outside it.
    static constexpr std::array<std::array<double, 2>, 8> kDirections = {
        {{1, 1}, {-1, 1}, {0, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, -1}}};
    const auto at = [&](double r, const std::array<double, 2>& d) {
        const double k = (d[0] != 0 && d[1] != 0) ? 0.75 : 1.0;
        const double cx = px + d[0] * r * k, cy = py + d[1] * r * k;
        GraphRect box{0, 0, width, height};
        box.x = d[0] > 0 ? cx : d[0] < 0 ? cx - width : cx - width / 2;
        box.y = d[1] > 0 ? cy : d[1] < 0 ? cy - height : cy - height / 2;
        // Slid back into the plot: a long label near an edge still stands by its point.
        box.x = std::clamp(box.x, area.x, std::max(area.x, area.right() - width));
        box.y = std::clamp(box.y, area.y, std::max(area.y, area.bottom() - height));
        return box;
    };
    const auto usable = [&](const GraphRect& box, bool clearOfLines) {
        if (!inside(area, box) || !freeOf(box, placed))
            return false;
        for (const GraphRect& dot : dots)
            if (box.overlaps(dot))
                return false;
        return !clearOfLines || !crossesLines(g, box);
    };
    for (bool clearOfLines : {true, false}) {
        for (double r : kDistances) {
            for (const auto& d : kDirections) {
                const GraphRect box = at(r, d);
                if (usable(box, clearOfLines)) {
                    mark.label.box = box;
                    mark.leader = r > 20;
                    placed.push_back(mark.label);
                    return;
                }
            }
        }
    }
    // Anywhere free, nearest first.
    std::optional<GraphRect> best;
    double bestDistance = 0;
    for (double y = area.y; y + height <= area.bottom(); y += 4) {
        for (double x = area.x; x + width <= area.right(); x += 4) {
            const GraphRect box{x, y, width, height};
            if (!usable(box, false))
                continue;
            const double dx = x + width / 2 - px, dy = y + height / 2 - py;
            const double distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = box;
                bestDistance = distance;
            }
        }
    }
    if (best)
        mark.label.box = *best;
    else
        mark.label.box = at(kDistances[0], kDirections[0]);
    mark.leader = true;
    placed.push_back(mark.label);
}

enum class Ticks { Placed, TooFew, TooDense };

// The tick labels of one axis for the graph's current view. A label that would cover a text of
// another kind, or leave the plot, is left out; none when two labels of the axis would overlap.
Ticks placeTicks(const Graph& g, const Layout& layout, const AxisChoice& choice, bool xAxis,
                 std::vector<PlacedText>& placed)
{
    const GraphRect area{2, 2, g.plot.w - 4, g.plot.h - 4};
    std::vector<PlacedText> own;
    int labelled = 0;
    for (std::size_t i = 0; i < choice.axis.ticks.size(); ++i) {
        const double value = choice.axis.ticks[i];
        PlacedText t;
        t.text = choice.labels[i];
        t.role = xAxis ? TextRole::TickX : TextRole::TickY;
        const double w = choice.widths[i], h = layout.text.height;
        if (xAxis)
            t.box = {g.toPixelX(value) - w / 2, g.origin.y + kTick + 1, w, h};
        else
            t.box = {g.origin.x - kTick - kLabelGap - w, g.toPixelY(value) - h / 2, w, h};
        if (!freeOf(t.box, own))
            return Ticks::TooDense;
        own.push_back(t);
    }
    for (PlacedText& t : own) {
        if (!inside(area, t.box) || !freeOf(t.box, placed))
            continue;
        placed.push_back(std::move(t));
        ++labelled;
    }
    return labelled >= kMinLabels && labelled <= kMaxLabels ? Ticks::Placed : Ticks::TooFew;
}

}  // namespace

GraphCheck checkGraphFields(const std::string& a, const std::string& b, const std::string& c)
{
    GraphCheck check;
    check.message = coefficientsMessage(a, b, c);
    if (check.message)
        return check;
    check.show = true;
    check.a = *wholeNumber(a);
    check.b = *wholeNumber(b);
    check.c = *wholeNumber(c);
    return check;
}

bool GraphRect::overlaps(const GraphRect& o) const
{
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
}

Parabola parabola(std::int32_t a, std::int32_t b, std::int32_t c)
{
    Parabola p;
    p.a = a;
    p.b = b;
    p.c = c;
    p.delta = static_cast<std::int64_t>(b) * b - 4 * static_cast<std::int64_t>(a) * c;
    p.xv = -static_cast<long double>(b) / (2.0L * a);
    p.yv = -static_cast<long double>(p.delta) / (4.0L * a);
    if (p.delta > 0) {
        p.roots = 2;
        // The root away from -b/2a first, then the other from their product c/a, so that neither
        // loses its digits to a cancellation.
        const long double root = std::sqrt(static_cast<long double>(p.delta));
        if (b >= 0) {
            const long double q = -(b + root) / 2.0L;
            p.x2 = q / a;
            p.x1 = c / q;
        } else {
            const long double q = (-b + root) / 2.0L;
            p.x1 = q / a;
            p.x2 = c / q;
        }
    } else if (p.delta == 0) {
        p.roots = 1;
        p.x1 = p.x2 = p.xv;
    }
    return p;
}

double Graph::toPixelX(long double value) const
{
    return frame.x + static_cast<double>((value - x.lo) / (static_cast<long double>(x.hi) - x.lo)) * frame.w;
}

double Graph::toPixelY(long double value) const
{
    return frame.bottom() - static_cast<double>((value - y.lo) / (static_cast<long double>(y.hi) - y.lo)) * frame.h;
}

std::vector<const PlacedText*> Graph::allTexts() const
{
    std::vector<const PlacedText*> out;
    for (const PlacedText& t : texts)
        out.push_back(&t);
    for (const GraphMark& m : marks)
        out.push_back(&m.label);
    return out;
}

std::string graphTitle(const std::string& a, const std::string& b, const std::string& c)
{
    std::string text = preview(a, b, c);
    const std::string tail = " = 0";
    if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
        text.erase(text.size() - tail.size());
    return "y = " + text;
}

Graph graph(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& title, char separator, double width,
            double height, const GraphText& text)
{
    Graph g;
    g.p = parabola(a, b, c);
    g.plot = {0, 0, width, height};
    g.tickLength = kTick;
    const Parabola& p = g.p;
    const double h = text.height;

    // The view: symmetric about the axis of symmetry, wide enough for the y-intercept and the roots,
    // and for the curve to rise well above its vertex; down to the vertex and up to where the curve
    // leaves it at both sides, the x axis always in sight.
    long double d = std::fabs(p.xv);
    if (p.roots > 0)
        d = std::max({d, std::fabs(p.x1 - p.xv), std::fabs(p.x2 - p.xv)});
    d = std::max(d, 1.5L * std::sqrt(std::fabs(p.yv) / p.a));
    if (d == 0)
        d = 1;
    const long double xLo = std::min(p.xv - d, 0.0L), xHi = std::max(p.xv + d, 0.0L);
    const long double yLo = std::min({p.yv, 0.0L, static_cast<long double>(c)});
    const long double yHi = std::max({p.yv + p.a * d * d, 0.0L, static_cast<long double>(c)});

    Layout layout{text, separator, 0, {}};
    // The title, and the note under it when there are no real roots.
    double top = kEdge - 2;
    const auto centred = [&](const std::string& line, TextRole role) {
        const double w = text.width(line);
        layout.fixed.push_back({line, {(width - w) / 2, top, w, h}, role});
        top += h;
    };
    centred(title, TextRole::Title);
    if (p.delta < 0)
        centred(kNoRootsNote, TextRole::Note);
    layout.titleBottom = top;

    const double xNameW = text.width("x"), yNameW = text.width("y");
    const double arrowX = std::max(kArrow, xNameW + 6);
    g.frame.y = layout.titleBottom + 4 + h / 2 + kArrow;
    g.frame.h = height - kEdge - h - kTick - 1 - g.frame.y;
    const double frameRight = width - kEdge - arrowX - 2;
    g.curveClip = {0, layout.titleBottom + 2, width, height - layout.titleBottom - 2};

    const std::string zero = "0";
    const double zeroW = text.width(zero);

    // The first view tried in full, should none keep every label apart.
    std::optional<Graph> fallback;
    const auto tryView = [&](AxisChoice& yChoice, AxisChoice& xChoice) {
        yChoice.measure(separator, text);
        xChoice.measure(separator, text);
        g.y = yChoice.axis;
        g.frame.x = kEdge + std::max(yChoice.widest, zeroW) + kTick + kLabelGap;
        g.frame.w = frameRight - g.frame.x;
        g.x = xChoice.axis;
        g.origin = {g.toPixelX(0), g.toPixelY(0)};
        g.xArrow = {g.frame.right() + arrowX, g.origin.y};
        g.yArrow = {g.origin.x, g.frame.y - kArrow};

        std::vector<PlacedText> placed = layout.fixed;
        placed.push_back({"x", {g.xArrow.x - xNameW, g.origin.y - kTick - 1 - h, xNameW, h}, TextRole::AxisName});
        placed.push_back({"y", {g.yArrow.x + 5, g.yArrow.y - h / 2 + 2, yNameW, h}, TextRole::AxisName});
        placed.push_back({zero, {g.origin.x - kLabelGap - zeroW, g.origin.y + kLabelGap, zeroW, h}, TextRole::Origin});
        const Ticks yTicks = placeTicks(g, layout, yChoice, false, placed);
        const Ticks xTicks = yTicks == Ticks::Placed ? placeTicks(g, layout, xChoice, true, placed) : Ticks::TooFew;
        g.texts = std::move(placed);
        if (yTicks != Ticks::TooDense && !fallback)
            fallback = g;
        return std::pair{yTicks, xTicks};
    };
    bool done = false;
    // Seven labels an axis at most read best; up to ten where fewer do not fit.
    for (int most : {7, kMaxLabels}) {
        auto ys = axisChoices(static_cast<double>(yLo), static_cast<double>(yHi), most);
        auto xs = axisChoices(static_cast<double>(xLo), static_cast<double>(xHi), most);
        for (std::size_t i = 0; i < ys.size() && !done; ++i) {
            for (AxisChoice& x : xs) {
                const auto [yTicks, xTicks] = tryView(ys[i], x);
                if (yTicks == Ticks::TooDense)
                    break;  // a coarser y step, whatever the x axis
                if (xTicks == Ticks::Placed) {
                    done = true;
                    break;
                }
            }
        }
        if (done)
            break;
    }
    if (!done && fallback)
        g = *fallback;

    g.symmetryX = g.toPixelX(p.xv);

    // The curve across the whole plot width, in pieces whose control points follow the tangent.
    const auto dataX = [&](double px) {
        return static_cast<long double>(g.x.lo) + (px - g.frame.x) / g.frame.w * (static_cast<long double>(g.x.hi) - g.x.lo);
    };
    const auto yAt = [&](long double x) { return p.a * (x - p.xv) * (x - p.xv) + p.yv; };
    for (int i = 0; i < kCurvePieces; ++i) {
        const double px0 = width * i / kCurvePieces, px1 = width * (i + 1) / kCurvePieces;
        const long double x0 = dataX(px0), x1 = dataX(px1);
        const long double slope = 2.0L * p.a * (x0 - p.xv);
        const long double yControl = yAt(x0) + slope * (x1 - x0) / 2;
        g.curve.push_back({{px0, g.toPixelY(yAt(x0))}, {(px0 + px1) / 2, g.toPixelY(yControl)}, {px1, g.toPixelY(yAt(x1))}});
    }

    // The marked points: vertex, roots (one when Δ = 0), y-intercept.
    const auto number = [&](long double v) { return generalFormat(v, separator); };
    const auto mark = [&](MarkKind kind, long double x, long double y, std::string label) {
        GraphMark m;
        m.kind = kind;
        m.x = x;
        m.y = y;
        m.at = {g.toPixelX(x), g.toPixelY(y)};
        m.label.text = std::move(label);
        m.label.role = TextRole::Mark;
        g.marks.push_back(std::move(m));
    };
    mark(MarkKind::Vertex, p.xv, p.yv, "V = " + pair(number(p.xv), number(p.yv), separator));
    if (p.roots == 2) {
        mark(MarkKind::Root1, p.x1, 0, "X' = " + number(p.x1));
        mark(MarkKind::Root2, p.x2, 0, "X'' = " + number(p.x2));
    } else if (p.roots == 1) {
        mark(MarkKind::DoubleRoot, p.x1, 0, "X' = X'' = " + number(p.x1));
    }
    mark(MarkKind::Intercept, 0, c, pair("0", number(c), separator));

    std::vector<GraphRect> dots;
    for (const GraphMark& m : g.marks)
        dots.push_back({m.at.x - kDot, m.at.y - kDot, 2 * kDot, 2 * kDot});
    std::vector<PlacedText> placed = g.texts;
    for (GraphMark& m : g.marks)
        placeMark(g, m, placed, dots, text.width(m.label.text) + 2 * kMarkPad, h);
    return g;
}

double curveYAt(const Graph& g, double px)
{
    for (const CurvePiece& piece : g.curve) {
        if (px < piece.from.x || px > piece.to.x)
            continue;
        const double t = (px - piece.from.x) / (piece.to.x - piece.from.x);
        return (1 - t) * (1 - t) * piece.from.y + 2 * t * (1 - t) * piece.control.y + t * t * piece.to.y;
    }
    return 0;
}

std::string readGraph(const Parabola& p, const std::string& title, char separator)
{
    const auto words = [&](long double v) { return readWords(generalFormat(v, separator), separator); };
    std::string out = "Gráfico da parábola " + readWords(title, separator) + ". ";
    out += p.a > 0 ? "A concavidade é voltada para cima. " : "A concavidade é voltada para baixo. ";
    out += "Vértice no ponto de x igual a " + words(p.xv) + " e y igual a " + words(p.yv) + ". ";
    if (p.roots == 2)
        out += "Corta o eixo x nas raízes X linha igual a " + words(p.x1) + " e X duas linhas igual a " + words(p.x2) +
               ". ";
    else if (p.roots == 1)
        out += "Toca o eixo x na raiz dupla X linha igual a X duas linhas igual a " + words(p.x1) + ". ";
    else
        out += "Delta menor que zero: a parábola não corta o eixo x e não há raízes reais. ";
    out += "Corta o eixo y no ponto de y igual a " + words(p.c) + ".";
    return out;
}

}  // namespace velmora
