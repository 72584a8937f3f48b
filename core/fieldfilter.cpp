/*
 * Decides which typed characters a coefficient field takes and cuts pasted text to one line.
 * refusalOf names the reason for a refusal or returns None.
 */
#include "core/fieldfilter.h"

namespace velmora {

Refusal refusalOf(Coefficient field, std::u32string_view text, int position, char32_t typed)
{
    // Must come first, or Backspace would be refused as not a number.
    if (typed == kBackspace)
        return Refusal::None;
    const bool digit = typed >= U'0' && typed <= U'9';
    if (!digit && typed != U'-')
        return Refusal::NotANumber;
    if (field == Coefficient::A) {
        if (typed == U'-')
            return Refusal::MinusInA;
        return position == 0 && typed == U'0' ? Refusal::ZeroFirstInA : Refusal::None;
    }
    if (digit)
        return Refusal::None;
    if (position > 0)
        return Refusal::MinusNotFirst;
    // The minus sign looks at the fourth character, not the first: "-5" still takes another one.
    return text.size() >= 4 && text[3] == U'-' ? Refusal::Full : Refusal::None;
}

std::u32string pastedText(std::u32string_view clip)
{
    std::u32string kept;
    for (const char32_t c : clip) {
        // Only the first line is kept; a clip that starts with a break gives an empty result.
        if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029 || c == 0x85)
            break;
        if (c != U'\t')
            kept.push_back(c);
    }
    return kept;
}

}  // namespace velmora
