#include "core/graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/coefficientcheck.h"
#include "core/exactnumber.h"
#include "core/exactroots.h"
#include "core/numbertext.h"
#include "core/reading.h"
#include "core/spoken.h"

namespace velmora {

namespace {

constexpr const char* kMinus = kMinusSign;

// Pixels around the texts and the frame.
constexpr double kEdge = 6;        // between the plot's edges and the texts nearest to them
constexpr double kArrow = 12;      // how far the axes run past the frame, to their arrow heads
constexpr double kTick = 4;        // length of a tick mark
constexpr double kLabelGap = 3;    // between a tick mark and its label
constexpr double kDot = 4;         // half the size of a marked point, as an obstacle for labels
constexpr double kMarkPad = 2;     // the marks' labels are drawn on a white box this much wider per side
constexpr int kMinLabels = 4;
constexpr long double kMargin = 0.08L;  // of the marked points' span, on each side of the view
constexpr int kMaxLabels = 10;
constexpr int kMostTicks = 14;
constexpr int kCurvePieces = 32;

GraphRect inflated(const GraphRect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

bool inside(const GraphRect& outer, const GraphRect& r)
{
    return r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.bottom() <= outer.bottom();
}

// A number as a marked point's label writes it: exactly when it is short (an integer, or a reduced
// fraction of at most three digits above and below the bar), else its approximate value; with the
// words a screen reader says for it, and those of its exact value.
struct Coordinate {
    std::string text;
    bool exact = true;
    std::string words;       // of `text`
    std::string exactWords;  // of the exact value, where `text` rounds it
};

// A number's text in words: the minus sign is "menos", a decimal as a reader follows it ("1 vírgula
// 4 1"), a fraction bar "sobre".
std::string numberWords(const std::string& text, char separator)
{
    std::string out;
    std::size_t i = 0;
    const std::string minus = kMinus;
    if (text.compare(0, minus.size(), minus) == 0) {
        out = "menos ";
        i = minus.size();
    }
    while (i < text.size()) {
        const std::size_t end = numberEnd(text, i, separator);
        if (end > i) {
            out += spokenNumber(text.substr(i, end - i), separator);
            i = end;
            continue;
        }
        if (text[i] == '/')
            out += " sobre ";
        else
            out += text[i];
        ++i;
    }
    return out;
}

bool isShort(const Fraction& f) { return f.isInteger() || (f.num > -1000 && f.num < 1000 && f.den < 1000); }

// With `words`, the words too.
Coordinate coordinate(const Fraction& f, char separator, bool words)
{
    Coordinate out;
    const std::string exact = fractionText(f);
    out.exact = isShort(f);
    out.text = out.exact ? exact : approximateText(f, separator);
    if (words) {
        out.words = numberWords(out.text, separator);
        if (!out.exact)
            out.exactWords = numberWords(exact, separator);
    }
    return out;
}

// The root (−b + sign·√Δ)/2a; exact when Δ is a whole square.
Coordinate rootCoordinate(const Parabola& p, int sign, char separator, bool words)
{
    const std::int64_t twiceA = 2 * static_cast<std::int64_t>(p.a);
    const auto r = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<long double>(p.delta))));
    for (std::int64_t k = std::max<std::int64_t>(0, r - 1); k <= r + 1; ++k)
        if (k * k == p.delta)
            return coordinate(reduced(-static_cast<std::int64_t>(p.b) + sign * k, twiceA), separator, words);
    Coordinate out;
    out.exact = false;
    out.text = approximateText(Surd{-p.b, sign, p.delta, twiceA}, separator);
    if (words) {
        // (u ± k√m)/d simplified, its scope said: "abre parênteses, 5 mais raiz quadrada de 13, fecha
        // parênteses, sobre 2".
        out.words = numberWords(out.text, separator);
        const RadicalPair q = exactRoots(p.a, p.b, p.c).radical;
        const std::string root = (q.k == 1 ? std::string() : std::to_string(q.k) + " ") + "raiz quadrada de " +
                                 std::to_string(q.m);
        const std::string over = q.d == 1 ? std::string() : ", sobre " + std::to_string(q.d);
        if (q.u == 0)
            out.exactWords = (sign < 0 ? "menos " : "") + root + over;
        else if (q.d == 1)
            out.exactWords = numberWords(signedText(q.u), separator) + (sign < 0 ? " menos " : " mais ") + root;
        else
            out.exactWords = "abre parênteses, " + numberWords(signedText(q.u), separator) +
                             (sign < 0 ? " menos " : " mais ") + root + ", fecha parênteses" + over;
    }
    return out;
}

