// Number texts: the whole-number and decimal readers against a grammar of their own and from_chars,
// and the general format read back, which must give the value rounded to 15 significant digits.
//
// Input: the first byte picks the separator (its lowest bit: ',' or '.'), the rest is the text. Its
// first 10 bytes also make an extended value (mantissa and binary exponent) for the round trip.
#include <cmath>
#include <cstring>

#include "core/numbertext.h"
#include "reference.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

using fuzz::decimalGrammar;

void checkDecimal(std::string_view text, char separator)
{
    const velmora::DecimalReading got = velmora::decimalNumber(text, separator);
    const auto grammar = decimalGrammar(text, separator);
    if (!grammar) {
        FUZZ_REQUIRE(!got.ok(), "'%.*s' read as a number", int(text.size()), text.data());
        return;
    }
    long double expected = 0;
    const auto [ptr, ec] =
        std::from_chars(grammar->c.data(), grammar->c.data() + grammar->c.size(), expected, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the extended range a text is refused; below it, it reads as zero.
        if (grammar->magnitude >= 0) {
            FUZZ_REQUIRE(!got.ok(), "'%.*s' beyond the range read", int(text.size()), text.data());
        } else {
            FUZZ_REQUIRE(got.ok() && got.value == 0.0L, "'%.*s' underflow", int(text.size()), text.data());
        }
        return;
    }
    FUZZ_REQUIRE(ec == std::errc() && ptr == grammar->c.data() + grammar->c.size());
    FUZZ_REQUIRE(got.ok(), "'%.*s' refused", int(text.size()), text.data());
    FUZZ_REQUIRE(got.value == expected || (std::isnan(got.value) && std::isnan(expected)));
    FUZZ_REQUIRE(velmora::fitsDouble(got.value) == std::isfinite(static_cast<double>(got.value)));
}

// 15 significant digits at most, no trailing zeros after the separator, the fixed form exactly for
// values from 0.0001 to below 10^15 in magnitude.
void checkShape(const std::string& text, long double value, char separator)
{
    FUZZ_REQUIRE(!text.empty());
    std::size_t i = text[0] == '-' ? 1 : 0;
    FUZZ_REQUIRE((text[0] == '-') == (value < 0) || text == "0", "%s", text.c_str());
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(i, e == std::string::npos ? std::string::npos : e - i);
    int significant = 0;
    bool seenNonZero = false;
    for (char c : mantissa) {
        if (isDigit(c)) {
            seenNonZero = seenNonZero || c != '0';
            significant += seenNonZero;
        } else {
            FUZZ_REQUIRE(c == separator, "%s", text.c_str());
        }
    }
    FUZZ_REQUIRE(significant <= 15, "%s", text.c_str());
    if (mantissa.find(separator) != std::string::npos)
        FUZZ_REQUIRE(mantissa.back() != '0' && mantissa.back() != separator, "%s", text.c_str());
    FUZZ_REQUIRE(mantissa.size() < 2 || mantissa[0] != '0' || mantissa[1] == separator, "%s", text.c_str());
    const auto r = fuzz::rounded15(std::fabs(value));
    if (r && *r != 0)
        FUZZ_REQUIRE((e == std::string::npos) == (*r >= 0.0001L && *r < 1e15L), "%s", text.c_str());
}

void checkRoundTrip(long double value, char separator)
{
    if (!std::isfinite(value))
        return;
    const std::string text = velmora::generalFormat(value, separator);
    const auto expected = fuzz::rounded15(value);
    if (!expected)
        return;  // rounding to 15 digits leaves the extended range
    checkShape(text, value, separator);
    const auto back = fuzz::readC(fuzz::toC(text, separator));
    FUZZ_REQUIRE(back && *back == *expected, "%s", text.c_str());
    const velmora::DecimalReading read = velmora::decimalNumber(text, separator);
    FUZZ_REQUIRE(read.ok() && read.value == *expected, "%s read back", text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto whole = velmora::wholeNumber(text);
    FUZZ_REQUIRE(whole == fuzz::wholeNumber(text), "'%.*s'", int(text.size()), text.data());
    if (whole) {
        const std::string written = velmora::integerText(*whole);
        FUZZ_REQUIRE(fuzz::wholeNumber(written) == whole && written == std::to_string(*whole));
    }

    checkDecimal(text, separator);
    const velmora::DecimalReading reading = velmora::decimalNumber(text, separator);
    if (reading.ok())
        checkRoundTrip(reading.value, separator);

    if (size >= 11) {
        std::uint64_t mantissa = 0;
        std::int16_t exponent = 0;
        std::memcpy(&mantissa, data + 1, sizeof mantissa);
        std::memcpy(&exponent, data + 9, sizeof exponent);
        const long double value = std::ldexp(static_cast<long double>(mantissa), exponent % 16400 - 63);
        checkRoundTrip((data[0] & 2) ? -value : value, separator);
    }
    return 0;
}
