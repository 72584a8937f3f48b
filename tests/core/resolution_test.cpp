/*
 * Checks a step-by-step solver of second-degree equations by the texts, positions, colours and
 * flags it leaves on a simulated board. A Resolution value passes from calcular to secondStage to
 * finalStage; each takes the previous state and returns a StageResult with the new state, an
 * optional message and actions for the fields. Order matters, because a later stage places its
 * elements from those the earlier one placed. Widths come from a fixed measuring function, so
 * pixel positions can be worked out by hand. Other tests cover drawing everything at once,
 * clearing, copying, recolouring and narrowing the board.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "core/resolution.h"

using namespace velmora;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, those whose top two bits are 10. "x²" is
// three bytes but counts as 2, so a label with "²" is not measured one character too wide.
std::size_t codePoints(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n;
}

// A fixed width function: 15 px a character for large labels, 12 for small ones.
int fixedWidth(ElementKind kind, std::string_view text)
{
    return static_cast<int>(codePoints(text)) * (kind == ElementKind::SmallLabel ? 12 : 15);
}

// The stages and the expectations share this one measure. A position expected through fixedWidth
// would no longer match if a stage were given another.
const Measure kMeasure = fixedWidth;

struct Solved {
    StageResult first;
    Resolution field;
};

// Calcular, then the step buttons while they are visible and enabled, as a user does.
Resolution solveStepByStep(const char* a, const char* b, const char* c, char sep)
{
    Resolution s = initialResolution(kMeasure);
    // final() gives the state that holds once a message box has been closed, while state is the
    // one under the open box. The next stage has to start from the former.
    s = calcular(s, a, b, c, DisplayMode::StepByStep, sep, kMeasure).final();
    s = secondStage(s, a, b, DisplayMode::StepByStep, sep, kMeasure).final();
    // A root that is negative or not whole leaves this button hidden, so the final stage is
    // skipped and the second stage's state is returned. Both flags are tested because limpar
    // leaves the button visible but disabled.
    if (s[El::ultimobotao].visible && s[El::ultimobotao].enabled)
        s = finalStage(s, sep, kMeasure).final();
    return s;
}

// Replaces each comma, so it suits a single number. On a whole solution set it would also turn the
// comma between the two elements into a stop.
std::string commaToStop(std::string s)
{
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

}  // namespace

// The three lines of the discriminant: substitution, products, value. A negative b gets brackets,
// and the sign of 4ac is folded into the second line: a=2, c=-2 gives 4ac=-16, shown as "+ 16". A
// zero product also shows as "+ 0". Input is read as a number first, so " 12", "007", "-05" become
// 12, 7, -5 and give 49 + 240 = 289.
struct FirstStageCase {
    const char *a, *b, *c, *eq2, *eq3, *eq4;
};

class FirstStage : public testing::TestWithParam<FirstStageCase> {};

// The vertical rule is placed from the measured end of eq2. For "= (-5)² - 4.1.6", 15 characters
// make 225 px, so the rule stands at 41 + 225 + 20 = 286 and the step button at 230. For "= 1", 45
// px wide, ct stands at 41 + 45 - 13 = 73.
TEST_P(FirstStage, TextsAndPlacement)
{
    const auto& t = GetParam();
    const StageResult r = calcular(initialResolution(kMeasure), t.a, t.b, t.c, DisplayMode::StepByStep, ',', kMeasure);
    // Stops the case here, since a refused input leaves no new drawing to compare.
    ASSERT_FALSE(r.message);
    const Resolution& s = r.state;
    EXPECT_EQ(s[El::eq2].text, t.eq2);
    EXPECT_EQ(s[El::eq3].text, t.eq3);
    EXPECT_EQ(s[El::eq4].text, t.eq4);
    EXPECT_EQ(s[El::Shape11].x, 41 + fixedWidth(ElementKind::LargeLabel, t.eq2) + 20);
    EXPECT_EQ(s[El::Shape12].x, s[El::Shape11].x);
    EXPECT_EQ(s[El::Button5].x, s[El::Shape11].x - 56);
    EXPECT_EQ(s[El::ct].x, 41 + fixedWidth(ElementKind::LargeLabel, t.eq4) - 13);
    EXPECT_EQ(s[El::Shape11].h, 141);
    EXPECT_TRUE(s[El::Button5].visible && s[El::Button5].enabled);
    // The fields stay locked between the stages, so the coefficients the second stage reads again
    // are those the first one used.
    EXPECT_FALSE(s.fieldsEnabled);
    EXPECT_FALSE(s[El::raiz].visible);
    EXPECT_EQ(s.codigoResultado, Outcome::None);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstStage, testing::Values(
    FirstStageCase{"1", "-5", "6", "= (-5)² - 4.1.6", "= 25 - 24", "= 1"},
    FirstStageCase{"2", "3", "-2", "= 3² - 4.2.-2", "= 9 + 16", "= 25"},
    FirstStageCase{"3", "-1", "-2", "= (-1)² - 4.3.-2", "= 1 + 24", "= 25"},
    FirstStageCase{"1", "-4", "4", "= (-4)² - 4.1.4", "= 16 - 16", "= 0"},
    FirstStageCase{"1", "2", "-1", "= 2² - 4.1.-1", "= 4 + 4", "= 8"},
    FirstStageCase{"1", "1", "1", "= 1² - 4.1.1", "= 1 - 4", "= -3"},
    FirstStageCase{"1", "0", "-9", "= 0² - 4.1.-9", "= 0 + 36", "= 36"},
    FirstStageCase{"5", "0", "0", "= 0² - 4.5.0", "= 0 + 0", "= 0"},
    FirstStageCase{"9999", "-999", "9999", "= (-999)² - 4.9999.9999", "= 998001 - 399920004", "= -398922003"},
    FirstStageCase{" 12", "007", "-05", "= 7² - 4.12.-5", "= 49 + 240", "= 289"}));

// Two kinds of refusal: text that is no acceptable whole number gives an Error and sends the focus
// to field a, whichever field was at fault; a readable a of zero or less gives a Plain message and
// leaves the focus alone. The range comes before the sign: -3 is Plain, but -1000 is an Error.
struct RefusedCase {
    const char *a, *b, *c;
    MessageKind kind;
    bool focusA;
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, MessageAndNothingElse)
{
    const auto& t = GetParam();
    // Starts from a finished drawing rather than an empty one, so that a refusal which cleared or
    // moved something would show up in the comparison of whole states below.
    const Resolution before = solveStepByStep("1", "-5", "6", ',');
    const StageResult r = calcular(before, t.a, t.b, t.c, DisplayMode::StepByStep, ',', kMeasure);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->kind, t.kind);
    EXPECT_EQ(r.actions.focusA, t.focusA);
    Resolution expected = before;
    expected.valorA = r.state.valorA;  // the only value a refused a may change
    EXPECT_EQ(r.state, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, testing::Values(
    RefusedCase{"1", "-", "6", MessageKind::Error, true}, RefusedCase{"1", "5", "-", MessageKind::Error, true},
    RefusedCase{"abc", "1", "1", MessageKind::Error, true}, RefusedCase{"1", "1,5", "1", MessageKind::Error, true},
    RefusedCase{"$1", "1", "1", MessageKind::Error, true}, RefusedCase{"0", "1", "1", MessageKind::Plain, false},
    RefusedCase{"-3", "1", "1", MessageKind::Plain, false}));

// Whole numbers that no four-character field holds are refused like any other text that is no whole
// number, before b² or 4ac could leave 32 bits.
INSTANTIATE_TEST_SUITE_P(BeyondTheFields, Refused, testing::Values(
    RefusedCase{"1", "46341", "0", MessageKind::Error, true}, RefusedCase{"1", "-46341", "0", MessageKind::Error, true},
    RefusedCase{"10000", "1", "1", MessageKind::Error, true}, RefusedCase{"1", "10000", "1", MessageKind::Error, true},
    RefusedCase{"1", "1", "10000", MessageKind::Error, true}, RefusedCase{"1", "-1000", "1", MessageKind::Error, true},
    RefusedCase{"1", "1", "-1000", MessageKind::Error, true}, RefusedCase{"-1000", "1", "1", MessageKind::Error, true},
    RefusedCase{"2147483647", "1", "1", MessageKind::Error, true},
    RefusedCase{"1", "-2147483648", "1", MessageKind::Error, true},
    RefusedCase{"1", "00010000", "1", MessageKind::Error, true}));

// Value decides, not length: "0009999" is taken although it has seven characters, while "00010000"
// is refused. The limits are -999 and 9999, the extremes four characters can hold. This plain TEST
// may share its name with the parameterised class, because instantiated suites carry their prefix,
// as in Table/Refused.
TEST(Refused, TheFieldsBoundsThemselvesAreTaken)
{
    for (const auto& [a, b, c] : {std::tuple{"9999", "-999", "9999"}, std::tuple{"1", "9999", "-999"},
                                  std::tuple{"1", "0009999", "-0999"}})
        EXPECT_FALSE(calcular(initialResolution(kMeasure), a, b, c, DisplayMode::StepByStep, ',', kMeasure).message)
            << a << " " << b << " " << c;
}

TEST(Refused, ExactMessages)
{
    const Resolution s = initialResolution(kMeasure);
    EXPECT_EQ(calcular(s, "1", "-", "6", DisplayMode::StepByStep, ',', kMeasure).message->text,
              "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\", isto é, não "
              "digite apenas o \"tracinho(-)\" !\r\r*Caso digitou alguma letra, digite um número, não digite "
              "caracteres !\r\r*A Velmora não aceita números fracionários e nem números decimais !");
    const StageResult zero = calcular(s, "0", "1", "1", DisplayMode::StepByStep, ',', kMeasure);
    EXPECT_EQ(zero.message->text,
              "Erro ! O Valor de \"a\" não pode ser zero, pois não será uma equação de 2º grau multiplicando x² por 0.");
    EXPECT_EQ(zero.state.valorA, 0);
}

// What the second and third rows show: -b, the discriminant, 2.a and the root, then the worked-out
// -b, root and 2a. For 1, -5, 6 these are "-(-5)", "1", "2.1", " 1", then "5", " 1", "2". A root's
// text begins with a space. The fields eq7, r and a3 are compared just when whole is true, for
// otherwise the third row is hidden.
struct SecondStageCase {
    const char *a, *b, *c, *eq5, *eq6, *a2, *raiz, *eq7, *r, *a3;
    bool whole;
};

// Combine runs each equation once with a comma and once with a full stop as decimal separator, so
// seven equations make fourteen cases.
class SecondStage : public testing::TestWithParam<std::tuple<SecondStageCase, char>> {};

// Most positions are chained from the element to the left, so one wrong width shifts the rest of
// the row. For a2, take eq5 75 px wide and sraiz1 25 px: the sum is 75 + 25 + 21 + 25 = 146, half
// is 73, and a2 must end 73 + 18 = 91 px right of the start of d1.
TEST_P(SecondStage, TextsOutcomesAndPlacement)
{
    const auto& [t, sep] = GetParam();
    const Resolution first = calcular(initialResolution(kMeasure), t.a, t.b, t.c, DisplayMode::StepByStep, sep,
                                      kMeasure).state;
    const StageResult r = secondStage(first, t.a, t.b, DisplayMode::StepByStep, sep, kMeasure);
    const Resolution& s = r.final();
    const std::string raiz = sep == ',' ? t.raiz : commaToStop(t.raiz);
    EXPECT_EQ(s[El::eq5].text, t.eq5);
    EXPECT_EQ(s[El::eq6].text, t.eq6);
    EXPECT_EQ(s[El::result].text, t.eq6);
    EXPECT_EQ(s[El::a2].text, t.a2);
    EXPECT_EQ(s[El::raiz].text, raiz);
    EXPECT_EQ(s[El::eq7].visible, t.whole);
    EXPECT_EQ(s[El::r].visible, t.whole);
    EXPECT_EQ(s[El::a3].visible, t.whole);
    EXPECT_EQ(s[El::raiz].colour, t.whole ? kBlack : kRed);
    EXPECT_EQ(s[El::ultimobotao].visible, t.whole);
    // A whole root keeps the fields locked and offers the last step; otherwise the resolution ends
    // here, so the fields are unlocked, emptied and focused for a new equation and the first step
    // button is disabled.
    if (t.whole) {
        EXPECT_EQ(s[El::eq7].text, t.eq7);
        EXPECT_EQ(s[El::r].text, t.r);
        EXPECT_EQ(s[El::a3].text, t.a3);
        EXPECT_FALSE(s.fieldsEnabled);
        EXPECT_FALSE(r.actions.emptyFields);
        EXPECT_EQ(s[El::ss].x, s[El::raiz].x + s[El::raiz].w + 101);
        EXPECT_EQ(s[El::ultimobotao].x, s[El::ss].x - 56);
    } else {
        EXPECT_TRUE(s.fieldsEnabled);
        EXPECT_TRUE(r.actions.emptyFields);
        EXPECT_TRUE(r.actions.focusA);
        EXPECT_FALSE(s[El::Button5].enabled);
    }
    // Copying is enabled on both paths, even when a whole root has not yet led to a solution set;
    // copyFinalResult then returns nothing.
    EXPECT_TRUE(s.copyEnabled);

    // Row 2 and row 3 stand on eq5, which stands 12 px right of the first rule.
    EXPECT_EQ(s[El::eq5].x, s[El::Shape11].x + 12);
    EXPECT_EQ(s[El::mais1].x, s[El::eq5].x + s[El::eq5].w);
    EXPECT_EQ(s[El::raiz1].x, s[El::mais1].x + 30);
    EXPECT_EQ(s[El::sraiz1].x, s[El::raiz1].x + 20);
    EXPECT_EQ(s[El::eq6].x, s[El::sraiz1].x + 5);
    // eq6 starts 5 px inside the bar, so the extra 10 px leave 5 on each side of the number.
    EXPECT_EQ(s[El::sraiz1].w, s[El::eq6].w + 10);
    // The bar reaches the end of the root's bar over Δ.
    EXPECT_EQ(s[El::d1].w, s[El::sraiz1].x + s[El::sraiz1].w - s[El::d1].x);
    // a2 stands from the middle of the bar as wide as the sum of its row's widths, before it grows.
    EXPECT_EQ(s[El::a2].x + s[El::a2].w, s[El::d1].x + roundedHalf(s[El::eq5].w + 25 + 21 + s[El::sraiz1].w) + 18);
    EXPECT_EQ(s[El::raiz].x, s[El::result].x + s[El::result].w + 20 + 27);
    EXPECT_EQ(s[El::m6].x, s[El::d1].x + 45);
}

INSTANTIATE_TEST_SUITE_P(Table, SecondStage, testing::Combine(testing::Values(
    SecondStageCase{"1", "-5", "6", "-(-5)", "1", "2.1", " 1", "5", " 1", "2", true},
    SecondStageCase{"2", "3", "-2", "-3", "25", "2.2", " 5", "-3", " 5", "4", true},
    SecondStageCase{"3", "-1", "-2", "-(-1)", "25", "2.3", " 5", "1", " 5", "6", true},
    SecondStageCase{"1", "-4", "4", "-(-4)", "0", "2.1", " 0", "4", " 0", "2", true},
    SecondStageCase{"1", "0", "-9", "0", "36", "2.1", " 6", "0", " 6", "2", true},
    SecondStageCase{"1", "2", "-1", "-2", "8", "2.1", " 2,82842712474619", "", "", "", false},
    SecondStageCase{"1", "1", "1", "-1", "-3", "2.1", "Raiz Negativa", "", "", "", false}),
    testing::Values(',', '.')));

// The discriminant of 1, 2, -1 is 8. The result holds two states: state is drawn behind the open
// box with the fields still locked, and afterMessage takes over once it is closed, carrying the
// copy text and the outcome.
TEST(SecondStage, IrrationalShowsTheBoxBeforeTheFieldsAreEmptied)
{
    const Resolution first = calcular(initialResolution(kMeasure), "1", "2", "-1", DisplayMode::StepByStep, ',',
                                      kMeasure).state;
    const StageResult r = secondStage(first, "1", "2", DisplayMode::StepByStep, ',', kMeasure);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->kind, MessageKind::Information);
    EXPECT_EQ(r.message->text,
              "*A Raíz de 8 é irracional !\r\r*Quando a raiz é irracional, o número à ser retornado será muito "
              "grande !\r\r*Tente colocar números corretos para que a resolução seja correta !");
    EXPECT_FALSE(r.state.fieldsEnabled);  // while the box is open
    EXPECT_EQ(r.state[El::raiz].colour, kRed);
    // Must come before the two lines that dereference afterMessage, which is empty when no second
    // state exists.
    ASSERT_TRUE(r.afterMessage);
    EXPECT_EQ(r.afterMessage->copyBuffer, " 2,82842712474619");
    EXPECT_EQ(r.afterMessage->codigoResultado, Outcome::IrrationalRoot);
}

// The second stage reads fields a and b again: a value no field holds reads as 0, exactly as a text
// that is no whole number does.
TEST(SecondStage, ReadsCoefficientsNoFieldHoldsAsText)
{
    const Resolution first = calcular(initialResolution(kMeasure), "1", "-5", "6", DisplayMode::StepByStep, ',',
                                      kMeasure).state;
    const StageResult letters = secondStage(first, "1", "x", DisplayMode::StepByStep, ',', kMeasure);
    // These values would break 32-bit arithmetic or sit just past a field's limits: -2147483648
    // has no positive counterpart, 46341² is 2147488281, above 2147483647, and 10000 and -1000 are
    // one beyond the bounds.
    for (const char* b : {"-2147483648", "46341", "10000", "-1000"}) {
        const StageResult r = secondStage(first, "1", b, DisplayMode::StepByStep, ',', kMeasure);
        EXPECT_EQ(r.state, letters.state) << b;
        EXPECT_EQ(r.state.valorB, 0) << b;
    }
    const StageResult noA = secondStage(first, "", "-5", DisplayMode::StepByStep, ',', kMeasure);
    // Field a is stricter than b: 0 and -5 would fit in the field, yet a value of a that is not
    // positive also reads as 0. Doubling 1073741824 would give 2147483648, one too many for 32
    // bits.
    for (const char* a : {"2147483647", "1073741824", "10000", "0", "-5"}) {
        const StageResult r = secondStage(first, a, "-5", DisplayMode::StepByStep, ',', kMeasure);
        EXPECT_EQ(r.state, noA.state) << a;
        EXPECT_EQ(r.state.valorA, 0) << a;
    }
}

// Unlike an irrational root, a negative discriminant gives no message. The outcome stays None, and
// the text to copy is carried by copyBuffer alone.
TEST(SecondStage, NegativeShowsNoBox)
{
    Resolution s = calcular(initialResolution(kMeasure), "1", "1", "1", DisplayMode::StepByStep, ',', kMeasure).state;
    const StageResult r = secondStage(s, "1", "1", DisplayMode::StepByStep, ',', kMeasure);
    EXPECT_FALSE(r.message);
    EXPECT_EQ(r.state.copyBuffer, "Raiz Negativa");
    EXPECT_EQ(r.state.codigoResultado, Outcome::None);
    EXPECT_TRUE(r.actions.captionARed);
}

// A tie goes to the even neighbour: 33.5 becomes 34, but 32.5 becomes 32. Plain integer division
// would give 33 and 1 for 67 and 3, and rounding halves up would give 33 and 1 for 65 and 1;
// either would move centred labels by a pixel.
TEST(RoundedHalf, HalvesGoToEven)
{
    EXPECT_EQ(roundedHalf(67), 34);
    EXPECT_EQ(roundedHalf(65), 32);
    EXPECT_EQ(roundedHalf(66), 33);
    EXPECT_EQ(roundedHalf(1), 0);
    EXPECT_EQ(roundedHalf(3), 2);
}

// The o fields and x1 belong to the root with plus, the p fields and x2 to the one with minus. For
// 2, 3, -2 the root is 5 and 2a is 4: (-3 + 5) / 4 = 0,5 and (-3 - 5) / 4 = -2. The double space
// in "-3 +  5" comes from the space that begins the root's text.
struct FinalCase {
    const char *a, *b, *c, *o2, *o6, *o8, *x1, *p2, *p6, *x2, *re;
};

class FinalStage : public testing::TestWithParam<std::tuple<FinalCase, char>> {};

TEST_P(FinalStage, TextsAndPlacement)
{
    const auto& [t, sep] = GetParam();
    const Resolution s = solveStepByStep(t.a, t.b, t.c, sep);
    // The init-capture is needed because, before C++20, a lambda cannot capture a structured
    // binding by its plain name.
    auto local = [sep = sep](const char* text) { return sep == ',' ? std::string(text) : commaToStop(text); };
    EXPECT_EQ(s[El::o2].text, t.o2);
    EXPECT_EQ(s[El::o6].text, t.o6);
    EXPECT_EQ(s[El::o8].text, t.o8);
    EXPECT_EQ(s[El::o4].text, t.o8);
    EXPECT_EQ(s[El::p4].text, t.o8);
    EXPECT_EQ(s[El::p8].text, t.o8);
    EXPECT_EQ(s[El::x1].text, local(t.x1));
    EXPECT_EQ(s[El::p2].text, t.p2);
    EXPECT_EQ(s[El::p6].text, t.p6);
    EXPECT_EQ(s[El::x2].text, local(t.x2));
    // With a full stop, "S = {0.5, -2}" keeps its comma between the elements.
    const std::string re = t.re;
    // Rebuilt from the two converted roots for the full stop. Equal roots give one element, so 1,
    // -4, 4 ends as "S = {2}".
    EXPECT_EQ(s[El::re].text, sep == ',' ? re : "S = {" + local(t.x1) + (std::string(t.x1) == t.x2 ? "" : ", " + local(t.x2)) + "}");
    EXPECT_TRUE(s[El::re].visible);
    EXPECT_EQ(s.codigoResultado, Outcome::SolutionSet);

    EXPECT_EQ(s[El::o1].x, s[El::ss].x + 13);
    EXPECT_EQ(s[El::o2].x, s[El::o1].x + 79);
    // The bar is as wide as its numerator, and the denominator is centred under it but never
    // nearer than 31 px. With a 12 px denominator, a 72 px numerator gives (72 - 12) / 2 = 30, so
    // 31 holds; an 84 px one gives 36, which wins.
    EXPECT_EQ(s[El::o3].w, s[El::o2].w);
    // The fixed offsets, unless the numbers before them are too long for them: "-3 +  5" at 12 px
    // a character leaves less than the worked example's room before the "=".
    EXPECT_EQ(s[El::o4].x, s[El::o3].x + std::max(31, roundedHalf(s[El::o2].w - s[El::o4].w)));
    EXPECT_EQ(s[El::o5].x, std::max(s[El::o3].x + 96, s[El::o3].x + s[El::o3].w + kRoomBeforeEquals));
    EXPECT_EQ(s[El::o6].x, s[El::o5].x + 28);
    EXPECT_EQ(s[El::o8].x, s[El::o7].x + roundedHalf(s[El::o7].w) - 9);
    EXPECT_EQ(s[El::x1].x, std::max(s[El::o6].x + 36, s[El::o7].x + s[El::o7].w + kRoomBeforeEquals) + 20);
    EXPECT_EQ(s[El::ct1].x, s[El::x1].x + s[El::x1].w - 11);
    EXPECT_EQ(s[El::p1].x, s[El::o1].x);
    EXPECT_EQ(s[El::p8].x, s[El::p7].x + roundedHalf(s[El::p7].w) - 9);
    EXPECT_EQ(s[El::ct2].x, s[El::x2].x + s[El::x2].w - 11);
    EXPECT_EQ(s[El::re].x, s[El::ultimobotao].x + 140);
    // The solution set has a fixed width, whatever its text measures.
    EXPECT_EQ(s[El::re].w, 559);
}

INSTANTIATE_TEST_SUITE_P(Table, FinalStage, testing::Combine(testing::Values(
    FinalCase{"1", "-5", "6", "5 +  1", "6", "2", "3", "5 -  1", "4", "2", "S = {3, 2}"},
    FinalCase{"2", "3", "-2", "-3 +  5", "2", "4", "0,5", "-3 -  5", "-8", "-2", "S = {0,5, -2}"},
    FinalCase{"3", "-1", "-2", "1 +  5", "6", "6", "1", "1 -  5", "-4", "-0,666666666666667",
              "S = {1, -0,666666666666667}"},
    FinalCase{"1", "-4", "4", "4 +  0", "4", "2", "2", "4 -  0", "4", "2", "S = {2}"},
    FinalCase{"1", "0", "-9", "0 +  6", "6", "2", "3", "0 -  6", "-6", "-3", "S = {3, -3}"}),
    testing::Values(',', '.')));

// Where the offsets leave room enough, the roots column stands exactly where they put it.
TEST(FinalStage, TheWorkedExampleKeepsTheFixedOffsets)
{
    const Resolution s = solveStepByStep("1", "-5", "6", ',');
    // The two arrays list matching elements in the same order, so one body checks both roots. An
    // element out of place in one of them would be compared against the wrong neighbour.
    for (const auto& [caption, numerator, bar, denominator, equals, value, valueBar, valueDenominator, secondEquals,
                      decimal] : {std::array{El::o1, El::o2, El::o3, El::o4, El::o5, El::o6, El::o7, El::o8, El::o9, El::x1},
                                  std::array{El::p1, El::p2, El::p3, El::p4, El::p5, El::p6, El::p7, El::p8, El::p9, El::x2}}) {
        EXPECT_EQ(s[numerator].x, s[caption].x + 79);
        EXPECT_EQ(s[denominator].x, s[bar].x + 31);
        EXPECT_EQ(s[equals].x, s[bar].x + 96);
        EXPECT_EQ(s[value].x, s[equals].x + 28);
        EXPECT_EQ(s[valueDenominator].x, s[valueBar].x + roundedHalf(s[valueBar].w) - 9);
        EXPECT_EQ(s[secondEquals].x, s[value].x + 36);
        EXPECT_EQ(s[decimal].x, s[secondEquals].x + 20);
    }
}

// Long numbers push the "=" signs and what follows them clear, and a short 2a stands in the middle
// of a long bar.
TEST(FinalStage, LongNumbersKeepTheirRoom)
{
    // The discriminant is 9999², so the root is whole. The numerators are 0 and -19998 over a 2a
    // of 14, and the second quotient is a long decimal.
    const Resolution s = solveStepByStep("7", "9999", "0", ',');
    for (const auto& [numerator, bar, denominator, equals, value, valueBar, valueDenominator, secondEquals, decimal] :
         {std::array{El::o2, El::o3, El::o4, El::o5, El::o6, El::o7, El::o8, El::o9, El::x1},
          std::array{El::p2, El::p3, El::p4, El::p5, El::p6, El::p7, El::p8, El::p9, El::x2}}) {
        const auto end = [&s](El e) { return s[e].x + s[e].w; };
        EXPECT_GE(s[equals].x, end(bar) + kRoomBeforeEquals) << info(equals).name;
        EXPECT_GE(s[value].x, end(equals) + kRoomAfterEquals) << info(value).name;
        EXPECT_GE(s[secondEquals].x, end(valueBar) + kRoomBeforeEquals) << info(secondEquals).name;
        EXPECT_GE(s[decimal].x, end(secondEquals) + kRoomAfterEquals) << info(decimal).name;
        for (const auto& [over, under] : {std::pair{bar, denominator}, std::pair{valueBar, valueDenominator}}) {
            const int leftRoom = s[under].x - s[over].x, rightRoom = end(over) - end(under);
            EXPECT_GE(leftRoom, 0) << info(under).name;
            EXPECT_GE(rightRoom, 0) << info(under).name;
            // An odd difference of widths cannot be split evenly, so one pixel is allowed between
            // the two sides.
            EXPECT_LE(std::abs(leftRoom - rightRoom), 1) << info(under).name << " is not centred";
        }
    }
}

// In ShowAll mode calcular carries on through the later stages itself. The step-by-step result
// serves as the reference for the texts, while heights and positions differ between the modes and
// are checked on their own.
TEST(ShowAll, OneCalcularDrawsEverythingWithoutStepButtons)
{
    const Resolution stepwise = solveStepByStep("1", "-5", "6", ',');
    const StageResult r = calcular(initialResolution(kMeasure), "1", "-5", "6", DisplayMode::ShowAll, ',', kMeasure);
    const Resolution& s = r.final();
    EXPECT_FALSE(s[El::Button5].visible);
    EXPECT_FALSE(s[El::ultimobotao].visible);
    EXPECT_EQ(s[El::re].text, "S = {3, 2}");
    for (El e : {El::eq2, El::eq3, El::eq4, El::eq5, El::eq6, El::raiz, El::eq7, El::r, El::o2, El::o6, El::x1,
                 El::p2, El::p6, El::x2})
        EXPECT_EQ(s[e].text, stepwise[e].text) << info(e).name;
    // The rules close their gaps; with no step-by-step resolution before, the roots stand at 506.
    EXPECT_EQ(s[El::Shape11].h, 161 + 141);
    EXPECT_EQ(s[El::ss].h, 159 + 141);
    EXPECT_EQ(s[El::o1].x, 506);
    EXPECT_EQ(s[El::re].x, 577);
    EXPECT_TRUE(s.copyEnabled);
}

TEST(ShowAll, KeepsThePositionsOfTheLastStepByStepResolution)
{
    const Resolution stepwise = solveStepByStep("1", "-5", "6", ',');
    // The previous state is passed in, not a fresh one: show-all reuses the places it finds there
    // instead of measuring the new equation's second row.
    const Resolution s = calcular(stepwise, "2", "3", "-2", DisplayMode::ShowAll, ',', kMeasure).final();
    EXPECT_EQ(s[El::o1].x, stepwise[El::ss].x + 13);
    EXPECT_EQ(s[El::re].x, stepwise[El::ultimobotao].x + 140);
    // Each show-all Calcular lengthens the upper rule again; step by step sets it back to 141.
    const Resolution again = calcular(s, "2", "3", "-2", DisplayMode::ShowAll, ',', kMeasure).final();
    EXPECT_EQ(again[El::Shape11].h, s[El::Shape11].h + 141);
    EXPECT_EQ(calcular(again, "2", "3", "-2", DisplayMode::StepByStep, ',', kMeasure).state[El::Shape11].h, 141);
}

// The mode is read on each call, not fixed by calcular, so switching to ShowAll after the first
// stage makes secondStage run through to the solution set.
TEST(ShowAll, ChosenBetweenTheSteps)
{
    Resolution s = calcular(initialResolution(kMeasure), "1", "-5", "6", DisplayMode::StepByStep, ',', kMeasure).state;
    s = secondStage(s, "1", "-5", DisplayMode::ShowAll, ',', kMeasure).final();
    EXPECT_FALSE(s[El::Button5].visible);
    EXPECT_FALSE(s[El::ultimobotao].visible);
    EXPECT_EQ(s[El::re].text, "S = {3, 2}");
}

TEST(ShowAll, IrrationalStopsInTheSecondStage)
{
    const StageResult r = calcular(initialResolution(kMeasure), "1", "2", "-1", DisplayMode::ShowAll, ',', kMeasure);
    ASSERT_TRUE(r.message);
    EXPECT_FALSE(r.final()[El::re].visible);
    EXPECT_FALSE(r.final()[El::o1].visible);
    EXPECT_TRUE(r.actions.emptyFields);
}

// Clearing unlocks and empties the fields but leaves the old drawing and its outcome in place. The
// last step button stays visible and is merely disabled, and the copy text goes back to "0" with
// copying off.
TEST(Limpar, KeepsTheDrawingAndDisablesTheSteps)
{
    const Resolution solved = solveStepByStep("1", "-5", "6", ',');
    const StageResult r = limpar(solved);
    EXPECT_TRUE(r.state.fieldsEnabled);
    EXPECT_EQ(r.state.copyBuffer, "0");
    EXPECT_FALSE(r.state.copyEnabled);
    EXPECT_FALSE(r.state[El::Button5].enabled);
    EXPECT_FALSE(r.state[El::ultimobotao].enabled);
    EXPECT_TRUE(r.state[El::ultimobotao].visible);
    EXPECT_EQ(r.state[El::re].text, "S = {3, 2}");
    EXPECT_TRUE(r.actions.emptyFields && r.actions.focusA && r.actions.captionARed);
    EXPECT_EQ(r.state.codigoResultado, Outcome::SolutionSet);
}

TEST(CopyCommand, CopiesTheOutcomeOfTheCurrentResolution)
{
    Resolution solved = solveStepByStep("1", "-5", "6", ',');
    EXPECT_EQ(copyFinalResult(solved), std::vector<std::string>{"S = {3, 2}"});

    Resolution irrational = solveStepByStep("1", "2", "-1", ',');
    EXPECT_EQ(copyFinalResult(irrational), std::vector<std::string>{" 2,82842712474619"});

    Resolution negative = solveStepByStep("1", "1", "1", ',');
    EXPECT_EQ(copyFinalResult(negative), std::vector<std::string>{"Raiz Negativa"});

    // After a solution set, a negative resolution copies "Raiz Negativa" and nothing stale.
    Resolution s = solveStepByStep("1", "-5", "6", ',');
    s = calcular(s, "1", "1", "1", DisplayMode::StepByStep, ',', kMeasure).state;
    s = secondStage(s, "1", "1", DisplayMode::StepByStep, ',', kMeasure).state;
    EXPECT_EQ(copyFinalResult(s), std::vector<std::string>{"Raiz Negativa"});
}

// Between a whole-root second stage and the final stage there is nothing to copy yet, even right
// after a negative resolution that left "Raiz Negativa" behind.
TEST(CopyCommand, CopiesNothingBeforeTheFinalStage)
{
    Resolution s = solveStepByStep("1", "1", "1", ',');
    s = calcular(s, "1", "-5", "6", DisplayMode::StepByStep, ',', kMeasure).state;
    s = secondStage(s, "1", "-5", DisplayMode::StepByStep, ',', kMeasure).state;
    EXPECT_TRUE(s.copyEnabled);
    // An enabled copy command does not guarantee a result, so the caller must be ready for an
    // empty list.
    EXPECT_TRUE(copyFinalResult(s).empty());
    s = finalStage(s, ',', kMeasure).final();
    EXPECT_EQ(copyFinalResult(s), std::vector<std::string>{"S = {3, 2}"});
}

// On red, a red root text turns black; on other backgrounds "Raiz Negativa" turns red, and other
// texts keep the colour they had. The solution set is navy, or white when the background itself is
// navy.
struct ColourCase {
    std::uint32_t background;
    const char* raizText;
    std::uint32_t raizBefore, raizAfter, re;
};

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, FollowTheBackground)
{
    const auto& c = GetParam();
    Resolution s = initialResolution(kMeasure);
    s[El::raiz].text = c.raizText;
    // The text is written by hand here instead of by a stage, so the flag that goes with it has to
    // be set by hand too.
    s.raizNegativeRoot = s[El::raiz].text == "Raiz Negativa";
    s[El::raiz].colour = c.raizBefore;
    // A wrong width on purpose, to show that refreshColours puts the fixed 559 back.
    s[El::re].w = 100;
    refreshColours(s, c.background);
    EXPECT_EQ(s[El::raiz].colour, c.raizAfter);
    EXPECT_EQ(s[El::re].colour, c.re);
    EXPECT_EQ(s[El::re].w, 559);
}

INSTANTIATE_TEST_SUITE_P(Table, Colours, testing::Values(
    ColourCase{kWhite, "Raiz Negativa", kBlack, kRed, kNavy}, ColourCase{kNavy, "Raiz Negativa", kBlack, kRed, kWhite},
    ColourCase{kRed, "Raiz Negativa", kRed, kBlack, kNavy}, ColourCase{kWhite, " 3", kBlack, kBlack, kNavy},
    ColourCase{kWhite, " 2,8", kRed, kRed, kNavy}, ColourCase{0x00FF00, " 2,8", kBlack, kBlack, kNavy}));

// "Raiz Negativa" stays on the field after "Limpar / Nova Equação" and under the next "Calcular !",
// and turns red again once the background is no longer red; a whole root written over it does not.
TEST(NegativeRoot, KeepsItsRedUntilARootIsWrittenOverIt)
{
    Resolution s = solveStepByStep("1", "1", "1", ',');
    s = limpar(s).final();
    refreshColours(s, kRed);
    EXPECT_EQ(s[El::raiz].colour, kBlack);
    refreshColours(s, kWhite);
    EXPECT_EQ(s[El::raiz].colour, kRed);
    EXPECT_TRUE(copyFinalResult(s).empty());

    // calcular leaves the old text in the hidden raiz, so a recolouring still finds a negative
    // root there. The secondStage call below replaces the text, and later recolourings leave it
    // black.
    s = calcular(s, "1", "-5", "6", DisplayMode::StepByStep, ',', kMeasure).final();
    refreshColours(s, kWhite);
    EXPECT_EQ(s[El::raiz].colour, kRed);
    s = secondStage(s, "1", "-5", DisplayMode::StepByStep, ',', kMeasure).final();
    EXPECT_EQ(s[El::raiz].colour, kBlack);
    refreshColours(s, kWhite);
    EXPECT_EQ(s[El::raiz].colour, kBlack);
}

// A board wider than the window can hold closes up only as far as it must, the solution set first
// (down to 4 px after the step button's place), then the roots column's rule; a board that cannot
// fit however it closes up keeps its places, and so does one that fits.
struct ClosingUp {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    DisplayMode mode;
    int over;       // how far the board reaches past the room
    int ruleMoves;  // how far the rule, and the whole roots column with it, moves left
    int setMoves;   // how far the solution set moves left, besides
};

class ClosesUp : public testing::TestWithParam<ClosingUp> {};

// The equation 9, -27, -22 has discriminant 1521 = 39² and roots 66/18 and -12/18, two long
// decimals that make a wide solution set. The set can give 23 px: 5 px too many come from it
// alone, and 30 take 23 from it and 7 from the rule. At 600 too many nothing moves.
TEST_P(ClosesUp, AsFarAsItMust)
{
    const ClosingUp& t = GetParam();
    const DisplayMode mode = t.mode;
    const auto solve = [mode](int room) {
        Resolution s = calcular(initialResolution(kMeasure), "9", "-27", "-22", mode, ',', kMeasure, room).final();
        if (mode == DisplayMode::StepByStep) {
            s = secondStage(s, "9", "-27", mode, ',', kMeasure, room).final();
            s = finalStage(s, ',', kMeasure, room).final();
        }
        return s;
    };
    // With a room of 0 the board keeps its natural places, which the other layouts are measured
    // against.
    const Resolution wide = solve(0);
    // The right edge is taken from the measured text plus 16 px, because the label's own width is
    // fixed and says nothing about where the text ends.
    const int board = wide[El::re].x + fixedWidth(ElementKind::SolutionLabel, wide[El::re].text) + 16;
    const Resolution s = solve(board - t.over);
    EXPECT_EQ(wide[El::ss].x - s[El::ss].x, t.ruleMoves);
    for (El e : {El::sss, El::ultimobotao, El::o1, El::o5, El::x1, El::p9, El::ct2})
        EXPECT_EQ(wide[e].x - s[e].x, t.ruleMoves);
    EXPECT_EQ(wide[El::re].x - s[El::re].x, t.ruleMoves + t.setMoves);
    for (std::size_t i = 0; i < kElementCount; ++i) {
        EXPECT_EQ(s.el[i].text, wide.el[i].text);
    }
    // Skips the cases where the board stays put. Where something moved, the text must end exactly
    // at the room, neither past it nor short of it.
    if (t.ruleMoves + t.setMoves > 0) {
        EXPECT_EQ(s[El::re].x + fixedWidth(ElementKind::SolutionLabel, s[El::re].text) + 16, board - t.over);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ClosesUp, testing::Values(
    ClosingUp{"Fits", DisplayMode::StepByStep, 0, 0, 0},
    ClosingUp{"SolutionSetALittle", DisplayMode::StepByStep, 5, 0, 5},
    ClosingUp{"SolutionSetToTheButton", DisplayMode::StepByStep, 23, 0, 23},
    ClosingUp{"RuleTooByWhatIsLeft", DisplayMode::StepByStep, 30, 7, 23},
    ClosingUp{"CannotFit", DisplayMode::StepByStep, 600, 0, 0},
    ClosingUp{"FitsShowingAll", DisplayMode::ShowAll, 0, 0, 0},
    ClosingUp{"SolutionSetShowingAll", DisplayMode::ShowAll, 23, 0, 23},
    // Showing all from a fresh start, the rule stands at its clearance already.
    ClosingUp{"NoRoomBeforeTheRuleShowingAll", DisplayMode::ShowAll, 30, 0, 0}),
    [](const testing::TestParamInfo<ClosingUp>& info) { return std::string(info.param.name); });
