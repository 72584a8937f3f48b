// The exact roots over every equation of small coefficients and random ones across the fields' whole
// range: each root satisfies its equation exactly in whole numbers, every fraction is reduced, every
// radicand free of square factors, the sum, the product and both forms expand back to a, b and c, and
// every "≈" value the window shows agrees with the double-precision root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/coefficients.h"
#include "core/exactroots.h"

using namespace velmora;

namespace {

using i128 = __int128;

std::string equation(std::int64_t a, std::int64_t b, std::int64_t c)
{
    std::ostringstream out;
    out << a << "x² + " << b << "x + " << c;
    return out.str();
}

bool isReduced(const Fraction& f) { return f.den > 0 && std::gcd(f.num, f.den) == 1; }

bool squareFree(std::int64_t m)
{
    for (std::int64_t p = 2; p * p <= m; ++p)
        if (m % (p * p) == 0)
            return false;
    return true;
}

// A decimal text with ',' and the minus sign U+2212, read back.
double readNumber(const std::string& text)
{
    std::string t = text;
    const std::string minus = kMinusSign;
    bool negative = false;
    if (t.rfind(minus, 0) == 0) {
        negative = true;
        t = t.substr(minus.size());
    }
    for (char& ch : t)
        if (ch == ',')
            ch = '.';
    const double v = std::strtod(t.c_str(), nullptr);
    return negative ? -v : v;
}

// One unit of the last digit of a decimal text.
double lastUnit(const std::string& text)
{
    const std::size_t comma = text.find(',');
    return comma == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(text.size() - comma - 1));
}

// The text after "≈ " in the line that starts with `prefix`, or "" when that line has none.
std::string approximateOf(const std::vector<ExactLine>& lines, const std::string& prefix)
{
    for (const ExactLine& l : lines)
        if (l.plain.rfind(prefix, 0) == 0) {
            const std::size_t at = l.plain.find("≈ ");
            return at == std::string::npos ? std::string() : l.plain.substr(at + std::string("≈ ").size());
        }
    ADD_FAILURE() << "no line " << prefix;
    return {};
}

void expectAgrees(const std::string& shown, double value, const std::string& what)
{
    if (shown.empty())
        return;
    EXPECT_LE(std::fabs(readNumber(shown) - value), lastUnit(shown) * (1 + 1e-9)) << what << ": " << shown
                                                                                    << " for " << value;
    EXPECT_NE(shown, "0,00") << what;
    EXPECT_NE(shown, std::string(kMinusSign) + "0,00") << what;
}

