/*
 * Checks the working that leads to a parabola's vertex, and the checks made on the three
 * coefficient texts, against tables of cases. Integer coefficients go straight into the view
 * function, whose label texts, failure flag and width-dependent positions are compared. Field
 * texts go through the separate field check, where the message kind and the focus flag are
 * compared. Neither route runs the other first, so out-of-range coefficients are tried on both.
 */
#include <gtest/gtest.h>

#include "core/vertex.h"

using namespace velmora;

namespace {

// Twenty units per byte, whatever the font, so the positions built on text widths come out the
// same on every machine.
int fixedWidth(std::string_view text) { return static_cast<int>(text.size()) * 20; }

}  // namespace

struct VertexCase {
    std::int32_t a, b, c;
    const char *eq2, *eq3, *o1, *o2, *r1, *r2, *v;
    bool failed;
};

class Vertex : public testing::TestWithParam<VertexCase> {};

TEST_P(Vertex, WorkedExamples)
{
    const auto& t = GetParam();
    const VertexView v = vertexView(t.a, t.b, t.c, '.', fixedWidth);
    EXPECT_EQ(v.eq2.text, t.eq2);
    EXPECT_EQ(v.eq3.text, t.eq3);
    EXPECT_EQ(v.o1.text, t.o1);
    EXPECT_EQ(v.o2.text, t.o2);
    EXPECT_EQ(v.r1.text, t.r1);
    EXPECT_EQ(v.r2.text, t.r2);
    EXPECT_EQ(v.v.text, t.v);
    EXPECT_EQ(v.failed, t.failed);
    EXPECT_EQ(v.message.has_value(), t.failed);

    // Only the chain after the numerator moves.
    EXPECT_EQ(v.eq2.x, 81);
    EXPECT_EQ(v.s1w, v.eq2.w + 5);
    // The gaps add up: o1 starts at 81 + 20 + 26 = 127 plus the width of eq2, and r1 starts 46
    // after o1 ends.
    EXPECT_EQ(v.i1.x, 81 + v.eq2.w + 20);
    EXPECT_EQ(v.o1.x, v.i1.x + 26);
    EXPECT_EQ(v.s2x, v.o1.x);
    EXPECT_EQ(v.o2.x, v.o1.x + 5);
    EXPECT_EQ(v.s2w, v.o1.w + 5);
    EXPECT_EQ(v.i2.x, v.o1.x + v.o1.w + 20);
    EXPECT_EQ(v.r1.x, v.i2.x + 26);
}

// In the first row -b = 4 and 2a = 2, so x = 4 / 2 = 2 and y = 4 - 8 + 3 = -1. In the last two
// rows x is not whole (-3 / 2 = -1.5): r1 still shows it, while r2 and v hold "0".
INSTANTIATE_TEST_SUITE_P(Table, Vertex, testing::Values(
    VertexCase{1, -4, 3, "-(-4)", "2.1", "4", "2", "2", "-1", "V = (2, -1)", false},
    VertexCase{2, 4, -6, "-4", "2.2", "-4", "4", "-1", "-8", "V = (-1, -8)", false},
    VertexCase{1, 0, -9, "0", "2.1", "0", "2", "0", "-9", "V = (0, -9)", false},
    VertexCase{5, -10, 7, "-(-10)", "2.5", "10", "10", "1", "2", "V = (1, 2)", false},
    VertexCase{1, 9998, 9999, "-9998", "2.1", "-9998", "2", "-4999", "-24980002", "V = (-4999, -24980002)", false},
    VertexCase{1, 3, 2, "-3", "2.1", "-3", "2", "-1.5", "0", "0", true},
    VertexCase{2, 2, 1, "-2", "2.2", "-2", "4", "-0.5", "0", "0", true}));

