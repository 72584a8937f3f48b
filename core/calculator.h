// The traditional calculator: one operation on two numbers at a time, and a square root.
#pragma once

#include <optional>
#include <string>

#include "core/message.h"

namespace velmora {

class Calculator {
public:
    explicit Calculator(char separator) : separator_(separator) {}

    // What a key did beyond the display: a message box, or a failure for the application-wide
    // error report (only the operation keys report that way).
    struct KeyResult {
        std::optional<Message> message;
        std::optional<std::string> applicationError;
    };

    void show();  // the window is shown again: "0", no pending operation
    void digit(char d);
    void point();
    void clearEntry();  // "CE"
    KeyResult operation(char op);  // '+', '-', 'x' or '/'
    KeyResult equals();
    KeyResult squareRoot();

    const std::string& display() const { return display_; }
    char separator() const { return separator_; }
    // How many characters at the start of the display the last key left as they were. A digit or
    // point typed into a number keeps all the old ones, so a window need only show what was added.
    std::size_t displayKept() const { return displayKept_; }
    double primeiroValor() const { return primeiroValor_; }
    double segundoValor() const { return segundoValor_; }
    const std::string& operacao() const { return operacao_; }
    bool digitando() const { return digitando_; }
    bool temPonto() const { return temPonto_; }

private:
    void startNumber();
    void replaceDisplay(std::string text);

    char separator_;
    std::string display_ = "0";
    std::size_t displayKept_ = 0;
    double primeiroValor_ = 0.0;
    double segundoValor_ = 0.0;
    std::string operacao_;
    bool digitando_ = false;
    bool temPonto_ = false;
};

}  // namespace velmora
