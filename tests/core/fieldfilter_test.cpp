/*
 * Checks which characters a coefficient field takes while typing, and what remains of a pasted
 * text. acceptsTyped judges one character against the field, its present text and the position;
 * pastedText works on the clip alone and knows no field. The two rules differ: a pasted letter is
 * kept, a typed one is refused.
 */
#include <gtest/gtest.h>

#include "core/fieldfilter.h"

using namespace velmora;

struct FilterCase {
    Coefficient field;
    // The text as it stands before the character goes in.
    const char32_t* text;
    int position;
    char32_t typed;
    bool accepted;
};

class FieldFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(FieldFilter, Table)
{
    const auto& c = GetParam();
    EXPECT_EQ(acceptsTyped(c.field, c.text, c.position, c.typed), c.accepted);
}

constexpr auto A = Coefficient::A;
constexpr auto B = Coefficient::B;
constexpr auto C = Coefficient::C;

// The rule for a minus looks at position 0 and the fourth character, not at a minus already in
// front, so "-5" takes a second one at position 0.
INSTANTIATE_TEST_SUITE_P(Table, FieldFilter, testing::Values(
    // a: no 0 and no minus at position 0; digits later
    FilterCase{A, U"", 0, U'0', false}, FilterCase{A, U"", 0, U'1', true}, FilterCase{A, U"1", 1, U'0', true},
    FilterCase{A, U"", 0, U'-', false}, FilterCase{A, U"5", 1, U'-', false}, FilterCase{A, U"5", 0, U'9', true},
    // b and c: minus at position 0 unless the fourth character is a minus
    FilterCase{B, U"5", 1, U'-', false}, FilterCase{B, U"5", 0, U'-', true}, FilterCase{B, U"-5", 0, U'-', true},
    FilterCase{B, U"123-", 0, U'-', false}, FilterCase{B, U"123", 0, U'-', true}, FilterCase{C, U"", 0, U'0', true},
    FilterCase{C, U"", 0, U'-', true}, FilterCase{C, U"124-", 0, U'-', false},
    // control characters and everything else are refused; backspace always passes
    FilterCase{B, U"12", 2, U'\x08', true}, FilterCase{A, U"", 0, U'\x08', true}, FilterCase{B, U"", 0, U'\r', false},
    FilterCase{B, U"", 0, U'\x16', false}, FilterCase{B, U"", 0, U'\x03', false}, FilterCase{C, U"", 0, U'\x1b', false},
    FilterCase{C, U"", 0, U'\t', false}, FilterCase{B, U"", 0, U'a', false}, FilterCase{B, U"1", 1, U',', false},
    FilterCase{A, U"1", 1, U'.', false}, FilterCase{C, U"", 0, U'+', false}, FilterCase{C, U"", 0, U'²', false}));

struct PasteCase {
    const char* name;
    const char32_t* clip;
    const char32_t* kept;
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, OneLineWithoutTabs)
{
    // Wrapping the expected text compares characters; two bare pointers would compare addresses.
    EXPECT_EQ(pastedText(GetParam().clip), std::u32string(GetParam().kept));
}

INSTANTIATE_TEST_SUITE_P(
    Clips, Paste,
    testing::Values(PasteCase{"plain", U"-5", U"-5"}, PasteCase{"line_feed", U"6\n", U"6"},
                    PasteCase{"carriage_return_line_feed", U"6\r\n", U"6"}, PasteCase{"carriage_return", U"6\r7", U"6"},
                    PasteCase{"two_lines", U"12\n34", U"12"}, PasteCase{"break_first", U"\n12", U""},
                    PasteCase{"unicode_line_separator", U"8\u20289", U"8"},
                    // A copied spreadsheet row: the tab goes, its neighbours stay.
                    PasteCase{"tab", U"1\t2", U"12"}, PasteCase{"letters_kept", U"abc", U"abc"}),
    [](const auto& info) { return info.param.name; });
