#include "contentframe.h"

#include <algorithm>

namespace velmora {

int drawnRight(const Resolution& state, El e, const Measure& measure)
{
    const ElementState& st = state[e];
    return st.x + (e == El::re ? measure(info(e).kind, st.text) : st.w);
}

int surfaceWidth(const Resolution& state, const Measure& measure)
{
    int end = 0;
    for (const ElementInfo& sp : elementTable())
        if (state[sp.id].visible)
            end = std::max(end, drawnRight(state, sp.id, measure));
    return std::max(kSurfaceWidth, end + kSurfaceMargin);
}

std::optional<Span> newlyDrawn(const Resolution& before, const Resolution& after, const Measure& measure)
{
    std::optional<Span> drawn;
    for (const ElementInfo& sp : elementTable()) {
        const ElementState& was = before[sp.id];
        const ElementState& now = after[sp.id];
        if (!now.visible || (was.visible && was.text == now.text && was.x == now.x && was.w == now.w))
            continue;
        const Span span{now.x, drawnRight(after, sp.id, measure)};
        if (!drawn)
            drawn = span;
        drawn->left = std::min(drawn->left, span.left);
        drawn->right = std::max(drawn->right, span.right);
    }
    return drawn;
}

int scrollToShow(int scroll, int viewWidth, int surfaceWidth, Span span)
{
    const int last = std::max(0, surfaceWidth - viewWidth);
    int to = scroll;
    if (span.right - span.left > viewWidth || span.right > scroll + viewWidth)
        to = span.right - viewWidth;
    else if (span.left < scroll)
        to = span.left;
    return std::clamp(to, 0, last);
}

}  // namespace velmora
