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
    // The keys the keyboard presses too; the operations in the order + - x /.
    struct Keys {
        QPushButton* clear = nullptr;
        QPushButton* point = nullptr;
        QPushButton* equals = nullptr;  // the default button
        QPushButton* close = nullptr;
        QPushButton* root = nullptr;
        std::array<QPushButton*, 4> operations{};
    } keys_;
    bool firstShow_ = true;
};
