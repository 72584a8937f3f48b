#include "calculator.h"

#include <cmath>

#include "numbertext.h"

namespace velmora {

void Calculator::show()
{
    display_ = "0";
    digitando_ = false;
    temPonto_ = false;
    operacao_.clear();
}

// Every new number may hold its own decimal separator.
void Calculator::startNumber()
{
    display_.clear();
    digitando_ = true;
    temPonto_ = false;
}

void Calculator::digit(char d)
{
    if (!digitando_)
        startNumber();
    display_ += d;
}

void Calculator::point()
{
    if (!digitando_)
        startNumber();
    if (temPonto_)
        return;
    // The locale's own separator, so that the number typed can be read back.
    display_ += separator_;
    temPonto_ = true;
    if (display_.size() == 1)
        display_ = std::string("0") + separator_;
}

void Calculator::clearEntry()
{
    display_ = "0";
    digitando_ = false;
    operacao_.clear();
    temPonto_ = false;
}

Calculator::Outcome Calculator::operation(char op)
{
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
    display_.clear();
    return {};
}

Calculator::Outcome Calculator::equals()
{
    const DecimalReading reading = decimalNumber(display_, separator_);
    if (!reading.ok()) {
        display_.clear();
        digitando_ = false;
        return {Message{MessageKind::Error, "*Erro !\r\r*Digite os números corretamente !"}, std::nullopt};
    }
    if (!fitsDouble(reading.value)) {
        digitando_ = false;
        return {Message{MessageKind::Error, "*Erro !\r\r*Digite números não muito grandes !"}, std::nullopt};
    }
    segundoValor_ = static_cast<double>(reading.value);
    if (operacao_.empty())
        return {Message{MessageKind::Warning, "*Atenção !\r\r*Digite ao menos um cálculo !"}, std::nullopt};

    const long double first = primeiroValor_;
    const long double second = segundoValor_;
    Outcome outcome;
    if (operacao_ == "+") {
        display_ = generalFormat(first + second, separator_);
    } else if (operacao_ == "-") {
        display_ = generalFormat(first - second, separator_);
    } else if (operacao_ == "x") {
        display_ = generalFormat(first * second, separator_);
    } else if (segundoValor_ == 0.0) {
        outcome.message = Message{MessageKind::Plain, "O Segundo valor deve ser diferente de 0 (Zero) !"};
    } else {
        display_ = generalFormat(first / second, separator_);
    }
    digitando_ = false;
    return outcome;
}

Calculator::Outcome Calculator::squareRoot()
{
    const auto whole = wholeNumber(display_);
    if (!whole) {
        digitando_ = false;
        return {Message{MessageKind::Error,
                        "*Erro No Cálculo\r\r*Tente colocar números reais e corretos, para que seja feita a conta "
                        "corretamente !"},
                std::nullopt};
    }
    if (*whole <= 0)
        return {};
    const double value = static_cast<double>(decimalNumber(display_, separator_).value);
    display_ = generalFormat(std::pow(value, 0.5), separator_);
    digitando_ = false;
    return {};
}

}  // namespace velmora
