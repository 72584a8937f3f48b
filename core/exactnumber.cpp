/*
 * Calculates with reduced fractions of 64-bit parts, compares surds (p + q√m)/d with fractions,
 * and writes both as text. The binary fraction operators take their products in 128 bits and go
 * through reduced128, which normalises the result and throws when it does not fit. compareWith
 * orders a surd against a fraction in whole numbers alone, and sign and approximateText rest on
 * it. Floating point gives approximateText only a first guess, which exact comparisons then
 * correct.
 */
#include "core/exactnumber.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmora {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

u128 magnitude(i128 v) { return v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v); }

// Euclid's algorithm; with one argument zero it returns the other, which is how 0/5 reduces to
// 0/1.
u128 gcd128(u128 x, u128 y)
{
    while (y != 0) {
        const u128 t = x % y;
        x = y;
        y = t;
    }
    return x;
}

std::int64_t narrow(i128 v)
{
    // The lowest 64-bit value is refused too, so a numerator that passed here can be negated
    // without overflow.
    if (v > std::numeric_limits<std::int64_t>::max() || v <= std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("fraction beyond 64 bits");
    return static_cast<std::int64_t>(v);
}

Fraction reduced128(i128 num, i128 den)
{
    if (den == 0)
        throw std::domain_error("fraction with denominator zero");
    // The sign is kept in the numerator: 3/-6 becomes -3/6 and then -1/2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const u128 g = gcd128(magnitude(num), magnitude(den));
    if (g > 1) {
        num /= static_cast<i128>(g);
        den /= static_cast<i128>(g);
    }
    return {narrow(num), narrow(den)};
}

// An unsigned 256-bit number, enough for the squares the comparisons below take.
struct U256 {
    std::array<std::uint64_t, 4> limb{};  // least significant first

    static U256 product(u128 x, u128 y)
    {
        const std::uint64_t xs[2] = {static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(x >> 64)};
        const std::uint64_t ys[2] = {static_cast<std::uint64_t>(y), static_cast<std::uint64_t>(y >> 64)};
        U256 out;
        for (int i = 0; i < 2; ++i) {
            u128 carry = 0;
            for (int j = 0; j < 2; ++j) {
                // The sum cannot overflow: the largest product plus two largest 64-bit values is
                // exactly 2^128 - 1.
                const u128 t = static_cast<u128>(xs[i]) * ys[j] + out.limb[i + j] + carry;
                out.limb[i + j] = static_cast<std::uint64_t>(t);
                carry = t >> 64;
            }
            out.limb[i + 2] = static_cast<std::uint64_t>(carry);
        }
        return out;
    }

    // Times a 64-bit factor; the callers' bounds keep the product below 2^256.
    U256 times(std::uint64_t factor) const
    {
        U256 out;
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            const u128 t = static_cast<u128>(limb[i]) * factor + carry;
            out.limb[i] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
        return out;
    }

    friend int compare(const U256& x, const U256& y)
    {
        // From the most significant limb down, so the first difference decides.
        for (int i = 3; i >= 0; --i)
            if (x.limb[i] != y.limb[i])
                return x.limb[i] < y.limb[i] ? -1 : 1;
        return 0;
    }
};

int signOf(i128 v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Compares (p + q√m)/d with r/s (s > 0): −1, 0 or 1.
int compareWith(const Surd& v, i128 r, i128 s)
{
    // s(p + q√m) against r·d, that is X√m against Y.
    const i128 x = s * v.q;
    // Multiplying out keeps the order only while v.d is above zero, as s is. For (1 + √5)/2
    // against 3/2, x is 2 and y is 4, and the squares 20 and 16 give 1.
    const i128 y = r * v.d - s * v.p;
    const int sx = v.m == 0 ? 0 : signOf(x);
    const int sy = signOf(y);
    // Different signs, or two zeros, settle the order without squaring.
    if (sx != sy || sx == 0)
        return sx == sy ? 0 : (sx > sy ? 1 : -1);
    const U256 left = U256::product(magnitude(x), magnitude(x)).times(static_cast<std::uint64_t>(v.m));
    const U256 right = U256::product(magnitude(y), magnitude(y));
    // Squares order magnitudes, so for two negative sides the result is turned round by the sign.
    return sx * compare(left, right);
}

i128 power10(int n)
{
    // A signed 128-bit number holds powers up to 10^38; approximateText asks for 10^32 at most.
    i128 out = 1;
    for (int i = 0; i < n; ++i)
        out *= 10;
    return out;
}

// |p + q√m| / d in extended precision, without the cancellation of p against q√m.
long double magnitudeEstimate(const Surd& v)
{
    const long double root = v.q == 0 || v.m == 0 ? 0.0L : std::sqrt(static_cast<long double>(v.m));
    const long double sum = static_cast<long double>(v.p) + static_cast<long double>(v.q) * root;
    // Opposite signs make the sum a difference of possibly near values. For 10 - √99 the conjugate
    // form gives 1 / 19.95, about 0.0501, with no digits lost in a subtraction.
    const bool cancels = (v.p < 0) != (v.q < 0) && v.p != 0 && v.q != 0 && v.m != 0;
    if (!cancels)
        return std::fabs(sum) / static_cast<long double>(v.d);
    // p + q√m = (p² − q²m) / (p − q√m), whose denominator does not cancel.
    const i128 numerator = static_cast<i128>(v.p) * v.p - static_cast<i128>(v.q) * v.q * v.m;
    const long double conjugate = static_cast<long double>(v.p) - static_cast<long double>(v.q) * root;
    return std::fabs(static_cast<long double>(numerator) / conjugate) / static_cast<long double>(v.d);
}

std::string digitsOf(u128 value)
{
    std::string out;
    // The body runs once even for zero, so zero gives "0" and not an empty text.
    do {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return out;
}

}  // namespace

Fraction reduced(std::int64_t num, std::int64_t den) { return reduced128(num, den); }

Fraction operator+(const Fraction& x, const Fraction& y)
{
    // With parts of at most 2^63 - 1 each product stays below 2^126, so the sum fits as well.
    return reduced128(static_cast<i128>(x.num) * y.den + static_cast<i128>(y.num) * x.den,
                      static_cast<i128>(x.den) * y.den);
}

Fraction operator-(const Fraction& x) { return {-x.num, x.den}; }

Fraction operator-(const Fraction& x, const Fraction& y) { return x + (-y); }

Fraction operator*(const Fraction& x, const Fraction& y)
{
    return reduced128(static_cast<i128>(x.num) * y.num, static_cast<i128>(x.den) * y.den);
}

// Dividing by a zero fraction makes the new denominator zero, which reduced128 answers with
// std::domain_error; a negative divisor has its sign moved to the numerator there.
Fraction operator/(const Fraction& x, const Fraction& y)
{
    return reduced128(static_cast<i128>(x.num) * y.den, static_cast<i128>(x.den) * y.num);
}

std::string signedText(std::int64_t value)
{
    // The value is widened to 128 bits before it is negated, so even the lowest 64-bit value is
    // written correctly.
    if (value < 0)
        return kMinusSign + digitsOf(magnitude(value));
    return digitsOf(static_cast<u128>(value));
}

std::string fractionText(const Fraction& value)
{
    std::string out = signedText(value.num);
    if (value.den != 1)
        out += '/' + signedText(value.den);
    return out;
}

int sign(const Surd& value) { return compareWith(value, 0, 1); }

std::string approximateText(const Surd& value, char separator)
{
    const int sigma = sign(value);
    if (sigma == 0)
        return std::string("0") + separator + "00";
    // |value| against r/s.
    const auto compareMagnitude = [&](i128 r, i128 s) { return sigma * compareWith(value, sigma * r, s); };

    // Two decimals serve from 0.1 upwards; smaller magnitudes get as many as two significant
    // digits need. For 0.0123 k stays 1, so three decimals give 0.012.
    int decimals = 2;
    if (compareMagnitude(1, 10) < 0) {
        // |value| lies in [10^-(k+1), 10^-k): two significant digits are k + 2 decimals.
        int k = 1;
        // The limit on k bounds the powers of ten taken below.
        while (k < 30 && compareMagnitude(1, power10(k + 1)) < 0)
            ++k;
        decimals = k + 2;
    }

    // The nearest whole number to |value|·10^decimals, halves away from zero: the one whose interval
    // [(2R − 1)/2, (2R + 1)/2) holds it. The estimate is off by a unit at most; the loops make it exact.
    const i128 twice = 2 * power10(decimals);
    i128 rounded = static_cast<i128>(std::llround(magnitudeEstimate(value) * static_cast<long double>(power10(decimals))));
    while (rounded > 0 && compareMagnitude(2 * rounded - 1, twice) < 0)
        --rounded;
    while (compareMagnitude(2 * rounded + 1, twice) >= 0)
        ++rounded;
    // For 0.0996 three decimals round to 100, which would read 0.100; two decimals with 10 give
    // 0.10.
    if (decimals > 2 && rounded >= 100) {
        // Rounded up to 10^-k: two significant digits there take one decimal less.
        --decimals;
        rounded = 10;
    }

    const u128 scale = static_cast<u128>(power10(decimals));
    const u128 r = static_cast<u128>(rounded);
    std::string fractional = digitsOf(r % scale);
    // digitsOf drops leading zeros, so they are put back: 305 at two decimals leaves 5, which must
    // read 05 to give 3.05.
    fractional.insert(0, static_cast<std::size_t>(decimals) - fractional.size(), '0');
    return (sigma < 0 ? std::string(kMinusSign) : std::string()) + digitsOf(r / scale) + separator + fractional;
}

std::string approximateText(const Fraction& value, char separator)
{
    return approximateText(Surd::of(value), separator);
}

}  // namespace velmora
