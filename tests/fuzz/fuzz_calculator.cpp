// The calculator fed key sequences, against a model of its keys kept beside it: the display as a
// string, the operands read with from_chars, every result worked out in extended precision and
// rounded to the 15 digits the general format keeps.
//
// Input: the first byte picks the separator (lowest bit: ',' or '.'); every further byte is a key:
// '0'-'9' a digit, '.' the point, 'C' "CE", '+', '-', 'x', '/' the operations, '=' equals, 'V' the
// square root, 'S' the window shown again. Other bytes are no key.
#include <cmath>

#include "core/calculator.h"
#include "reference.h"

namespace {

using velmora::MessageKind;

struct Model {
    char separator;
    std::string display = "0";
    double first = 0, second = 0;
    char op = 0;
    bool typing = false, point = false;

    std::optional<long double> value() const { return fuzz::decimalValue(display, separator); }
};

bool fitsDouble(long double v) { return std::isfinite(static_cast<double>(v)); }

// The display must show `expected` to 15 digits.
void checkShows(const velmora::Calculator& calc, long double expected, char separator)
{
    const auto shown = fuzz::readC(fuzz::toC(calc.display(), separator));
    const auto rounded = fuzz::rounded15(expected);
    FUZZ_REQUIRE(shown && rounded && *shown == *rounded, "'%s'", calc.display().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? '.' : ',';
    velmora::Calculator calc(separator);
    Model m{separator};
    for (std::size_t i = 1; i < size; ++i) {
        const char key = static_cast<char>(data[i]);
        const std::string before = calc.display();
        std::optional<MessageKind> message;
        bool reported = false;
        if (key >= '0' && key <= '9') {
            calc.digit(key);
            if (!m.typing) {
                m.display.clear();
                m.typing = true;
                m.point = false;
            }
            m.display += key;
        } else if (key == '.') {
            calc.point();
            if (!m.typing) {
                m.display.clear();
                m.typing = true;
                m.point = false;
            }
            if (!m.point) {
                m.display = m.display.empty() ? std::string("0") + separator : m.display + separator;
                m.point = true;
            }
        } else if (key == 'C' || key == 'S') {
            key == 'C' ? calc.clearEntry() : calc.show();
            m.display = "0";
            m.typing = m.point = false;
            m.op = 0;
        } else if (key == '+' || key == '-' || key == 'x' || key == '/') {
            const auto outcome = calc.operation(key);
            reported = outcome.applicationError.has_value();
            FUZZ_REQUIRE(!outcome.message);
            const auto v = m.value();
            if (!m.display.empty() && (!v || !fitsDouble(*v))) {
                FUZZ_REQUIRE(reported, "'%s' taken", m.display.c_str());
            } else {
                FUZZ_REQUIRE(!reported, "'%s' refused", m.display.c_str());
                if (!m.display.empty())
                    m.first = static_cast<double>(*v);
                m.op = key;
                m.typing = false;
                m.display.clear();
            }
        } else if (key == '=') {
            const auto outcome = calc.equals();
            if (outcome.message)
                message = outcome.message->kind;
            const auto v = m.value();
            if (!v) {
                FUZZ_REQUIRE(message == MessageKind::Error);
                m.display.clear();
                m.typing = false;
            } else if (!fitsDouble(*v)) {
                FUZZ_REQUIRE(message == MessageKind::Error);
                m.typing = false;
            } else {
                m.second = static_cast<double>(*v);
                if (m.op == 0) {
                    FUZZ_REQUIRE(message == MessageKind::Warning);
                } else {
                    const long double a = m.first, b = m.second;
                    if (m.op == '/' && m.second == 0.0) {
                        FUZZ_REQUIRE(message == MessageKind::Plain);
                    } else {
                        FUZZ_REQUIRE(!message);
                        const long double r = m.op == '+' ? a + b : m.op == '-' ? a - b : m.op == 'x' ? a * b : a / b;
                        checkShows(calc, r, separator);
                        m.display = calc.display();  // the text itself is the number texts' business
                    }
                    m.typing = false;
                }
            }
        } else if (key == 'V') {
            const auto outcome = calc.squareRoot();
            if (outcome.message)
                message = outcome.message->kind;
            const auto whole = fuzz::wholeNumber(m.display);
            if (!whole) {
                FUZZ_REQUIRE(message == MessageKind::Error, "'%s'", m.display.c_str());
                m.typing = false;
            } else if (*whole <= 0) {
                FUZZ_REQUIRE(!message);
            } else {
                FUZZ_REQUIRE(!message);
                // The power ½ may differ from the square root in the last bit of the double.
                const auto shown = fuzz::readC(fuzz::toC(calc.display(), separator));
                const long double root = std::sqrt(static_cast<long double>(*whole));
                FUZZ_REQUIRE(shown && std::fabs(*shown - root) <= 1e-14L * root, "'%s'", calc.display().c_str());
                m.display = calc.display();
                m.typing = false;
            }
        } else {
            continue;
        }
        // What the display says it kept is the old text's start.
        FUZZ_REQUIRE(calc.displayKept() <= before.size() && calc.displayKept() <= calc.display().size() &&
                     calc.display().compare(0, calc.displayKept(), before, 0, calc.displayKept()) == 0);
        FUZZ_REQUIRE(calc.display() == m.display, "'%s' against '%s' after '%c'", calc.display().c_str(),
                     m.display.c_str(), key);
        FUZZ_REQUIRE(calc.digitando() == m.typing && calc.temPonto() == m.point);
        FUZZ_REQUIRE(calc.operacao() == (m.op ? std::string(1, m.op) : std::string()));
        FUZZ_REQUIRE(calc.primeiroValor() == m.first || (std::isnan(calc.primeiroValor()) && std::isnan(m.first)));
        (void)reported;
    }
    return 0;
}
