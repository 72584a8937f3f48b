// The resolution as it is drawn: widths of whole label texts measured with the faces the window
// draws with, over every equation a learner is likely to type and a sample of everything the
// fields let through. Whatever the numbers, nothing in a row runs into its neighbour, every bar
// spans its fraction and no column crosses the rule after it.
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "fonts.h"
#include "resolution.h"

using namespace velmora;

namespace {

// The resolution field's label faces: large 33 px, small 27 px, the solution set italic 33 px.
QFont labelFont(ElementKind kind)
{
    switch (kind) {
    case ElementKind::SmallLabel: return fonts::comic(27);
    case ElementKind::SolutionLabel: return fonts::comic(33, false, true);
    default: return fonts::comic(33);
    }
}

// What a label text takes: its advance, which places the next element, and the first column its
// strokes cover, counted from the label's left end.
struct Text {
    int advance = 0, inkLeft = 0;
};

// The same texts come back again and again (the fixed captions, small numbers), so each one is
// measured once.
const Text& measured(ElementKind kind, std::string_view text)
{
    static std::unordered_map<std::string, Text> known[3];
    const int face = kind == ElementKind::SmallLabel ? 1 : kind == ElementKind::SolutionLabel ? 2 : 0;
    auto& texts = known[face];
    const auto found = texts.find(std::string(text));
    if (found != texts.end())
        return found->second;
    static const QFontMetrics metrics[3] = {QFontMetrics(labelFont(ElementKind::LargeLabel)),
                                            QFontMetrics(labelFont(ElementKind::SmallLabel)),
                                            QFontMetrics(labelFont(ElementKind::SolutionLabel))};
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const Text t{metrics[face].horizontalAdvance(s), metrics[face].boundingRect(s).left()};
    return texts.emplace(std::string(text), t).first->second;
}

int measureWhole(ElementKind kind, std::string_view text) { return measured(kind, text).advance; }

// The columns of a picture element that hold strokes, from its left end: the bitmap the window
// shows for that kind, cut to the element's box or scaled to it, without its flat ground.
struct Strokes {
    int left = 0, right = 0, bottom = 0;
};

Strokes strokes(El e)
{
    static std::unordered_map<int, Strokes> known;
    const auto found = known.find(static_cast<int>(e));
    if (found != known.end())
        return found->second;
    const ElementInfo& el = info(e);
    const char* file = el.kind == ElementKind::PictureDelta       ? "delta.png"
                       : el.kind == ElementKind::PicturePlusMinus ? "plusminus.png"
                       : el.kind == ElementKind::PictureRoot      ? "root.png"
                       : el.kind == ElementKind::PictureStroke    ? "valuestroke.png"
                                                                  : "doublestroke.png";
    QImage image(QStringLiteral(":/pictures/") + QString::fromLatin1(file));
    const QRgb ground = image.pixel(0, image.height() - 1);
    if (el.kind == ElementKind::PictureStrokeScaled)
        image = image.scaled(el.w, el.h);
    Strokes found2{el.w, 0, 0};
    for (int y = 0; y < std::min(el.h, image.height()); ++y)
        for (int x = 0; x < std::min(el.w, image.width()); ++x)
            if (image.pixel(x, y) != ground) {
                found2.left = std::min(found2.left, x);
                found2.right = std::max(found2.right, x + 1);
                found2.bottom = std::max(found2.bottom, y + 1);
            }
    return known.emplace(static_cast<int>(e), found2).first->second;
}

const Measure kMeasure = measureWhole;

struct Equation {
    int a, b, c;
};

std::string describe(const Equation& q)
{
    std::ostringstream out;
    out << "a " << q.a << ", b " << q.b << ", c " << q.c;
    return out.str();
}

bool wholeRoot(const Equation& q)
{
    const long long delta = static_cast<long long>(q.b) * q.b - 4LL * q.a * q.c;
    if (delta < 0)
        return false;
    const auto root = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(delta))));
    return root * root == delta;
}

// What a reader sees as one thing: an element, or several drawn as one (a root with its bar and
// the number under it, a value with the double stroke over its end, a whole fraction).
using Parts = std::vector<El>;

struct Item {
    std::string name;
    int left = 0, right = 0;  // columns [left, right)
    bool shown = false;
};

