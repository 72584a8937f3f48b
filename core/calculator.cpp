/*
 * Runs a key-driven calculator whose state is the displayed text, a first operand and a pending
 * operator. Digits and the separator edit the text, operation parses it into primeiroValor_ and
 * empties it, and equals parses what follows and combines the two. While digitando_ is false, the
 * next digit or separator starts a new number instead of appending. Each key handler first sets
 * displayKept_ to the full length, and edits then lower it to the prefix left unchanged.
 */
#include "core/calculator.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"

namespace velmora {

// Only ever lowers displayKept_, so several replacements within one key still leave the shortest
// common prefix: "12" becoming "15" gives 1.
void Calculator::replaceDisplay(std::string text)
{
    // std::mismatch must not run past the shorter text.
    const std::size_t common = std::min(display_.size(), text.size());
    const auto firstDifference = std::mismatch(display_.begin(), display_.begin() + common, text.begin()).first;
    displayKept_ = std::min(displayKept_, static_cast<std::size_t>(firstDifference - display_.begin()));
    display_ = std::move(text);
}

void Calculator::show()
{
    displayKept_ = display_.size();
    replaceDisplay("0");
    digitando_ = false;
    temPonto_ = false;
    operacao_.clear();
}

// Every new number may hold its own decimal separator.
void Calculator::startNumber()
{
    replaceDisplay({});
    digitando_ = true;
    temPonto_ = false;
}

void Calculator::digit(char d)
{
    displayKept_ = display_.size();
    if (!digitando_)
        startNumber();
    display_ += d;
}

void Calculator::point()
{
    displayKept_ = display_.size();
    if (!digitando_)
        startNumber();
    // Never taken right after startNumber, which clears temPonto_.
    if (temPonto_)
        return;
    // The locale's own separator, so that the number typed can be read back.
    display_ += separator_;
    temPonto_ = true;
    if (display_.size() == 1)
        replaceDisplay(std::string("0") + separator_);
}

// Drops the pending operator too, so equals warns until operation sets another.
void Calculator::clearEntry()
{
    displayKept_ = display_.size();
    replaceDisplay("0");
    digitando_ = false;
    operacao_.clear();
    temPonto_ = false;
}

Calculator::KeyResult Calculator::operation(char op)
{
    displayKept_ = display_.size();
    // With an empty display the first operand stays and only the operator changes: 5, +, x leaves
    // 5 x. A failed reading returns before any state but displayKept_ changes.
    if (!display_.empty()) {
        const DecimalReading reading = decimalNumber(display_, separator_);
        if (!reading.ok())
            return {std::nullopt, "'" + display_ + "' não é um valor de ponto flutuante válido"};
        if (!fitsDouble(reading.value))
            return {std::nullopt, "Estouro de ponto flutuante"};
        primeiroValor_ = static_cast<double>(reading.value);
    }
    operacao_ = std::string(1, op);
    digitando_ = false;
    replaceDisplay({});
    return {};
}

Calculator::KeyResult Calculator::equals()
{
    displayKept_ = display_.size();
    const DecimalReading reading = decimalNumber(display_, separator_);
    if (!reading.ok()) {
        replaceDisplay({});
        digitando_ = false;
        return {Message{MessageKind::Error, "*Erro !\r\r*Digite os números corretamente !"}, std::nullopt};
    }
    if (!fitsDouble(reading.value)) {
        digitando_ = false;
        return {Message{MessageKind::Error, "*Erro !\r\r*Digite números não muito grandes !"}, std::nullopt};
    }
    segundoValor_ = static_cast<double>(reading.value);
    // digitando_ is left as it was, so typing can go on.
    if (operacao_.empty())
        return {Message{MessageKind::Warning, "*Atenção !\r\r*Digite ao menos um cálculo !"}, std::nullopt};

    const long double first = primeiroValor_;
    const long double second = segundoValor_;
    KeyResult result;
    if (operacao_ == "+") {
        replaceDisplay(generalFormat(first + second, separator_));
    } else if (operacao_ == "-") {
        replaceDisplay(generalFormat(first - second, separator_));
    } else if (operacao_ == "x") {
        // Any operator other than +, - and x divides.
        replaceDisplay(generalFormat(first * second, separator_));
    } else if (segundoValor_ == 0.0) {
        result.message = Message{MessageKind::Plain, "O Segundo valor deve ser diferente de 0 (Zero) !"};
    } else {
        replaceDisplay(generalFormat(first / second, separator_));
    }
    // The operator and first operand survive, so a repeated equals takes the result as second
    // operand: 5 + 3 gives 8, then 5 + 8 gives 13.
    digitando_ = false;
    return result;
}

Calculator::KeyResult Calculator::squareRoot()
{
    displayKept_ = display_.size();
    const auto whole = wholeNumber(display_);
    if (!whole) {
        digitando_ = false;
        return {Message{MessageKind::Error,
                        "*Erro No Cálculo\r\r*Tente colocar números reais e corretos, para que seja feita a conta "
                        "corretamente !"},
                std::nullopt};
    }
    // Zero and negatives leave the text and digitando_ untouched, without a message.
    if (*whole <= 0)
        return {};
    const double value = static_cast<double>(decimalNumber(display_, separator_).value);
    replaceDisplay(generalFormat(std::pow(value, 0.5), separator_));
    digitando_ = false;
    return {};
}

}  // namespace velmora
