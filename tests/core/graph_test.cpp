/*
 * Checks the picture of y = ax² + bx + c without drawing it: graph() returns axes, curve pieces,
 * marked points and placed texts, and the helpers here measure them in pixels. Each helper returns
 * an empty string when its rule holds, else the reason; broken() runs most of them in turn and
 * stops at the first reason. Fixed tables pin the numbers, titles, labels and spoken texts. The
 * property tests at the end put broken() to work on millions of small equations and on a random
 * sample of the fields' range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "core/coefficients.h"
#include "core/graph.h"
#include "core/numbertext.h"
#include "core/resolution.h"

using namespace velmora;

namespace {

// Widths near those of the window's face (11 px), counted per character, not per byte.
double narrowWidth(std::string_view text)
{
    double w = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and add no width. "−" is three bytes
    // long but counts 6.5 once, not 19.5.
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            w += ch == ' ' ? 3.5 : 6.5;
    return w;
}
// A wider face, to see that nothing depends on one set of widths.
double wideWidth(std::string_view text) { return narrowWidth(text) * 1.4; }

const GraphText kNarrow{narrowWidth, 16};
const GraphText kWide{wideWidth, 20};

// The plot area of the graph window.
constexpr double kWidth = 672, kHeight = 396;

// Fixes the plot's size and derives the title from the same coefficients, so a test states just
// what it varies.
Graph graphOf(std::int32_t a, std::int32_t b, std::int32_t c, char sep = ',', const GraphText& text = kNarrow)
{
    return graph(a, b, c, graphTitle(a, b, c), sep, kWidth, kHeight, text);
}

bool isOneTwoFive(double step)
{
    // Splits step into m · 10^e. The small addition matters at powers of ten: if log10(1000) came
    // out a hair below 3, the floor would be 2 and m would be 10, which is refused.
    const double e = std::floor(std::log10(step) + 1e-9);
    const double m = step / std::pow(10.0, e);
    for (double allowed : {1.0, 2.0, 5.0})
        if (std::fabs(m - allowed) < 1e-9 * allowed)
            return true;
    return false;
}

// The lowest and highest pixel y of the drawn curve over the columns [x0, x1]: along each piece x
// runs linearly, so y is a quadratic of x there.
std::pair<double, double> curveSpan(const Graph& g, double x0, double x1)
{
    // Starts as an empty span. If no piece reaches the columns, the result is {∞, −∞}, which the
    // comparison in offLinesBroken reads as meeting nothing.
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (const CurvePiece& piece : g.curve) {
        // Keeps the part of the piece inside the columns. This relies on pieces running from left
        // to right.
        const double lo = std::max(x0, piece.from.x), hi = std::min(x1, piece.to.x);
        if (lo > hi)
            continue;
        // Height of a quadratic Bézier curve at parameter t between 0 and 1.
        const auto yAt = [&](double t) {
            return (1 - t) * (1 - t) * piece.from.y + 2 * t * (1 - t) * piece.control.y + t * t * piece.to.y;
        };
        // Because x is linear in t, a column turns into its t by one division; a control point
        // away from the middle column would break this.
        const double w = piece.to.x - piece.from.x;
        const double t0 = (lo - piece.from.x) / w, t1 = (hi - piece.from.x) / w;
        // The third slot starts as a copy of t0, so it changes nothing when the piece has no
        // turning point in range.
        double ts[3] = {t0, t1, t0};
        // The slope is zero at t = (from − control)/(from − 2·control + to). With heights 0, 10, 0
        // that is −10/−20 = 0.5, where y is 5. A zero denominator means y is linear too, and the
        // ends suffice.
        const double denominator = piece.from.y - 2 * piece.control.y + piece.to.y;
        if (denominator != 0) {
            const double t = (piece.from.y - piece.control.y) / denominator;
            if (t > t0 && t < t1)
                ts[2] = t;
        }
        for (double t : ts) {
            top = std::min(top, yAt(t));
            bottom = std::max(bottom, yAt(t));
        }
    }
    return {top, bottom};
}

// Whether the segment from p to q passes through the box.
bool segmentCrosses(GraphPoint p, GraphPoint q, const GraphRect& r)
{
    // Clips the segment, as t from 0 to 1, against the four sides in turn (Liang–Barsky). What
    // remains between t0 and t1 lies in the box.
    double t0 = 0, t1 = 1;
    // A point at t is on the inner side of side i when d[i] · t ≤ e[i]. The order is left, right,
    // top, bottom in both arrays.
    const double d[] = {-(q.x - p.x), q.x - p.x, -(q.y - p.y), q.y - p.y};
    const double e[] = {p.x - r.x, r.right() - p.x, p.y - r.y, r.bottom() - p.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so it is wholly inside or outside it, and
        // dividing by d[i] must be avoided.
        if (d[i] == 0) {
            if (e[i] < 0)
                return false;
            continue;
        }
        // A negative d[i] means the segment enters through this side and raises t0; a positive one
        // means it leaves and lowers t1. From (0, 0) to (10, 0) with a box from x = 4 to 6 around
        // y = 0, t0 becomes 0.4 and t1 0.6.
        const double t = e[i] / d[i];
        (d[i] < 0 ? t0 : t1) = d[i] < 0 ? std::max(t0, t) : std::min(t1, t);
        // Equal values pass, so merely touching the box counts as crossing it.
        if (t0 > t1)
            return false;
    }
    return true;
}

// No text meets the curve (drawn two pixels wide, under the title), an axis line or arrow head, or
// a leader line.
std::string offLinesBroken(const Graph& g)
{
    // The x axis, its arrow head, the y axis and its arrow head, as boxes. The lines are one pixel
    // thick and centred on the origin; the heads are 9 pixels long and 8 wide.
    const GraphRect lines[] = {
        {g.frame.x, g.origin.y - 0.5, g.xArrow.x - g.frame.x, 1},
        {g.xArrow.x - 9, g.origin.y - 4, 9, 8},
        {g.origin.x - 0.5, g.yArrow.y, 1, g.frame.bottom() - g.yArrow.y},
        {g.origin.x - 4, g.yArrow.y, 8, 9},
    };
    for (const PlacedText* t : g.allTexts()) {
        const GraphRect& b = t->box;
        // One pixel on either side, here and in the height test below, stands for half the width
        // of the drawn curve.
        auto [top, bottom] = curveSpan(g, b.x - 1, b.right() + 1);
        // Above curveClip nothing of the curve is drawn, so a steep branch that would run through
        // the title doesn't count.
        top = std::max(top, g.curveClip.y);
        if (top <= b.bottom() + 1 && bottom >= b.y - 1)
            return "the curve meets \"" + t->text + "\"";
        for (const GraphRect& line : lines)
            if (b.overlaps(line))
                return "an axis meets \"" + t->text + "\"";
        for (const GraphMark& m : g.marks) {
            // A leader ends on its own label and would be reported as crossing it. The addresses
            // can be compared because allTexts points at the labels inside g.
            if (!m.leader || &m.label == t)
                continue;
            // Clamping the mark to the label's box gives the box's nearest point, which is where
            // the leader is taken to end.
            const GraphPoint end{std::clamp(m.at.x, m.label.box.x, m.label.box.right()),
                                 std::clamp(m.at.y, m.label.box.y, m.label.box.bottom())};
            if (segmentCrosses(m.at, end, b))
                return "the leader of \"" + m.label.text + "\" crosses \"" + t->text + "\"";
        }
    }
    return {};
}

// Each axis shows the marked points' span (and the origin) with 8 % more on each side, or more, its
// ends on ticks.
std::string marginBroken(const Graph& g)
{
    const auto check = [&](const GraphAxis& axis, bool xAxis) -> std::string {
        // Starting both ends at 0 puts the origin into the span even when the marked points all
        // lie on one side.
        double lo = 0, hi = 0;
        for (const GraphMark& m : g.marks) {
            lo = std::min(lo, static_cast<double>(xAxis ? m.x : m.y));
            hi = std::max(hi, static_cast<double>(xAxis ? m.x : m.y));
        }
        // Shrunk by a billionth, so that an axis end lying exactly on the margin isn't refused for
        // a rounding error.
        const double margin = 0.08 * (hi - lo) * (1 - 1e-9);
        const char* name = xAxis ? "x" : "y";
        // The strict comparisons matter when the span is zero: for y = x² the marked points are
        // all at 0, the margin is 0, and the axis must still reach beyond them. Written as a
        // negation, the test also fails on NaN.
        if (!(axis.lo <= lo - margin && axis.lo < lo && axis.hi >= hi + margin && axis.hi > hi))
            return std::string("no margin on the ") + name + " axis";
        for (double end : {axis.lo, axis.hi}) {
            // Ticks are multiples of the step, so an end lies on a tick when the quotient is
            // whole, within rounding.
            const double k = end / axis.step;
            if (std::fabs(k - std::round(k)) > 1e-6)
                return std::string("an end of the ") + name + " axis between ticks";
        }
        return {};
    };
    std::string why = check(g.x, true);
    return why.empty() ? check(g.y, false) : why;
}

// A marked point's label writes each number exactly when it is short (an integer, or a fraction of
// at most three digits above and below the bar), else with two decimals, or two significant digits
// below 0,1; with the minus sign U+2212 and never an exponent.
std::string digitsBroken(const Graph& g)
{
    for (const GraphMark& m : g.marks) {
        const std::string& text = m.label.text;
        if (text.find_first_of("-eE") != std::string::npos)
            return "a hyphen or an exponent in " + text;
        // Checks the bound itself, so the scans below can run up to the end of the text.
        const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
        // The loop has no step of its own; each branch must move i forward or it would not end.
        for (std::size_t i = 0; i < text.size();) {
            if (!digit(i)) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (digit(end))
                ++end;
            const std::string whole = text.substr(i, end - i);
            // A mark belongs to the number only if a digit follows. In "(0, 6)" the comma is
            // followed by a space, so it separates the two coordinates.
            if (end + 1 < text.size() && (text[end] == ',' || text[end] == '.') && digit(end + 1)) {
                std::size_t stop = end + 1;
                while (digit(stop))
                    ++stop;
                const std::string decimals = text.substr(end + 1, stop - end - 1);
                // The count of zeros after the mark. For 0,000050 it is 4 of 6 decimals, which
                // leaves the two significant digits wanted. 0,41 has none and needs two decimals;
                // 0,00 has no other digit and falls under that rule as well.
                const std::size_t leading = decimals.find_first_not_of('0');
                const bool small = whole == "0" && leading != std::string::npos && leading > 0;
                if (small ? decimals.size() - leading != 2 : decimals.size() != 2)
                    return "digits of " + text;
                if (text.find("≈") == std::string::npos)
                    return "a decimal without ≈ in " + text;
                i = stop;
            } else if (end < text.size() && text[end] == '/') {
                std::size_t stop = end + 1;
                while (digit(stop))
                    ++stop;
                // The last condition catches a bar with no digit after it.
                if (whole.size() > 3 || stop - end - 1 > 3 || stop == end + 1)
                    return "a long fraction in " + text;
                i = stop;
            } else {
                i = end;
            }
        }
    }
    return {};
}

// What every picture promises; empty when it keeps every promise, else the first broken one.
std::string broken(const Graph& g)
{
    std::ostringstream out;
    const Parabola& p = g.p;
    // The vertex, the intercept with the y axis, and one mark per distinct root, so 2, 3 or 4.
    // Coinciding points, as in y = x², are still counted separately.
    const std::size_t expectedMarks = 2 + static_cast<std::size_t>(p.roots);
    if (g.marks.size() != expectedMarks)
        return "marks: " + std::to_string(g.marks.size());
    for (const GraphMark& m : g.marks) {
        const double eps = 1e-6;
        if (m.at.x < g.frame.x - eps || m.at.x > g.frame.right() + eps || m.at.y < g.frame.y - eps ||
            m.at.y > g.frame.bottom() + eps)
            return "outside the frame: " + m.label.text;
        // Stricter than the frame test above, which allows a point on the frame itself; here it
        // must keep clear of the plot's edge.
        if (m.at.x < g.plot.x + 10 || m.at.x > g.plot.right() - 10 || m.at.y < g.plot.y + 10 ||
            m.at.y > g.plot.bottom() - 10)
            return "within 10 px of the plot's edge: " + m.label.text;
        // Compares the drawn pieces with the marked point, which ties the curve to the numbers:
        // half a pixel off is tolerated, more would show.
        const double curve = curveYAt(g, m.at.x);
        if (std::fabs(curve - m.at.y) > 0.5) {
            out << "the curve misses " << m.label.text << " by " << curve - m.at.y << " px";
            return out.str();
        }
    }
    for (const GraphAxis* axis : {&g.x, &g.y}) {
        if (!isOneTwoFive(axis->step))
            return "step " + std::to_string(axis->step);
        if (!(axis->lo <= 0 && axis->hi >= 0))
            return "the origin is out of view";
        for (double t : axis->ticks) {
            // The tolerances are relative to the step, because steps range from tiny fractions to
            // millions between equations.
            const double k = t / axis->step;
            if (std::fabs(k - std::round(k)) > 1e-6 || t < axis->lo - 1e-9 * axis->step ||
                t > axis->hi + 1e-9 * axis->step)
                return "tick " + std::to_string(t);
        }
    }
    int xLabels = 0, yLabels = 0;
    const auto texts = g.allTexts();
    for (const PlacedText* t : texts) {
        xLabels += t->role == TextRole::TickX;
        yLabels += t->role == TextRole::TickY;
        if (t->box.x < 0 || t->box.y < 0 || t->box.right() > g.plot.right() || t->box.bottom() > g.plot.bottom())
            return "outside the plot: " + t->text;
    }
    // The origin's 0 is written once, and no tick label says 0.
    int zeros = 0;
    for (const PlacedText* t : texts)
        zeros += t->text == "0" ? 1 : 0;
    // Both counts are needed. A tick label "0" in place of the origin's would leave zeros at 1,
    // and the role gives it away; one written beside the origin's raises zeros to 2.
    if (zeros != 1 || std::count_if(texts.begin(), texts.end(), [](const PlacedText* t) {
                          return t->role == TextRole::Origin;
                      }) != 1)
        return "the origin's 0 not written once";
    if (xLabels < 4 || xLabels > 10 || yLabels < 4 || yLabels > 10) {
        out << xLabels << " x labels, " << yLabels << " y labels";
        return out.str();
    }
    // Starting j after i takes each pair once and keeps a text from being compared with itself.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i]->box.overlaps(texts[j]->box))
                return "\"" + texts[i]->text + "\" overlaps \"" + texts[j]->text + "\"";
    const std::string free = offLinesBroken(g);
    if (!free.empty())
        return free;
    const std::string room = marginBroken(g);
    if (!room.empty())
        return room;
    const std::string digits = digitsBroken(g);
    if (!digits.empty())
        return digits;
    // The pieces are taken in order from left to right, so the first and the last one show whether
    // the curve reaches both sides.
    if (g.curve.empty() || g.curve.front().from.x > g.plot.x || g.curve.back().to.x < g.plot.right())
        return "the curve does not span the plot";
    return {};
}

// Every tick label is the general number format of its tick's value.
std::string tickTextsBroken(const Graph& g, char sep)
{
    for (const PlacedText& t : g.texts) {
        if (t.role != TextRole::TickX && t.role != TextRole::TickY)
            continue;
        // Fixed form with the minus sign U+2212, never a hyphen or an exponent.
        std::string text = t.text;
        // The label's U+2212 gives way to a hyphen before decimalNumber reads it. Its three bytes
        // are replaced as one, and a hyphen already in the label is an error.
        if (text.rfind("−", 0) == 0)
            text.replace(0, std::string("−").size(), "-");
        else if (text.find('-') != std::string::npos)
            return "tick label with a hyphen " + t.text;
        const DecimalReading value = decimalNumber(text, sep);
        if (!value.ok() || text.find_first_of("eE") != std::string::npos)
            return "tick label " + t.text;
        const GraphAxis& axis = t.role == TextRole::TickX ? g.x : g.y;
        bool found = false;
        // The tolerance grows with the tick, so 0.00005 is matched as closely as 5000. An absolute
        // one would let neighbouring tiny ticks pass for each other.
        for (double tick : axis.ticks)
            found = found || std::fabs(tick - static_cast<double>(value.value)) <= 1e-12 * std::fabs(tick);
        if (!found)
            return "no tick for " + t.text;
    }
    return {};
}

// Names the coefficients in failure messages, so a failing equation can be run again alone.
std::string equation(std::int32_t a, std::int32_t b, std::int32_t c)
{
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
}

}  // namespace

struct ParabolaCase {
    std::int32_t a, b, c;
    std::int64_t delta;
    long double xv, yv;
    int roots;
    // x1 is the larger root in these rows, and a double root fills both. With no real roots the
    // zeros are fillers and aren't compared.
    long double x1, x2;
};

class ParabolaFacts : public testing::TestWithParam<ParabolaCase> {};

TEST_P(ParabolaFacts, Table)
{
    const auto& t = GetParam();
    const Parabola p = parabola(t.a, t.b, t.c);
    EXPECT_EQ(p.delta, t.delta);
    // The values are computed as long double, but compared as double with a few units in the last
    // place to spare.
    EXPECT_DOUBLE_EQ(static_cast<double>(p.xv), static_cast<double>(t.xv));
    EXPECT_DOUBLE_EQ(static_cast<double>(p.yv), static_cast<double>(t.yv));
    EXPECT_EQ(p.roots, t.roots);
    if (t.roots > 0) {
        EXPECT_DOUBLE_EQ(static_cast<double>(p.x1), static_cast<double>(t.x1));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.x2), static_cast<double>(t.x2));
    }
}

// The vertex height is −Δ/4a: for 1, 9998, 9997 that is −99920016/4 = −24980004. In the last row
// √Δ is about 9998.9998, so −9999 + √Δ cancels nearly all leading digits and would leave the small
// root inaccurate.
INSTANTIATE_TEST_SUITE_P(Graph, ParabolaFacts, testing::Values(
    ParabolaCase{1, -5, 6, 1, 2.5L, -0.25L, 2, 3, 2},
    ParabolaCase{1, -2, 1, 0, 1, 0, 1, 1, 1},
    ParabolaCase{1, 1, 1, -3, -0.5L, 0.75L, 0, 0, 0},
    ParabolaCase{1, 0, 0, 0, 0, 0, 1, 0, 0},
    ParabolaCase{1, 9998, 9997, 99920016, -4999, -24980004, 2, -1, -9997},
    ParabolaCase{9999, 1, 0, 1, -1.0L / 19998, -1.0L / 39996, 2, 0, -1.0L / 9999},
    // the small root of a large b keeps its digits
    ParabolaCase{1, 9999, 1, 99979997, -4999.5L, -24994999.25L, 2, -1.000100020004000900210051e-4L,
                 -9998.9998999899979995999099790L}));

// The command refuses exactly what "Calcular !" refuses, with its boxes.
TEST(GraphCommand, RefusesWhatCalcularRefuses)
{
    const Measure measure = [](ElementKind, std::string_view text) { return static_cast<int>(text.size()) * 10; };
    const Resolution field = initialResolution(measure);
    // No expected outcome is written here: calcular supplies it, so a change in its rules carries
    // over to this test. The rows include an empty field, a lone sign, a = 0, numbers with too
    // many digits, leading zeros, a space and a decimal comma.
    const char* const texts[][3] = {{"1", "-5", "6"}, {"", "1", "1"}, {"1", "-", "2"}, {"0", "1", "1"},
                                    {"1", "2", "x"},  {"-5", "1", "1"}, {"10000", "1", "1"}, {"1", "-1000", "1"},
                                    {"0007", "-05", "-0"}, {" 3", "4", "5"}, {"1", "1,5", "2"}};
    for (const auto& t : texts) {
        const GraphCheck check = checkGraphFields(t[0], t[1], t[2]);
        // The namespace is needed: the variable being declared is also called calcular and already
        // hides the function in its own initializer.
        const StageResult calcular = velmora::calcular(field, t[0], t[1], t[2], DisplayMode::StepByStep, ',', measure);
        EXPECT_EQ(check.message, calcular.message) << t[0] << " " << t[1] << " " << t[2];
        EXPECT_EQ(check.show, !calcular.message.has_value());
        // The whole numbers may be dereferenced because the fields were accepted.
        if (check.show) {
            EXPECT_EQ(check.a, *wholeNumber(t[0]));
            EXPECT_EQ(check.b, *wholeNumber(t[1]));
            EXPECT_EQ(check.c, *wholeNumber(t[2]));
        }
    }
    // A zero for a and an unreadable field are refused with different kinds of message.
    EXPECT_EQ(checkGraphFields("0", "1", "1").message->kind, MessageKind::Plain);
    EXPECT_EQ(checkGraphFields("1", "-", "1").message->kind, MessageKind::Error);
}

struct TitleCase {
    std::int32_t a, b, c;
    const char* title;
    const char* words;
};

class GraphTitle : public testing::TestWithParam<TitleCase> {};

// As a teacher writes it: no coefficient 1, no term 0, the minus sign U+2212, a space around each
// sign; and the same in words.
TEST_P(GraphTitle, AsATeacherWritesIt)
{
    const auto& t = GetParam();
    EXPECT_EQ(graphTitle(t.a, t.b, t.c), t.title);
    EXPECT_EQ(graphTitleWords(t.a, t.b, t.c), t.words);
}

INSTANTIATE_TEST_SUITE_P(Graph, GraphTitle, testing::Values(
    TitleCase{1, -5, 6, "y = x² − 5x + 6", "y igual a x ao quadrado menos 5 x mais 6"},
    TitleCase{1, 0, -2, "y = x² − 2", "y igual a x ao quadrado menos 2"},
    TitleCase{1, 9999, 0, "y = x² + 9999x", "y igual a x ao quadrado mais 9999 x"},
    TitleCase{9999, 1, 9999, "y = 9999x² + x + 9999", "y igual a 9999 x ao quadrado mais x mais 9999"},
    TitleCase{2, 3, 0, "y = 2x² + 3x", "y igual a 2 x ao quadrado mais 3 x"},
    TitleCase{1, -1, -4, "y = x² − x − 4", "y igual a x ao quadrado menos x menos 4"},
    TitleCase{3, 10, -8, "y = 3x² + 10x − 8", "y igual a 3 x ao quadrado mais 10 x menos 8"},
    TitleCase{1, 0, 0, "y = x²", "y igual a x ao quadrado"},
    TitleCase{1, -999, -999, "y = x² − 999x − 999", "y igual a x ao quadrado menos 999 x menos 999"}));

struct LabelCase {
    std::int32_t a, b, c;
    char sep;
    // Each coordinate of V is shortened on its own, with one "≈" for the pair: for 1, −999, 0 the
    // 999/2 stays, while −998001/4 has too many digits and becomes −249500.25. Coordinates are
    // parted by a semicolon when the decimal mark is a comma, else by a comma.
    std::vector<std::string> marks;  // in the order vertex, roots, intercept
    // Whether the note about Δ < 0 is expected; the rows that set it have no root among their
    // marks.
    bool note;
};

class GraphLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(GraphLabels, MarksAndNote)
{
    const auto& t = GetParam();
    const Graph g = graphOf(t.a, t.b, t.c, t.sep);
    std::vector<std::string> labels;
    for (const GraphMark& m : g.marks)
        labels.push_back(m.label.text);
    EXPECT_EQ(labels, t.marks);
    bool note = false;
    for (const PlacedText& text : g.texts)
        note = note || (text.role == TextRole::Note && text.text == "Δ < 0: a parábola não corta o eixo x");
    EXPECT_EQ(note, t.note);
    // The title must come first in texts, since readers of the graph rely on that position.
    EXPECT_EQ(g.texts.front().text, graphTitle(t.a, t.b, t.c));
    EXPECT_EQ(g.texts.front().role, TextRole::Title);
}

// Exact when short (integers, and reduced fractions of at most three digits above and below the
// bar), else "≈" and two decimals, or two significant digits below 0,1; the minus sign U+2212.
INSTANTIATE_TEST_SUITE_P(Graph, GraphLabels, testing::Values(
    LabelCase{1, -5, 6, ',', {"V = (5/2; −1/4)", "X' = 3", "X'' = 2", "(0; 6)"}, false},
    LabelCase{1, -5, 6, '.', {"V = (5/2, −1/4)", "X' = 3", "X'' = 2", "(0, 6)"}, false},
    LabelCase{3, 10, -8, ',', {"V = (−5/3; −49/3)", "X' = 2/3", "X'' = −4", "(0; −8)"}, false},
    LabelCase{1, 9999, 0, ',', {"V ≈ (−4999,50; −24995000,25)", "X' = 0", "X'' = −9999", "(0; 0)"}, false},
    LabelCase{1, -999, 0, '.', {"V ≈ (999/2, −249500.25)", "X' = 999", "X'' = 0", "(0, 0)"}, false},
    LabelCase{1, 0, -999, ',', {"V = (0; −999)", "X' ≈ 31,61", "X'' ≈ −31,61", "(0; −999)"}, false},
    LabelCase{1, 0, 1, ',', {"V = (0; 1)", "(0; 1)"}, true},
    LabelCase{1, 0, 0, ',', {"V = (0; 0)", "X' = X'' = 0", "(0; 0)"}, false},
    LabelCase{1, 2, 1, ',', {"V = (−1; 0)", "X' = X'' = −1", "(0; 1)"}, false},
    LabelCase{9999, 1, 9999, ',', {"V ≈ (−0,000050; 9999,00)", "(0; 9999)"}, true},
    LabelCase{9999, 1, 9999, '.', {"V ≈ (−0.000050, 9999.00)", "(0, 9999)"}, true},
    LabelCase{1, -2, 1, ',', {"V = (1; 0)", "X' = X'' = 1", "(0; 1)"}, false},
    LabelCase{1, 1, 1, ',', {"V = (−1/2; 3/4)", "(0; 1)"}, true},
    LabelCase{2, 0, -8, '.', {"V = (0, −8)", "X' = 2", "X'' = −2", "(0, −8)"}, false},
    LabelCase{1, 2, -1, ',', {"V = (−1; −2)", "X' ≈ 0,41", "X'' ≈ −2,41", "(0; −1)"}, false},
    LabelCase{1, 9998, 9999, ',', {"V = (−4999; −24980002)", "X' ≈ −1,00", "X'' ≈ −9997,00", "(0; 9999)"}, false},
    LabelCase{9999, 1, 0, ',', {"V ≈ (−0,000050; −0,000025)", "X' = 0", "X'' ≈ −0,00010", "(0; 0)"}, false},
    LabelCase{2, -3, -5, ',', {"V = (3/4; −49/8)", "X' = 5/2", "X'' = −1", "(0; −5)"}, false}));

// Each axis holds the marked points and the origin with 8 % of their span more on each side, its
// ends rounded outward to ticks; a tick whose value a point names keeps no label of its own.
TEST(GraphView, RoomAroundThePoints)
{
    const Graph g = graphOf(1, -5, 6);
    // x from 0 (the intercept) to 3 (X'), y from −1/4 (V) to 6 (the intercept).
    EXPECT_LE(g.x.lo, -0.24);
    EXPECT_GE(g.x.hi, 3.24);
    // The y span is 6 + 0.25 = 6.25, so the margin is 0.5 at each end.
    EXPECT_LE(g.y.lo, -0.25 - 0.08 * 6.25);
    EXPECT_GE(g.y.hi, 6 + 0.08 * 6.25);
    EXPECT_NEAR(g.symmetryX, g.toPixelX(2.5L), 1e-9);
    std::vector<std::string> xLabels, yLabels;
    for (const PlacedText& t : g.texts) {
        if (t.role == TextRole::TickX)
            xLabels.push_back(t.text);
        if (t.role == TextRole::TickY)
            yLabels.push_back(t.text);
    }
    // 2 and 3 are the roots and 2,5 is the vertex's x, so their marks already name these values on
    // the x axis.
    for (const char* named : {"2", "3", "2,5"})
        EXPECT_EQ(std::count(xLabels.begin(), xLabels.end(), named), 0) << named;
    EXPECT_EQ(std::count(yLabels.begin(), yLabels.end(), "6"), 0);
    EXPECT_GE(xLabels.size(), 4u);
    EXPECT_EQ(broken(g), "");
}

TEST(GraphView, TickLabelsInFixedFormWithTheSeparator)
{
    // The view of 9999x² + x spans about a ten-thousandth of x, never written in scientific form.
    for (char sep : {',', '.'}) {
        const Graph g = graphOf(9999, 1, 0, sep);
        EXPECT_EQ(broken(g), "");
        EXPECT_EQ(tickTextsBroken(g, sep), "");
        for (const PlacedText& t : g.texts) {
            if (t.role == TextRole::TickX || t.role == TextRole::TickY) {
                // Looks for the other locale's mark, which would mean that a label was written
                // without regard to sep.
                EXPECT_EQ(t.text.find(sep == ',' ? '.' : ','), std::string::npos) << t.text;
            }
        }
    }
}

TEST(GraphView, NoRootsNoteUnderTheTitle)
{
    const Graph g = graphOf(1, 1, 1);
    // The next lines index texts[1], so the test must stop here if the note is missing.
    ASSERT_GE(g.texts.size(), 2u);
    EXPECT_EQ(g.texts[1].role, TextRole::Note);
    EXPECT_GE(g.texts[1].box.y, g.texts[0].box.bottom());
    EXPECT_GE(g.frame.y, g.texts[1].box.bottom());
    EXPECT_EQ(broken(g), "");
}

// The pictures the window shows for the largest numbers the fields take.
TEST(GraphView, ExtremesKeepEveryPromise)
{
    const std::int32_t cases[][3] = {{9999, 9999, 9999}, {9999, -999, -999}, {1, 9999, -999}, {1, 9998, 9999},
                                     {1, -999, 9999},    {9999, 0, 0},       {1, 0, 0},       {1, 0, 9999},
                                     {9999, 1, 1},       {1, 9999, 9999},    {9999, 9999, -999}, {1, -999, -999},
                                     {2, 0, -999},       {1, 9999, 0},       {1, 0, -999},    {1, 0, 1},
                                     {1, 2, 1},          {9999, 1, 9999},    {3, 10, -8},     {1, -5, 6}};
    // Both faces are tried because wider labels leave less room and can force other placements.
    for (const auto& q : cases)
        for (const GraphText* text : {&kNarrow, &kWide})
            EXPECT_EQ(broken(graphOf(q[0], q[1], q[2], ',', *text)), "") << equation(q[0], q[1], q[2]);
}

TEST(GraphReading, WordsOfTheResolutionField)
{
    // Unlike the labels, this text reads the vertex as decimals: −1/4 is "menos 0 vírgula 2 5".
    // The verb depends on the roots: "Corta" for two, "Toca" for a double one.
    EXPECT_EQ(readGraph(parabola(1, -5, 6), ','),
              "Gráfico da parábola y igual a x ao quadrado menos 5 x mais 6. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a 2 vírgula 5 e y igual a menos 0 vírgula 2 5. Corta o eixo x nas raízes X linha igual a 3 "
              "e X duas linhas igual a 2. Corta o eixo y no ponto de y igual a 6.");
    EXPECT_NE(readGraph(parabola(1, -5, 6), '.').find("x igual a 2 ponto 5 e y igual a menos 0 ponto 2 5."), std::string::npos);
    EXPECT_EQ(readGraph(parabola(1, -2, 1), ','),
              "Gráfico da parábola y igual a x ao quadrado menos 2 x mais 1. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a 1 e y igual a 0. Toca o eixo x na raiz dupla X linha igual a X duas "
              "linhas igual a 1. Corta o eixo y no ponto de y igual a 1.");
    EXPECT_EQ(readGraph(parabola(2, 1, 3), ','),
              "Gráfico da parábola y igual a 2 x ao quadrado mais x mais 3. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a menos 0 vírgula 2 5 e y igual a 2 vírgula 8 7 5. Delta menor que zero: a parábola não "
              "corta o eixo x e não há raízes reais. Corta o eixo y no ponto de y igual a 3.");
    // An irrational root, each decimal digit on its own, in both locales.
    EXPECT_NE(readGraph(parabola(1, 0, -2), ',').find("X linha igual a 1 vírgula 4 1 4 2 1 3 5 6 2 3 7 3 1 e X duas "
                                                      "linhas igual a menos 1 vírgula 4 1 4 2 1 3 5 6 2 3 7 3 1."),
              std::string::npos);
    EXPECT_NE(readGraph(parabola(1, 0, -2), '.').find("X linha igual a 1 ponto 4 1 4 2 1 3 5 6 2 3 7 3 1 e"),
              std::string::npos);
}

struct ReadingCase {
    std::int32_t a, b, c;
    char sep;
    // Flat triples: entries 3i, 3i + 1 and 3i + 2 belong to mark i. A row may stop early, as the
    // one for 2, 4, −1 does after X'. The description is empty where the label is already exact.
    std::vector<std::string> marks;  // value, name and description of each marked point's label
};

class GraphTextsRead : public testing::TestWithParam<ReadingCase> {};

// A screen reader meets the title, the marked points' labels, then each axis's name and tick
// labels; a label in words, and where it rounds, its exact value in words.
TEST_P(GraphTextsRead, InReadingOrder)
{
    const auto& t = GetParam();
    const Graph g = graphOf(t.a, t.b, t.c, t.sep);
    const std::vector<GraphTextReading> read = readGraphTexts(g, t.sep);
    // Equal sizes show that no placed text is left out or read twice.
    ASSERT_EQ(read.size(), g.allTexts().size());
    EXPECT_EQ(read.front().value, graphTitle(t.a, t.b, t.c));
    EXPECT_EQ(read.front().name, graphTitleWords(t.a, t.b, t.c));
    // With Δ < 0 the note stands between the title and the marks and shifts them by one.
    const std::size_t first = g.p.delta < 0 ? 2 : 1;
    ASSERT_GE(read.size(), first + t.marks.size() / 3);
    for (std::size_t i = 0; i < t.marks.size() / 3; ++i) {
        EXPECT_EQ(read[first + i].value, t.marks[3 * i]);
        EXPECT_EQ(read[first + i].name, t.marks[3 * i + 1]);
        EXPECT_EQ(read[first + i].description, t.marks[3 * i + 2]);
    }
    // Then the x axis from left to right and the y axis from bottom to top.
    std::size_t i = first + g.marks.size();
    ASSERT_LT(i, read.size());
    EXPECT_EQ(read[i].name, "eixo x");
    ASSERT_LT(i + 1, read.size());
    EXPECT_EQ(read[++i].name, "origem, 0");
    // Below the left edge of any box inside the plot, so the first tick label passes.
    double last = -1;
    // Stops at the y axis's name; the assertion after the loop fails if that name never came.
    for (++i; i < read.size() && read[i].name != "eixo y"; ++i) {
        EXPECT_GT(read[i].box.x, last) << read[i].value;
        EXPECT_EQ(read[i].description, "marca do eixo x");
        last = read[i].box.x;
    }
    ASSERT_LT(i, read.size());
    // Pixel y grows downwards, so reading from bottom to top means falling values, and the start
    // lies far below the plot.
    last = 1e9;
    for (++i; i < read.size(); ++i) {
        EXPECT_LT(read[i].box.y, last) << read[i].value;
        EXPECT_EQ(read[i].description, "marca do eixo y");
        last = read[i].box.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Graph, GraphTextsRead, testing::Values(
    ReadingCase{1, -5, 3, ',', {"V = (5/2; −13/4)", "V igual a abre parênteses 5 sobre 2 e menos 13 sobre 4 fecha parênteses", "",
                                "X' ≈ 4,30", "X linha aproximadamente igual a 4 vírgula 3 0",
                                "X linha igual a abre parênteses, 5 mais raiz quadrada de 13, fecha parênteses, sobre 2",
                                "X'' ≈ 0,70", "X duas linhas aproximadamente igual a 0 vírgula 7 0",
                                "X duas linhas igual a abre parênteses, 5 menos raiz quadrada de 13, fecha parênteses, sobre 2"}},
    ReadingCase{2, 4, -1, '.', {"V = (−1, −3)", "V igual a abre parênteses menos 1 e menos 3 fecha parênteses", "",
                                "X' ≈ 0.22", "X linha aproximadamente igual a 0 ponto 2 2",
                                "X linha igual a abre parênteses, menos 2 mais raiz quadrada de 6, fecha parênteses, sobre 2"}},
    ReadingCase{1, 2, -1, ',', {"V = (−1; −2)", "V igual a abre parênteses menos 1 e menos 2 fecha parênteses", "",
                                "X' ≈ 0,41", "X linha aproximadamente igual a 0 vírgula 4 1",
                                "X linha igual a menos 1 mais raiz quadrada de 2"}},
    ReadingCase{1, 0, -8, ',', {"V = (0; −8)", "V igual a abre parênteses 0 e menos 8 fecha parênteses", "",
                                "X' ≈ 2,83", "X linha aproximadamente igual a 2 vírgula 8 3", "X linha igual a 2 raiz quadrada de 2"}},
    ReadingCase{1, -999, 0, ',', {"V ≈ (999/2; −249500,25)",
                                  "V aproximadamente igual a abre parênteses 999 sobre 2 e menos 249500 vírgula 2 5 fecha parênteses",
                                  "V igual a abre parênteses 999 sobre 2 e menos 998001 sobre 4 fecha parênteses",
                                  "X' = 999", "X linha igual a 999", ""}},
    ReadingCase{1, 2, 1, ',', {"V = (−1; 0)", "V igual a abre parênteses menos 1 e 0 fecha parênteses", "",
                               "X' = X'' = −1", "X linha igual a X duas linhas igual a menos 1", "",
                               "(0; 1)", "abre parênteses 0 e 1 fecha parênteses", ""}}));

// Every equation with a from 1 to 30 and b and c from -300 to 300. With VELMORA_GRAPH_STRIDE=n
// only every n-th value of c: the sanitized build and the Windows build under Wine, many times
// slower, walk the same ground more sparsely.
TEST(GraphProperty, EveryEquationOfSmallCoefficients)
{
    const char* given = std::getenv("VELMORA_GRAPH_STRIDE");
    // atoi gives 0 for text that isn't a number, and a stride of 0 would divide by zero below;
    // anything under 1 therefore counts as 1.
    const std::int32_t stride = given ? std::max(1, std::atoi(given)) : 1;
    int failures = 0;
    // With stride 1 this is 30 · 601 · 601, nearly eleven million pictures. The start of c shifts
    // with a + b, so a sparse walk doesn't keep to the same values of c. A negative remainder is
    // lifted into range first: with stride 7, a = 1 and b = −300, −299 % 7 is −5, which becomes 2,
    // and c starts at −298.
    for (std::int32_t a = 1; a <= 30; ++a)
        for (std::int32_t b = -300; b <= 300; ++b)
            for (std::int32_t c = -300 + ((a + b) % stride + stride) % stride; c <= 300; c += stride) {
                // An odd sum picks the comma, also when negative, since −1 counts as true.
                const std::string why = broken(graphOf(a, b, c, (a + b + c) % 2 ? ',' : '.'));
                // Every failure is counted, but the first ten alone are reported, which keeps the
                // log readable if a change breaks many pictures.
                if (!why.empty() && ++failures <= 10)
                    ADD_FAILURE() << equation(a, b, c) << ": " << why;
            }
    EXPECT_EQ(failures, 0);
}

// A random sample over the whole range the fields take, in both faces.
TEST(GraphProperty, RandomEquationsOverTheFieldsRange)
{
    // The fixed seed repeats the sample from run to run. The standard leaves the distribution's
    // method open, so another standard library may draw other equations.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> as(kMinA, kMaxA), bcs(kMinBC, kMaxBC);
    int failures = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t a = as(random), b = bcs(random), c = bcs(random);
        const char sep = i % 2 ? ',' : '.';
        // The mark changes with i % 2 and the face with i % 3, so each pairing of the two turns up
        // within six rounds; a third of the pictures use the wide face.
        const Graph g = graphOf(a, b, c, sep, i % 3 ? kNarrow : kWide);
        std::string why = broken(g);
        // The tick texts are looked at after the picture itself has passed, so an earlier reason
        // isn't overwritten.
        if (why.empty())
            why = tickTextsBroken(g, sep);
        if (!why.empty() && ++failures <= 10)
            ADD_FAILURE() << equation(a, b, c) << ": " << why;
    }
    EXPECT_EQ(failures, 0);
}
