/*
 * Drives a Calculator by named keys and compares what it shows after each one. press() turns the
 * names into calls and gathers displays, message boxes and application errors in a KeyRun. A table
 * of worked runs goes through it once with a comma and once with a full stop as separator; single
 * tests then look at the state kept between runs, at numbers too large, and at how much of the
 * display a key leaves unchanged. The calculator is carried from one press() to the next, so a
 * later run starts from what the earlier one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculator.h"

using namespace velmora;

namespace {

// Presses keys named as on the calculator ("V" is the square root) and records the display after
// each one, with the message boxes shown on the way.
struct KeyRun {
    // One entry for each key name; the two lists below grow only when a key brings something, so
    // their indices do not match this one.
    std::vector<std::string> displays;
    std::vector<Message> messages;
    std::vector<std::string> applicationErrors;
};

// Does not call show() first, so a run can go on from the last. A name that is no key is typed
// character by character but recorded once: "007" makes three digit() calls and one display.
KeyRun press(Calculator& calc, const std::vector<std::string>& keys)
{
    KeyRun run;
    for (const std::string& key : keys) {
        // New for each key: clearEntry(), point() and digit() set nothing here, and an older
        // message would be counted again.
        Calculator::KeyResult o;
        if (key == "=")
            o = calc.equals();
        else if (key == "V")
            o = calc.squareRoot();
        else if (key == "CE")
            calc.clearEntry();
        else if (key == "." || key == ",")
            calc.point();
        else if (key == "+" || key == "-" || key == "x" || key == "/")
            o = calc.operation(key[0]);
        else
            for (char d : key)
                calc.digit(d);
        if (o.message)
            run.messages.push_back(*o.message);
        if (o.applicationError)
            run.applicationErrors.push_back(*o.applicationError);
        run.displays.push_back(calc.display());
    }
    return run;
}

// Works on its own copy and turns each full stop into the separator, so "0.333333333333333" is
// expected as "0,333333333333333" in the comma run.
std::vector<std::string> local(std::vector<std::string> texts, char sep)
{
    for (auto& t : texts)
        for (char& c : t)
            if (c == '.')
                c = sep;
    return texts;
}

}  // namespace

struct WorkedCase {
    std::vector<std::string> keys;
    std::vector<std::string> displays;  // written with a full stop
    std::vector<Message> messages;
};

// Combine pairs each row with each separator, hence the tuple.
class CalculatorWorked : public testing::TestWithParam<std::tuple<WorkedCase, char>> {};

TEST_P(CalculatorWorked, DisplaysAfterEachKey)
{
    const auto& [c, sep] = GetParam();
    Calculator calc(sep);
    // Puts the display at "0", which the row with a lone "=" expects to find unchanged.
    calc.show();
    const KeyRun run = press(calc, c.keys);
    EXPECT_EQ(run.displays, local(c.displays, sep));
    EXPECT_EQ(run.messages, c.messages);
    EXPECT_TRUE(run.applicationErrors.empty());
}

const Message kZero{MessageKind::Plain, "O Segundo valor deve ser diferente de 0 (Zero) !"};
const Message kRootError{MessageKind::Error,
                         "*Erro No Cálculo\r\r*Tente colocar números reais e corretos, para que seja feita a conta "
                         "corretamente !"};
const Message kNoOperation{MessageKind::Warning, "*Atenção !\r\r*Digite ao menos um cálculo !"};
const Message kNotANumber{MessageKind::Error, "*Erro !\r\r*Digite os números corretamente !"};
const Message kTooLarge{MessageKind::Error, "*Erro !\r\r*Digite números não muito grandes !"};

// Some rows pin down less usual rules. In 2 + 3 = = the first value stays 2 and the shown 5 is
// read as the second, giving 7. In 2 + 3 + 4 = the second + takes 3 as the first value without
// adding, giving 7 and not 9. In 5 + x 4 the later operation replaces the earlier one. CE drops
// the operation too, so the "=" after it asks for one.
INSTANTIATE_TEST_SUITE_P(Table, CalculatorWorked, testing::Combine(testing::Values(
    WorkedCase{{"7", "+", "5", "="}, {"7", "", "5", "12"}, {}},
    WorkedCase{{"1", ".", "5", "x", "4", "="}, {"1", "1.", "1.5", "", "4", "6"}, {}},
    WorkedCase{{".", "5", ".", "2"}, {"0.", "0.5", "0.5", "0.52"}, {}},
    WorkedCase{{"2", "+", "3", "=", "="}, {"2", "", "3", "5", "7"}, {}},
    WorkedCase{{"2", "+", "3", "+", "4", "="}, {"2", "", "3", "", "4", "7"}, {}},
    WorkedCase{{"5", "+", "x", "4", "="}, {"5", "", "", "4", "20"}, {}},
    WorkedCase{{"1", "/", "3", "="}, {"1", "", "3", "0.333333333333333"}, {}},
    WorkedCase{{"9", "/", "0", "="}, {"9", "", "0", "0"}, {kZero}},
    WorkedCase{{"9", "/", "0", ".", "0", "="}, {"9", "", "0", "0.", "0.0", "0.0"}, {kZero}},
    WorkedCase{{"2", "V", "V"}, {"2", "1.4142135623731", "1.4142135623731"}, {kRootError}},
    WorkedCase{{"5", "-", "8", "=", "V"}, {"5", "", "8", "-3", "-3"}, {}},
    WorkedCase{{"="}, {"0"}, {kNoOperation}},
    WorkedCase{{"5", "+", "="}, {"5", "", ""}, {kNotANumber}},
    WorkedCase{{"99999999", "x", "99999999", "="}, {"99999999", "", "99999999", "9.9999998E15"}, {}},
    WorkedCase{{"0", "0"}, {"0", "00"}, {}},
    WorkedCase{{"5", "=", "3"}, {"5", "5", "53"}, {kNoOperation}},
    WorkedCase{{"5", "+", "CE", "="}, {"5", "", "0", "0"}, {kNoOperation}},
    WorkedCase{{"16", "V"}, {"16", "4"}, {}},
    WorkedCase{{"007", "V"}, {"007", "2.64575131106459"}, {}},
    WorkedCase{{"2147483647", "V"}, {"2147483647", "46340.950001052"}, {}},
    WorkedCase{{"2147483648", "V"}, {"2147483648", "2147483648"}, {kRootError}},
    WorkedCase{{"0", "V"}, {"0", "0"}, {}},
    WorkedCase{{"1", "/", "100000", "="}, {"1", "", "100000", "1E-5"}, {}},
    WorkedCase{{"1", "/", "10000", "="}, {"1", "", "10000", "0.0001"}, {}},
    // every number may hold its own separator
    WorkedCase{{"1", ".", "5", "+", "2", ".", "5", "="}, {"1", "1.", "1.5", "", "2", "2.", "2.5", "4"}, {}},
    WorkedCase{{"1", ".", "5", "+", "1", "=", ".", "5"}, {"1", "1.", "1.5", "", "1", "2.5", "0.", "0.5"}, {}},
    // "=" without an operation leaves the number open: the point stays taken
    WorkedCase{{"1", ".", "5", "=", ".", "5"}, {"1", "1.", "1.5", "1.5", "1.5", "1.55"}, {kNoOperation}}),
    testing::Values('.', ',')));

TEST(Calculator, ResultsReadBackInAcommaLocale)
{
    Calculator calc(',');
    calc.show();
    // 1,5 x 2 gives 3, which + reads back from the display as the first value; 3 + 1,25 is 4,25.
    const KeyRun run = press(calc, {"1", ",", "5", "x", "2", "=", "+", "1", ",", "25", "="});
    EXPECT_EQ(run.displays.back(), "4,25");
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(run.applicationErrors.empty());
}

TEST(Calculator, ShowingResetsAllButTheOperands)
{
    Calculator calc('.');
    press(calc, {"5", "+", "3", "="});
    // Leaves an operation open with 4 as the first value, while the second is still the 3 of the
    // finished sum; show() must keep both.
    press(calc, {"4", "+"});
    calc.show();
    EXPECT_EQ(calc.display(), "0");
    EXPECT_EQ(calc.operacao(), "");
    EXPECT_FALSE(calc.digitando());
    EXPECT_FALSE(calc.temPonto());
    EXPECT_EQ(calc.primeiroValor(), 4.0);
    EXPECT_EQ(calc.segundoValor(), 3.0);
}

TEST(Calculator, NegativeRootIsRefusedSilently)
{
    Calculator calc('.');
    press(calc, {"3"});
    // "-3" can only come from a result.
    const KeyRun run = press(calc, {"-", "6", "=", "V"});
    // The number stays on the display, as with the other refused roots, but here no box is shown.
    EXPECT_EQ(run.displays.back(), "-3");
    EXPECT_TRUE(run.messages.empty());
}

TEST(Calculator, HugeNumbers)
{
    Calculator calc('.');
    calc.show();
    const std::string big = "2" + std::string(308, '0');  // 2E308 does not fit a double
    KeyRun run = press(calc, {"1", "+", big, "="});
    // The "=" fails with the box and leaves the typed number in place, which the next key press
    // relies on.
    EXPECT_EQ(run.messages, std::vector<Message>{kTooLarge});
    EXPECT_EQ(calc.display(), big);

    // An operation key on such a number reaches the application-wide error report and changes nothing.
    run = press(calc, {"x"});
    // The operation is still + and the first value still 1, so the failed x has taken over
    // nothing.
    ASSERT_EQ(run.applicationErrors.size(), 1u);
    EXPECT_EQ(calc.display(), big);
    EXPECT_EQ(calc.operacao(), "+");
    EXPECT_EQ(calc.primeiroValor(), 1.0);

    calc.clearEntry();
    run = press(calc, {"1", "+", "1" + std::string(5000, '0'), "="});  // beyond the extended range
    EXPECT_EQ(run.messages, std::vector<Message>{kNotANumber});
    // This failure empties the display, unlike the one for 2E308.
    EXPECT_EQ(calc.display(), "");
}

TEST(Calculator, ExtendedPrecisionResult)
{
    Calculator calc('.');
    calc.show();
    // 0.1 + 0.2 in extended precision rounds to 0.3 at 15 digits.
    const KeyRun run = press(calc, {".", "1", "+", ".", "2", "="});
    EXPECT_EQ(run.displays.back(), "0.3");
}

// What the display keeps of its text from one key to the next: never more than its unchanged start,
// and all of it while a number is typed, so that a window need only show what a key added.
TEST(Calculator, DisplayKeptIsTheUnchangedStart)
{
    const std::vector<std::string> keys = {"0", "1", "9", ".", "CE", "+", "-", "x", "/", "=", "V", "show"};
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps (the lowest just alternates), so
        // they are dropped. With the fixed seed a failure comes back at the same key.
        return seed >> 8;
    };
    for (char separator : {',', '.'}) {
        Calculator calc(separator);
        calc.show();
        for (int i = 0; i < 20000; ++i) {
            // A copy, taken with the typing state before the key, since both change with it.
            const std::string before = calc.display();
            const bool typing = calc.digitando();
            const std::string& key = keys[next() % keys.size()];
            // Not a key press() knows: it would type the letters as digits.
            if (key == "show")
                calc.show();
            else
                press(calc, {key});
            const std::string& after = calc.display();
            std::size_t common = 0;
            while (common < before.size() && common < after.size() && before[common] == after[common])
                ++common;
            if (typing && (key == "0" || key == "1" || key == "9")) {
                ASSERT_EQ(calc.displayKept(), before.size()) << before << " then " << key;
            }
            // The kept part may be shorter than the common start but not longer: from "12" to "15"
            // the common start is 1, and claiming 2 would leave the old 2 in a window that draws
            // only the rest.
            ASSERT_LE(calc.displayKept(), common) << before << " then " << key << " gives " << after;
        }
    }
}
