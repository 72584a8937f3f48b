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
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/contentframe.h"
#include "core/resolution.h"
#include "core/windowplace.h"
#include "elements/fonts.h"
#include "layoutcheck.h"

using namespace velmora;

namespace {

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
    static const QFontMetrics metrics[3] = {QFontMetrics(fonts::boardLabel(ElementKind::LargeLabel)),
                                            QFontMetrics(fonts::boardLabel(ElementKind::SmallLabel)),
                                            QFontMetrics(fonts::boardLabel(ElementKind::SolutionLabel))};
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
    const char* file = pictureFile(el.kind);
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

// Each element's box as the state places it: a label as wide as its text, a picture as wide as its
// strokes, a rule or button as its box.
layoutcheck::Box box(const Resolution& s, std::string_view name)
{
    static const std::unordered_map<std::string_view, El> byName = [] {
        std::unordered_map<std::string_view, El> all;
        for (const ElementInfo& el : elementTable())
            all.emplace(el.name, el.id);
        return all;
    }();
    const El e = byName.at(name);
    const ElementState& st = s[e];
    if (!st.visible)
        return {};
    const ElementKind kind = info(e).kind;
    if (kind == ElementKind::LargeLabel || kind == ElementKind::SmallLabel || kind == ElementKind::SolutionLabel) {
        // The solution set keeps a fixed width; every other label is as wide as its text.
        const Text& t = measured(kind, st.text);
        return layoutcheck::text(st.x, e == El::re ? t.advance : st.w, t.inkLeft);
    }
    if (kind == ElementKind::Rule || kind == ElementKind::StepButton)
        return layoutcheck::solid(st.x, st.w);
    const Strokes k = strokes(e);
    return layoutcheck::picture(st.x, k.left, k.right);
}

std::vector<layoutcheck::Fault> layoutFaults(const Resolution& s, const std::string& what)
{
    std::vector<layoutcheck::Fault> faults =
        layoutcheck::layoutFaults([&s](std::string_view name) { return box(s, name); }, what);
    // The surface holds the whole drawing, so the scroll bar reaches every digit.
    const int surface = surfaceWidth(s, kMeasure);
    for (const ElementInfo& sp : elementTable()) {
        const layoutcheck::Box b = box(s, sp.name);
        if (b.shown && (b.x + b.inkLeft < 0 || b.x + std::max(b.width, b.inkRight) > surface))
            faults.push_back({std::string(sp.name) + " ends outside the scroll range", what});
    }
    // No "=" of the roots column comes nearer to what stands beside it than the worked example's.
    if (s[El::re].visible && s[El::o1].visible) {
        const auto boxes = [&s](std::string_view name) { return box(s, name); };
        for (const auto& row : {std::array<layoutcheck::Parts, 5>{{{"o2", "o3", "o4"}, {"o5"}, {"o6", "o7", "o8"}, {"o9"}, {"x1", "ct1"}}},
                                std::array<layoutcheck::Parts, 5>{{{"p2", "p3", "p4"}, {"p5"}, {"p6", "p7", "p8"}, {"p9"}, {"x2", "ct2"}}}}) {
            for (std::size_t i = 1; i < row.size(); ++i) {
                const layoutcheck::Item before = layoutcheck::item(boxes, row[i - 1]);
                const layoutcheck::Item after = layoutcheck::item(boxes, row[i]);
                const int room = i % 2 == 1 ? kRoomBeforeEquals : kRoomAfterEquals;
                if (after.left - before.right < room)
                    faults.push_back({after.name + " stands too near " + before.name,
                                      what + ": " + std::to_string(after.left - before.right) + " px"});
            }
        }
    }
    return faults;
}

Resolution solveStepByStep(Resolution s, const Equation& q)
{
    const std::string a = std::to_string(q.a), b = std::to_string(q.b), c = std::to_string(q.c);
    s = calcular(s, a, b, c, DisplayMode::StepByStep, ',', kMeasure).final();
    s = secondStage(s, a, b, DisplayMode::StepByStep, ',', kMeasure).final();
    if (s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
        s = finalStage(s, ',', kMeasure).final();
    return s;
}

Resolution solveShowingAll(const Resolution& from, const Equation& q)
{
    return calcular(from, std::to_string(q.a), std::to_string(q.b), std::to_string(q.c), DisplayMode::ShowAll, ',',
                    kMeasure)
        .final();
}

// Every equation with a from 1 to 30 and b, c from -300 to 300 whose discriminant has a whole
// root, then 10 000 drawn across everything the four-character fields let through. With
// VELMORA_LAYOUT_STRIDE=n only every n-th of them is kept: the sanitized build, many times slower,
// walks the same ground more sparsely.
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
    const auto stride = static_cast<std::size_t>(std::max(1, qEnvironmentVariableIntValue("VELMORA_LAYOUT_STRIDE")));
    std::vector<Equation> kept;
    for (std::size_t i = 0; i < all.size(); i += stride)
        kept.push_back(all[i]);
    return kept;
}

// Each kind of fault once, with how often and where it was first seen.
class Faults : public layoutcheck::Faults {
public:
    void expectNone() const
    {
        for (const std::string& line : lines())
            ADD_FAILURE() << line;
    }
};

}  // namespace