// The facts, exactly; without `checkSquareFree` the radicand's check to the caller.
void checkFacts(std::int64_t a, std::int64_t b, std::int64_t c, bool checkSquareFree)
{
    const ExactRoots r = exactRoots(a, b, c);
    const std::string eq = equation(a, b, c);
    ASSERT_EQ(r.delta, b * b - 4 * a * c) << eq;
    const std::int64_t absDelta = std::llabs(r.delta);
    ASSERT_EQ(r.root.k * r.root.k * r.root.m, absDelta) << eq;
    if (checkSquareFree) {
        ASSERT_TRUE(squareFree(r.root.m)) << eq;
    }
    ASSERT_TRUE(isReduced(r.sum) && isReduced(r.product) && isReduced(r.xv) && isReduced(r.yv)) << eq;
    ASSERT_EQ(r.sum, reduced(-b, a)) << eq;
    ASSERT_EQ(r.product, reduced(c, a)) << eq;

    // The vertex form a(x − xv)² + yv expands back.
    ASSERT_EQ(whole(-2 * a) * r.xv, whole(b)) << eq;
    ASSERT_EQ(whole(a) * r.xv * r.xv + r.yv, whole(c)) << eq;

    switch (r.kind) {
    case RootKind::TwoRational:
    case RootKind::Double: {
        ASSERT_EQ(r.kind == RootKind::Double, r.delta == 0) << eq;
        ASSERT_EQ(r.root.m, 1) << eq;
        for (const Fraction& x : {r.x1, r.x2}) {
            ASSERT_TRUE(isReduced(x)) << eq;
            const i128 p = x.num, q = x.den;
            ASSERT_TRUE(a * p * p + b * p * q + c * q * q == 0) << eq;
        }
        ASSERT_EQ(r.x1 + r.x2, r.sum) << eq;
        ASSERT_EQ(r.x1 * r.x2, r.product) << eq;
        // Gauss's lemma: g(q₁x − p₁)(q₂x − p₂) is the trinomial itself.
        const i128 q1 = r.x1.den, p1 = r.x1.num, q2 = r.x2.den, p2 = r.x2.num, g = r.g;
        ASSERT_TRUE(g * q1 * q2 == a && -g * (q1 * p2 + q2 * p1) == b && g * p1 * p2 == c) << eq;
        break;
    }
    case RootKind::TwoIrrational: {
        ASSERT_GT(r.delta, 0) << eq;
        const RadicalPair& q = r.radical;
        ASSERT_GT(q.m, 1) << eq;
        ASSERT_EQ(q.m, r.root.m) << eq;
        ASSERT_GT(q.d, 0) << eq;
        ASSERT_GT(q.k, 0) << eq;
        ASSERT_EQ(std::gcd(std::gcd(q.u, q.k), q.d), 1) << eq;
        // a((u ± k√m)/d)² + b(u ± k√m)/d + c = 0: its rational and its irrational part.
        const i128 u = q.u, k = q.k, m = q.m, d = q.d;
        ASSERT_TRUE(a * (u * u + k * k * m) + b * d * u + c * d * d == 0) << eq;
        ASSERT_TRUE(2 * a * u + b * d == 0) << eq;
        // (2a/d)·k√m is √Δ.
        ASSERT_TRUE((2 * a) % q.d == 0) << eq;
        const i128 scale = 2 * a / q.d;
        ASSERT_TRUE(scale * scale * k * k * m == r.delta) << eq;
        // The sum 2u/d and the product (u² − k²m)/d², as the factored form a(x − x')(x − x'') expands.
        ASSERT_EQ(reduced(2 * q.u, q.d), r.sum) << eq;
        ASSERT_EQ(reduced(q.u * q.u - q.k * q.k * q.m, q.d * q.d), r.product) << eq;
        break;
    }
    case RootKind::Complex: {
        ASSERT_LT(r.delta, 0) << eq;
        ASSERT_TRUE(isReduced(r.real)) << eq;
        ASSERT_EQ(r.real, reduced(-b, 2 * a)) << eq;
        ASSERT_EQ(std::gcd(r.qk, r.qd), 1) << eq;
        ASSERT_GT(r.qd, 0) << eq;
        ASSERT_EQ(r.qm, r.root.m) << eq;
        // q² = qk²·qm/qd² = −Δ/4a², and p ± qi satisfies the equation: a(p² − q²) + bp + c = 0 and
        // (2ap + b)q = 0.
        const Fraction q2 = reduced(r.qk * r.qk * r.qm, r.qd * r.qd);
        ASSERT_EQ(q2, reduced(-r.delta, 4 * a * a)) << eq;
        ASSERT_EQ(whole(a) * (r.real * r.real - q2) + whole(b) * r.real + whole(c), whole(0)) << eq;
        ASSERT_EQ(whole(2 * a) * r.real + whole(b), whole(0)) << eq;
        ASSERT_EQ(r.real + r.real, r.sum) << eq;
        ASSERT_EQ(r.real * r.real + q2, r.product) << eq;
        break;
    }
    }
}

