// Reading and writing the numbers Velmora shows. The decimal separator is always passed in:
// nothing here depends on the C library's global locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A 32-bit whole number: leading spaces, an optional sign, then decimal digits only.
std::optional<std::int32_t> wholeNumber(std::string_view text);

// Plain decimal digits, "-" in front of a negative value, "0" for zero.
std::string integerText(std::int32_t value);

enum class DecimalStatus { Ok, Invalid };

struct DecimalReading {
    DecimalStatus status = DecimalStatus::Invalid;
    long double value = 0.0L;
    bool ok() const { return status == DecimalStatus::Ok; }
};

// A decimal number in extended precision: spaces around, an optional sign, digits with at most one
// `separator`, and an optional exponent. A value beyond the extended range is invalid.
DecimalReading decimalNumber(std::string_view text, char separator);

// Whether a value read in extended precision can be stored into a double without overflow.
bool fitsDouble(long double value);

// The general number format: 15 significant digits, fixed form for exponents -3..15 (of 0.d×10^E),
// scientific form ("1E-5", "9,9999998E15") otherwise.
std::string generalFormat(long double value, char separator);

}  // namespace velmora
