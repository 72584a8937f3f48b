// The exact roots of ax² + bx + c = 0 as a teacher writes them: Δ and its simplified square root,
// the roots as reduced fractions, radicals or complex numbers, the solution set in ℝ, the sum and
// the product of the roots, the factored and the vertex forms. First the facts, in whole numbers;
// then the lines the "Raízes Exatas" window shows, each as pieces to lay out (texts, stacked
// fractions, radicals and the signs the faces lack), as a linear text for the clipboard and as
// words for a screen reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/exactnumber.h"

namespace velmora {

// √n = k√m with m free of square factors (m = 1 when n is a perfect square); n ≥ 0. √0 = 0√1.
struct SimplifiedRoot {
    std::int64_t k = 0;
    std::int64_t m = 1;
};
SimplifiedRoot simplifiedRoot(std::int64_t n);

// (u ± k√m)/d with d > 0, k > 0, m > 1 square-free and gcd(u, k, d) = 1.
struct RadicalPair {
    std::int64_t u = 0, k = 1, m = 2, d = 1;
};

enum class RootKind { TwoRational, TwoIrrational, Double, Complex };

struct ExactRoots {
    std::int64_t a = 1, b = 0, c = 0;
    std::int64_t delta = 0;
    SimplifiedRoot root;  // of |Δ|
    RootKind kind = RootKind::Double;
    // TwoRational and Double: X' = (−b + √Δ)/2a and X'' = (−b − √Δ)/2a.
    Fraction x1, x2;
    // TwoIrrational: X' = (u + k√m)/d, X'' = (u − k√m)/d.
    RadicalPair radical;
    // Complex: p ± q i with q = qk√qm / qd, reduced on its own (qm = 1: q is the fraction qk/qd).
    Fraction real;
    std::int64_t qk = 1, qm = 1, qd = 1;
    Fraction sum, product;  // −b/a and c/a
    std::int64_t g = 1;     // gcd(a, b, c): the whole factor of the factored form
    Fraction xv, yv;        // the vertex: −b/2a and −Δ/4a
};

// For a ≠ 0 and coefficients within 32 bits; every product is done in 64 or more bits.
ExactRoots exactRoots(std::int64_t a, std::int64_t b, std::int64_t c);

// The signs drawn as vectors: the bundled faces lack them.
enum class Sign { Approx, Delta, EmptySet, Reals };

struct Piece {
    enum class Kind { Text, Sign, Fraction, Root, Group };
    Kind kind = Kind::Text;
    std::string text;      // Text; Group: its opening "(" or "{"
    Sign sign = Sign::Approx;  // Sign
    std::vector<Piece> top;     // Fraction: the numerator; Root: the radicand; Group: what it holds
    std::vector<Piece> bottom;  // Fraction: the denominator
    bool compoundTop = false;   // a numerator of more than one term: "(5 + √13)/2" in a line
    bool wrapped = false;       // the whole fraction in parentheses in a line: "(√3/2) i"
    bool squared = false;       // a Group raised to the square: "(x − 5/2)²"
};
using Pieces = std::vector<Piece>;

struct ExactLine {
    Pieces pieces;
    std::string plain;   // "X' = (5 + √13)/2 ≈ 4,30"
    std::string spoken;  // "X linha igual a, abre parênteses, 5 mais raiz quadrada de 13, ..."
};

// The window's lines from top to bottom, with the decimal `separator` of the approximate values.
std::vector<ExactLine> exactLines(const ExactRoots& roots, char separator);

// The whole content as the clipboard takes it: the plain lines, one a line.
std::string exactPlainText(const std::vector<ExactLine>& lines);

// ")" for "(", "}" for "{".
const char* closing(const std::string& opening);

// The linear text and the words of pieces.
std::string plainText(const Pieces& pieces);
std::string spokenText(const Pieces& pieces, char separator);

}  // namespace velmora