// The lines: every "≈" agrees with the roots computed in double precision.
void checkLines(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const std::vector<ExactLine> lines = exactLines(exactRoots(a, b, c), ',');
    const std::string eq = equation(a, b, c);
    const double A = static_cast<double>(a), B = static_cast<double>(b), C = static_cast<double>(c);
    const double delta = B * B - 4 * A * C;
    for (const ExactLine& l : lines) {
        ASSERT_FALSE(l.plain.empty()) << eq;
        ASSERT_FALSE(l.spoken.empty()) << eq;
    }
    if (delta > 0) {
        // Without cancellation: the root of larger magnitude first, the other from the product c/a.
        const double big = -(B + (B >= 0 ? 1 : -1) * std::sqrt(delta)) / 2;
        double x1 = big / A, x2 = c == 0 ? 0.0 : C / big;
        if (x1 < x2)
            std::swap(x1, x2);
        expectAgrees(approximateOf(lines, "X' = "), x1, eq + " X'");
        expectAgrees(approximateOf(lines, "X'' = "), x2, eq + " X''");
    } else if (delta == 0) {
        expectAgrees(approximateOf(lines, "X' = X'' = "), -B / (2 * A), eq);
    } else {
        const std::string shown = approximateOf(lines, "X' = ");
        if (!shown.empty()) {
            // "p + q i", "q i" or "−q i".
            const double p = -B / (2 * A), q = std::sqrt(-delta) / (2 * A);
            const std::string plus = " + ";
            const std::size_t at = shown.find(plus);
            const std::string imaginary = shown.substr(0, shown.size() - 2);  // without " i"
            if (at == std::string::npos) {
                ASSERT_EQ(b, 0) << eq;
                expectAgrees(imaginary, q, eq + " q");
            } else {
                expectAgrees(shown.substr(0, at), p, eq + " p");
                expectAgrees(imaginary.substr(at + plus.size()), q, eq + " q");
            }
        }
    }
}

}  // namespace

// Every equation with a from 1 to 30 and b and c from -300 to 300. With VELMORA_EXACT_STRIDE=n only
// every n-th value of c: the sanitized build and the Windows build under Wine, many times slower, walk
// the same ground more sparsely.
TEST(ExactRootsProperty, EveryEquationOfSmallCoefficients)
{
    const char* given = std::getenv("VELMORA_EXACT_STRIDE");
    const std::int64_t stride = given ? std::max(1, std::atoi(given)) : 1;
    // |Δ| stays below 300² + 4·30·300 here: whether each radicand is square-free, sieved once.
    const std::int64_t largest = 300 * 300 + 4 * 30 * 300;
    std::vector<bool> squareFreeTable(largest + 1, true);
    for (std::int64_t p = 2; p * p <= largest; ++p)
        for (std::int64_t n = p * p; n <= largest; n += p * p)
            squareFreeTable[n] = false;
    for (std::int64_t a = 1; a <= 30; ++a)
        for (std::int64_t b = -300; b <= 300; ++b)
            for (std::int64_t c = -300 + ((a + b) % stride + stride) % stride; c <= 300; c += stride) {
                checkFacts(a, b, c, false);
                if (HasFatalFailure())
                    return;
                ASSERT_TRUE(squareFreeTable[exactRoots(a, b, c).root.m]) << equation(a, b, c);
                // The lines of every 37th c, a sample in every row of a and b.
                if ((c + 300) % 37 == 0) {
                    checkLines(a, b, c);
                    if (HasFailure())
                        return;
                }
            }
}

TEST(ExactRootsProperty, RandomEquationsOverTheFieldsRange)
{
    std::mt19937 random(28);
    std::uniform_int_distribution<std::int64_t> as(kMinA, kMaxA);
    std::uniform_int_distribution<std::int64_t> bcs(kMinBC, kMaxBC);
    const std::int64_t corners[] = {kMinA, kMaxA, kMinBC, 0, kMaxBC};
    for (std::int64_t a : {corners[0], corners[1]})
        for (std::int64_t b : {corners[2], corners[3], corners[4]})
            for (std::int64_t c : {corners[2], corners[3], corners[4]}) {
                checkFacts(a, b, c, true);
                checkLines(a, b, c);
            }
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t a = as(random), b = bcs(random), c = bcs(random);
        checkFacts(a, b, c, i % 10 == 0);
        checkLines(a, b, c);
        if (HasFailure())
            return;
    }
}
