/*
 * Checks the Portuguese words made from a solved equation, the vertex working, a window title and
 * single numbers. A Resolution is built by calcular, secondStage and finalStage in that order,
 * each starting from the result of the one before, and readResolution says its visible steps, one
 * line per drawn column. Tables pin whole sentences, and a sweep over many equations checks rules
 * that each text must keep. The separator used to build a state must also be the one used to read
 * it, or decimals are taken for lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/reading.h"
#include "core/resolution.h"
#include "core/spoken.h"

using namespace velmora;

namespace {

int charWidth(ElementKind kind, std::string_view text)
{
    // A fixed width per byte makes the layout independent of installed fonts: "25" is 24 wide in a
    // small label and 30 elsewhere. In UTF-8 a sign such as ² counts as two.
    return static_cast<int>(text.size()) * (kind == ElementKind::SmallLabel ? 12 : 15);
}

// Shared by all the stages, so a state is never laid out with two different sets of widths.
const Measure kMeasure = charWidth;

// The field after Calcular (stage 1), the first step button (2) and the second one (3), pressed
// while they are visible and enabled, as a user does.
Resolution afterStage(int stage, const char* a, const char* b, const char* c, char sep)
{
    Resolution s = initialResolution(kMeasure);
    // Stage 0 skips all three steps and leaves the initial state. Each later stage feeds on s, so
    // the steps cannot be reordered or run alone.
    if (stage >= 1)
        s = calcular(s, a, b, c, DisplayMode::StepByStep, sep, kMeasure).final();
    if (stage >= 2)
        s = secondStage(s, a, b, DisplayMode::StepByStep, sep, kMeasure).final();
    // The second button is not offered for every equation. With 1, 1, 1 delta is -3, so asking for
    // stage 3 gives the state of stage 2. Rows and the sweep can therefore ask for 3 and get the
    // last step that exists.
    if (stage >= 3 && s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
        s = finalStage(s, sep, kMeasure).final();
    return s;
}

// '#' stands for the separator's name.
std::string withSeparator(const std::string& text, char sep)
{
    std::string out;
    // One expected text serves both separators: "0 # 5" becomes "0 vírgula 5" or "0 ponto 5".
    for (char ch : text)
        out += ch == '#' ? std::string(sep == ',' ? "vírgula" : "ponto") : std::string(1, ch);
    return out;
}

// The three columns of x² - 5x + 6, kept apart so that the rows for stages 1, 2 and 3 can join as
// many as they need. A negative b is put in parentheses when it is squared: (-5)² is 25, less 24
// leaves 1.
const char* const kDiscriminant1 =
    "delta igual a b ao quadrado menos 4 a c. delta igual a abre parênteses menos 5 fecha parênteses ao quadrado "
    "menos 4 vezes 1 vezes 6. delta igual a 25 menos 24. delta igual a 1.";
// The minus before b meets b = -5 in parentheses, and the simplified line turns the pair into 5.
const char* const kFormula1 =
    "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos abre parênteses menos 5 fecha parênteses mais ou "
    "menos raiz quadrada de 1, sobre 2 vezes 1. raiz quadrada de 1 igual a 1. 5 mais ou menos 1 sobre 2.";
// The roots are 6 / 2 = 3 and 4 / 2 = 2, and the set names them in that order.
const char* const kRoots1 =
    "X linha igual a 5 mais 1 sobre 2 igual a 6 sobre 2 igual a 3. X duas linhas igual a 5 menos 1 sobre 2 igual a "
    "4 sobre 2 igual a 2. S igual a 3 e 2.";

}  // namespace

struct ReadingCase {
    const char* name;
    const char *a, *b, *c;
    // The last stage asked for; afterStage may stop sooner.
    int stage;
    std::string expected;  // '#' stands for the decimal separator's name
};

// GoogleTest finds this through the type's namespace, so it must stay beside ReadingCase. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const ReadingCase& t, std::ostream* os) { *os << t.name; }

class Reading : public testing::TestWithParam<std::tuple<ReadingCase, char>> {};

TEST_P(Reading, WordsOfTheVisibleSteps)
{
    const auto& [t, sep] = GetParam();
    // The row's separator goes to three places: the building of the state, its reading and the '#'
    // of the expected text.
    EXPECT_EQ(readResolution(afterStage(t.stage, t.a, t.b, t.c, sep), sep), withSeparator(t.expected, sep));
}

// Combine runs each row once per separator. The equations are chosen for where they end: a delta
// of -3 stops at "Raiz Negativa", 8 stops at its irrational root, and 25, 16 - 16 = 0 or 36 go on
// to the fraction. Minus b is said as "menos 2" for 2, with parentheses for -1, and as a bare 0
// for 0. Two equal roots are named once in the set, and -4 / 6 shows the fifteenth digit rounded
// to 7.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    testing::Combine(
        testing::Values(
            ReadingCase{"nothing_drawn", "1", "-5", "6", 0, ""},
            ReadingCase{"first_stage", "1", "-5", "6", 1, kDiscriminant1},
            ReadingCase{"second_stage", "1", "-5", "6", 2, std::string(kDiscriminant1) + "\n" + kFormula1},
            ReadingCase{"final_stage", "1", "-5", "6", 3,
                        std::string(kDiscriminant1) + "\n" + kFormula1 + "\n" + kRoots1},
            ReadingCase{"negative_root", "1", "1", "1", 3,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a 1 ao quadrado menos 4 vezes 1 vezes 1. "
                        "delta igual a 1 menos 4. delta igual a menos 3.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos 1 mais ou menos raiz quadrada de "
                        "menos 3, sobre 2 vezes 1. raiz quadrada de menos 3 igual a Raiz Negativa."},
            ReadingCase{"irrational_root", "1", "2", "-1", 3,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a 2 ao quadrado menos 4 vezes 1 vezes "
                        "menos 1. delta igual a 4 mais 4. delta igual a 8.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos 2 mais ou menos raiz quadrada de "
                        "8, sobre 2 vezes 1. raiz quadrada de 8 igual a 2 # 8 2 8 4 2 7 1 2 4 7 4 6 1 9."},
            ReadingCase{"decimal_root", "2", "3", "-2", 3,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a 3 ao quadrado menos 4 vezes 2 vezes "
                        "menos 2. delta igual a 9 mais 16. delta igual a 25.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos 3 mais ou menos raiz quadrada de "
                        "25, sobre 2 vezes 2. raiz quadrada de 25 igual a 5. menos 3 mais ou menos 5 sobre 4.\n"
                        "X linha igual a menos 3 mais 5 sobre 4 igual a 2 sobre 4 igual a 0 # 5. X duas linhas igual a "
                        "menos 3 menos 5 sobre 4 igual a menos 8 sobre 4 igual a menos 2. S igual a 0 # 5 e menos 2."},
            ReadingCase{"periodic_root", "3", "-1", "-2", 3,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a abre parênteses menos 1 fecha "
                        "parênteses ao quadrado menos 4 vezes 3 vezes menos 2. delta igual a 1 mais 24. delta igual a "
                        "25.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos abre parênteses menos 1 fecha "
                        "parênteses mais ou menos raiz quadrada de 25, sobre 2 vezes 3. raiz quadrada de 25 igual a 5. "
                        "1 mais ou menos 5 sobre 6.\n"
                        "X linha igual a 1 mais 5 sobre 6 igual a 6 sobre 6 igual a 1. X duas linhas igual a 1 menos 5 "
                        "sobre 6 igual a menos 4 sobre 6 igual a menos 0 # 6 6 6 6 6 6 6 6 6 6 6 6 6 6 7. S igual a 1 "
                        "e menos 0 # 6 6 6 6 6 6 6 6 6 6 6 6 6 6 7."},
            ReadingCase{"one_root", "1", "-4", "4", 3,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a abre parênteses menos 4 fecha "
                        "parênteses ao quadrado menos 4 vezes 1 vezes 4. delta igual a 16 menos 16. delta igual a 0.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. menos abre parênteses menos 4 fecha "
                        "parênteses mais ou menos raiz quadrada de 0, sobre 2 vezes 1. raiz quadrada de 0 igual a 0. 4 "
                        "mais ou menos 0 sobre 2.\n"
                        "X linha igual a 4 mais 0 sobre 2 igual a 4 sobre 2 igual a 2. X duas linhas igual a 4 menos 0 "
                        "sobre 2 igual a 4 sobre 2 igual a 2. S igual a 2."},
            ReadingCase{"zero_b", "1", "0", "-9", 2,
                        "delta igual a b ao quadrado menos 4 a c. delta igual a 0 ao quadrado menos 4 vezes 1 vezes "
                        "menos 9. delta igual a 0 mais 36. delta igual a 36.\n"
                        "menos b mais ou menos raiz quadrada de delta, sobre 2 a. 0 mais ou menos raiz quadrada de 36, "
                        "sobre 2 vezes 1. raiz quadrada de 36 igual a 6. 0 mais ou menos 6 sobre 2."}),
        testing::Values(',', '.')),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so the mark is spelled out. The
        // suffix also keeps the two runs of a row from sharing a name.
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == ',' ? "_comma" : "_full_stop");
    });

TEST(Reading, ShowAllReadsLikeTheLastStep)
{
    for (char sep : {',', '.'}) {
        // ShowAll reaches the end in one call, so it must read the same as the three steps pressed
        // one after another.
        const Resolution all =
            calcular(initialResolution(kMeasure), "1", "-5", "6", DisplayMode::ShowAll, sep, kMeasure).final();
        EXPECT_EQ(readResolution(all, sep), readResolution(afterStage(3, "1", "-5", "6", sep), sep));
    }
}

TEST(Reading, LimparKeepsWhatTheFieldShows)
{
    const Resolution solved = afterStage(3, "1", "-5", "6", ',');
    // The reading follows what is drawn in the solution, and limpar leaves that as it was, so the
    // words before and after must match.
    EXPECT_EQ(readResolution(limpar(solved).final(), ','), readResolution(solved, ','));
}

TEST(Reading, ANewCalcularDropsTheOldColumns)
{
    const Resolution solved = afterStage(3, "1", "-5", "6", ',');
    // Starts from a solved state with three columns drawn. The new equation has only its first
    // step, so the expected single line fails if a column of the old one is still visible.
    const Resolution again = calcular(solved, "1", "1", "1", DisplayMode::StepByStep, ',', kMeasure).final();
    EXPECT_EQ(readResolution(again, ','),
              "delta igual a b ao quadrado menos 4 a c. delta igual a 1 ao quadrado menos 4 vezes 1 vezes 1. delta "
              "igual a 1 menos 4. delta igual a menos 3.");
}

// Every equation of a range, to the last step it reaches: no symbol is left unread, one line per
// drawn column, and the solution set names the two roots the field shows.
TEST(Reading, EverySymbolBecomesWords)
{
    // 4 values of a, 25 of b and 25 of c give 2500 equations per separator. They mix negative,
    // zero, square and other deltas, so the sweep reaches all three possible lengths of the text.
    // a starts at 1 because the field takes neither zero nor a minus.
    for (char sep : {',', '.'})
        for (int a = 1; a <= 4; ++a)
            for (int b = -12; b <= 12; ++b)
                for (int c = -12; c <= 12; ++c) {
                    const std::string A = std::to_string(a), B = std::to_string(b), C = std::to_string(c);
                    const Resolution s = afterStage(3, A.c_str(), B.c_str(), C.c_str(), sep);
                    const std::string text = readResolution(s, sep);
                    // Attached to each failure below until the end of this round; without it a
                    // failed check would not tell which equation it came from.
                    SCOPED_TRACE(A + " " + B + " " + C + " " + sep + ": " + text);
                    // The search goes byte by byte, so each byte of ², Δ, ± and √ counts as a
                    // forbidden one. The ê of "parênteses" and the í of "vírgula" share none of
                    // them in UTF-8, but a new word with another accented letter might.
                    EXPECT_EQ(text.find_first_of("=+-(){}²'\"Δ±√"), std::string::npos);
                    for (std::size_t i = 0; i < text.size(); ++i) {
                        // A full stop ends a sentence; the decimal separator is said by its name.
                        if (text[i] == '.') {
                            // In "0.5" a digit follows the full stop, so a decimal that slipped
                            // through unspoken fails here.
                            ASSERT_TRUE(i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n');
                        }
                        // A comma is the pause that closes a sum ending in a root before its
                        // fraction bar.
                        if (text[i] == ',') {
                            // " sobre " is seven bytes long, which is the length compared. A comma
                            // left from a list of roots or from a decimal has something else after
                            // it and fails.
                            ASSERT_EQ(text.compare(i + 1, 7, " sobre "), 0);
                        }
                    }
                    // The decimals are said one digit at a time.
                    for (const std::string name : {" vírgula ", " ponto "})
                        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                            // The name includes its closing space, so this is the first decimal
                            // digit. The digit is asserted first: it proves that from is inside
                            // the text, so from + 1 is at worst the terminating null. In "6 6 7" a
                            // space follows each digit, while "667" would fail. The cast keeps the
                            // bytes of accented letters from reaching isdigit as negative values.
                            const std::size_t from = at + name.size();
                            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(text[from])));
                            ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(text[from + 1])));
                        }
                    const int columns = s[El::re].visible ? 3 : s[El::raiz].visible ? 2 : 1;
                    // Line breaks stand between columns and none follows the last, so three
                    // columns have two breaks and a single one has none.
                    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\n')), columns - 1);
                    EXPECT_EQ(text.back(), '.');
                    if (s[El::re].visible) {
                        // Runs from the last "S igual a " to the end, so the closing full stop is
                        // part of the comparison. If the words are missing, substr throws and the
                        // test fails.
                        const std::string set = text.substr(text.rfind("S igual a "));
                        const std::string x1 = s[El::x1].text, x2 = s[El::x2].text;
                        // The sign is taken off and said here, so spokenNumber gets a number
                        // without one: "-2" becomes "menos 2".
                        auto spoken = [sep](std::string n) {
                            return n[0] == '-' ? "menos " + spokenNumber(n.substr(1), sep) : spokenNumber(n, sep);
                        };
                        // The roots are compared as shown, not as computed. For 1, -4, 4 both
                        // texts are "2" and the set is "S igual a 2."; otherwise both are named,
                        // joined by "e".
                        EXPECT_EQ(set, x1 == x2 ? "S igual a " + spoken(x1) + "."
                                                : "S igual a " + spoken(x1) + " e " + spoken(x2) + ".");
                    }
                }
}

// The vertex window's working, row by row, as the window shows it; a failed view says nothing.
namespace {

struct VertexReadingCase {
    // Printed with a failure only. It has spaces and signs, so it could not serve as a test name,
    // and the cases go by their index.
    const char* what;
    int a, b, c;
    char separator;
    const char* words;
};

}  // namespace

class VertexReading : public testing::TestWithParam<VertexReadingCase> {};

TEST_P(VertexReading, SaysEveryRow)
{
    const VertexReadingCase& c = GetParam();
    // Receives the text alone, without the kind of element that charWidth takes, so each byte
    // counts 10 whatever its row.
    const auto measure = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
    EXPECT_EQ(velmora::readVertex(velmora::vertexView(c.a, c.b, c.c, c.separator, measure), c.separator), c.words)
        << c.what;
}

// The worked rows have a whole vertex, so the separator does not show in their words. For 1, -4,
// 3, x is 4 / 2 = 2 and y is 4 - 8 + 3 = -1. For 2, 8, 0, x is -8 / 4 = -2 and y is 8 - 16 = -8. A
// b of 0 is said without "menos". For 1, -5, 6, x would be 2.5, so the view fails and the reading
// is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, VertexReading,
    testing::Values(
        VertexReadingCase{"x² - 4x + 3", 1, -4, 3, ',',
                   "x do vértice igual a menos b sobre 2 a, igual a menos abre parênteses menos 4 fecha parênteses "
                   "sobre 2 vezes 1, igual a 4 sobre 2, igual a 2. y do vértice: com x igual a 2, a x ao quadrado "
                   "mais b x mais c igual a menos 1. V igual a abre parênteses 2 e menos 1 fecha parênteses."},
        VertexReadingCase{"2x² + 8x, full stop", 2, 8, 0, '.',
                   "x do vértice igual a menos b sobre 2 a, igual a menos 8 sobre 2 vezes 2, igual a menos 8 sobre "
                   "4, igual a menos 2. y do vértice: com x igual a menos 2, a x ao quadrado mais b x mais c igual "
                   "a menos 8. V igual a abre parênteses menos 2 e menos 8 fecha parênteses."},
        VertexReadingCase{"x² + 1: b = 0", 1, 0, 1, ',',
                   "x do vértice igual a menos b sobre 2 a, igual a 0 sobre 2 vezes 1, igual a 0 sobre 2, igual a "
                   "0. y do vértice: com x igual a 0, a x ao quadrado mais b x mais c igual a 1. V igual a abre "
                   "parênteses 0 e 1 fecha parênteses."},
        VertexReadingCase{"x² - 5x + 6: x not whole, the window fails", 1, -5, 6, ',', ""}));

TEST(Reading, TheTitleIsShortAndItsEquationInWords)
{
    // The dash and brackets around the equation shrink to one comma, and the runs of spaces to
    // single ones. Letters of empty fields are said as they stand, and in the third title a
    // leading minus is said although no term comes before it.
    EXPECT_EQ(velmora::readTitle("Velmora   -   [x²  -  5x  +  6 = 0]", ','),
              "Velmora, x ao quadrado menos 5 x mais 6 igual a 0");
    EXPECT_EQ(velmora::readTitle("Velmora   -   [ax²  +  bx  +  c = 0]", ','),
              "Velmora, a x ao quadrado mais b x mais c igual a 0");
    EXPECT_EQ(velmora::readTitle("Velmora   -   [-2x²  -  9999 = 0]", '.'),
              "Velmora, menos 2 x ao quadrado menos 9999 igual a 0");
}

// A number in words, in the locale whose separator it is written with: the whole part as a number,
// the separator by its name, every decimal digit on its own; the other mark is not a decimal one.
TEST(Reading, DecimalsAsALearnerFollowsThem)
{
    struct Row {
        const char* text;
        char separator;
        const char* words;
    };
    // The same mark changes meaning with the separator and with what follows it. A comma under a
    // comma locale joins decimals when a digit comes next, but "42," has none and ends in "e", as
    // in a list. The zero in "0,05" is said, since dropping it would change the value. An E
    // becomes "vezes 10 elevado a", with a minus said and a plus left out.
    const Row rows[] = {
        {" 2,82842712474619", ',', "2 vírgula 8 2 8 4 2 7 1 2 4 7 4 6 1 9"},
        {" 2.82842712474619", '.', "2 ponto 8 2 8 4 2 7 1 2 4 7 4 6 1 9"},
        {"-0,25", ',', "menos 0 vírgula 2 5"},
        {"-0.25", '.', "menos 0 ponto 2 5"},
        {"0,05", ',', "0 vírgula 0 5"},
        {"249500,25", ',', "249500 vírgula 2 5"},
        // The other locale's mark separates two numbers.
        {"{1,5}", '.', "1 e 5"},
        // A number without decimals, and a separator with no digit after it.
        {"42", ',', "42"},
        {"42,", ',', "42 e"},
        // The calculator's scientific form.
        {"1,5E-5", ',', "1 vírgula 5 vezes 10 elevado a menos 5"},
        {"9.9999998E15", '.', "9 ponto 9 9 9 9 9 9 8 vezes 10 elevado a 15"},
        {"1E+20", ',', "1 vezes 10 elevado a 20"},
        {"-1E-5", ',', "menos 1 vezes 10 elevado a menos 5"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(readWords(r.text, r.separator), r.words) << r.text << " " << r.separator;
    // Where the dot is the product's, it joins no decimals in either locale.
    EXPECT_EQ(readProducts("2.1", '.'), "2 vezes 1");
    // The separator makes no difference to readProducts, whereas readWords would take a full stop
    // between digits as a decimal mark under '.'. Texts of products must therefore go through this
    // function.
    EXPECT_EQ(readProducts("2.1", ','), "2 vezes 1");
}
