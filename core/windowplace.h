// Where a window stands on the screen.
#pragma once

namespace velmora {

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The top-left corner of the frame of a window whose client area is `clientWidth` × `clientHeight`
// and whose frame adds `frame`, so that the whole frame stands centred in `area`. Title bars make
// the top margin much larger than the bottom one, so centring the client area alone puts the
// window visibly low.
ScreenPoint centredFrame(const ScreenRect& area, int clientWidth, int clientHeight, const FrameMargins& frame);

// The top-left corner of the client area of the same window: where a window system that places the
// client area, the frame then drawn around it, has to put it so that the frame stands centred.
ScreenPoint centredClient(const ScreenRect& area, int clientWidth, int clientHeight, const FrameMargins& frame);

struct WindowBox {
    int x = 0, clientWidth = 0;
    bool operator==(const WindowBox&) const = default;
};

// Where a window whose frame now stands at `frameX`, its client area `clientWidth` wide, goes to hold
// a client area `wanted` wide: it never narrows, widens as far as `area` allows, and moves left only
// as far as it must to keep its frame inside `area`, never right.
WindowBox widenedWindow(const ScreenRect& area, int frameX, int clientWidth, int wanted, const FrameMargins& frame);

}  // namespace velmora
