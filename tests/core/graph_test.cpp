#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "coefficients.h"
#include "graph.h"
#include "numbertext.h"
#include "resolution.h"

using namespace velmora;

namespace {

// Widths near those of the window's face (11 px), counted per character, not per byte.
double narrowWidth(std::string_view text)
{
    double w = 0;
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

Graph graphOf(std::int32_t a, std::int32_t b, std::int32_t c, char sep = ',', const GraphText& text = kNarrow)
{
    const std::string title = graphTitle(integerText(a), integerText(b), integerText(c));
    return graph(a, b, c, title, sep, kWidth, kHeight, text);
}

bool isOneTwoFive(double step)
{
    const double e = std::floor(std::log10(step) + 1e-9);
    const double m = step / std::pow(10.0, e);
    for (double allowed : {1.0, 2.0, 5.0})
        if (std::fabs(m - allowed) < 1e-9 * allowed)
            return true;
    return false;
}

// What every picture promises; empty when it keeps every promise, else the first broken one.
std::string broken(const Graph& g)
{
    std::ostringstream out;
    const Parabola& p = g.p;
    const std::size_t expectedMarks = 2 + static_cast<std::size_t>(p.roots);
    if (g.marks.size() != expectedMarks)
        return "marks: " + std::to_string(g.marks.size());
    for (const GraphMark& m : g.marks) {
        const double eps = 1e-6;
        if (m.at.x < g.frame.x - eps || m.at.x > g.frame.right() + eps || m.at.y < g.frame.y - eps ||
            m.at.y > g.frame.bottom() + eps)
            return "outside the frame: " + m.label.text;
        if (m.at.x < g.plot.x + 10 || m.at.x > g.plot.right() - 10 || m.at.y < g.plot.y + 10 ||
            m.at.y > g.plot.bottom() - 10)
            return "within 10 px of the plot's edge: " + m.label.text;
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
    if (xLabels < 4 || xLabels > 10 || yLabels < 4 || yLabels > 10) {
        out << xLabels << " x labels, " << yLabels << " y labels";
        return out.str();
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i]->box.overlaps(texts[j]->box))
                return "\"" + texts[i]->text + "\" overlaps \"" + texts[j]->text + "\"";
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
        const DecimalReading value = decimalNumber(t.text, sep);
        if (!value.ok() || generalFormat(value.value, sep) != t.text)
            return "tick label " + t.text;
        const GraphAxis& axis = t.role == TextRole::TickX ? g.x : g.y;
        bool found = false;
        for (double tick : axis.ticks)
            found = found || std::fabs(tick - static_cast<double>(value.value)) <= 1e-12 * std::fabs(tick);
        if (!found)
            return "no tick for " + t.text;
    }
    return {};
}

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
    long double x1, x2;
};

class ParabolaFacts : public testing::TestWithParam<ParabolaCase> {};

TEST_P(ParabolaFacts, Table)
{
    const auto& t = GetParam();
    const Parabola p = parabola(t.a, t.b, t.c);
    EXPECT_EQ(p.delta, t.delta);
    EXPECT_DOUBLE_EQ(static_cast<double>(p.xv), static_cast<double>(t.xv));
    EXPECT_DOUBLE_EQ(static_cast<double>(p.yv), static_cast<double>(t.yv));
    EXPECT_EQ(p.roots, t.roots);
    if (t.roots > 0) {
        EXPECT_DOUBLE_EQ(static_cast<double>(p.x1), static_cast<double>(t.x1));
        EXPECT_DOUBLE_EQ(static_cast<double>(p.x2), static_cast<double>(t.x2));
    }
}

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
    const char* const texts[][3] = {{"1", "-5", "6"}, {"", "1", "1"}, {"1", "-", "2"}, {"0", "1", "1"},
                                    {"1", "2", "x"},  {"-5", "1", "1"}, {"10000", "1", "1"}, {"1", "-1000", "1"},
                                    {"0007", "-05", "-0"}, {" 3", "4", "5"}, {"1", "1,5", "2"}};
    for (const auto& t : texts) {
        const GraphCheck check = checkGraphFields(t[0], t[1], t[2]);
        const StageResult calcular = velmora::calcular(field, t[0], t[1], t[2], DisplayMode::StepByStep, ',', measure);
        EXPECT_EQ(check.message, calcular.message) << t[0] << " " << t[1] << " " << t[2];
        EXPECT_EQ(check.show, !calcular.message.has_value());
        if (check.show) {
            EXPECT_EQ(check.a, *wholeNumber(t[0]));
            EXPECT_EQ(check.b, *wholeNumber(t[1]));
            EXPECT_EQ(check.c, *wholeNumber(t[2]));
        }
    }
    EXPECT_EQ(checkGraphFields("0", "1", "1").message->kind, MessageKind::Plain);
    EXPECT_EQ(checkGraphFields("1", "-", "1").message->kind, MessageKind::Error);
}