// Room: what the element takes in its row. A label takes its advance, the width that places the
// next element; a picture takes its strokes and a pixel of room either side, so that two
// pictures' strokes never touch. Ink: the columns it actually blackens, which a bar must cover.
enum class Reach { Room, Ink };

Item item(const Resolution& s, const Parts& parts, Reach reach = Reach::Room)
{
    Item it;
    for (El e : parts) {
        const ElementState& st = s[e];
        if (!st.visible)
            continue;
        const ElementKind kind = info(e).kind;
        int left = st.x, right = st.x + st.w;
        if (kind == ElementKind::LargeLabel || kind == ElementKind::SmallLabel || kind == ElementKind::SolutionLabel) {
            // The solution set keeps a fixed width; every other label is as wide as its text.
            if (e == El::re)
                right = st.x + measureWhole(kind, st.text);
            // A glyph's smoothed edge may stand a pixel past the advance; a bar is as wide as the
            // measured text, so the ink counts on the left only.
            if (reach == Reach::Ink)
                left = st.x + std::max(0, measured(kind, st.text).inkLeft);
        } else if (kind != ElementKind::Rule && kind != ElementKind::StepButton) {
            const Strokes k = strokes(e);
            const int room = reach == Reach::Room ? 1 : 0;
            left = st.x + k.left - room;
            right = st.x + k.right + room;
        }
        it.left = it.shown ? std::min(it.left, left) : left;
        it.right = it.shown ? std::max(it.right, right) : right;
        it.name += (it.name.empty() ? "" : "+") + std::string(info(e).name);
        it.shown = true;
    }
    return it;
}

struct Fraction {
    std::vector<Parts> numerator;  // items, left to right
    El bar;
    Parts denominator;
    // 2a under a value of X' or X'' stands from the middle of the value's bar, 9 px to the left;
    // under a one-digit value its ink starts up to 3 px before the bar.
    int denominatorSlack = 0;
};

// The elements each row is made of, left to right. The designed overlaps are inside one item:
// the double strokes over their values, Δ under the radical sign, the radicand under the root's
// bar. The empty `p` shows nothing and is left out.
const std::vector<std::vector<Parts>> kDiscriminantRows = {
    {{El::delta1}, {El::eq1}},
    {{El::delta2}, {El::eq2}},
    {{El::delta3}, {El::eq3}},
    {{El::delta4}, {El::eq4, El::ct}},
};

const Fraction kGeneralFormula = {{{El::m1}, {El::m2}, {El::m3, El::m5, El::m4}}, El::m7, {El::m6}};
const Fraction kFormulaWithNumbers = {{{El::eq5}, {El::mais1}, {El::raiz1, El::sraiz1, El::eq6}}, El::d1, {El::a2}};
const Fraction kFormulaWithRoot = {{{El::eq7}, {El::mais2}, {El::r}}, El::sraiz3, {El::a3}};
const std::vector<Parts> kRootRow = {{El::raiz2, El::sraiz2, El::result}, {El::igual1}, {El::raiz}};

const Fraction kXPrime[2] = {{{{El::o2}}, El::o3, {El::o4}}, {{{El::o6}}, El::o7, {El::o8}, 3}};
const Fraction kXSecond[2] = {{{{El::p2}}, El::p3, {El::p4}}, {{{El::p6}}, El::p7, {El::p8}, 3}};

// Which two things meet, and on which equation and where.
struct Fault {
    std::string pair;
    std::string where;
};

class Checker {
public:
    Checker(const Resolution& s, std::string what) : s_(s), what_(std::move(what)) {}

    const std::vector<Fault>& faults() const { return faults_; }

