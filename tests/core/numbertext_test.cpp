/*
 * Checks the conversions between text and numbers: whole numbers of 32 bits, decimals read into a
 * long double, and values written back with a chosen decimal mark. Unreadable text is reported as
 * an empty optional or through ok(), apart from the value. Reading must depend on the separator
 * passed in and not on the process locale. The one test that changes that locale puts it back on
 * every way out.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/numbertext.h"

using namespace velmora;

struct WholeCase {
    const char* text;
    // Empty when the text is no whole number or lies outside the 32-bit range.
    std::optional<std::int32_t> value;
};

class WholeNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, ReadsOrFails)
{
    EXPECT_EQ(wholeNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Leading spaces, a plus and leading zeros are taken, but a trailing space is not. Both ends of
// the range are read and the next value beyond each fails. The minimum is written as -2147483647 -
// 1 because 2147483648 does not fit an int, and a minus applied to it would come too late.
INSTANTIATE_TEST_SUITE_P(Table, WholeNumber, testing::Values(
    WholeCase{"12", 12}, WholeCase{" 12", 12}, WholeCase{"+7", 7}, WholeCase{"007", 7}, WholeCase{"-05", -5},
    WholeCase{"-0", 0}, WholeCase{"2147483647", 2147483647}, WholeCase{"-2147483648", -2147483647 - 1},
    WholeCase{"12 ", std::nullopt}, WholeCase{"-", std::nullopt}, WholeCase{"", std::nullopt},
    WholeCase{"   ", std::nullopt}, WholeCase{"2147483648", std::nullopt}, WholeCase{"-2147483649", std::nullopt},
    WholeCase{"99999999999999999999", std::nullopt}, WholeCase{"--5", std::nullopt}, WholeCase{"-5-", std::nullopt},
    WholeCase{"+-5", std::nullopt}, WholeCase{"1,5", std::nullopt}, WholeCase{"1.5", std::nullopt},
    WholeCase{"abc", std::nullopt}, WholeCase{"$1A", std::nullopt}, WholeCase{"x1A", std::nullopt},
    WholeCase{"0x1A", std::nullopt}));

TEST(IntegerText, WritesPlainDigits)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-5), "-5");
    EXPECT_EQ(integerText(998001), "998001");
    // The minimum has no positive counterpart in 32 bits, so code that negates the value before
    // writing its digits would overflow here.
    EXPECT_EQ(integerText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct DecimalCase {
    const char* text;
    char separator;
    bool ok;
    // Compared only when ok is true; the failing rows put 0 to fill the place.
    long double value;
};

class DecimalNumber : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalNumber, ReadsOrFails)
{
    const auto& c = GetParam();
    const DecimalReading r = decimalNumber(c.text, c.separator);
    ASSERT_EQ(r.ok(), c.ok) << '"' << c.text << "\" with '" << c.separator << "'";
    if (c.ok) {
        // The comparison is exact, with no tolerance. The expected literals carry the L suffix so
        // that 0.01L is rounded as a long double, not first as a double.
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

// The mark that was not asked for makes the text fail, so "0.5" is refused under a comma. Spaces
// are allowed on both sides here, unlike in wholeNumber. Digits may be missing after the mark but
// not after an E. Too large a value fails, while too small a one is read as 0: "1e99999" against
// "1e-99999".
INSTANTIATE_TEST_SUITE_P(Table, DecimalNumber, testing::Values(
    DecimalCase{"0,5", ',', true, 0.5L}, DecimalCase{"0.5", ',', false, 0}, DecimalCase{"0.5", '.', true, 0.5L},
    DecimalCase{"0,5", '.', false, 0}, DecimalCase{"1E3", ',', true, 1000.0L}, DecimalCase{"1e-2", '.', true, 0.01L},
    DecimalCase{" 2 ", ',', true, 2.0L}, DecimalCase{"5.", '.', true, 5.0L}, DecimalCase{"0.", '.', true, 0.0L},
    DecimalCase{"5,", ',', true, 5.0L}, DecimalCase{"-2,25", ',', true, -2.25L}, DecimalCase{"+3", '.', true, 3.0L},
    DecimalCase{"007", '.', true, 7.0L}, DecimalCase{"", '.', false, 0}, DecimalCase{"-", '.', false, 0},
    DecimalCase{".", '.', false, 0}, DecimalCase{"1.2.3", '.', false, 0}, DecimalCase{"1E", '.', false, 0},
    DecimalCase{"abc", '.', false, 0}, DecimalCase{"1e99999", '.', false, 0},
    DecimalCase{"1e-99999", '.', true, 0.0L}));

TEST(DecimalNumber, KeepsExtendedPrecision)
{
    // 2^63 + 1 is exact in a 64-bit mantissa and not in a double.
    const DecimalReading r = decimalNumber("9223372036854775809", '.');
    ASSERT_TRUE(r.ok());
    // Near 2^63 doubles lie 2048 apart, so a reading that passed through a double would lose the
    // added 1.
    EXPECT_EQ(r.value, std::ldexp(1.0L, 63) + 1.0L);
}

// The C library's locale has no say in reading, also where the reading goes through the C library
// (MinGW): the separator is the one given.
TEST(DecimalNumber, IgnoresTheCLibrarysLocale)
{
    // A null argument asks for the current name without changing it. The result is copied because
    // a later setlocale may overwrite the C library's string.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The destructor restores the locale even when the test leaves early through GTEST_SKIP. It
    // holds a reference to saved, which is declared first and so outlives it.
    struct Restore {
        const std::string& name;
        ~Restore() { std::setlocale(LC_NUMERIC, name.c_str()); }
    } restore{saved};
    bool comma = false;
    // Locale names differ between systems and setlocale returns null for one it cannot set. The
    // decimal point is checked as well, and the first match stays active for the expectations
    // below.
    for (const char* name : {"pt_BR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "Portuguese_Brazil.1252", "German_Germany.1252"})
        if (std::setlocale(LC_NUMERIC, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = true;
            break;
        }
    if (!comma)
        GTEST_SKIP() << "no C locale with a decimal comma on this system";

    // Under a comma locale, a C library reading would stop at the full stop and give 2, so both
    // the value and ok() are checked.
    EXPECT_EQ(decimalNumber("2.25", '.').value, 2.25L);
    EXPECT_TRUE(decimalNumber("2.25", '.').ok());
    EXPECT_EQ(decimalNumber("-2,25", ',').value, -2.25L);
    EXPECT_FALSE(decimalNumber("2,25", '.').ok());
    EXPECT_FALSE(decimalNumber("2.25", ',').ok());
    EXPECT_EQ(decimalNumber("9223372036854775809", '.').value, std::ldexp(1.0L, 63) + 1.0L);
    EXPECT_EQ(decimalNumber("1.5e3", '.').value, 1500.0L);
}

TEST(FitsDouble, BoundaryOfTheLargestDouble)
{
    EXPECT_TRUE(fitsDouble(std::numeric_limits<double>::max()));
    EXPECT_TRUE(fitsDouble(-std::numeric_limits<double>::max()));
    // The largest double is 2^1024 - 2^971. Adding 2^970, half the gap to 2^1024, gives this
    // midpoint, which rounds to infinity, so it is the smallest magnitude that no longer fits.
    EXPECT_FALSE(fitsDouble(std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970)));
    // Reading and fitting are separate questions: 1E309 is a good long double, as the next line
    // confirms, but too large for a double.
    EXPECT_FALSE(fitsDouble(decimalNumber("1E309", '.').value));
    EXPECT_TRUE(decimalNumber("1E309", '.').ok());
}

struct FormatCase {
    long double value;
    const char* comma;
};

class GeneralFormat : public testing::TestWithParam<FormatCase> {};

// The same table reads with a full stop wherever the comma locale writes a comma.
TEST_P(GeneralFormat, BothSeparators)
{
    const auto& c = GetParam();
    EXPECT_EQ(generalFormat(c.value, ','), c.comma);
    // The full-stop text is derived, not listed. Changing every comma is right because the format
    // writes no thousands marks: 2147483648 has none.
    std::string stop = c.comma;
    for (char& ch : stop)
        if (ch == ',')
            ch = '.';
    EXPECT_EQ(generalFormat(c.value, '.'), stop);
}

// Values carry at most 15 significant digits and lose trailing zeros. The plain form holds for
// 0.0001 and 999999999999999, and the exponent form takes over at 0.00001 and 1e15. The square of
// 99999999 is 9999999800000001, which rounds to "9,9999998E15". Negative zero is written without
// its sign.
INSTANTIATE_TEST_SUITE_P(Table, GeneralFormat, testing::Values(
    FormatCase{12.0L, "12"}, FormatCase{-2.25L, "-2,25"}, FormatCase{1.0L / 3.0L, "0,333333333333333"},
    FormatCase{-2.0L / 3.0L, "-0,666666666666667"}, FormatCase{std::sqrt(8.0L), "2,82842712474619"},
    FormatCase{0.0001L, "0,0001"}, FormatCase{0.00001L, "1E-5"}, FormatCase{1e15L, "1E15"},
    FormatCase{99999999.0L * 99999999.0L, "9,9999998E15"}, FormatCase{0.0L, "0"}, FormatCase{-0.0L, "0"},
    FormatCase{999999999999999.0L, "999999999999999"}, FormatCase{2147483648.0L, "2147483648"},
    FormatCase{-2147483648.0L, "-2147483648"}, FormatCase{0.5L, "0,5"}, FormatCase{100.0L, "100"},
    FormatCase{std::sqrt(2147483647.0L), "46340,950001052"}, FormatCase{std::sqrt(7.0L), "2,64575131106459"},
    FormatCase{static_cast<long double>(std::numeric_limits<double>::max()), "1,79769313486232E308"},
    FormatCase{1.5e-7L, "1,5E-7"}, FormatCase{0.00012345L, "0,00012345"}));
