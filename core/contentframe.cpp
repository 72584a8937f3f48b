/*
 * Measures, in surface columns, what a resolution state draws, and turns it into a surface width,
 * a span worth showing or a scroll position. drawnRight supplies the right edge to the functions
 * that walk the visible elements; scrollToShow works on plain numbers and can take the spans they
 * return. Nothing here keeps state between calls, and texts are sized only through the caller's
 * measure.
 */
#include "core/contentframe.h"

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
        // An element already visible with the same text, x and w adds nothing, so a step that
        // changes none of these yields no span.
        if (!now.visible || (was.visible && was.text == now.text && was.x == now.x && was.w == now.w))
            continue;
        const Span span{now.x, drawnRight(after, sp.id, measure)};
        // The first span seeds the union; starting from a default Span would drag the left edge to
        // column 0.
        if (!drawn)
            drawn = span;
        drawn->left = std::min(drawn->left, span.left);
        drawn->right = std::max(drawn->right, span.right);
    }
    return drawn;
}

std::optional<Span> newestColumn(const Resolution& state, const Measure& measure)
{
    static const std::initializer_list<El> discriminant = {El::delta1, El::eq1, El::delta2, El::eq2, El::delta3,
                                                           El::eq3, El::delta4, El::eq4, El::ct, El::Button5};
    static const std::initializer_list<El> formula = {
        El::m1,     El::m2,   El::m3,     El::m5,     El::m4,     El::m7,     El::m6,     El::eq5,  El::mais1,
        El::raiz1,  El::sraiz1, El::eq6,  El::d1,     El::a2,     El::raiz2,  El::sraiz2, El::result, El::igual1,
        El::raiz,   El::eq7,  El::mais2,  El::r,      El::sraiz3, El::a3,     El::ultimobotao};
    static const std::initializer_list<El> roots = {El::o1, El::o2, El::o3, El::o4, El::o5, El::o6, El::o7, El::o8,
                                                    El::o9, El::x1, El::ct1, El::p1, El::p2, El::p3, El::p4, El::p5,
                                                    El::p6, El::p7, El::p8, El::p9, El::x2, El::ct2, El::re};
    // Rightmost column first: the first list with a visible element wins, so the formula counts
    // only while no element of the roots shows.
    for (const auto* column : {&roots, &formula, &discriminant}) {
        std::optional<Span> span;
        for (El e : *column) {
            if (!state[e].visible)
                continue;
            const Span part{state[e].x, drawnRight(state, e, measure)};
            if (!span)
                span = part;
            span->left = std::min(span->left, part.left);
            span->right = std::max(span->right, part.right);
        }
        if (span)
            return span;
    }
    return std::nullopt;
}

int boardWidth(const Resolution& state, const Measure& measure)
{
    int end = 0;
    for (const ElementInfo& sp : elementTable())
        if (state[sp.id].visible)
            end = std::max(end, drawnRight(state, sp.id, measure));
    return std::max(kViewWidth, end + kSurfaceMargin);
}

int scrollToShow(int scroll, int viewWidth, int surfaceWidth, Span span)
{
    // Zero when the view is at least as wide as the surface, which also keeps the clamp's bounds
    // in order.
    const int last = std::max(0, surfaceWidth - viewWidth);
    int to = scroll;
    // With scroll 0, a view of 968 and a surface of 1300, a span from 900 to 1200 scrolls to 232.
    // The width test comes first, so a span too wide for the view goes to its right end even when
    // it starts left of the view.
    if (span.right - span.left > viewWidth || span.right > scroll + viewWidth)
        to = span.right - viewWidth;
    else if (span.left < scroll)
        to = span.left;
    return std::clamp(to, 0, last);
}

}  // namespace velmora