TEST(Layout, MeasuresWithTheBundledFace)
{
    EXPECT_EQ(QFontInfo(fonts::boardLabel(ElementKind::LargeLabel)).family(), QStringLiteral("Comic Neue"));
    EXPECT_GT(measureWhole(ElementKind::LargeLabel, "= 99960004 + 0"), measureWhole(ElementKind::SmallLabel, "= 99960004 + 0"));
}

// The room the roots column keeps around its "=" signs is the least that x² - 5x + 6 leaves there
// with the bundled face.
TEST(Layout, RoomAroundTheEqualsIsTheWorkedExamples)
{
    const Resolution s = solveStepByStep(initialResolution(kMeasure), {1, -5, 6});
    const auto end = [&s](El e) { return s[e].x + s[e].w; };
    EXPECT_EQ(std::min({s[El::o5].x - end(El::o3), s[El::o9].x - end(El::o7), s[El::p5].x - end(El::p3),
                        s[El::p9].x - end(El::p7)}),
              kRoomBeforeEquals);
    EXPECT_EQ(std::min({s[El::o6].x - end(El::o5), s[El::x1].x - end(El::o9), s[El::p6].x - end(El::p5),
                        s[El::x2].x - end(El::p9)}),
              kRoomAfterEquals);
    // One digit of a small label is no wider than the width the place of 2a under a value centres.
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_LE(measureWhole(ElementKind::SmallLabel, std::string(1, digit)), kOneDigitWidth);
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
    Named{"LargestNumbersShowingAll", {1, 9998, 0}, DisplayMode::ShowAll},
    Named{"EqualsAfterAWideNumerator", {3, 10, -8}, DisplayMode::StepByStep},
    Named{"EqualsAfterALongSum", {9999, 9998, -1}, DisplayMode::ShowAll},
    Named{"EqualsAfterALongValue", {7, 9999, 0}, DisplayMode::ShowAll}),
    [](const testing::TestParamInfo<Named>& info) { return std::string(info.param.name); });

