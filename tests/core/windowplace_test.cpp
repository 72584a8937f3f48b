#include <gtest/gtest.h>

#include "core/windowplace.h"

using namespace velmora;

struct CentringCase {
    const char* name;
    ScreenRect area;
    int width, height;
    FrameMargins frame;
    ScreenPoint expected;  // the frame's top-left corner
    ScreenPoint client;    // the client area's top-left corner
};

class Centring : public testing::TestWithParam<CentringCase> {};

TEST_P(Centring, FrameStandsInTheMiddle)
{
    const auto& t = GetParam();
    const ScreenPoint p = centredFrame(t.area, t.width, t.height, t.frame);
    EXPECT_EQ(p, t.expected);
    EXPECT_EQ(centredClient(t.area, t.width, t.height, t.frame), t.client);
    // The frame's margins to the area's edges differ by at most the odd pixel.
    const int frameWidth = t.width + t.frame.left + t.frame.right;
    const int frameHeight = t.height + t.frame.top + t.frame.bottom;
    const int left = p.x - t.area.x, right = t.area.x + t.area.width - (p.x + frameWidth);
    const int top = p.y - t.area.y, bottom = t.area.y + t.area.height - (p.y + frameHeight);
    EXPECT_LE(std::abs(left - right), 1);
    EXPECT_LE(std::abs(top - bottom), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Centring,
    testing::Values(
        CentringCase{"no_frame", {0, 0, 1024, 768}, 404, 617, {}, {310, 75}, {310, 75}},
        // A title bar of 30 and borders of 4: the client area alone would stand 13 px low.
        CentringCase{"title_bar", {0, 0, 1024, 768}, 404, 617, {4, 30, 4, 4}, {306, 58}, {310, 88}},
        // Openbox's default theme: a title bar of 20 and borders of 1. Placing the client area in
        // the middle left the frame 10 px high.
        CentringCase{"openbox", {0, 0, 1280, 1024}, 817, 345, {1, 20, 1, 1}, {230, 329}, {231, 349}},
        CentringCase{"uneven_borders", {0, 0, 1920, 1080}, 813, 460, {1, 24, 9, 2}, {548, 297}, {549, 321}},
        // The available area of a second screen, right of the first and below a top panel.
        CentringCase{"second_screen", {1920, 32, 1280, 992}, 245, 260, {4, 30, 4, 4}, {2433, 381}, {2437, 411}},
        // A window larger than the area overhangs it evenly on both sides.
        CentringCase{"larger_than_area", {0, 0, 800, 600}, 960, 600, {4, 30, 4, 4}, {-84, -17}, {-80, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideningCase {
    const char* name;
    ScreenRect area;
    int frameX, clientWidth, wanted;
    FrameMargins frame;
    WindowBox expected;
};

class Widening : public testing::TestWithParam<WideningCase> {};

TEST_P(Widening, HoldsTheBoardInsideTheArea)
{
    const auto& t = GetParam();
    const WindowBox box = widenedWindow(t.area, t.frameX, t.clientWidth, t.wanted, t.frame);
    EXPECT_EQ(box, t.expected);
    // Never narrower, never moved right, and the frame inside the area whenever it was.
    EXPECT_GE(box.clientWidth, t.clientWidth);
    EXPECT_LE(box.x, t.frameX);
    const int frameWidth = box.clientWidth + t.frame.left + t.frame.right;
    if (t.frameX >= t.area.x && t.frameX + t.clientWidth + t.frame.left + t.frame.right <= t.area.x + t.area.width) {
        EXPECT_GE(box.x, t.area.x);
        EXPECT_LE(box.x + frameWidth, t.area.x + t.area.width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Widening,
    testing::Values(
        // The window at its place, 27 from the left, on a 1920 screen: it widens where it stands.
        WideningCase{"room_to_the_right", {0, 0, 1920, 1080}, 27, 968, 1470, {1, 20, 1, 1}, {27, 1470}},
        // On a 1280 screen a wide board moves the window left, as far as it must.
        WideningCase{"moves_left_as_needed", {0, 0, 1280, 1024}, 27, 968, 1260, {1, 20, 1, 1}, {18, 1260}},
        WideningCase{"moves_left_to_the_edge", {0, 0, 1280, 1024}, 27, 968, 1278, {1, 20, 1, 1}, {0, 1278}},
        // Wider than the screen: as wide as the area, the view scrolls the rest.
        WideningCase{"wider_than_the_area", {0, 0, 1280, 1024}, 27, 968, 1600, {1, 20, 1, 1}, {0, 1278}},
        // A narrower board never narrows the window while the board is read.
        WideningCase{"never_narrower", {0, 0, 1920, 1080}, 27, 1400, 1100, {1, 20, 1, 1}, {27, 1400}},
        WideningCase{"same_width_stays", {0, 0, 1920, 1080}, 300, 968, 968, {}, {300, 968}},
        // The available area of a second screen, right of the first and beside a left panel.
        WideningCase{"second_screen", {1968, 0, 1232, 1024}, 2000, 968, 1400, {4, 30, 4, 4}, {1968, 1224}},
        // A window left of the area's edge is not moved right.
        WideningCase{"left_of_the_area_stays", {0, 0, 1280, 1024}, -20, 968, 1000, {}, {-20, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });
