/*
 * Checks the equation line shown for three coefficient texts, and the texts the working uses in
 * their place. Both functions take what stands in the fields, not numbers, so empty, signed and
 * malformed texts are inputs of their own. An empty field shows its letter. The expected lines are
 * exact, down to the double spaces around each sign.
 */
#include <gtest/gtest.h>

#include "core/preview.h"
#include "core/refresh.h"

using namespace velmora;

struct PreviewCase {
    const char* a;
    const char* b;
    const char* c;
    const char* text;
};

class Preview : public testing::TestWithParam<PreviewCase> {};

TEST_P(Preview, WorkedCases)
{
    const auto& p = GetParam();
    // The three texts are added to a failure because an empty field and a lone minus are hard to
    // tell from the resulting line.
    EXPECT_EQ(preview(p.a, p.b, p.c), p.text) << "a=" << p.a << " b=" << p.b << " c=" << p.c;
}

// The rules act on each other, so a change to one can move rows of another. A zero c vanishes
// beside a 1 in a, "x²  +  3x = 0", and stays beside a 2 and a 3, "2x²  +  3x  +  0 = 0". A
// minus-led number loses its leading zeros, "-05" giving 5, while "00" is kept as typed. In the
// last row "-x" leaves x after its sign, and the term's own x makes it "xx".
INSTANTIATE_TEST_SUITE_P(Table, Preview, testing::Values(
    PreviewCase{"", "", "", "ax²  +  bx  +  c = 0"}, PreviewCase{"2", "3", "4", "2x²  +  3x  +  4 = 0"},
    PreviewCase{"1", "", "", "x²  +  bx  +  c = 0"}, PreviewCase{"1", "3", "4", "x²  +  3x  +  4 = 0"},
    PreviewCase{"1", "1", "4", "x²  +  x  +  4 = 0"}, PreviewCase{"2", "1", "4", "2x²  +  1x  +  4 = 0"},
    PreviewCase{"", "1", "", "ax²  +  1x  +  c = 0"}, PreviewCase{"2", "-", "4", "2x²  -  x  +  4 = 0"},
    PreviewCase{"2", "-1", "4", "2x²  -  x  +  4 = 0"}, PreviewCase{"1", "-", "4", "x²  -  x  +  4 = 0"},
    PreviewCase{"2", "-5", "4", "2x²  -  5x  +  4 = 0"}, PreviewCase{"1", "-5", "4", "x²  -  5x  +  4 = 0"},
    PreviewCase{"2", "-05", "4", "2x²  -  5x  +  4 = 0"}, PreviewCase{"2", "-0", "4", "2x²  -  0x  +  4 = 0"},
    PreviewCase{"", "-", "", "ax²  -  x  +  c = 0"}, PreviewCase{"2", "3", "-4", "2x²  +  3x  -  4 = 0"},
    PreviewCase{"2", "3", "-", "2x²  +  3x  -  1 = 0"}, PreviewCase{"1", "3", "-4", "1x²  +  3x  -  4 = 0"},
    PreviewCase{"2", "", "-4", "2x²  +  bx  -  4 = 0"}, PreviewCase{"2", "-5", "-4", "2x²  -  5x  -  4 = 0"},
    PreviewCase{"1", "-5", "-4", "x²  -  5x  -  4 = 0"}, PreviewCase{"2", "-1", "-4", "2x²  -  x  -  4 = 0"},
    PreviewCase{"1", "-1", "-4", "1x²  -  x  -  4 = 0"}, PreviewCase{"2", "-", "-4", "2x²  -  1x  -  4 = 0"},
    PreviewCase{"1", "-", "-4", "x²  -  1x  -  4 = 0"}, PreviewCase{"2", "3", "0", "2x²  +  3x  +  0 = 0"},
    PreviewCase{"2", "3", "00", "2x²  +  3x  +  00 = 0"}, PreviewCase{"1", "3", "0", "x²  +  3x = 0"},
    PreviewCase{"2", "1", "0", "2x²  +  x = 0"}, PreviewCase{"1", "1", "0", "x²  +  x = 0"},
    PreviewCase{"1", "", "0", "x²  +  bx = 0"}, PreviewCase{"1", "-5", "0", "x²  +  -5x = 0"},
    PreviewCase{"2", "-5", "0", "2x²  -  5x  +  0 = 0"}, PreviewCase{"2", "3", "-0", "2x²  +  3x  -  0 = 0"},
    PreviewCase{"1", "3", "-000", "x²  +  3x = 0"}, PreviewCase{"1", "1", "-00", "x²  +  x = 0"},
    PreviewCase{"", "", "0", "ax²  +  bx  +  0 = 0"},
    // consequences of the order of the rules
    PreviewCase{"1", "1", "-4", "1x²  +  1x  -  4 = 0"}, PreviewCase{"1", "-1", "-", "1x²  -  x  -  1 = 0"},
    // texts the filter lets through that are not numbers
    PreviewCase{"2", "5-", "4", "2x²  +  5-x  +  4 = 0"}, PreviewCase{"ab", "", "", "abx²  +  bx  +  c = 0"},
    // a minus-led text without a value is shown as typed after the minus sign
    PreviewCase{"2", "--5", "4", "2x²  -  -5x  +  4 = 0"}, PreviewCase{"2", "-5-", "4", "2x²  -  5-x  +  4 = 0"},
    PreviewCase{"2", "3", "--1", "2x²  +  3x  -  -1 = 0"}, PreviewCase{"1", "-x", "-y", "x²  -  xx  -  y = 0"}));

// The working texts are decided field by field: an empty one becomes its letter and a lone minus
// becomes "-1". The second call shows that c follows the same rule as b, whatever the other fields
// hold.
TEST(WorkingTexts, LettersAndLoneMinus)
{
    const WorkingTexts t = workingTexts("", "-", "");
    EXPECT_EQ(t.a, "a");
    EXPECT_EQ(t.b, "-1");
    EXPECT_EQ(t.c, "c");
    EXPECT_EQ(workingTexts("3", "", "-").c, "-1");
}