TEST(Vertex, FailureTextUsesTheLocaleSeparator)
{
    const VertexView v = vertexView(1, 3, 2, ',', fixedWidth);
    EXPECT_EQ(v.r1.text, "-1,5");
    EXPECT_EQ(v.message->text,
              "*Erro !\r\r*Números obtidos geram números extensos, por favor, tente colocar números que se adaptam "
              "com a resolução.");
}

// `plain` is read only when `show` is false, so its value in accepted rows has no effect.
struct CheckCase {
    const char *a, *b, *c;
    bool show;
    bool plain;
};

class VertexCommand : public testing::TestWithParam<CheckCase> {};

TEST_P(VertexCommand, Checks)
{
    const auto& t = GetParam();
    const VertexCheck check = checkVertexFields(t.a, t.b, t.c);
    EXPECT_EQ(check.show, t.show);
    if (!t.show) {
        // Ends this case when there is no message, because the next line dereferences it.
        ASSERT_TRUE(check.message);
        EXPECT_EQ(check.message->kind, t.plain ? MessageKind::Plain : MessageKind::Error);
        EXPECT_EQ(check.focusA, !t.plain);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, VertexCommand, testing::Values(
    CheckCase{"1", "-4", "3", true, false}, CheckCase{"0", "1", "1", false, true},
    CheckCase{"1", "-", "2", false, false}, CheckCase{"", "1", "2", false, false},
    CheckCase{"1", "x", "2", false, false}));

// Whole numbers no four-character field holds: the field error box, like letters.
INSTANTIATE_TEST_SUITE_P(BeyondTheFields, VertexCommand, testing::Values(
    CheckCase{"1", "46341", "0", false, false}, CheckCase{"10000", "2", "1", false, false},
    CheckCase{"1", "-1000", "1", false, false}, CheckCase{"1", "2", "10000", false, false},
    CheckCase{"-1000", "2", "1", false, false}, CheckCase{"1", "-2147483648", "1", false, false},
    CheckCase{"-999", "2", "1", false, true}, CheckCase{"9999", "-999", "9999", true, false}));

struct OutsideCase {
    std::int32_t a, b, c;
};

class VertexOutsideTheFields : public testing::TestWithParam<OutsideCase> {};

TEST_P(VertexOutsideTheFields, FailsWithEveryLabelAtZero)
{
    const auto& t = GetParam();
    const VertexView v = vertexView(t.a, t.b, t.c, ',', fixedWidth);
    EXPECT_TRUE(v.failed);
    ASSERT_TRUE(v.message);
    EXPECT_EQ(v.message->kind, MessageKind::Error);
    for (const VertexLabel* l : {&v.eq2, &v.eq3, &v.o1, &v.o2, &v.r1, &v.r2, &v.v})
        EXPECT_EQ(l->text, "0");
}

// Several rows would overflow 32-bit arithmetic: 46342 squared is 2147580964, above 2147483647,
// and 2 * 1073741824 is 2^31. The square of 65536 is 2^32, which would wrap to 0 and look
// harmless. Others sit one past the field range of -999 to 9999, or have a zero or negative a.
INSTANTIATE_TEST_SUITE_P(Table, VertexOutsideTheFields, testing::Values(
    OutsideCase{1, 46342, 0}, OutsideCase{1, -2147483647 - 1, 0}, OutsideCase{1073741824, 0, 0},
    OutsideCase{0, 2, 1}, OutsideCase{-2, 4, 1}, OutsideCase{10000, 0, 0}, OutsideCase{1, 0, 10000},
    OutsideCase{1, -1000, 0}, OutsideCase{1, 0, -1000}, OutsideCase{1, 65536, 2147483647}));

TEST(VertexCommand, ExactFieldMessage)
{
    EXPECT_EQ(checkVertexFields("1", "-", "2").message->text,
              "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\"\r\r*Caso "
              "digitou alguma letra, digite um número, não digite caracteres !");
    // The a that was read is reported even though the check turns it down.
    EXPECT_EQ(checkVertexFields("0", "1", "1").valorA, 0);
}
