/*
 * Pins the Portuguese sentences returned for a refused key, for a Calcular that cannot run because
 * coefficients are empty, and for a copied result. Each group is a table of literal inputs and the
 * exact sentence expected. A sweep then sets refusalOf beside acceptsTyped, so the words and the
 * filter cannot drift apart. An empty sentence means there is nothing to say.
 */
#include <gtest/gtest.h>

#include "core/fieldfilter.h"
#include "core/notices.h"

using namespace velmora;

namespace {

constexpr auto A = Coefficient::A;
constexpr auto B = Coefficient::B;
constexpr auto C = Coefficient::C;

struct RefusalCase {
    const char* name;
    Coefficient field;
    // The field's text before the key goes in. The position counts from 0 to the text's length, so
    // 1 in "5" is the end.
    const char32_t* text;
    int position;
    char32_t typed;
    const char* said;
};

class RefusedKey : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedKey, SaysTheFieldsRule)
{
    const auto& c = GetParam();
    EXPECT_EQ(refusalWords(refusalOf(c.field, c.text, c.position, c.typed)), c.said);
}

// The reason depends on the field as well as the key. In a, a minus is called negative at position
// 0 and at 1; b and c take it at 0 and blame its place at 1. A zero is refused at the start of a
// but enters after the 1, giving "10". A minus put before "123-" would make five characters, so
// the length is named although its place is right.
INSTANTIATE_TEST_SUITE_P(
    Keys, RefusedKey,
    testing::Values(
        RefusalCase{"zero_first_in_a", A, U"", 0, U'0', "não aceito, a não começa com zero"},
        RefusalCase{"zero_before_a_digit_in_a", A, U"5", 0, U'0', "não aceito, a não começa com zero"},
        RefusalCase{"minus_in_a", A, U"", 0, U'-', "não aceito, a não pode ser negativo"},
        RefusalCase{"minus_after_a_digit_in_a", A, U"5", 1, U'-', "não aceito, a não pode ser negativo"},
        RefusalCase{"letter", B, U"", 0, U'x', "não aceito, só números"},
        RefusalCase{"decimal_comma", C, U"1", 1, U',', "não aceito, só números"},
        RefusalCase{"space", A, U"1", 1, U' ', "não aceito, só números"},
        RefusalCase{"plus", C, U"", 0, U'+', "não aceito, só números"},
        RefusalCase{"minus_after_a_digit_in_b", B, U"5", 1, U'-', "não aceito, o menos vem só no começo"},
        RefusalCase{"second_minus_in_c", C, U"-", 1, U'-', "não aceito, o menos vem só no começo"},
        RefusalCase{"minus_before_four", B, U"123-", 0, U'-', "não aceito, no máximo 4 caracteres"},
        // What enters says nothing.
        RefusalCase{"digit_in_a", A, U"", 0, U'7', ""}, RefusalCase{"zero_later_in_a", A, U"1", 1, U'0', ""},
        RefusalCase{"minus_first_in_c", C, U"5", 0, U'-', ""}, RefusalCase{"zero_in_b", B, U"", 0, U'0', ""}),
    [](const auto& info) { return info.param.name; });

// Every printable ASCII character, typed anywhere into short texts of every field: a refused one
// is said as refused, one that enters says nothing.
TEST(RefusedKey, SaidExactlyWhenRefused)
{
    // None is longer than four characters. "123-" and "9999" are already full, so one more
    // character meets the length rule at each position, while "-" and "-5" try keys before and
    // after a sign.
    const std::u32string texts[] = {U"", U"1", U"-", U"-5", U"12", U"100", U"123-", U"9999"};
    for (const Coefficient field : {A, B, C})
        for (const std::u32string& text : texts)
            for (int position = 0; position <= int(text.size()); ++position)
                for (char32_t typed = 0x20; typed < 0x7f; ++typed) {
                    const std::string said = refusalWords(refusalOf(field, text, position, typed));
                    // Two separate answers to the same key are compared here. For a refusal the
                    // opening words are enough, since the table above pins the full sentences;
                    // rfind with start 0 can match only at index 0, which makes it a prefix test.
                    if (acceptsTyped(field, text, position, typed))
                        EXPECT_EQ(said, "");
                    else
                        EXPECT_EQ(said.rfind("não aceito, ", 0), 0u) << char(typed);
                }
}

struct UnavailableCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    const char* said;
};

class EnterWithoutCalcular : public testing::TestWithParam<UnavailableCase> {};

TEST_P(EnterWithoutCalcular, SaysWhatIsMissing)
{
    const auto& c = GetParam();
    EXPECT_EQ(calcularUnavailable(c.a, c.b, c.c), c.said);
}

// The sentence agrees with the number of empty fields: one gives "o coeficiente c", two are joined
// by "e", and three take a comma before that. Fields are named in the order a, b, c.
INSTANTIATE_TEST_SUITE_P(
    Fields, EnterWithoutCalcular,
    testing::Values(UnavailableCase{"c_empty", "1", "-5", "", "Calcular indisponível, preencha o coeficiente c"},
                    UnavailableCase{"a_empty", "", "-5", "6", "Calcular indisponível, preencha o coeficiente a"},
                    UnavailableCase{"a_and_c_empty", "", "2", "", "Calcular indisponível, preencha os coeficientes a e c"},
                    UnavailableCase{"all_empty", "", "", "", "Calcular indisponível, preencha os coeficientes a, b e c"},
                    // A lone minus is a text: Calcular takes it as -1.
                    UnavailableCase{"all_filled", "1", "-", "-", ""}),
    [](const auto& info) { return info.param.name; });

struct CopiedCase {
    const char* name;
    const char* copied;
    // The decimal mark of the copied text. In "S = {3, 2}" the comma has a space after it and
    // parts two roots, said as "e"; in "2,82842712474619" digits follow it and it is said by its
    // name.
    char separator;
    const char* said;
};

class Copied : public testing::TestWithParam<CopiedCase> {};

TEST_P(Copied, InTheBoardsWords)
{
    const auto& c = GetParam();
    EXPECT_EQ(copiedWords(c.copied, c.separator), c.said);
}

// Decimals are said digit by digit, so the root of 8 ends in fourteen separate digits. A text
// without numbers, such as "Raiz Negativa", comes through unchanged after "Copiado, ".
INSTANTIATE_TEST_SUITE_P(
    Results, Copied,
    testing::Values(CopiedCase{"solution_set", "S = {3, 2}", ',', "Copiado, S igual a 3 e 2"},
                    CopiedCase{"negative_roots", "S = {-1, -6}", ',', "Copiado, S igual a menos 1 e menos 6"},
                    CopiedCase{"irrational_root_comma", "2,82842712474619", ',', "Copiado, 2 vírgula 8 2 8 4 2 7 1 2 4 7 4 6 1 9"},
                    CopiedCase{"irrational_root_stop", "2.82842712474619", '.', "Copiado, 2 ponto 8 2 8 4 2 7 1 2 4 7 4 6 1 9"},
                    CopiedCase{"negative_delta", "Raiz Negativa", ',', "Copiado, Raiz Negativa"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
