// What the coefficient fields can hold. A field keeps at most four characters, so a lies between 1
// and 9999 and b and c between -999 and 9999 whenever a resolution or the vertex window starts; the
// 32-bit arithmetic of the resolution and of the vertex is sound exactly within these bounds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

constexpr std::int32_t kMinA = 1;
constexpr std::int32_t kMaxA = 9999;
constexpr std::int32_t kMinBC = -999;
constexpr std::int32_t kMaxBC = 9999;

// The whole number of `text` when it lies within [low, high]; a whole number outside counts as a text
// that is no whole number at all.
std::optional<std::int32_t> wholeNumberWithin(std::string_view text, std::int32_t low, std::int32_t high);

constexpr bool coefficientsWithin(std::int32_t a, std::int32_t b, std::int32_t c)
{
    return a >= kMinA && a <= kMaxA && b >= kMinBC && b <= kMaxBC && c >= kMinBC && c <= kMaxBC;
}

}  // namespace velmora