TEST(GraphTitle, RightHandSideOfThePreview)
{
    EXPECT_EQ(graphTitle("1", "-5", "6"), "y = x²  -  5x  +  6");
    EXPECT_EQ(graphTitle("2", "3", "0"), "y = 2x²  +  3x  +  0");
    EXPECT_EQ(graphTitle("1", "3", "0"), "y = x²  +  3x");
    EXPECT_EQ(graphTitle("1", "-1", "-4"), "y = 1x²  -  x  -  4");
    EXPECT_EQ(graphTitle("3", "-05", "-7"), "y = 3x²  -  5x  -  7");
}

struct LabelCase {
    std::int32_t a, b, c;
    char sep;
    std::vector<std::string> marks;  // in the order vertex, roots, intercept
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
    EXPECT_EQ(g.texts.front().text, graphTitle(integerText(t.a), integerText(t.b), integerText(t.c)));
    EXPECT_EQ(g.texts.front().role, TextRole::Title);
}

INSTANTIATE_TEST_SUITE_P(Graph, GraphLabels, testing::Values(
    LabelCase{1, -5, 6, ',', {"V = (2,5; -0,25)", "X' = 3", "X'' = 2", "(0; 6)"}, false},
    LabelCase{1, -5, 6, '.', {"V = (2.5, -0.25)", "X' = 3", "X'' = 2", "(0, 6)"}, false},
    LabelCase{1, -2, 1, ',', {"V = (1; 0)", "X' = X'' = 1", "(0; 1)"}, false},
    LabelCase{1, 1, 1, ',', {"V = (-0,5; 0,75)", "(0; 1)"}, true},
    LabelCase{2, 0, -8, '.', {"V = (0, -8)", "X' = 2", "X'' = -2", "(0, -8)"}, false},
    LabelCase{1, 2, -1, ',', {"V = (-1; -2)", "X' = 0,414213562373095", "X'' = -2,4142135623731", "(0; -1)"}, false},
    LabelCase{1, 9998, 9999, ',', {"V = (-4999; -24980002)", "X' = -1,00020008003602", "X'' = -9996,99979991996",
                                   "(0; 9999)"}, false},
    LabelCase{9999, 1, 0, ',', {"V = (-5,000500050005E-5; -2,5002500250025E-5)", "X' = 0", "X'' = -0,0001000100010001", "(0; 0)"}, false}));

TEST(GraphView, SymmetricAboutTheVertexWithTheIntercept)
{
    const Graph g = graphOf(1, -5, 6);
    // 0 to 5 in x, x = 2,5 in the middle; from the vertex up to the curve's height at x = 0.
    EXPECT_DOUBLE_EQ(g.x.lo, 0);
    EXPECT_GE(g.x.hi, 5);
    EXPECT_LE(g.y.lo, -0.25);
    EXPECT_GE(g.y.hi, 6);
    EXPECT_DOUBLE_EQ(g.x.step, 1);
    EXPECT_NEAR(g.symmetryX, g.toPixelX(2.5L), 1e-9);
    std::vector<std::string> xLabels;
    for (const PlacedText& t : g.texts)
        if (t.role == TextRole::TickX)
            xLabels.push_back(t.text);
    EXPECT_EQ(xLabels, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(broken(g), "");
}

TEST(GraphView, TickLabelsInTheGeneralFormatWithTheSeparator)
{
    // The view of 9999x² + x spans about a ten-thousandth of x.
    for (char sep : {',', '.'}) {
        const Graph g = graphOf(9999, 1, 0, sep);
        EXPECT_EQ(broken(g), "");
        EXPECT_EQ(tickTextsBroken(g, sep), "");
        for (const PlacedText& t : g.texts) {
            if (t.role == TextRole::TickX || t.role == TextRole::TickY) {
                EXPECT_EQ(t.text.find(sep == ',' ? '.' : ','), std::string::npos) << t.text;
            }
        }
    }
}

TEST(GraphView, NoRootsNoteUnderTheTitle)
{
    const Graph g = graphOf(1, 1, 1);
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
                                     {2, 0, -999}};
    for (const auto& q : cases)
        for (const GraphText* text : {&kNarrow, &kWide})
            EXPECT_EQ(broken(graphOf(q[0], q[1], q[2], ',', *text)), "") << equation(q[0], q[1], q[2]);
}

