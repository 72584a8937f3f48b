#include "windowplace.h"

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

}  // namespace velmora
