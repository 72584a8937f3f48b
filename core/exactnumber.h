// Exact numbers as a teacher writes them: reduced fractions of whole numbers, values of the form
// (p + q√m)/d, and the approximate decimal text that follows an exact number after "≈". The decimal
// separator is always passed in; the minus sign is U+2212 ("−"), never the hyphen.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The minus sign every exact or approximate text uses.
inline constexpr const char* kMinusSign = "\u2212";

// A fraction in lowest terms with a positive denominator; an integer has the denominator 1.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;

    bool isInteger() const { return den == 1; }
    bool operator==(const Fraction&) const = default;
};

// num/den in lowest terms, the sign carried by the numerator. `den` must not be zero, and neither
// value may be the most negative 64-bit number.
Fraction reduced(std::int64_t num, std::int64_t den);
inline Fraction whole(std::int64_t value) { return {value, 1}; }

// Exact arithmetic on fractions, reduced. The intermediate products are 128-bit wide; a result
// that does not fit 64 bits throws std::overflow_error. Division by zero throws std::domain_error.
Fraction operator+(const Fraction& x, const Fraction& y);
Fraction operator-(const Fraction& x, const Fraction& y);
Fraction operator-(const Fraction& x);
Fraction operator*(const Fraction& x, const Fraction& y);
Fraction operator/(const Fraction& x, const Fraction& y);

// Digits with the minus sign U+2212 in front of a negative value: "−12", "0", "998001".
std::string signedText(std::int64_t value);

// "5/2", "−1/4", and an integer without "/1": "3", "−3".
std::string fractionText(const Fraction& value);

// The exact value (p + q√m)/d, d > 0 and m ≥ 0. Roots of the equations Velmora solves are of this
// form, with p = −b, q√m = √Δ and d = 2a.
struct Surd {
    std::int64_t p = 0;
    std::int64_t q = 0;
    std::int64_t m = 0;
    std::int64_t d = 1;

    static Surd of(const Fraction& f) { return {f.num, 0, 0, f.den}; }
};

// −1, 0 or 1: the sign of the exact value.
int sign(const Surd& value);

// The decimal text that follows "≈": two decimals ("4,30", "−0,25"), or two significant digits when
// the magnitude is below 0,1 ("0,00010", "−0,067"); a value that is not zero never reads "0,00". Halves
// are rounded away from zero, from the exact value; never a scientific form; `separator` between the
// integer part and the decimals; the minus sign U+2212. Zero reads "0,00".
//
// Exact for |p|, |q|, d and m below 2^31 (every value the coefficient fields lead to lies far within).
std::string approximateText(const Surd& value, char separator);
std::string approximateText(const Fraction& value, char separator);

}  // namespace velmora
