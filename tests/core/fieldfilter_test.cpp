#include <gtest/gtest.h>

#include "fieldfilter.h"

using namespace velmora;

struct FilterCase {
    Coefficient field;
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
