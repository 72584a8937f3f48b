#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/numbertext.h"

#include "core/spoken.h"

using namespace velmora;

namespace {

struct Case {
    const char* shown;
    const char* said;
};

// The texts as the windows and the message boxes show them, and as a reader is given them.
const Case kCases[] = {
    // The message boxes' paragraphs lose their "*", wherever the lines break.
    {"*Erro !\r\r*Digite os números corretamente !", "Erro !\r\rDigite os números corretamente !"},
    {"*Erro !\n\n*Digite números não muito grandes !", "Erro !\n\nDigite números não muito grandes !"},
    {"  *Atenção !", "  Atenção !"},
    {"5 * 3", "5 * 3"},
    // Ordinals.
    {"uma equação de 2º Grau resolvida", "uma equação de segundo Grau resolvida"},
    {"equação de 2o Grau.", "equação de segundo Grau."},
    {"equações do 1º e do 2º grau", "equações do primeiro e do segundo grau"},
    {"equação de 2º ?", "equação de segundo ?"},
    {"2o andar", "2o andar"},
    {"12º", "12º"},
    // Numbers with their thousands apart, and numbers that are not.
    {"quase 4 000 anos atrás", "quase quatro mil anos atrás"},
    {"1 234 567", "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete"},
    {"(1540 a 1603)", "(1540 a 1603)"},
    {"5 de Maio de 2009", "5 de Maio de 2009"},
    {"2 100 sobre 2", "dois mil e cem sobre 2"},
    {"4 0001", "4 0001"},
    // A hyphen inside a word; a minus stays.
    {"para fatorá-lo como", "para fatorálo como"},
    {"E-mail:", "Email:"},
    {"x - 5", "x - 5"},
    {"-1", "-1"},
    // The roots' names.
    {"*A Resolução geralmente termina no resultado de X' e X'', mas poderá",
     "A Resolução geralmente termina no resultado de X linha e X duas linhas, mas poderá"},
    {"X\" dando como resultado final: S={X', X\"}.",
     "X duas linhas dando como resultado final: S={X linha, X duas linhas}."},
    {"da letra 'a' não", "da letra 'a' não"},
    {"ao \" x² \", o valor", "ao \" x ao quadrado \", o valor"},
    {"b²-4ac", "b ao quadrado-4ac"},
    {"ao lado do \"x\", e", "ao lado do \"x\", e"},
    {"o \"X\" da questão", "o \"X\" da questão"},
    {"Box' e \"passar\"", "Box' e \"passar\""},
};

}  // namespace

TEST(Spoken, TextsInWords)
{
    for (const Case& c : kCases)
        EXPECT_EQ(spokenText(c.shown), c.said) << c.shown;
}

TEST(Spoken, NumbersInWords)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "zero"}, {1, "um"}, {16, "dezesseis"}, {21, "vinte e um"}, {100, "cem"}, {101, "cento e um"},
        {999, "novecentos e noventa e nove"}, {1000, "mil"}, {1001, "mil e um"}, {1100, "mil e cem"},
        {1114, "mil cento e catorze"}, {4000, "quatro mil"}, {20'000, "vinte mil"},
        {1'000'000, "um milhão"}, {2'000'300, "dois milhões e trezentos"},
    };
    for (auto [n, words] : cases)
        EXPECT_EQ(numberInWords(n), words) << n;
}

// Every number of the range is said in words alone, and a grouped number says what it shows.
TEST(Spoken, EveryGroupedNumberIsWords)
{
    for (long long n = 1000; n < 1'000'000; n += 997) {
        const std::string digits = std::to_string(n);
        const std::string grouped = digits.substr(0, digits.size() - 3) + " " + digits.substr(digits.size() - 3);
        const std::string said = spokenText(grouped);
        EXPECT_EQ(said, numberInWords(n)) << grouped;
        EXPECT_EQ(said.find_first_of("0123456789"), std::string::npos) << grouped;
    }
}

