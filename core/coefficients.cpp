/*
 * Bounds what wholeNumber reads; both ends are allowed, so a value of -999 passes a low of -999.
 */
#include "core/coefficients.h"

#include "core/numbertext.h"

namespace velmora {

std::optional<std::int32_t> wholeNumberWithin(std::string_view text, std::int32_t low, std::int32_t high)
{
    const auto value = wholeNumber(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

}  // namespace velmora
