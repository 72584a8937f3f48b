// Which typed characters the coefficient fields let in.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class Coefficient { A, B, C };

constexpr char32_t kBackspace = 0x08;
constexpr int kFieldMaxLength = 4;

// Why a typed character stays out of a field, or None when it enters.
enum class Refusal {
    None,
    NotANumber,    // a letter, a space, a mark: a field holds a whole number
    ZeroFirstInA,  // a never begins with 0
    MinusInA,      // a is never negative
    MinusNotFirst, // in b and c the minus sign comes first
    Full,          // the field holds its four characters
};

// `text` is the field's current text and `position` the start of its selection (the caret when
// nothing is selected). Keys that type no character (arrows, Home, End, Delete) are never asked.
// The length limit counts characters as the user sees them, which the field measures: `Full` is
// its to give.
Refusal refusalOf(Coefficient field, std::u32string_view text, int position, char32_t typed);
inline bool acceptsTyped(Coefficient field, std::u32string_view text, int position, char32_t typed)
{
    return refusalOf(field, text, position, typed) == Refusal::None;
}

// What a pasted text puts into a field, before the field's length limit: the text up to its first
// line break, without tabs. A field holds one line, and a copied cell or line ends in a break.
std::u32string pastedText(std::u32string_view clip);

}  // namespace velmora