// The marked points, in the order vertex, roots (one when Δ = 0), y-intercept, with their labels and,
// with `words`, the labels' words and those of the exact values where the labels round.
struct MarkText {
    MarkKind kind;
    long double x, y;
    std::string text, words, exactWords;
};

std::vector<MarkText> markTexts(const Parabola& p, char separator, bool words)
{
    const std::int64_t a = p.a, b = p.b;
    const std::string between = separator == ',' ? "; " : ", ";
    const auto is = [](bool exact) { return exact ? " = " : " ≈ "; };
    const auto isWords = [](bool exact) { return exact ? " igual a " : " aproximadamente igual a "; };
    const auto exactly = [](const Coordinate& c) { return c.exact ? c.words : c.exactWords; };
    std::vector<MarkText> out;
    out.reserve(4);
    const Coordinate xv = coordinate(reduced(-b, 2 * a), separator, words);
    const Coordinate yv = coordinate(reduced(-p.delta, 4 * a), separator, words);
    const bool vertexExact = xv.exact && yv.exact;
    MarkText vertex{MarkKind::Vertex, p.xv, p.yv, "V" + std::string(is(vertexExact)) + "(" + xv.text + between + yv.text + ")",
                    {}, {}};
    if (words) {
        vertex.words = "V" + std::string(isWords(vertexExact)) + "abre parênteses " + xv.words + " e " + yv.words +
                       " fecha parênteses";
        if (!vertexExact)
            vertex.exactWords = "V igual a abre parênteses " + exactly(xv) + " e " + exactly(yv) + " fecha parênteses";
    }
    out.push_back(std::move(vertex));
    const auto root = [&](MarkKind kind, long double x, const Coordinate& c, const char* name, const char* spoken) {
        MarkText t{kind, x, 0, name + std::string(is(c.exact)) + c.text, {}, {}};
        if (words) {
            t.words = spoken + std::string(isWords(c.exact)) + c.words;
            if (!c.exact)
                t.exactWords = spoken + std::string(" igual a ") + c.exactWords;
        }
        out.push_back(std::move(t));
    };
    if (p.roots == 2) {
        root(MarkKind::Root1, p.x1, rootCoordinate(p, 1, separator, words), "X'", "X linha");
        root(MarkKind::Root2, p.x2, rootCoordinate(p, -1, separator, words), "X''", "X duas linhas");
    } else if (p.roots == 1) {
        root(MarkKind::DoubleRoot, p.x1, coordinate(reduced(-b, 2 * a), separator, words), "X' = X''",
             "X linha igual a X duas linhas");
    }
    const std::string c = signedText(p.c);
    MarkText intercept{MarkKind::Intercept, 0, static_cast<long double>(p.c), "(0" + between + c + ")", {}, {}};
    if (words)
        intercept.words = "abre parênteses 0 e " + numberWords(c, separator) + " fecha parênteses";
    out.push_back(std::move(intercept));
    return out;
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

// The text of k × step in fixed form, with the minus sign U+2212: a tick's value is a short decimal,
// written from its digits, never in scientific form.
std::string tickText(long long k, const Step& step, char separator)
{
    long long digits = k * step.mantissa;
    std::string out = digits < 0 ? kMinus : "";
    digits = digits < 0 ? -digits : digits;
    int exponent = step.exponent;
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    const std::string d = std::to_string(digits);
    const int n = static_cast<int>(d.size());
    const int e = n + exponent;  // the value is 0.d × 10^e
    if (e <= 0)
        out += "0" + std::string(1, separator) + std::string(static_cast<std::size_t>(-e), '0') + d;
    else if (n <= e)
        out += d + std::string(static_cast<std::size_t>(e - n), '0');
    else
        out += d.substr(0, static_cast<std::size_t>(e)) + separator + d.substr(static_cast<std::size_t>(e));
    return out;
}

// The smallest steps worth trying for a range: a hundred ticks or more.
Step firstStep(double range)
{
    return Step::of(1, static_cast<int>(std::floor(std::log10(range))) - 2);
}

// The axis over [lo, hi] with ticks every `step`, each end rounded outward to the next tick and
// then widened by a step where that gives it the four ticks besides 0 it needs; nothing when it has
// more than `most` or needs more widening.
std::optional<GraphAxis> axisWith(double lo, double hi, Step step, int most, int extra)
{
    const double s = step.value();
    long long kLo = static_cast<long long>(std::floor(lo / s));
    long long kHi = static_cast<long long>(std::ceil(hi / s));
    auto count = [&] { return (kHi - kLo + 1) - ((kLo <= 0 && kHi >= 0) ? 1 : 0); };
    // A step so coarse that the view would have to grow by more than one tick is left to the
    // finer ones, which keep the view close around the points.
    if (count() > most || count() + 1 < kMinLabels)
        return std::nullopt;
    while (count() < kMinLabels) {
        // One more tick on the side where the view is tighter.
        if (step.times(kHi) - hi <= lo - step.times(kLo))
            ++kHi;
        else
            --kLo;
    }
    // One tick more at an end, for a tick label more where the marks' labels leave out too many.
    (extra > 0 ? kHi : kLo) += extra;
    if (count() > most)
        return std::nullopt;
    GraphAxis axis;
    axis.lo = step.times(kLo);
    axis.hi = step.times(kHi);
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

// The axes over [lo, hi] with at most `most` ticks, finest step first; with `widened`, then the
// same axes with a tick more at one end.
std::vector<AxisChoice> axisChoices(double lo, double hi, int most, bool widened)
{
    std::vector<AxisChoice> out;
    for (int extra : {0, 1, -1}) {
        if (extra != 0 && !widened)
            break;
        Step step = firstStep(hi - lo);
        for (int i = 0, found = 0; i < 40 && found < 8; ++i, step = step.next())
            if (std::optional<GraphAxis> axis = axisWith(lo, hi, step, most, extra)) {
                out.push_back({std::move(*axis), step, {}, {}, 0});
                ++found;
            }
    }
    return out;
}

// A leader line, from a marked point to its label.
struct Segment {
    GraphPoint from, to;
};

// Whether the segment passes through the box (Liang–Barsky clipping).
bool crosses(const Segment& s, const GraphRect& r)
{
    double t0 = 0, t1 = 1;
    const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.from.x - r.x, r.right() - s.from.x, s.from.y - r.y, r.bottom() - s.from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// The point of `box` nearest to `from`, where a leader line ends.
GraphPoint nearestOn(const GraphRect& box, GraphPoint from)
{
    return {std::clamp(from.x, box.x, box.right()), std::clamp(from.y, box.y, box.bottom())};
}

// The curve in the view's pixels, y = k (x − vx)² + vy, which a text's box must keep clear of.
struct PixelCurve {
    double vx = 0, vy = 0, k = 0, top = 0;  // above `top` (under the title) the curve is not drawn

    explicit PixelCurve(const Graph& g) : vx(g.toPixelX(g.p.xv)), vy(g.toPixelY(g.p.yv)), top(g.curveClip.y)
    {
        const double dataPerPixel = (g.x.hi - g.x.lo) / g.frame.w;
        k = -static_cast<double>(g.p.a) * dataPerPixel * dataPerPixel * (g.frame.h / (g.y.hi - g.y.lo));
    }
    double at(double px) const { return k * (px - vx) * (px - vx) + vy; }

    // Whether the curve, drawn two pixels wide, comes within a pixel of the box.
    bool meets(const GraphRect& box) const
    {
        const double x0 = box.x - 2, x1 = box.right() + 2;
        const double y0 = at(x0), y1 = at(x1);
        double high = std::min(y0, y1), low = std::max(y0, y1);  // pixel y grows downwards
        if (vx > x0 && vx < x1) {
            high = std::min(high, vy);
            low = std::max(low, vy);
        }
        high = std::max(high, top);
        return low >= box.y - 2 && high <= box.bottom() + 2;
    }
};

// What a view has drawn so far, which a text placed next keeps clear of.
struct Drawn {
    PixelCurve curve;
    std::vector<PlacedText> texts;
    std::vector<Segment> leaders;
    std::vector<GraphRect> dots;
    std::vector<GraphRect> ticks;  // the tick labels the axes would keep, which a mark's label spares where it can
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

// Whether the box touches an axis line or an arrow head.
bool meetsAxes(const Graph& g, const GraphRect& box)
{
    const GraphRect wide = inflated(box, 1);
    const GraphRect lines[] = {
        {g.frame.x, g.origin.y - 0.5, g.xArrow.x - g.frame.x, 1},
        {g.xArrow.x - 9, g.origin.y - 4, 9, 8},
        {g.origin.x - 0.5, g.yArrow.y, 1, g.frame.bottom() - g.yArrow.y},
        {g.origin.x - 4, g.yArrow.y, 8, 9},
    };
    for (const GraphRect& line : lines)
        if (wide.overlaps(line))
            return true;
    return false;
}

bool meetsSymmetry(const Graph& g, const GraphRect& box)
{
    return inflated(box, 1).overlaps({g.symmetryX - 0.5, g.frame.y, 1, g.frame.h});
}

// Whether the box stays off every text, leader line and marked point drawn so far.
bool clearOf(const GraphRect& box, const Drawn& drawn)
{
    if (!freeOf(box, drawn.texts))
        return false;
    const GraphRect wide = inflated(box, 1);
    for (const Segment& s : drawn.leaders)
        if (crosses(s, wide))
            return false;
    for (const GraphRect& dot : drawn.dots)
        if (wide.overlaps(dot))
            return false;
    return true;
}

// The first of the candidate boxes clear of the texts, the curve and the axes, else the first.
GraphRect firstClear(const Drawn& drawn, const Graph& g, const std::vector<GraphRect>& candidates)
{
    for (const GraphRect& box : candidates)
        if (!drawn.curve.meets(box) && !meetsAxes(g, box) && clearOf(box, drawn))
            return box;
    return candidates.front();
}

// Puts a mark's label near its point, clear of every text, marked point, leader line, the curve
// and the axes, first also of the axis of symmetry; where no place near it is clear, at the nearest
// clear place, with a leader line.
void placeMark(const Graph& g, GraphMark& mark, Drawn& drawn, double width, double height)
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
    const auto leaderOf = [&](const GraphRect& box) { return Segment{mark.at, nearestOn(box, mark.at)}; };
    const auto usable = [&](const GraphRect& box, bool leader, int pass) {
        if (!inside(area, box) || drawn.curve.meets(box) || meetsAxes(g, box) || !clearOf(box, drawn))
            return false;
        if (pass < 2 && meetsSymmetry(g, box))
            return false;
        if (pass == 0)
            for (const GraphRect& tick : drawn.ticks)
                if (inflated(box, 1).overlaps(tick))
                    return false;
        if (leader) {
            const Segment s = leaderOf(box);
            for (const PlacedText& t : drawn.texts)
                if (crosses(s, inflated(t.box, 1)))
                    return false;
        }
        return true;
    };
    const auto take = [&](const GraphRect& box, bool leader) {
        mark.label.box = box;
        mark.leader = leader;
        drawn.texts.push_back(mark.label);
        if (leader)
            drawn.leaders.push_back(leaderOf(box));
    };
    // Clear of the tick labels and the axis of symmetry first, then of the axis, then anywhere near.
    for (int pass : {0, 1, 2})
        for (double r : kDistances)
            for (const auto& d : kDirections) {
                const GraphRect box = at(r, d);
                const bool leader = r > 20;
                if (usable(box, leader, pass)) {
                    take(box, leader);
                    return;
                }
            }
    // Anywhere clear, nearest first.
    std::optional<GraphRect> best;
    double bestDistance = 0;
    for (double y = area.y; y + height <= area.bottom(); y += 4) {
        for (double x = area.x; x + width <= area.right(); x += 4) {
            const GraphRect box{x, y, width, height};
            const double dx = x + width / 2 - px, dy = y + height / 2 - py;
            const double distance = dx * dx + dy * dy;
            if ((!best || distance < bestDistance) && usable(box, true, 2)) {
                best = box;
                bestDistance = distance;
            }
        }
    }
    take(best ? *best : at(kDistances[0], kDirections[0]), true);
}

// The values a marked point already names, on one axis.
using Named = std::vector<long double>;

bool named(const Named& values, double tick, double step)
{
    for (long double v : values)
        if (std::fabs(static_cast<double>(v) - tick) <= 1e-9 * step)
            return true;
    return false;
}

// The tick labels of one axis for the graph's current view. A label that the curve, an axis, a
// leader line or another text would touch, or that would leave the plot, is left out, and so is one
// whose value a marked point names. How many are kept, or kTooDense when two labels of the axis
// would overlap; with `out`, the labels kept are added to it.
constexpr int kTooDense = -1;
int placeTicks(const Graph& g, const GraphText& text, const AxisChoice& choice, bool xAxis, const Drawn& drawn,
               const Named& names, std::vector<PlacedText>* out, std::vector<GraphRect>* boxes = nullptr)
{
    const GraphRect area{2, 2, g.plot.w - 4, g.plot.h - 4};
    const double h = text.height;
    int labelled = 0;
    std::vector<PlacedText> kept;
    GraphRect previous{};
    bool first = true;
    for (std::size_t i = 0; i < choice.axis.ticks.size(); ++i) {
        const double value = choice.axis.ticks[i];
        const double w = choice.widths[i];
        const GraphRect box = xAxis ? GraphRect{g.toPixelX(value) - w / 2, g.origin.y + kTick + 1, w, h}
                                    : GraphRect{g.origin.x - kTick - kLabelGap - w, g.toPixelY(value) - h / 2, w, h};
        // Neighbours only can overlap: the ticks are in order along the axis.
        if (!first && inflated(box, 1).overlaps(previous))
            return kTooDense;
        previous = box;
        first = false;
        if (!inside(area, box) || named(names, value, choice.axis.step) || drawn.curve.meets(box) ||
            meetsAxes(g, box) || !clearOf(box, drawn))
            continue;
        ++labelled;
        if (boxes)
            boxes->push_back(box);
        if (out)
            kept.push_back({choice.labels[i], box, xAxis ? TextRole::TickX : TextRole::TickY});
    }
    if (out)
        out->insert(out->end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    return labelled;
}

// The title, and the note under it when there are no real roots, centred at the top.
std::vector<PlacedText> titleTexts(const std::string& title, const Parabola& p, double width, const GraphText& text)
{
    std::vector<PlacedText> lines;
    double top = kEdge - 2;
    const auto centred = [&](const std::string& line, TextRole role) {
        const double w = text.width(line);
        lines.push_back({line, {(width - w) / 2, top, w, text.height}, role});
        top += text.height;
    };
    centred(title, TextRole::Title);
    if (p.delta < 0)
        centred(kNoRootsNote, TextRole::Note);
    return lines;
}

// The marked points: vertex, roots (one when Δ = 0), y-intercept, with their labels' texts.
std::vector<GraphMark> markedPoints(const Parabola& p, char separator)
{
    std::vector<GraphMark> marks;
    for (MarkText& t : markTexts(p, separator, false)) {
        GraphMark m;
        m.kind = t.kind;
        m.x = t.x;
        m.y = t.y;
        m.label.text = std::move(t.text);
        m.label.role = TextRole::Mark;
        marks.push_back(std::move(m));
    }
    return marks;
}

// The axes of a view over the frame, and what stands where they cross and end.
void setAxes(Graph& g, const GraphAxis& x, const GraphAxis& y, double arrowX)
{
    g.y = y;
    g.x = x;
    g.origin = {g.toPixelX(0), g.toPixelY(0)};
    g.xArrow = {g.frame.right() + arrowX, g.origin.y};
    g.yArrow = {g.origin.x, g.frame.y - kArrow};
    g.symmetryX = g.toPixelX(g.p.xv);
}

// The view's ranges before their ticks: the span of the marked points and of the origin, and 8 %
// more on each side. Where every point lies on the y axis (b = 0 and c ≥ 0), the curve's points where
// it has risen by as much again (or by 1) give the width.
struct ViewSpan {
    long double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
};
ViewSpan viewSpan(const Graph& g)
{
    const Parabola& p = g.p;
    ViewSpan v;
    for (const GraphMark& m : g.marks) {
        v.xLo = std::min(v.xLo, m.x);
        v.xHi = std::max(v.xHi, m.x);
        v.yLo = std::min(v.yLo, m.y);
        v.yHi = std::max(v.yHi, m.y);
    }
    if (v.xHi - v.xLo == 0) {
        const long double half = std::sqrt(std::max(std::fabs(p.yv), 1.0L) / p.a);
        v.xLo = p.xv - half;
        v.xHi = p.xv + half;
        v.yHi = std::max(v.yHi, p.yv + p.a * half * half);
    }
    const long double xMargin = kMargin * (v.xHi - v.xLo), yMargin = kMargin * (v.yHi - v.yLo);
    v.xLo -= xMargin;
    v.xHi += xMargin;
    v.yLo -= yMargin;
    v.yHi += yMargin;
    return v;
}

// The axis names beside the arrow heads, on the side the curve leaves free, and the origin's 0 in
// the quarter the curve leaves free.
void placeAxisNames(const Graph& g, Drawn& drawn, const GraphText& text)
{
    const double h = text.height;
    const double xNameW = text.width("x"), yNameW = text.width("y");
    const double xNameY = g.origin.y - kTick - 1 - h, yNameY = g.yArrow.y - h / 2 + 2;
    drawn.texts.push_back({"x",
                           firstClear(drawn, g,
                                      {{g.xArrow.x - xNameW, xNameY, xNameW, h},
                                       {g.xArrow.x - xNameW, g.origin.y + kTick + 1, xNameW, h},
                                       {g.xArrow.x - xNameW - 10, xNameY, xNameW, h}}),
                           TextRole::AxisName});
    std::vector<GraphRect> yPlaces;
    for (double down : {0.0, 10.0, 20.0})
        for (double aside : {6.0, 16.0}) {
            yPlaces.push_back({g.yArrow.x + aside, yNameY + down, yNameW, h});
            yPlaces.push_back({g.yArrow.x - aside - yNameW, yNameY + down, yNameW, h});
        }
    drawn.texts.push_back({"y", firstClear(drawn, g, yPlaces), TextRole::AxisName});
    const std::string zero = "0";
    const double zeroW = text.width(zero);
    const double left = g.origin.x - kLabelGap - zeroW, right = g.origin.x + kLabelGap;
    const double below = g.origin.y + kLabelGap, above = g.origin.y - kLabelGap - h;
    drawn.texts.push_back({zero,
                           firstClear(drawn, g,
                                      {{left, below, zeroW, h},
                                       {right, below, zeroW, h},
                                       {left, above, zeroW, h},
                                       {right, above, zeroW, h},
                                       {left - 3, below + 3, zeroW, h},
                                       {right + 3, below + 3, zeroW, h},
                                       {left - 3, above - 3, zeroW, h},
                                       {right + 3, above - 3, zeroW, h}}),
                           TextRole::Origin});
}

// The equation's x at pixel column px of the view, and the curve's y at an x.
long double dataX(const Graph& g, double px)
{
    return static_cast<long double>(g.x.lo) + (px - g.frame.x) / g.frame.w * (static_cast<long double>(g.x.hi) - g.x.lo);
}
long double curveY(const Parabola& p, long double x) { return p.a * (x - p.xv) * (x - p.xv) + p.yv; }

// The curve across the whole plot width, in pieces whose control points follow the tangent.
std::vector<CurvePiece> curveAcross(const Graph& g, double width)
{
    const Parabola& p = g.p;
    std::vector<CurvePiece> curve;
    for (int i = 0; i < kCurvePieces; ++i) {
        const double px0 = width * i / kCurvePieces, px1 = width * (i + 1) / kCurvePieces;
        const long double x0 = dataX(g, px0), x1 = dataX(g, px1);
        const long double slope = 2.0L * p.a * (x0 - p.xv);
        const long double yControl = curveY(p, x0) + slope * (x1 - x0) / 2;
        curve.push_back({{px0, g.toPixelY(curveY(p, x0))}, {(px0 + px1) / 2, g.toPixelY(yControl)},
                         {px1, g.toPixelY(curveY(p, x1))}});
    }
    return curve;
}

}  // namespace

GraphCheck checkGraphFields(const std::string& a, const std::string& b, const std::string& c)
{
    const CoefficientCheck fields = checkCoefficients(a, b, c);
    GraphCheck check;
    check.message = fields.message;
    if (!fields.taken())
        return check;
    check.show = true;
    check.a = *fields.a;
    check.b = fields.b;
    check.c = fields.c;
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

namespace {

// One term of the title: the coefficient's magnitude (none when 1 and a letter follows) and the letter.
std::string term(std::int64_t magnitude, const char* letter)
{
    return (magnitude == 1 && *letter ? std::string() : std::to_string(magnitude)) + letter;
}

}  // namespace

std::string graphTitle(std::int32_t a, std::int32_t b, std::int32_t c)
{
    std::string out = "y = " + term(a, "x²");
    const std::pair<std::int64_t, const char*> rest[] = {{b, "x"}, {c, ""}};
    for (const auto& [value, letter] : rest) {
        if (value == 0)
            continue;
        out += value < 0 ? " " + std::string(kMinus) + " " : " + ";
        out += term(value < 0 ? -value : value, letter);
    }
    return out;
}

std::string graphTitleWords(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const auto words = [](std::int64_t magnitude, const char* letter) {
        if (!*letter)
            return std::to_string(magnitude);
        return (magnitude == 1 ? std::string() : std::to_string(magnitude) + " ") + letter;
    };
    std::string out = "y igual a " + words(a, "x ao quadrado");
    const std::pair<std::int64_t, const char*> rest[] = {{b, "x"}, {c, ""}};
    for (const auto& [value, letter] : rest) {
        if (value == 0)
            continue;
        out += value < 0 ? " menos " : " mais ";
        out += words(value < 0 ? -value : value, letter);
    }
    return out;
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

    g.marks = markedPoints(p, separator);
    Named xNames, yNames;
    std::vector<double> markWidths;
    for (const GraphMark& m : g.marks) {
        xNames.push_back(m.x);
        yNames.push_back(m.y);
        markWidths.push_back(text.width(m.label.text) + 2 * kMarkPad);
    }

    const ViewSpan span = viewSpan(g);

    const std::vector<PlacedText> fixed = titleTexts(title, p, width, text);
    const double titleBottom = fixed.back().box.bottom();

    const double xNameW = text.width("x");
    const double arrowX = std::max(kArrow, xNameW + 6);
    g.frame.y = titleBottom + 4 + h / 2 + kArrow;
    g.frame.h = height - kEdge - h - kTick - 1 - g.frame.y;
    const double frameRight = width - kEdge - arrowX - 2;
    g.curveClip = {0, titleBottom + 2, width, height - titleBottom - 2};

    const double zeroW = text.width("0");

    // The first view whose every axis keeps two labels, should none keep four.
    std::optional<Graph> fallback;
    enum class View { Placed, TooFew, TooDenseY };
    const auto tryView = [&](AxisChoice& yChoice, AxisChoice& xChoice) {
        yChoice.measure(separator, text);
        xChoice.measure(separator, text);
        g.frame.x = kEdge + std::max(yChoice.widest, zeroW) + kTick + kLabelGap;
        g.frame.w = frameRight - g.frame.x;
        setAxes(g, xChoice.axis, yChoice.axis, arrowX);

        Drawn drawn{PixelCurve(g), fixed, {}, {}, {}};
        for (GraphMark& m : g.marks) {
            m.at = {g.toPixelX(m.x), g.toPixelY(m.y)};
            drawn.dots.push_back({m.at.x - kDot, m.at.y - kDot, 2 * kDot, 2 * kDot});
        }
        placeAxisNames(g, drawn, text);

        // Before the marks are placed, whether the axes can keep enough labels at all: four, or two
        // while no view has been found that keeps two.
        const int least = fallback ? kMinLabels : 2;
        std::vector<GraphRect> tickBoxes;
        const int yFirst = placeTicks(g, text, yChoice, false, drawn, yNames, nullptr, &tickBoxes);
        if (yFirst == kTooDense)
            return View::TooDenseY;
        if (yFirst < least || placeTicks(g, text, xChoice, true, drawn, xNames, nullptr, &tickBoxes) < least)
            return View::TooFew;
        drawn.ticks = std::move(tickBoxes);

        for (std::size_t i = 0; i < g.marks.size(); ++i)
            placeMark(g, g.marks[i], drawn, markWidths[i], h);
        // The tick labels last: one gives way to every other text, the other axis's labels too.
        const int yCount = placeTicks(g, text, yChoice, false, drawn, yNames, &drawn.texts);
        const int xCount = placeTicks(g, text, xChoice, true, drawn, xNames, &drawn.texts);
        g.texts.clear();
        for (PlacedText& t : drawn.texts)
            if (t.role != TextRole::Mark)
                g.texts.push_back(std::move(t));
        if (!fallback && yCount >= 2 && xCount >= 2)
            fallback = g;
        return yCount >= kMinLabels && xCount >= kMinLabels && yCount <= kMaxLabels && xCount <= kMaxLabels
                   ? View::Placed
                   : View::TooFew;
    };
    bool done = false;
    // Seven ticks an axis at most read best; up to ten, or fourteen where the labels left out would
    // leave fewer than four.
    for (int most : {7, kMaxLabels, kMostTicks}) {
        auto ys = axisChoices(static_cast<double>(span.yLo), static_cast<double>(span.yHi), most, false);
        auto xs = axisChoices(static_cast<double>(span.xLo), static_cast<double>(span.xHi), most, most == kMostTicks);
        for (std::size_t i = 0; i < ys.size() && !done; ++i) {
            for (AxisChoice& x : xs) {
                const View view = tryView(ys[i], x);
                if (view == View::TooDenseY)
                    break;  // a coarser y step, whatever the x axis
                if (view == View::Placed) {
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

    g.curve = curveAcross(g, width);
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

std::string readGraph(const Parabola& p, char separator)
{
    const auto words = [&](long double v) { return readWords(generalFormat(v, separator), separator); };
    std::string out = "Gráfico da parábola " + graphTitleWords(p.a, p.b, p.c) + ". ";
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

std::vector<GraphTextReading> readGraphTexts(const Graph& g, char separator)
{
    std::vector<GraphTextReading> out;
    const auto add = [&](const PlacedText& t, std::string name, std::string description = {}) {
        out.push_back({t.text, std::move(name), std::move(description), t.box});
    };
    const auto ofRole = [&](TextRole role, const auto& each) {
        std::vector<const PlacedText*> texts;
        for (const PlacedText& t : g.texts)
            if (t.role == role)
                texts.push_back(&t);
        // Along the axis: left to right, bottom to top.
        std::stable_sort(texts.begin(), texts.end(), [&](const PlacedText* l, const PlacedText* r) {
            return role == TextRole::TickY ? l->box.y > r->box.y : l->box.x < r->box.x;
        });
        for (const PlacedText* t : texts)
            each(*t);
    };
    ofRole(TextRole::Title, [&](const PlacedText& t) { add(t, graphTitleWords(g.p.a, g.p.b, g.p.c)); });
    ofRole(TextRole::Note, [&](const PlacedText& t) {
        add(t, "Delta menor que zero: a parábola não corta o eixo x");
    });
    const std::vector<MarkText> marks = markTexts(g.p, separator, true);
    for (std::size_t i = 0; i < g.marks.size() && i < marks.size(); ++i)
        add(g.marks[i].label, marks[i].words, marks[i].exactWords);
    const auto axis = [&](const char* name, TextRole ticks) {
        for (const PlacedText& t : g.texts)
            if (t.role == TextRole::AxisName && t.text == name)
                add(t, std::string("eixo ") + name);
        if (ticks == TextRole::TickX)
            ofRole(TextRole::Origin, [&](const PlacedText& t) { add(t, "origem, 0"); });
        ofRole(ticks, [&](const PlacedText& t) {
            add(t, numberWords(t.text, separator), std::string("marca do eixo ") + name);
        });
    };
    axis("x", TextRole::TickX);
    axis("y", TextRole::TickY);
    return out;
}

}  // namespace velmora
