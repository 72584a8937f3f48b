/*
 * Holds exact arithmetic on fractions and square-root terms, and the decimal text made from them,
 * to known answers. Small tables fix reduction, signs and rounding at chosen edges. Two property
 * tests then go wide: one compares the text of fractions with a reference that uses whole numbers
 * only, the other reads the text of random radicals back and measures its distance from a long
 * double value. A Surd {p, q, m, d} stands for (p + q√m)/d throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "core/exactnumber.h"

using namespace velmora;

namespace velmora {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in Fraction's own
// namespace. It prints the raw pair, 2/1 where fractionText gives 2.
void PrintTo(const Fraction& f, std::ostream* out) { *out << f.num << '/' << f.den; }
}  // namespace velmora

namespace {

// The same text with the full stop as the separator.
std::string withFullStop(std::string text)
{
    // Working byte by byte leaves the minus sign whole: no byte of a multi-byte UTF-8 character
    // equals a comma.
    for (char& ch : text)
        if (ch == ',')
            ch = '.';
    return text;
}

// The text with ',' read back as a long double (the minus sign U+2212 in front, if any).
long double readBack(const std::string& text)
{
    const std::string minus = kMinusSign;
    // True only when the sign stands at the very start. It takes several bytes in UTF-8, so it is
    // cut off by its size, not as one character.
    const bool negative = text.rfind(minus, 0) == 0;
    std::string digits = negative ? text.substr(minus.size()) : text;
    long double value = 0;
    long double scale = 1;
    bool after = false;
    for (char ch : digits) {
        if (ch == ',') {
            after = true;
            continue;
        }
        // The digits build one whole number while scale counts the decimals, so only the final
        // division rounds: 2,50 becomes 250 / 100. Any character other than a digit or comma would
        // be taken for a digit here.
        value = value * 10 + (ch - '0');
        if (after)
            scale *= 10;
    }
    return (negative ? -value : value) / scale;
}

// Needs a comma in the text: 4,30 gives 4 - 1 - 1 = 2, but without one npos wraps round and the
// whole length comes back.
std::size_t decimalsOf(const std::string& text) { return text.size() - text.find(',') - 1; }

}  // namespace

struct ReducedCase {
    std::int64_t num, den;
    Fraction expected;
    const char* text;
};

class Reduced : public testing::TestWithParam<ReducedCase> {};

TEST_P(Reduced, LowestTermsPositiveDenominatorAndText)
{
    const auto& c = GetParam();
    const Fraction f = reduced(c.num, c.den);
    EXPECT_EQ(f, c.expected) << c.num << '/' << c.den;
    EXPECT_EQ(fractionText(f), c.text);
}

// The sign belongs to the numerator, so 2/-8 becomes -1/4, and zero has the single form 0/1; equal
// values thus compare equal field by field. In -139936005/39996 the common factor is 9999. A
// denominator of 1 is left out of the text.
INSTANTIATE_TEST_SUITE_P(Table, Reduced, testing::Values(
    ReducedCase{10, 4, {5, 2}, "5/2"}, ReducedCase{2, -8, {-1, 4}, "\u22121/4"},
    ReducedCase{-2, -8, {1, 4}, "1/4"}, ReducedCase{4, 6, {2, 3}, "2/3"}, ReducedCase{-24, 6, {-4, 1}, "\u22124"},
    ReducedCase{6, 3, {2, 1}, "2"}, ReducedCase{0, -5, {0, 1}, "0"}, ReducedCase{-13, 1, {-13, 1}, "\u221213"},
    ReducedCase{1, 9999, {1, 9999}, "1/9999"}, ReducedCase{-139936005, 39996, {-13995, 4}, "\u221213995/4"},
    ReducedCase{9223372036854775807LL, 9223372036854775807LL, {1, 1}, "1"}));

TEST(Fraction, ArithmeticIsExactAndReduced)
{
    EXPECT_EQ(reduced(1, 2) + reduced(1, 3), reduced(5, 6));
    EXPECT_EQ(reduced(1, 6) + reduced(1, 3), reduced(1, 2));
    EXPECT_EQ(reduced(1, 2) - reduced(1, 2), whole(0));
    EXPECT_EQ(reduced(2, 3) * reduced(-9, 4), reduced(-3, 2));
    EXPECT_EQ(reduced(2, 3) / reduced(-4, 9), reduced(-3, 2));
    EXPECT_EQ(-reduced(5, 2), reduced(-5, 2));
    // The products are wider than 64 bits before reducing.
    EXPECT_EQ(reduced(3037000499LL, 3037000500LL) * reduced(3037000500LL, 3037000499LL), whole(1));
    EXPECT_THROW(reduced(1, 0), std::domain_error);
    EXPECT_THROW(reduced(1, 2) / whole(0), std::domain_error);
    // 2^62 · 4 is 2^64, too large for a 64-bit numerator, so it must throw and not wrap round.
    EXPECT_THROW(whole(4611686018427387904LL) * whole(4), std::overflow_error);
}

TEST(SignedText, MinusSignNotHyphen)
{
    EXPECT_EQ(signedText(0), "0");
    EXPECT_EQ(signedText(42), "42");
    EXPECT_EQ(signedText(-42), "\u221242");
    EXPECT_EQ(signedText(-9223372036854775807LL), "\u22129223372036854775807");
}

TEST(SurdSign, ExactEvenWhenTheTermsNearlyCancel)
{
    EXPECT_EQ(sign({0, 0, 0, 1}), 0);
    // −3 + √9 is exactly 0. The 9999 rows lie only about 0.00005 from 0, yet the squares behind
    // them differ by a whole 1, 99980001 against 99980002.
    EXPECT_EQ(sign({-3, 1, 9, 1}), 0);
    EXPECT_EQ(sign({-9999, 1, 99980002, 1}), 1);   // √(9999² + 1) − 9999
    EXPECT_EQ(sign({9999, -1, 99980002, 1}), -1);
    EXPECT_EQ(sign({9999, -1, 99980000, 1}), 1);   // √(9999² − 1) < 9999
    EXPECT_EQ(sign({-5, 2, 7, 3}), 1);              // 2√7 ≈ 5,29
}

struct ApproximateCase {
    const char* name;
    Surd value;
    const char* text;  // with the comma; the full-stop locale reads the same with '.'
};

class Approximate : public testing::TestWithParam<ApproximateCase> {};

TEST_P(Approximate, CommaLocale)
{
    EXPECT_EQ(approximateText(GetParam().value, ','), GetParam().text);
}

TEST_P(Approximate, FullStopLocale)
{
    EXPECT_EQ(approximateText(GetParam().value, '.'), withFullStop(GetParam().text));
}

// Rounding can carry a value over a boundary: 199/2000 is 0.0995, which two significant digits
// would turn into 0,100, and the text is 0,10. 9949/100000 stays below and keeps three decimals.
INSTANTIATE_TEST_SUITE_P(Table, Approximate, testing::Values(
    // Two decimals from 0,1 on.
    ApproximateCase{"twoThirds", Surd::of(reduced(2, 3)), "0,67"},
    ApproximateCase{"minusQuarter", Surd::of(reduced(-1, 4)), "\u22120,25"},
    ApproximateCase{"fiveHalves", Surd::of(reduced(5, 2)), "2,50"},
    ApproximateCase{"tenth", Surd::of(reduced(1, 10)), "0,10"},
    ApproximateCase{"integer", Surd::of(whole(-7)), "\u22127,00"},
    ApproximateCase{"zero", Surd::of(whole(0)), "0,00"},
    ApproximateCase{"largeNoScientificForm", Surd::of(reduced(139936005, 4)), "34984001,25"},
    ApproximateCase{"largerStill", Surd::of(reduced(-2147483647, 1)), "\u22122147483647,00"},
    // Halves away from zero, on both sides.
    ApproximateCase{"halfUp", Surd::of(reduced(1, 8)), "0,13"},
    ApproximateCase{"halfDownNegative", Surd::of(reduced(-1, 8)), "\u22120,13"},
    ApproximateCase{"halfOfLargeValue", Surd::of(reduced(20001, 8)), "2500,13"},
    ApproximateCase{"justBelowHalf", Surd::of(reduced(124999, 1000000)), "0,12"},
    // Two significant digits below 0,1, never "0,00".
    ApproximateCase{"fifteenth", Surd::of(reduced(1, 15)), "0,067"},
    ApproximateCase{"minusFifteenth", Surd::of(reduced(-1, 15)), "\u22120,067"},
    ApproximateCase{"halfSignificant", Surd::of(reduced(1, 200)), "0,0050"},
    ApproximateCase{"thousandth", Surd::of(reduced(1, 1000)), "0,0010"},
    ApproximateCase{"oneOver9999", Surd::of(reduced(1, 9999)), "0,00010"},
    ApproximateCase{"tinyNegative", Surd::of(reduced(-1, 39996)), "\u22120,000025"},
    ApproximateCase{"roundsUpToTenth", Surd::of(reduced(199, 2000)), "0,10"},
    ApproximateCase{"staysBelowTenth", Surd::of(reduced(9949, 100000)), "0,099"},
    ApproximateCase{"roundsUpToHundredth", Surd::of(reduced(-9995, 1000000)), "\u22120,010"},
    // Values with a square root.
    ApproximateCase{"rootTwo", Surd{0, 1, 2, 1}, "1,41"},
    ApproximateCase{"minusRootTwo", Surd{0, -1, 2, 1}, "\u22121,41"},
    ApproximateCase{"fivePlusRoot13Halves", Surd{5, 1, 13, 2}, "4,30"},
    ApproximateCase{"fiveMinusRoot13Halves", Surd{5, -1, 13, 2}, "0,70"},
    ApproximateCase{"minusTwoPlusRoot6Halves", Surd{-2, 1, 6, 2}, "0,22"},
    ApproximateCase{"minusTwoMinusRoot6Halves", Surd{-2, -1, 6, 2}, "\u22122,22"},
    ApproximateCase{"rootThreeSixths", Surd{0, 1, 3, 6}, "0,29"},
    ApproximateCase{"nearCancellation", Surd{-9999, 1, 99980002, 1}, "0,000050"},
    ApproximateCase{"nearCancellationNegative", Surd{9999, -1, 99980002, 19998}, "\u22120,0000000025"},
    ApproximateCase{"largeRadical", Surd{9999, 2, 34984001, 2}, "10914,23"}),
    [](const testing::TestParamInfo<ApproximateCase>& info) { return std::string(info.param.name); });

// Rounding a fraction n/d written out with whole numbers only, as a hand on paper does it: the
// reference the exact text is held against.
std::string referenceText(std::int64_t n, std::int64_t d)
{
    // Zero has no leading digit to look for: with a = 0 the loop below would never meet its end
    // condition.
    if (n == 0)
        return "0,00";
    const bool negative = n < 0;
    // Rounding the magnitude and putting the sign back at the end sends halves away from zero on
    // both sides. The denominator must be positive.
    const std::int64_t a = negative ? -n : n;
    int decimals = 2;
    if (10 * a < d) {
        decimals = 3;
        // For 1/400, 100 < 400 adds a fourth decimal and 1000 < 400 fails, so four decimals hold
        // two significant digits: 0,0025.
        std::int64_t bound = 100;  // |n/d| < 10^-(decimals - 1) while a·bound < d
        while (a * bound < d) {
            ++decimals;
            bound *= 10;
        }
    }
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Adds one half before the division cuts off, with everything doubled to stay whole: 1/8 gives
    // (200 + 8) / 16 = 13, so 0,13.
    std::int64_t r = (2 * a * scale + d) / (2 * d);
    // Rounding reached 100, three digits instead of two. One decimal is dropped and 10 kept, so
    // 0.0995 reads 0,10.
    if (decimals > 2 && r >= 100) {
        --decimals;
        scale /= 10;
        r = 10;
    }
    std::string frac = std::to_string(r % scale);
    // Puts back the zeros that to_string loses: 1/15 has r = 67 at three decimals, which must
    // become 067.
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    return (negative ? std::string(kMinusSign) : std::string()) + std::to_string(r / scale) + "," + frac;
}

TEST(ApproximateProperty, EveryFractionAsRoundedByHand)
{
    for (std::int64_t d = 1; d <= 400; ++d)
        for (std::int64_t n = -2000; n <= 2000; ++n) {
            // Reducing first also gives the reference the positive denominator it relies on.
            const Fraction f = reduced(n, d);
            const std::string text = approximateText(f, ',');
            ASSERT_EQ(text, referenceText(f.num, f.den)) << n << '/' << d;
            ASSERT_EQ(approximateText(f, '.'), withFullStop(text));
        }
}

TEST(ApproximateProperty, RadicalsAgreeWithExtendedPrecisionWithinTheLastDigit)
{
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<std::int64_t> small(-30000, 30000);
    std::uniform_int_distribution<std::int64_t> radicand(2, 600000000);
    std::uniform_int_distribution<std::int64_t> denominator(1, 40000);
    for (int i = 0; i < 200000; ++i) {
        // Braces evaluate their items from left to right, so p, q, m and d are drawn in a fixed
        // order; with the fixed seed a failing case comes up again.
        const Surd v{small(random), small(random), radicand(random), denominator(random)};
        const std::string text = approximateText(v, ',');
        const long double root = std::sqrt(static_cast<long double>(v.m));
        // With opposite signs p + q√m loses digits, while p − q√m adds magnitudes and p² − q²m is
        // exact in whole numbers. For −9999 + √99980002 that is −1 / −19998.00005, about 0.00005.
        const long double p = static_cast<long double>(v.p), q = static_cast<long double>(v.q);
        // Where p and q√m nearly cancel, through the conjugate: (p² − q²m)/(p − q√m).
        const long double sum = (v.p < 0) != (v.q < 0) && v.p != 0 && v.q != 0
            ? static_cast<long double>(static_cast<__int128>(v.p) * v.p - static_cast<__int128>(v.q) * v.q * v.m) /
                  (p - q * root)
            : p + q * root;
        const long double exact = sum / static_cast<long double>(v.d);
        const long double shown = readBack(text);
        const std::size_t decimals = decimalsOf(text);
        const long double unit = std::pow(10.0L, -static_cast<long double>(decimals));
        // Correct rounding is off by at most half a unit of the last decimal; the small factor
        // leaves room for the long double's own error.
        ASSERT_LE(std::fabs(shown - exact), unit / 2 * (1 + 1e-12L)) << text;
        ASSERT_NE(text, "0,00");
        ASSERT_NE(text, "\u22120,00");
        // Below 0.1 the last two decimals are the significant ones, as 67 in 0,067; a value that
        // rounds up to 0,10 passes as well.
        if (std::fabs(exact) >= 0.1L)
            ASSERT_EQ(decimals, 2u) << text;
        else  // two significant digits: the first one within the last two decimals
            ASSERT_TRUE(text[text.size() - 2] != '0') << text;
    }
}
