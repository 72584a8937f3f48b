// The main window's content frame: a surface at least 1100 wide under a view 968 wide, scrolled
// horizontally. The surface grows to hold every element the resolution draws, and the view moves
// to what a stage has just drawn.
#pragma once

#include <optional>

#include "core/resolution.h"

namespace velmora {

constexpr int kSurfaceWidth = 1100;
constexpr int kSurfaceHeight = 627;
constexpr int kViewWidth = 968;
// The status bar's clock panel keeps this width at the right end of the bar, however wide.
constexpr int kClockPanelWidth = 130;
// Room left after the rightmost element of a surface that had to grow.
constexpr int kSurfaceMargin = 16;

struct Span {
    int left = 0, right = 0;  // columns [left, right)
    bool operator==(const Span&) const = default;
};

// Where an element's drawing ends: its box, but for the solution set, whose box keeps a width of its
// own, the end of its text.
int drawnRight(const Resolution& state, El e, const Measure& measure);

// 1100, or the right end of the rightmost element `state` shows plus the margin when that is wider.
int surfaceWidth(const Resolution& state, const Measure& measure);

// What going from `before` to `after` draws: every element shown after that was hidden before, or
// shows another text or place; nothing when the step only hides or keeps.
std::optional<Span> newlyDrawn(const Resolution& before, const Resolution& after, const Measure& measure);

// The rightmost column `state` shows, with the step button it leaves ready: the roots with the
// solution set, else the formula, else the discriminant; nothing on an empty field. What a stage
// has drawn, whether or not the same drawing stood there before.
std::optional<Span> newestColumn(const Resolution& state, const Measure& measure);

// The columns the whole board takes, from the captions at the surface's left edge to the end of the
// rightmost drawing, margin included; never narrower than the first view.
int boardWidth(const Resolution& state, const Measure& measure);

// The scroll position, from `scroll`, that brings `span` into a view `viewWidth` wide over a
// surface `surfaceWidth` wide, moving as little as possible: unchanged when the span is in view
// already; its right end when it is wider than the view, where a result ends.
int scrollToShow(int scroll, int viewWidth, int surfaceWidth, Span span);

}  // namespace velmora
