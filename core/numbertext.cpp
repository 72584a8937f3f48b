#include "core/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#ifdef __MINGW32__
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>

// MinGW's own C99 strtold (gdtoa), correctly rounded over the whole extended range.
extern "C" long double __mingw_strtold(const char*, char**);
#endif

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Rough power of ten of a normalised text ("-12.5e3" gives 5): its sign tells overflow from underflow.
long long decimalExponent(const std::string& normal)
{
    long long integerDigits = 0;  // significant digits before the point
    long long zerosAfterPoint = 0;  // zeros after the point before the first significant digit
    bool afterPoint = false;
    bool significant = false;
    std::size_t i = 0;
    for (; i < normal.size() && normal[i] != 'e'; ++i) {
        const char c = normal[i];
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            significant = significant || c != '0';
            if (!afterPoint && significant)
                ++integerDigits;
            else if (afterPoint && !significant)
                ++zerosAfterPoint;
        }
    }
    long long exponent = 0;
    if (i < normal.size()) {
        bool negative = false;
        std::size_t j = i + 1;
        if (j < normal.size() && (normal[j] == '-' || normal[j] == '+'))
            negative = normal[j++] == '-';
        for (; j < normal.size() && exponent < 1000000000LL; ++j)
            exponent = exponent * 10 + (normal[j] - '0');
        if (negative)
            exponent = -exponent;
    }
    return (integerDigits > 0 ? integerDigits : -zerosAfterPoint) + exponent;
}

// Reads a whole normalised text ("-12.5e3") into an extended value.
std::errc readExtended(const std::string& normal, long double& value)
{
#ifdef __MINGW32__
    // MinGW's C++ library reads a long double through a double: it loses the extended precision
    // and takes anything past the double range for out of range. Its C library's strtold reads
    // with the C locale's decimal point, which the text is given first, so the result does not
    // depend on that locale.
    std::string text = normal;
    std::replace(text.begin(), text.end(), '.', *std::localeconv()->decimal_point);
    char* end = nullptr;
    errno = 0;
    value = __mingw_strtold(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        return std::errc::invalid_argument;
    return errno == ERANGE ? std::errc::result_out_of_range : std::errc();
#else
    const char* last = normal.data() + normal.size();
    const auto [ptr, ec] = std::from_chars(normal.data(), last, value, std::chars_format::general);
    return ec == std::errc() && ptr != last ? std::errc::invalid_argument : ec;
#endif
}

}  // namespace

std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string integerText(std::int32_t value)
{
    return std::to_string(value);
}

DecimalReading decimalNumber(std::string_view text, char separator)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // Validate the grammar ourselves and read a normalised C-form text.
    std::string normal;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            normal += '-';
        ++i;
    }
    int digits = 0;
    bool seenSeparator = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            normal += c;
            ++digits;
        } else if (c == separator && !seenSeparator) {
            normal += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return {};
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        normal += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i, ++exponentDigits)
            normal += text[i];
        if (exponentDigits == 0)
            return {};
    }
    if (i != end)
        return {};

    DecimalReading reading;
    const std::errc ec = readExtended(normal, reading.value);
    if (ec == std::errc::result_out_of_range) {
        // Too small underflows to zero; too large is beyond the extended range.
        if (decimalExponent(normal) > 0)
            return {};
        reading.value = 0.0L;
    } else if (ec != std::errc()) {
        return {};
    }
    if (!std::isfinite(reading.value))
        return {};
    reading.status = DecimalStatus::Ok;
    return reading;
}

bool fitsDouble(long double value)
{
    static const long double limit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    return std::fabs(value) < limit;
}

std::string generalFormat(long double value, char separator)
{
    if (value == 0.0L || !std::isfinite(value))
        return "0";
    // d.dddddddddddddde±X: to_chars rounds the extended value to 15 significant digits exactly.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    std::string out;
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    int exponent10 = 0;
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent10);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return "0";

    const int e = exponent10 + 1;  // value = 0.d1d2... × 10^e
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        } else {
            const auto whole = static_cast<std::size_t>(e);
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += separator;
                out += digits.substr(whole);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

}  // namespace velmora
