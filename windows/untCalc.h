// "Calculadora Tradicional": one operation on two numbers at a time, and a square root.
#pragma once

#include <QLocale>
#include <array>

#include "core/calculator.h"
#include "windows/secondary.h"

class Announcement;
class CalculatorDisplay;
class Desktop;
class QPushButton;
class Shape;

// The display's frame and the keys, each under the name it carries as its object name; the keys in
// tab order.
struct CalculatorSurface {
    Shape* Shape1 = nullptr;          // the display's white frame
    QPushButton* Button13 = nullptr;  // "=", the default button
    QPushButton* Button1 = nullptr;   // Button1 to Button10: the digits "9" to "0", three a row
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;  // "CE"
    QPushButton* Button12 = nullptr;  // the decimal separator
    QPushButton* Button14 = nullptr;  // "Fechar"
    QPushButton* Button15 = nullptr;  // Button15 to Button18: the operations "+", "-", "x" and "/"
    QPushButton* Button16 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;  // the square root

    std::array<QPushButton*, 10> digits() const
    {
        return {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10};
    }
    std::array<QPushButton*, 4> operations() const { return {Button15, Button16, Button17, Button18}; }
};

class Tcalc : public SecondaryWindow {
    Q_OBJECT
public:
    Tcalc(Desktop& desktop, const QLocale& locale);

    const velmora::Calculator& state() const { return calc_; }
    QString displayText();

protected:
    void buildContent() override;
    void formShow() override;
    // Typed characters and keys act as one press of their button.
    bool formKeyDown(QKeyEvent* event) override;

private:
    void digitClick(char digit);
    void Button11Click();  // CE
    void Button12Click();  // point
    void operationClick(char op);
    void Button13Click();  // =
    void Button19Click();  // square root
    void DoWindows1Click();
    void buildMenu();
    void present(const velmora::Calculator::KeyResult& result);
    // Has a screen reader say the display's number in words.
    void announceDisplay();
    void refreshDisplay();

    Desktop& desktop_;
    velmora::Calculator calc_;
    QWidget* client_ = nullptr;  // the keys and the display, under the menu bar
    CalculatorDisplay* display_ = nullptr;  // none until the window is first shown, nor the menu bar
    Announcement* announcement_ = nullptr;
    CalculatorSurface keys_;
    bool firstShow_ = true;
};
