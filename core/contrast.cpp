/*
 * Computes contrast from linearised colour channels and picks inks by it: a colour that reaches
 * its threshold is kept, otherwise black, white or the caller's fallback replaces it. Ink colours
 * are cut to 24 bits before they are compared with kBlackInk, so stray high bits cannot hide a
 * black.
 */
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr std::uint32_t kBlackInk = 0x000000;
constexpr std::uint32_t kWhiteInk = 0xFFFFFF;

double linear(std::uint32_t channel)
{
    // The mask lets callers pass a shifted colour without stripping the higher channels.
    const double c = static_cast<double>(channel & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool legible(std::uint32_t colour, std::uint32_t ground)
{
    const double needed = colour == kBlackInk ? kTextContrast : kLargeTextContrast;
    return contrastRatio(colour, ground) >= needed;
}

}  // namespace

double relativeLuminance(std::uint32_t rgb)
{
    return 0.2126 * linear(rgb >> 16) + 0.7152 * linear(rgb >> 8) + 0.0722 * linear(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t blackOrWhite(std::uint32_t ground)
{
    // The better of the two reaches about 4.58 or more on any ground, above both 3:1 limits. A tie
    // goes to black.
    return contrastRatio(kBlackInk, ground) >= contrastRatio(kWhiteInk, ground) ? kBlackInk : kWhiteInk;
}

std::uint32_t legibleText(std::uint32_t colour, std::uint32_t ground)
{
    colour &= 0xFFFFFF;
    if (legible(colour, ground))
        return colour;
    // Black falls below 4.5 only on grounds of luminance under 0.175, where white reaches more
    // than 4.6.
    return colour == kBlackInk ? kWhiteInk : blackOrWhite(ground);
}

std::uint32_t legibleStroke(std::uint32_t colour, std::uint32_t ground)
{
    colour &= 0xFFFFFF;
    return contrastRatio(colour, ground) >= kStrokeContrast ? colour : blackOrWhite(ground);
}

std::uint32_t captionOnFace(std::uint32_t colour, std::uint32_t face, std::uint32_t fallback)
{
    colour &= 0xFFFFFF;
    return legible(colour, face) ? colour : fallback & 0xFFFFFF;
}

}  // namespace velmora
