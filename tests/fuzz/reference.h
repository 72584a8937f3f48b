// What the harnesses compare the program against: readings and roundings done straight with the
// standard library, never with the program's own number texts.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Stops the run with the input that broke a promise.
#define FUZZ_REQUIRE(condition, ...)                                                                          \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "broken promise: %s (%s:%d)\n", #condition, __FILE__, __LINE__);             \
            std::fprintf(stderr, "" __VA_ARGS__);                                                              \
            std::fprintf(stderr, "\n");                                                                        \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)

inline std::vector<std::string> lines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            out.emplace_back();
        else
            out.back() += static_cast<char>(data[i]);
    }
    return out;
}

// A whole number as the program promises to read it: leading spaces, one optional sign, then only
// decimal digits, within 32 bits.
inline std::optional<std::int32_t> wholeNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // from_chars takes no '+' and would take a second '-': the sign was handled above.
    std::string signedText = (negative ? "-" : "") + std::string(text);
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
    if (ec != std::errc() || ptr != signedText.data() + signedText.size())
        return std::nullopt;
    return value;
}

// A decimal text in C form ("-1.5e3") read with from_chars; nothing when it does not read in full.
inline std::optional<long double> readC(std::string_view text)
{
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A text the program wrote ("-1,5", "9,9999998E15") back in C form.
inline std::string toC(std::string_view text, char separator)
{
    std::string out(text);
    for (char& c : out) {
        if (c == separator)
            c = '.';
        else if (c == 'E')
            c = 'e';
    }
    return out;
}

// The value rounded to 15 significant digits, the precision the general format promises; nothing
// when the rounded value leaves the extended range.
inline std::optional<long double> rounded15(long double value)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return readC(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

inline bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// The decimal grammar: spaces around, an optional sign, digits with at most one separator (at
// least one digit), an optional exponent with at least one digit. Gives the C form of the number,
// and the power of ten of its first significant digit (for telling overflow from underflow).
struct Grammar {
    std::string c;
    long long magnitude = 0;
};

inline std::optional<Grammar> decimalGrammar(std::string_view text, char separator)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    Grammar g;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        g.c += text[i++] == '-' ? "-" : "";
    int digits = 0, separators = 0;
    long long before = 0, zerosAfter = 0;
    bool significant = false;
    for (; i < text.size(); ++i) {
        if (isDigitChar(text[i])) {
            ++digits;
            g.c += text[i];
            significant = significant || text[i] != '0';
            if (separators == 0 && significant)
                ++before;
            if (separators == 1 && !significant)
                ++zerosAfter;
        } else if (text[i] == separator && separators == 0) {
            ++separators;
            g.c += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        g.c += 'e';
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            g.c += text[i++];
        }
        int exponentDigits = 0;
        for (; i < text.size() && isDigitChar(text[i]); ++i, ++exponentDigits) {
            g.c += text[i];
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    g.magnitude = (before > 0 ? before - 1 : -zerosAfter - 1) + exponent;
    return g;
}


// A decimal text's value as the program promises to read it: nothing for a text outside the
// grammar or beyond the extended range, zero for one below it.
inline std::optional<long double> decimalValue(std::string_view text, char separator)
{
    const auto g = decimalGrammar(text, separator);
    if (!g)
        return std::nullopt;
    long double value = 0;
    const auto [ptr, ec] = std::from_chars(g->c.data(), g->c.data() + g->c.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        return g->magnitude >= 0 ? std::nullopt : std::optional<long double>(0.0L);
    if (ec != std::errc() || ptr != g->c.data() + g->c.size())
        return std::nullopt;
    return value;
}

inline std::size_t codePoints(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n;
}

}  // namespace fuzz