// A learner solving step by step on a screen `screenWidth` wide: the window takes the whole board
// at Calcular, as far as the screen allows, and after each stage the view shows the newest column
// (whole, when it fits the view); at the end, the whole board when it fits.
std::vector<std::string> viewFaults(const Resolution& start, const Equation& q, int screenWidth)
{
    std::vector<std::string> faults;
    const std::string a = std::to_string(q.a), b = std::to_string(q.b), c = std::to_string(q.c);
    const int room = screenWidth - 2;  // beside the frame's borders
    const StageResult first = calcular(start, a, b, c, DisplayMode::StepByStep, ',', kMeasure, room);
    const Resolution board = resolvedBoard(first.final(), a, b, DisplayMode::StepByStep, ',', kMeasure, room);
    const int view =
        widenedWindow({0, 0, screenWidth, 1024}, 27, kViewWidth, boardWidth(board, kMeasure), {1, 20, 1, 1}).clientWidth;
    const std::string what = describe(q) + " on a screen " + std::to_string(screenWidth) + " px wide";
    int scroll = 0;
    Resolution s = first.final();
    for (int stage = 0;; ++stage) {
        const int surface = std::max(surfaceWidth(s, kMeasure), view);
        const auto column = newestColumn(s, kMeasure);
        if (column) {
            scroll = scrollToShow(stage == 0 ? 0 : scroll, view, surface, *column);
            const bool fits = column->right - column->left <= view;
            if (column->right > scroll + view || (fits && column->left < scroll))
                faults.push_back("stage " + std::to_string(stage) + " not in view, " + what);
        }
        if (stage == 0 && s[El::Button5].visible && s[El::Button5].enabled)
            s = secondStage(s, a, b, DisplayMode::StepByStep, ',', kMeasure, room).final();
        else if (stage == 1 && s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
            s = finalStage(s, ',', kMeasure, room).final();
        else
            break;
    }
    if (boardWidth(s, kMeasure) <= view && scroll != 0)
        faults.push_back("the whole board is not in view, " + what);
    if (boardWidth(s, kMeasure) > view && view + 2 < screenWidth)
        faults.push_back("the window is narrower than the screen allows, " + what);
    return faults;
}

// Step by step, showing all from a fresh start, and showing all after the widest equation was
// solved step by step, so that the second rule comes from far right.
TEST(Layout, EveryEquationInEveryMode)
{
    const std::vector<Equation> all = equations();
    const Resolution start = initialResolution(kMeasure);
    Faults faults;
    Resolution widest = start;
    // The widest boards, which the window widens to hold: a textbook equation's on a screen 1,280 px
    // wide, every one's on a screen 1,920 px wide, frame included.
    struct Widest {
        int width = 0;
        std::string what;
        void see(const Resolution& s, const std::string& where)
        {
            const int w = boardWidth(s, kMeasure);
            if (w > width) {
                width = w;
                what = where;
            }
        }
    } textbook, any;
    constexpr int kFrames = 8;  // a window manager's left and right borders, generously
    int textbookBeyond1280 = 0, textbookBoards = 0;
    // A textbook board is counted after textbook equations only: showing all after the widest
    // equation of the range starts the roots column where that one left it.
    const auto board = [&](const Resolution& s, const Equation& q, const std::string& where) {
        if (q.a <= 12 && std::abs(q.b) <= 30 && std::abs(q.c) <= 60 &&
            where != ", showing all after the widest") {
            textbook.see(s, describe(q) + where);
            ++textbookBoards;
            textbookBeyond1280 += boardWidth(s, kMeasure) + kFrames > 1280;
        }
        any.see(s, describe(q) + where);
    };
    for (const Equation& q : all) {
        const Resolution s = solveStepByStep(start, q);
        faults.add(layoutFaults(s, describe(q) + ", step by step"));
        board(s, q, ", step by step");
        for (int screen : {1280, 1920})
            for (const std::string& fault : viewFaults(start, q, screen))
                faults.add({{fault.substr(0, fault.find(',')), fault}});
        if (s[El::re].visible && s.keptRuleX > widest.keptRuleX)
            widest = s;
        const Resolution shown = solveShowingAll(start, q);
        faults.add(layoutFaults(shown, describe(q) + ", showing all"));
        board(shown, q, ", showing all");
    }
    for (const Equation& q : all) {
        const Resolution s = solveShowingAll(widest, q);
        faults.add(layoutFaults(s, describe(q) + ", showing all after the widest"));
        board(s, q, ", showing all after the widest");
    }
    faults.expectNone();
    std::printf("widest textbook board: %d px (%s); %d of %d textbook boards wider than a 1280 px screen\n"
                "widest board: %d px (%s)\n",
                textbook.width, textbook.what.c_str(), textbookBeyond1280, textbookBoards, any.width,
                any.what.c_str());
    // Every board the fields can make fits a screen 1,920 px wide, so the window can hold it.
    EXPECT_LE(any.width + kFrames, 1920) << any.what;
}

// On a screen 1,280 px wide, the window beside a frame's borders holds the board of every textbook
// equation (a from 1 to 12, b from -30 to 30, c from -60 to 60) whole: the boards too wide for it
// close up their slack, keep their texts, and still nothing overlaps; the others keep their places.
// In both modes, from a fresh start, and showing all after the widest board of the range left its
// rule far right.
TEST(Layout, EveryTextbookBoardFitsAScreen1280Wide)
{
    constexpr int kRoom = 1280 - 8;  // a window manager's left and right borders, generously
    const Resolution start = initialResolution(kMeasure);
    const Resolution afterWidest = solveStepByStep(start, {9999, 9998, -1});
    Faults faults;
    int boards = 0, closedUp = 0, widest = 0, widestBefore = 0, freshBeyond = 0;
    std::string widestWhat, widestBeforeWhat;
    // The sanitized build walks every n-th equation, as in the sweep above.
    const int stride = std::max(1, qEnvironmentVariableIntValue("VELMORA_LAYOUT_STRIDE"));
    int index = 0;
    for (int a = 1; a <= 12; ++a)
        for (int b = -30; b <= 30; ++b)
            for (int c = -60; c <= 60; ++c) {
                if (index++ % stride != 0)
                    continue;
                const Equation q{a, b, c};
                const std::string sa = std::to_string(a), sb = std::to_string(b), sc = std::to_string(c);
                const auto solved = [&](const Resolution& from, DisplayMode mode, int room) {
                    Resolution s = calcular(from, sa, sb, sc, mode, ',', kMeasure, room).final();
                    if (mode == DisplayMode::StepByStep && s[El::Button5].visible && s[El::Button5].enabled) {
                        s = secondStage(s, sa, sb, mode, ',', kMeasure, room).final();
                        if (s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
                            s = finalStage(s, ',', kMeasure, room).final();
                    }
                    return s;
                };
                for (const auto& [from, mode, how] : {std::tuple{&start, DisplayMode::StepByStep, ", step by step"},
                                                      std::tuple{&start, DisplayMode::ShowAll, ", showing all"},
                                                      std::tuple{&afterWidest, DisplayMode::ShowAll,
                                                                 ", showing all after the widest"}}) {
                    const std::string what = describe(q) + how;
                    const Resolution s = solved(*from, mode, kRoom);
                    const Resolution before = solved(*from, mode, 0);
                    ++boards;
                    const int width = boardWidth(s, kMeasure), widthBefore = boardWidth(before, kMeasure);
                    if (width > widest)
                        widest = width, widestWhat = what;
                    if (from == &start && widthBefore > widestBefore)
                        widestBefore = widthBefore, widestBeforeWhat = what;
                    freshBeyond += from == &start && widthBefore > kRoom;
                    if (width > kRoom)
                        faults.add({{"a textbook board is wider than a screen 1280 px wide allows", what}});
                    if (widthBefore <= kRoom && s != before)
                        faults.add({{"a board that fits moved", what}});
                    if (s != before) {
                        ++closedUp;
                        faults.add(layoutFaults(s, what));
                        // The texts stay; only places change.
                        for (const ElementInfo& el : elementTable())
                            if (s[el.id].text != before[el.id].text || s[el.id].visible != before[el.id].visible)
                                faults.add({{"closing up changed a text", what + ": " + el.name}});
                    }
                }
            }
    faults.expectNone();
    std::printf("widest textbook board: %d px (%s); from a fresh start, %d px before closing up (%s) and %d "
                "boards wider than %d px; %d of %d textbook boards closed up\n",
                widest, widestWhat.c_str(), widestBefore, widestBeforeWhat.c_str(), freshBeyond, kRoom, closedUp,
                boards);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(pictures);
    fonts::registerEmbedded();
    fonts::registerRemaining();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
