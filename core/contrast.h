// How far a colour stands out from the ground it is drawn on, as the WCAG 2 contrast ratio, and
// the inks that keep the program's texts and strokes legible on any ground.
#pragma once

#include <cstdint>

namespace velmora {

// Colours are 0xRRGGBB.
double relativeLuminance(std::uint32_t rgb);
// From 1 (the same luminance) to 21 (black on white); the order of the two does not matter.
double contrastRatio(std::uint32_t a, std::uint32_t b);

constexpr double kTextContrast = 4.5;
constexpr double kLargeTextContrast = 3.0;  // text of 18 px and more
constexpr double kStrokeContrast = 3.0;     // strokes, bars and rules

// Black or white, whichever stands out more on `ground`.
std::uint32_t blackOrWhite(std::uint32_t ground);

// The ink of a text the program draws in `colour` on a ground it paints itself: black stays black
// while it reaches 4.5:1 and turns white below; any other colour stays while it reaches 3:1 and
// turns black or white below, whichever stands out more.
std::uint32_t legibleText(std::uint32_t colour, std::uint32_t ground);
// The ink of a stroke, bar or rule drawn in `colour`: kept while it reaches 3:1, else black or white.
std::uint32_t legibleStroke(std::uint32_t colour, std::uint32_t ground);

// A caption colour asked for on a control's `face`: kept where legible by the rule of legibleText,
// else the control's own text colour `fallback` takes its place.
std::uint32_t captionOnFace(std::uint32_t colour, std::uint32_t face, std::uint32_t fallback);

}  // namespace velmora