    void row(const std::vector<Item>& items)
    {
        std::vector<Item> shown;
        for (const Item& it : items)
            if (it.shown)
                shown.push_back(it);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[j].left < shown[i].right)
                    fault(shown[i].name + " runs into " + shown[j].name, span(shown[i]) + " and " + span(shown[j]));
    }

    void row(const std::vector<Parts>& parts)
    {
        std::vector<Item> items;
        for (const Parts& p : parts)
            items.push_back(item(s_, p));
        row(items);
    }

    // The fraction's own numerator reads left to right, and its bar reaches over all of it.
    Item fraction(const Fraction& f)
    {
        row(f.numerator);
        Item all = item(s_, {f.bar});
        if (!all.shown)
            return all;
        std::vector<Item> spanned;
        for (const Parts& p : f.numerator)
            spanned.push_back(item(s_, p, Reach::Ink));
        Item under = item(s_, f.denominator, Reach::Ink);
        under.left += f.denominatorSlack;
        spanned.push_back(under);
        const Item bar = item(s_, {f.bar});
        for (const Item& it : spanned) {
            if (!it.shown)
                continue;
            if (it.right > bar.right || it.left < bar.left)
                fault(bar.name + " does not span " + it.name, span(bar) + " and " + span(it));
        }
        for (const Parts& p : f.numerator) {
            const Item room = item(s_, p);
            all.left = std::min(all.left, room.left);
            all.right = std::max(all.right, room.right);
        }
        const Item below = item(s_, f.denominator);
        if (below.shown) {
            all.left = std::min(all.left, below.left);
            all.right = std::max(all.right, below.right);
        }
        all.name = bar.name + " and its fraction";
        return all;
    }

    // Everything of a column stands strictly between the rule before it and the rule after it.
    void between(const std::vector<Item>& column, El before, El after)
    {
        for (const Item& it : column) {
            if (!it.shown)
                continue;
            if (before != El::Count && s_[before].visible && it.left <= s_[before].x)
                fault(it.name + " crosses " + info(before).name,
                      span(it) + " and the rule at " + std::to_string(s_[before].x));
            if (after != El::Count && s_[after].visible && it.right > s_[after].x)
                fault(it.name + " crosses " + info(after).name,
                      span(it) + " and the rule at " + std::to_string(s_[after].x));
        }
    }

private:
    static std::string span(const Item& it)
    {
        return "[" + std::to_string(it.left) + ", " + std::to_string(it.right) + ")";
    }
    void fault(std::string pair, std::string where) { faults_.push_back({std::move(pair), what_ + ": " + where}); }

    const Resolution& s_;
    std::string what_;
    std::vector<Fault> faults_;
};

std::vector<Fault> layoutFaults(const Resolution& s, const std::string& what)
{
    Checker check(s, what);
    std::vector<Item> discriminant;
    for (const auto& r : kDiscriminantRows) {
        check.row(r);
        for (const Parts& p : r)
            discriminant.push_back(item(s, p));
    }
    check.between(discriminant, El::Count, El::Shape11);

    std::vector<Item> formula = {check.fraction(kGeneralFormula), check.fraction(kFormulaWithNumbers),
                                 check.fraction(kFormulaWithRoot)};
    check.row(kRootRow);
    for (const Parts& p : kRootRow)
        formula.push_back(item(s, p));
    check.between(formula, El::Shape11, El::ss);

    std::vector<Item> roots;
    for (const auto& [row, start] : {std::pair{kXPrime, El::o1}, std::pair{kXSecond, El::p1}}) {
        const El equals1 = start == El::o1 ? El::o5 : El::p5;
        const El equals2 = start == El::o1 ? El::o9 : El::p9;
        const El value = start == El::o1 ? El::x1 : El::x2;
        const El stroke = start == El::o1 ? El::ct1 : El::ct2;
        const std::vector<Item> items = {item(s, {start}),  check.fraction(row[0]), item(s, {equals1}),
                                         check.fraction(row[1]), item(s, {equals2}), item(s, {value, stroke})};
        check.row(items);
        roots.insert(roots.end(), items.begin(), items.end());
    }
    roots.push_back(item(s, {El::re}));
    check.between(roots, El::ss, El::Count);
    return check.faults();
}