TEST(GraphReading, WordsOfTheResolutionField)
{
    const std::string title = graphTitle("1", "-5", "6");
    EXPECT_EQ(readGraph(parabola(1, -5, 6), title, ','),
              "Gráfico da parábola y igual a x ao quadrado menos 5 x mais 6. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a 2,5 e y igual a menos 0,25. Corta o eixo x nas raízes X linha igual a 3 "
              "e X duas linhas igual a 2. Corta o eixo y no ponto de y igual a 6.");
    EXPECT_NE(readGraph(parabola(1, -5, 6), title, '.').find("x igual a 2.5 e y igual a menos 0.25."), std::string::npos);
    EXPECT_EQ(readGraph(parabola(1, -2, 1), graphTitle("1", "-2", "1"), ','),
              "Gráfico da parábola y igual a x ao quadrado menos 2 x mais 1. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a 1 e y igual a 0. Toca o eixo x na raiz dupla X linha igual a X duas "
              "linhas igual a 1. Corta o eixo y no ponto de y igual a 1.");
    EXPECT_EQ(readGraph(parabola(2, 1, 3), graphTitle("2", "1", "3"), ','),
              "Gráfico da parábola y igual a 2 x ao quadrado mais 1 x mais 3. A concavidade é voltada para cima. "
              "Vértice no ponto de x igual a menos 0,25 e y igual a 2,875. Delta menor que zero: a parábola não "
              "corta o eixo x e não há raízes reais. Corta o eixo y no ponto de y igual a 3.");
}

// Every equation with a from 1 to 30 and b and c from -300 to 300. With VELMORA_GRAPH_STRIDE=n
// only every n-th value of c: the sanitized build and the Windows build under Wine, many times
// slower, walk the same ground more sparsely.
TEST(GraphProperty, EveryEquationOfSmallCoefficients)
{
    const char* given = std::getenv("VELMORA_GRAPH_STRIDE");
    const std::int32_t stride = given ? std::max(1, std::atoi(given)) : 1;
    int failures = 0;
    for (std::int32_t a = 1; a <= 30; ++a)
        for (std::int32_t b = -300; b <= 300; ++b)
            for (std::int32_t c = -300 + ((a + b) % stride + stride) % stride; c <= 300; c += stride) {
                const std::string why = broken(graphOf(a, b, c, (a + b + c) % 2 ? ',' : '.'));
                if (!why.empty() && ++failures <= 10)
                    ADD_FAILURE() << equation(a, b, c) << ": " << why;
            }
    EXPECT_EQ(failures, 0);
}

// A random sample over the whole range the fields take, in both faces.
TEST(GraphProperty, RandomEquationsOverTheFieldsRange)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> as(kMinA, kMaxA), bcs(kMinBC, kMaxBC);
    int failures = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t a = as(random), b = bcs(random), c = bcs(random);
        const char sep = i % 2 ? ',' : '.';
        const Graph g = graphOf(a, b, c, sep, i % 3 ? kNarrow : kWide);
        std::string why = broken(g);
        if (why.empty())
            why = tickTextsBroken(g, sep);
        if (!why.empty() && ++failures <= 10)
            ADD_FAILURE() << equation(a, b, c) << ": " << why;
    }
    EXPECT_EQ(failures, 0);
}
