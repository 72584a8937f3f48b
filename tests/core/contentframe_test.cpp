#include <gtest/gtest.h>

#include "core/contentframe.h"

using namespace velmora;

namespace {

// Every character 10 px wide, in every kind of label.
int tenEach(ElementKind, std::string_view text) { return static_cast<int>(text.size()) * 10; }

Resolution withShown(std::initializer_list<std::tuple<El, int, int, const char*>> shown)
{
    Resolution s;
    for (const auto& [e, x, w, text] : shown) {
        s[e].visible = true;
        s[e].x = x;
        s[e].w = w;
        s[e].text = text;
    }
    return s;
}

}  // namespace

TEST(SurfaceWidth, GrowsToTheRightmostDrawing)
{
    EXPECT_EQ(surfaceWidth(Resolution{}, tenEach), kSurfaceWidth);
    EXPECT_EQ(surfaceWidth(withShown({{El::x1, 700, 300, "1"}}), tenEach), kSurfaceWidth);
    EXPECT_EQ(surfaceWidth(withShown({{El::x1, 900, 300, "1"}}), tenEach), 1200 + kSurfaceMargin);
    // A hidden element holds no room.
    Resolution hidden = withShown({{El::x1, 900, 300, "1"}});
    hidden[El::x1].visible = false;
    EXPECT_EQ(surfaceWidth(hidden, tenEach), kSurfaceWidth);
    // The solution set's box keeps 559; what counts is where its text ends.
    EXPECT_EQ(surfaceWidth(withShown({{El::re, 600, 559, "S = {3, 2}"}}), tenEach), kSurfaceWidth);
    EXPECT_EQ(surfaceWidth(withShown({{El::re, 900, 559, "S = {0,666666666666667, -4}"}}), tenEach),
              900 + 270 + kSurfaceMargin);
}

TEST(NewlyDrawn, SpansWhatAStepAddsOrChanges)
{
    const Resolution before = withShown({{El::eq1, 10, 100, "b²"}, {El::eq5, 300, 80, "x ="}});
    Resolution after = before;
    EXPECT_EQ(newlyDrawn(before, after, tenEach), std::nullopt);

    after[El::x1] = {true, true, "3", 800, 40, 38};
    after[El::re] = {true, true, "S = {3, 2}", 900, 559, 46};
    EXPECT_EQ(newlyDrawn(before, after, tenEach), (Span{800, 1000}));

    // A changed text counts; an element hidden by the step does not.
    Resolution changed = before;
    changed[El::eq5].text = "x = 7";
    changed[El::eq1].visible = false;
    EXPECT_EQ(newlyDrawn(before, changed, tenEach), (Span{300, 380}));
}

TEST(NewestColumn, IsTheRightmostColumnShownWithItsStepButton)
{
    EXPECT_EQ(newestColumn(Resolution{}, tenEach), std::nullopt);
    Resolution s = withShown({{El::eq1, 41, 200, "= b² - 4ac"}, {El::eq2, 41, 300, "= 5² - 4.1.6"},
                              {El::Button5, 290, 113, ""}});
    EXPECT_EQ(newestColumn(s, tenEach), (Span{41, 403}));
    // The formula column, once shown, is the newest, with the step button it leaves ready.
    s[El::eq5] = {true, true, "-5", 360, 30, 46};
    s[El::ultimobotao] = {true, true, "", 500, 113, 30};
    EXPECT_EQ(newestColumn(s, tenEach), (Span{360, 613}));
    // The roots column with the solution set; the set counts to the end of its text.
    s[El::o1] = {true, true, "X' = ", 640, 50, 46};
    s[El::re] = {true, true, "S = {3, 2}", 700, 559, 46};
    EXPECT_EQ(newestColumn(s, tenEach), (Span{640, 800}));
    // Drawn again, the same drawing is the newest column all the same.
    EXPECT_EQ(newestColumn(Resolution(s), tenEach), (Span{640, 800}));
}

TEST(BoardWidth, FromTheCaptionsToTheEndWithTheMargin)
{
    EXPECT_EQ(boardWidth(Resolution{}, tenEach), kViewWidth);
    EXPECT_EQ(boardWidth(withShown({{El::x1, 700, 200, "1"}}), tenEach), kViewWidth);
    EXPECT_EQ(boardWidth(withShown({{El::x1, 1200, 200, "1"}}), tenEach), 1400 + kSurfaceMargin);
    EXPECT_EQ(boardWidth(withShown({{El::re, 900, 559, "S = {0,666666666666667, -4}"}}), tenEach),
              900 + 270 + kSurfaceMargin);
}

struct ScrollCase {
    const char* name;
    int scroll, surface;
    Span span;
    int expected;
};

class ScrollTo : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollTo, MovesAsLittleAsItCan)
{
    const auto& t = GetParam();
    const int to = scrollToShow(t.scroll, kViewWidth, t.surface, t.span);
    EXPECT_EQ(to, t.expected);
    EXPECT_GE(to, 0);
    EXPECT_LE(to, std::max(0, t.surface - kViewWidth));
    // The span's right end, where a result ends, is always in view.
    EXPECT_LE(std::min(t.span.right, t.surface), to + kViewWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ScrollTo,
    testing::Values(ScrollCase{"in_view_stays", 0, 1100, {100, 900}, 0},
                    ScrollCase{"in_view_scrolled_stays", 100, 1100, {300, 1000}, 100},
                    ScrollCase{"right_end_out", 0, 1100, {500, 1050}, 82},
                    ScrollCase{"far_right", 0, 1600, {900, 1584}, 616},
                    ScrollCase{"left_end_out", 132, 1100, {40, 500}, 40},
                    ScrollCase{"back_to_a_field", 500, 1600, {0, 112}, 0},
                    // Wider than the view: its right end, the result.
                    ScrollCase{"wider_than_the_view", 0, 1400, {0, 1380}, 412},
                    ScrollCase{"never_past_the_surface", 0, 1100, {1000, 1200}, 132}),
    [](const auto& info) { return info.param.name; });
