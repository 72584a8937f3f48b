/*
 * Checks the written solution of ax² + bx + c = 0 character by character, from the reduced radical
 * to the finished lines. The coefficients go through exactRoots, and exactLines turns the result
 * into lines that hold a plain text and a spoken one in Portuguese; exactPlainText then joins the
 * plain texts. Whole solutions are compared first, then single lines picked by index, so those
 * rows depend on the order of lines for their kind of equation. The tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/exactroots.h"

using namespace velmora;

namespace {

// Runs the coefficients through both steps and keeps the plain text alone. The separator is the
// decimal mark, a comma by default, so the tables below needn't name it.
std::vector<std::string> plainLines(std::int64_t a, std::int64_t b, std::int64_t c, char separator = ',')
{
    std::vector<std::string> out;
    for (const ExactLine& line : exactLines(exactRoots(a, b, c), separator))
        out.push_back(line.plain);
    return out;
}

}  // namespace

// States n = k²·m with no square left in m, as in 72 = 6²·2. Stopping at 2²·18 would fail. Zero
// has no unique form and is fixed here as k = 0, m = 1.
struct RootCase {
    std::int64_t n, k, m;
};

class SimplifiedRootTable : public testing::TestWithParam<RootCase> {};

TEST_P(SimplifiedRootTable, LargestSquareTakenOut)
{
    const SimplifiedRoot r = simplifiedRoot(GetParam().n);
    EXPECT_EQ(r.k, GetParam().k) << GetParam().n;
    EXPECT_EQ(r.m, GetParam().m) << GetParam().n;
}

// The large rows are discriminants or limits: 40954005 = 9²·505605 is Δ for 9999, −999, −999, and
// 2147395600 = 46340² is the largest square that fits in 31 bits. 2147483647 is prime, so nothing
// comes out of the root.
INSTANTIATE_TEST_SUITE_P(Table, SimplifiedRootTable, testing::Values(
    RootCase{0, 0, 1}, RootCase{1, 1, 1}, RootCase{2, 1, 2}, RootCase{8, 2, 2}, RootCase{13, 1, 13},
    RootCase{24, 2, 6}, RootCase{72, 6, 2}, RootCase{196, 14, 1}, RootCase{1000, 10, 10},
    RootCase{100000000, 10000, 1}, RootCase{40954005, 9, 505605}, RootCase{139936005, 9, 1727605},
    RootCase{2147395600, 46340, 1}, RootCase{2147483647, 1, 2147483647}));

struct LinesCase {
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores.
    const char* name;
    std::int64_t a, b, c;
    std::vector<std::string> lines;
};

class ExactLinesTable : public testing::TestWithParam<LinesCase> {};

TEST_P(ExactLinesTable, PlainTextOfEveryLine)
{
    const LinesCase& c = GetParam();
    // Comparing whole vectors makes an extra, lost or misplaced line fail as well as a wrong one.
    EXPECT_EQ(plainLines(c.a, c.b, c.c), c.lines);
}

// The rows cover a surd, a rational and a complex pair, and a root near zero. In smallRoot Δ =
// 9998² + 4 · 9999 = 100000000, so X' = (−9998 + 10000)/19998 = 1/9999. Two decimals would print
// that as 0,00, hence the two significant digits of 0,00010. Integers carry no "≈".
INSTANTIATE_TEST_SUITE_P(Table, ExactLinesTable, testing::Values(
    LinesCase{"irrationalWithoutB", 1, 0, -2, {
        "x² − 2 = 0",
        "Δ = b² − 4ac = 0² − 4 · 1 · (−2) = 8",
        "√Δ = √8 = 2√2 ≈ 2,83",
        "X' = √2 ≈ 1,41",
        "X'' = −√2 ≈ −1,41",
        "Em ℝ: S = {√2, −√2}",
        "X' + X'' = −b/a = 0",
        "X' · X'' = c/a = −2",
        "Forma fatorada: (x − √2)(x + √2)",
        "Forma canônica: y = x² − 2",
        "Vértice: V = (0; −2)"}},
    LinesCase{"irrational", 1, -5, 3, {
        "x² − 5x + 3 = 0",
        "Δ = b² − 4ac = (−5)² − 4 · 1 · 3 = 13",
        "√Δ = √13 ≈ 3,61",
        "X' = (5 + √13)/2 ≈ 4,30",
        "X'' = (5 − √13)/2 ≈ 0,70",
        "Em ℝ: S = {(5 + √13)/2, (5 − √13)/2}",
        "X' + X'' = −b/a = 5",
        "X' · X'' = c/a = 3",
        "Forma fatorada: (x − (5 + √13)/2)(x − (5 − √13)/2)",
        "Forma canônica: y = (x − 5/2)² − 13/4",
        "Vértice: V = (5/2; −13/4) ≈ (2,50; −3,25)"}},
    LinesCase{"rational", 3, 10, -8, {
        "3x² + 10x − 8 = 0",
        "Δ = b² − 4ac = 10² − 4 · 3 · (−8) = 196",
        "√Δ = √196 = 14",
        "X' = 2/3 ≈ 0,67",
        "X'' = −4",
        "Em ℝ: S = {2/3, −4}",
        "X' + X'' = −b/a = −10/3 ≈ −3,33",
        "X' · X'' = c/a = −8/3 ≈ −2,67",
        "Forma fatorada: (3x − 2)(x + 4)",
        "Forma canônica: y = 3(x + 5/3)² − 49/3",
        "Vértice: V = (−5/3; −49/3) ≈ (−1,67; −16,33)"}},
    LinesCase{"complex", 1, 1, 1, {
        "x² + x + 1 = 0",
        "Δ = b² − 4ac = 1² − 4 · 1 · 1 = −3",
        "√Δ = √(−3) = √3 i ≈ 1,73 i",
        "Não há raízes reais.",
        "X' = −1/2 + (√3/2) i ≈ −0,50 + 0,87 i",
        "X'' = −1/2 − (√3/2) i ≈ −0,50 − 0,87 i",
        "Em ℝ: S = ∅",
        "X' + X'' = −b/a = −1",
        "X' · X'' = c/a = 1",
        "Forma fatorada: o trinômio não tem fatores reais (Δ < 0).",
        "Forma canônica: y = (x + 1/2)² + 3/4",
        "Vértice: V = (−1/2; 3/4) ≈ (−0,50; 0,75)"}},
    LinesCase{"smallRoot", 9999, 9998, -1, {
        "9999x² + 9998x − 1 = 0",
        "Δ = b² − 4ac = 9998² − 4 · 9999 · (−1) = 100000000",
        "√Δ = √100000000 = 10000",
        "X' = 1/9999 ≈ 0,00010",
        "X'' = −1",
        "Em ℝ: S = {1/9999, −1}",
        "X' + X'' = −b/a = −9998/9999 ≈ −1,00",
        "X' · X'' = c/a = −1/9999 ≈ −0,00010",
        "Forma fatorada: (9999x − 1)(x + 1)",
        "Forma canônica: y = 9999(x + 4999/9999)² − 25000000/9999",
        "Vértice: V = (−4999/9999; −25000000/9999) ≈ (−0,50; −2500,25)"}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// The cases, line by line: the roots, the factored and the vertex forms.
struct LineCase {
    std::int64_t a, b, c;
    std::size_t line;
    const char* text;
};

class ExactLineRows : public testing::TestWithParam<LineCase> {};

TEST_P(ExactLineRows, PlainText)
{
    const LineCase& c = GetParam();
    const auto lines = plainLines(c.a, c.b, c.c);
    // Stops the test before an index past the end is read.
    ASSERT_LT(c.line, lines.size());
    EXPECT_EQ(lines[c.line], c.text) << c.a << "x² + " << c.b << "x + " << c.c;
}

// For 2, 4, −1 the roots are (−4 ± 2√6)/4, and dividing by gcd(4, 2, 4) = 2 gives (−2 ± √6)/2. For
// 9999, −999, −999 they are (999 ± 9√505605)/19998, where the common 9 leaves 111, 1 and 2222.
INSTANTIATE_TEST_SUITE_P(Table, ExactLineRows, testing::Values(
    // Radicals reduced so that gcd(b, k, 2a) = 1.
    LineCase{2, 4, -1, 2, "√Δ = √24 = 2√6 ≈ 4,90"},
    LineCase{2, 4, -1, 3, "X' = (−2 + √6)/2 ≈ 0,22"},
    LineCase{2, 4, -1, 4, "X'' = (−2 − √6)/2 ≈ −2,22"},
    LineCase{2, 4, -1, 8, "Forma fatorada: 2(x + (2 − √6)/2)(x + (2 + √6)/2)"},
    LineCase{2, 0, -1, 3, "X' = √2/2 ≈ 0,71"},
    LineCase{2, 0, -1, 4, "X'' = −√2/2 ≈ −0,71"},
    LineCase{2, 0, -1, 8, "Forma fatorada: 2(x − √2/2)(x + √2/2)"},
    LineCase{1, -2, -1, 3, "X' = 1 + √2 ≈ 2,41"},
    LineCase{1, -2, -1, 8, "Forma fatorada: (x − 1 − √2)(x − 1 + √2)"},
    LineCase{9999, -999, -999, 2, "√Δ = √40954005 = 9√505605 ≈ 6399,53"},
    LineCase{9999, -999, -999, 3, "X' = (111 + √505605)/2222 ≈ 0,37"},
    // Complex roots, each part reduced on its own, "i" alone for q = 1.
    LineCase{3, 3, 1, 4, "X' = −1/2 + (√3/6) i ≈ −0,50 + 0,29 i"},
    LineCase{1, 0, 1, 2, "√Δ = √(−4) = 2i"},
    LineCase{1, 0, 1, 4, "X' = i"},
    LineCase{1, 0, 1, 5, "X'' = −i"},
    LineCase{1, 0, 4, 4, "X' = 2i"},
    LineCase{4, 0, 1, 4, "X' = (1/2) i ≈ 0,50 i"},
    LineCase{1, 2, 5, 4, "X' = −1 + 2i"},
    LineCase{2, 2, 5, 5, "X'' = −1/2 − (3/2) i ≈ −0,50 − 1,50 i"},
    // Double roots, repeated factors squared, the whole factor g in front.
    LineCase{4, -4, 1, 3, "X' = X'' = 1/2 ≈ 0,50"},
    LineCase{4, -4, 1, 4, "Em ℝ: S = {1/2}"},
    LineCase{4, -4, 1, 7, "Forma fatorada: (2x − 1)²"},
    LineCase{4, -4, 1, 8, "Forma canônica: y = 4(x − 1/2)²"},
    LineCase{4, -4, 1, 9, "Vértice: V = (1/2; 0) ≈ (0,50; 0)"},
    LineCase{2, 4, 2, 7, "Forma fatorada: 2(x + 1)²"},
    LineCase{3, 0, 0, 7, "Forma fatorada: 3x²"},
    LineCase{6, -4, -2, 8, "Forma fatorada: 2(x − 1)(3x + 1)"},
    LineCase{1, -5, 0, 8, "Forma fatorada: x(x − 5)"},
    LineCase{3, 1, 0, 8, "Forma fatorada: x(3x + 1)"},
    LineCase{2, 4, 0, 8, "Forma fatorada: 2x(x + 2)"},
    // The vertex form.
    LineCase{1, -5, 6, 9, "Forma canônica: y = (x − 5/2)² − 1/4"},
    LineCase{1, -5, 6, 10, "Vértice: V = (5/2; −1/4) ≈ (2,50; −0,25)"},
    LineCase{3, 0, -2, 9, "Forma canônica: y = 3x² − 2"},
    LineCase{3, 1, 0, 10, "Vértice: V = (−1/6; −1/12) ≈ (−0,17; −0,083)"}));

TEST(ExactLines, FullStopLocaleChangesOnlyTheSeparator)
{
    EXPECT_EQ(plainLines(1, -5, 3, '.')[3], "X' = (5 + √13)/2 ≈ 4.30");
    EXPECT_EQ(plainLines(1, 1, 1, '.')[4], "X' = −1/2 + (√3/2) i ≈ −0.50 + 0.87 i");
    EXPECT_EQ(plainLines(9999, 9998, -1, '.')[3], "X' = 1/9999 ≈ 0.00010");
}

TEST(ExactLines, ClipboardTextIsOneLineEach)
{
    const auto lines = exactLines(exactRoots(3, 10, -8), ',');
    const std::string text = exactPlainText(lines);
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix.
    EXPECT_EQ(text.rfind("3x² + 10x − 8 = 0\nΔ = ", 0), 0u);
    EXPECT_NE(text.find("\nForma fatorada: (3x − 2)(x + 4)\n"), std::string::npos);
    // Breaks stand between lines, so there is one fewer than there are lines; this also shows that
    // no line holds a break of its own.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, static_cast<long>(lines.size()));
    EXPECT_NE(text.back(), '\n');
}

struct SpokenCase {
    std::int64_t a, b, c;
    std::size_t line;
    // Picks the word for the decimal mark too: "vírgula" for a comma, "ponto" for a full stop.
    char separator;
    const char* words;
};

class ExactSpoken : public testing::TestWithParam<SpokenCase> {};

TEST_P(ExactSpoken, WordsOfTheLine)
{
    const SpokenCase& c = GetParam();
    const auto lines = exactLines(exactRoots(c.a, c.b, c.c), c.separator);
    ASSERT_LT(c.line, lines.size());
    EXPECT_EQ(lines[c.line].spoken, c.words);
}

// Decimals are spoken digit by digit, so 4,30 becomes "4 vírgula 3 0". Parentheses are spoken
// around a sum that is divided, which tells (5 + √13)/2 apart from 5 + √13/2.
INSTANTIATE_TEST_SUITE_P(Table, ExactSpoken, testing::Values(
    SpokenCase{1, -5, 3, 3, ',',
               "X linha igual a, abre parênteses, 5 mais raiz quadrada de 13, fecha parênteses, sobre 2, "
               "aproximadamente 4 vírgula 3 0"},
    SpokenCase{1, -5, 3, 4, '.',
               "X duas linhas igual a, abre parênteses, 5 menos raiz quadrada de 13, fecha parênteses, sobre 2, "
               "aproximadamente 0 ponto 7 0"},
    SpokenCase{1, -5, 3, 1, ',',
               "delta igual a b ao quadrado menos 4 a c igual a abre parênteses menos 5 fecha parênteses ao quadrado "
               "menos 4 vezes 1 vezes 3 igual a 13"},
    SpokenCase{1, 0, -2, 2, ',',
               "raiz quadrada de delta igual a raiz quadrada de 8 igual a 2 raiz quadrada de 2, aproximadamente 2 "
               "vírgula 8 3"},
    SpokenCase{3, 10, -8, 3, ',', "X linha igual a 2 sobre 3, aproximadamente 0 vírgula 6 7"},
    SpokenCase{3, 10, -8, 4, ',', "X duas linhas igual a menos 4"},
    SpokenCase{1, 1, 1, 4, ',',
               "X linha igual a menos 1 sobre 2 mais, abre parênteses, raiz quadrada de 3 sobre 2, fecha parênteses, "
               "i, aproximadamente menos 0 vírgula 5 0 mais 0 vírgula 8 7 i"},
    SpokenCase{1, 1, 1, 6, ',', "Em reais, S igual a conjunto vazio"},
    SpokenCase{1, -5, 6, 9, ',',
               "Forma canônica, y igual a abre parênteses x menos 5 sobre 2 fecha parênteses ao quadrado menos 1 "
               "sobre 4"}));