TEST(Spoken, PagesInReadingOrder)
{
    // The texts given out of order are read top to bottom, left to right on a line.
    EXPECT_EQ(readPage({{16, 32, "Empresa: "},
                        {80, 8, "Velmora", true},
                        {72, 32, "Quorvanta"},
                        {128, 80, "5 de Maio de 2009"},
                        {16, 56, "Site: "},
                        {45, 55, "https://example.org"},
                        {16, 80, "Data de Fabricação: "}}),
              "Velmora. Empresa: Quorvanta. Site: https://example.org. Data de Fabricação: 5 de Maio de 2009");
    // A wrapped paragraph runs on; a heading stands apart; a line that ends in a mark runs on.
    EXPECT_EQ(readPage({{8, 1, "Introdução", true},
                        {16, 24, "Esta calculadora funciona basicamente resolucionando uma equação de 2º Grau"},
                        {8, 40, "a equação."},
                        {8, 65, "Valores", true},
                        {16, 88, "O valor de a, sempre está junto, ligado, ao \" x² \", o valor de b está ao lado do \"x\""},
                        {8, 104, ", e, o valor de c sempre está sozinho"},
                        {8, 120, "(zero). Veja na figura abaixo:"},
                        {256, 144, "Os coeficientes da equação. Figura."},
                        {8, 217, "Observações", true}}),
              "Introdução. Esta calculadora funciona basicamente resolucionando uma equação de segundo Grau a "
              "equação. Valores. O valor de a, sempre está junto, ligado, ao \" x ao quadrado \", o valor de b está ao lado do "
              "\"x\" , e, o valor de c sempre está sozinho (zero). Veja na figura abaixo: Os coeficientes da "
              "equação. Figura. Observações");
    // Short lines of a list each end as a sentence; the paragraphs' marks go.
    EXPECT_EQ(readPage({{8, 7, "Regras & Observações: ", true},
                        {13, 33, "*Digite os Valores;"},
                        {12, 65, "*A Resolução termina no resultado de X' e X'', mas poderá"},
                        {11, 81, "também acabar !;"},
                        {12, 97, "*Os valores permitem no máximo 4 números"},
                        {12, 113, "*Os resultados errados"},
                        {12, 129, "   "}}),
              "Regras & Observações: Digite os Valores; A Resolução termina no resultado de X linha e X duas linhas, "
              "mas poderá também acabar !; Os valores permitem no máximo 4 números. Os resultados errados");
    EXPECT_EQ(readPage({}), "");
}

// A decimal is said as its whole part, the separator's name, then each decimal digit: never one
// long number a synthesizer reads as trillions, nor digits run together across the separator.
TEST(Spoken, DecimalsDigitByDigit)
{
    struct Row {
        const char* text;
        char separator;
        const char* said;
    };
    const Row rows[] = {
        {"2,82842712474619", ',', "2 vírgula 8 2 8 4 2 7 1 2 4 7 4 6 1 9"},
        {"1.4142135623731", '.', "1 ponto 4 1 4 2 1 3 5 6 2 3 7 3 1"},
        {"0,05", ',', "0 vírgula 0 5"},
        {"0,5", ',', "0 vírgula 5"},
        {"4,30", ',', "4 vírgula 3 0"},
        {"9999.00", '.', "9999 ponto 0 0"},
        {"42", ',', "42"},
        // A separator that is not the locale's, or with no digit after it, ends the number.
        {"2,5", '.', "2"},
        {"2.5", ',', "2"},
        {"7,", ',', "7"},
        {"x", ',', ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(spokenNumber(r.text, r.separator), r.said) << r.text << " " << r.separator;
    EXPECT_EQ(numberEnd("a 2,5 b", 2, ','), 5u);
    EXPECT_EQ(numberEnd("a 2,5 b", 2, '.'), 3u);
    EXPECT_EQ(decimalWords("3", "", ','), "3");
}

// Across the whole range a number is written in, in both locales: the words give back exactly the
// digits shown, and after the separator's name no two digits are said together.
TEST(Spoken, EveryDecimalSaysItsDigits)
{
    std::mt19937_64 random(27);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-3, 14);
    for (char sep : {',', '.'}) {
        const std::string name = sep == ',' ? " vírgula " : " ponto ";
        for (int n = 0; n < 20000; ++n) {
            const long double v = static_cast<long double>(mantissa(random)) * std::pow(10.0L, exponent(random));
            const std::string shown = generalFormat(v, sep);
            const std::string said = spokenNumber(shown, sep);
            SCOPED_TRACE(shown + " -> " + said);
            std::string digits;
            for (char c : said)
                if (c >= '0' && c <= '9')
                    digits += c;
            std::string expected;
            for (char c : shown)
                if (c >= '0' && c <= '9')
                    expected += c;
            ASSERT_EQ(digits, expected);
            const std::size_t at = said.find(name);
            ASSERT_EQ(at == std::string::npos, shown.find(sep) == std::string::npos);
            if (at != std::string::npos)
                for (std::size_t i = at + name.size(); i < said.size(); i += 2) {
                    ASSERT_TRUE(said[i] >= '0' && said[i] <= '9');
                    ASSERT_TRUE(i + 1 == said.size() || said[i + 1] == ' ');
                }
        }
    }
}