Resolution solveStepByStep(Resolution s, const Equation& q)
{
    const std::string a = std::to_string(q.a), b = std::to_string(q.b), c = std::to_string(q.c);
    s = calcular(s, a, b, c, DisplayMode::StepByStep, ',', kMeasure).final();
    s = secondStage(s, a, b, DisplayMode::StepByStep, ',', kMeasure).final();
    if (s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
        s = finalStage(s, ',', kMeasure);
    return s;
}

Resolution solveShowingAll(const Resolution& from, const Equation& q)
{
    return calcular(from, std::to_string(q.a), std::to_string(q.b), std::to_string(q.c), DisplayMode::ShowAll, ',',
                    kMeasure)
        .final();
}

// Every equation with a from 1 to 30 and b, c from -300 to 300 whose discriminant has a whole
// root, then 10 000 drawn across everything the four-character fields let through.
std::vector<Equation> equations()
{
    std::vector<Equation> all;
    for (int a = 1; a <= 30; ++a)
        for (int b = -300; b <= 300; ++b)
            for (int c = -300; c <= 300; ++c)
                if (wholeRoot({a, b, c}))
                    all.push_back({a, b, c});
    // The engine's sequence is the same with every standard library; the distributions' are not.
    std::mt19937 random(20240610);
    auto draw = [&random](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    for (int i = 0; i < 10000; ++i) {
        const int a = draw(1, 9999);
        const int b = draw(-999, 9999);
        all.push_back({a, b, draw(-999, 9999)});
    }
    return all;
}

// Faults of one kind (the same two elements) are counted together; the first equation that shows
// each is named.
class Faults {
public:
    void add(const std::vector<Fault>& faults)
    {
        for (const Fault& f : faults) {
            auto& [count, first] = byPair_[f.pair];
            if (count++ == 0)
                first = f.where;
        }
    }
    void expectNone() const
    {
        for (const auto& [pair, seen] : byPair_)
            ADD_FAILURE() << pair << " (" << seen.first << " times), first: " << seen.second;
    }

private:
    std::map<std::string, std::pair<int, std::string>> byPair_;
};

}  // namespace

TEST(Layout, MeasuresWithTheBundledFace)
{
    EXPECT_EQ(QFontInfo(labelFont(ElementKind::LargeLabel)).family(), QStringLiteral("Comic Neue"));
    EXPECT_GT(measureWhole(ElementKind::LargeLabel, "= 99960004 + 0"), measureWhole(ElementKind::SmallLabel, "= 99960004 + 0"));
}

struct Named {
    const char* name;
    Equation q;
    DisplayMode mode;
};

class Seen : public testing::TestWithParam<Named> {};

// The equations the layout was seen to fail on, each from a fresh start.
TEST_P(Seen, DrawsWholeFractionsAndNothingOverlapping)
{
    const Named& t = GetParam();
    const Resolution start = initialResolution(kMeasure);
    const Resolution s = t.mode == DisplayMode::ShowAll ? solveShowingAll(start, t.q) : solveStepByStep(start, t.q);
    ASSERT_TRUE(s[El::re].visible);
    Faults faults;
    faults.add(layoutFaults(s, describe(t.q)));
    faults.expectNone();
    // Row 4's bar reaches the end of the root's value.
    EXPECT_GE(s[El::sraiz3].x + s[El::sraiz3].w, s[El::r].x + s[El::r].w);
}

INSTANTIATE_TEST_SUITE_P(Table, Seen, testing::Values(
    Named{"MinusTwentyUnderTheEquals", {1, 5, -50}, DisplayMode::StepByStep},
    Named{"HundredPlusHundredUnderTheEquals", {1, -100, 0}, DisplayMode::StepByStep},
    Named{"ProductsAcrossTheFirstRule", {1, 9998, 0}, DisplayMode::StepByStep},
    Named{"ShortBarInRowFour", {1, -1, -12}, DisplayMode::StepByStep},
    Named{"WorkedExample", {1, -5, 6}, DisplayMode::StepByStep},
    Named{"WideFormulaFromAFreshStart", {1, -100, 0}, DisplayMode::ShowAll},
    Named{"WorkedExampleShowingAll", {1, -5, 6}, DisplayMode::ShowAll},
    Named{"LargestNumbersShowingAll", {1, 9998, 0}, DisplayMode::ShowAll}),
    [](const testing::TestParamInfo<Named>& info) { return std::string(info.param.name); });

// Step by step, showing all from a fresh start, and showing all after the widest equation was
// solved step by step, so that the second rule comes from far right.
TEST(Layout, EveryEquationInEveryMode)
{
    const std::vector<Equation> all = equations();
    const Resolution start = initialResolution(kMeasure);
    Faults faults;
    Resolution widest = start;
    for (const Equation& q : all) {
        const Resolution s = solveStepByStep(start, q);
        faults.add(layoutFaults(s, describe(q) + ", step by step"));
        if (s[El::re].visible && s.keptRuleX > widest.keptRuleX)
            widest = s;
        faults.add(layoutFaults(solveShowingAll(start, q), describe(q) + ", showing all"));
    }
    for (const Equation& q : all)
        faults.add(layoutFaults(solveShowingAll(widest, q), describe(q) + ", showing all after the widest"));
    faults.expectNone();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(pictures);
    fonts::registerEmbedded();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
