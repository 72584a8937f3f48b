/*
 * Centres a window by its whole frame, client area plus margins, and widens a standing one with
 * the same sums.
 */
#include "core/windowplace.h"

#include <algorithm>

namespace velmora {

ScreenPoint centredFrame(const ScreenRect& area, int clientWidth, int clientHeight, const FrameMargins& frame)
{
    const int width = clientWidth + frame.left + frame.right;
    const int height = clientHeight + frame.top + frame.bottom;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2};
}

ScreenPoint centredClient(const ScreenRect& area, int clientWidth, int clientHeight, const FrameMargins& frame)
{
    const ScreenPoint corner = centredFrame(area, clientWidth, clientHeight, frame);
    return {corner.x + frame.left, corner.y + frame.top};
}

WindowBox widenedWindow(const ScreenRect& area, int frameX, int clientWidth, int wanted, const FrameMargins& frame)
{
    const int room = area.width - frame.left - frame.right;
    // With area.width 1000 and side margins of 10 each, room is 980, so a wanted 1200 gives 980.
    const int width = std::max(clientWidth, std::min(wanted, room));
    const int frameWidth = width + frame.left + frame.right;
    // The inner max pins a frame wider than the area to its left edge; the outer min bars a move
    // right.
    const int x = std::min(frameX, std::max(area.x, area.x + area.width - frameWidth));
    return {x, width};
}

}  // namespace velmora
