#include "fieldfilter.h"

namespace velmora {

bool acceptsTyped(Coefficient field, std::u32string_view text, int position, char32_t typed)
{
    if (typed == kBackspace)
        return true;
    const bool digit = typed >= U'0' && typed <= U'9';
    if (position > 0)
        return digit;
    if (field == Coefficient::A)
        return typed >= U'1' && typed <= U'9';
    if (digit)
        return true;
    // The minus sign looks at the fourth character, not the first: "-5" still takes another one.
    return typed == U'-' && !(text.size() >= 4 && text[3] == U'-');
}

}  // namespace velmora
