// The "Raízes Exatas" window: the exact roots of the learner's equation as a teacher writes them,
// with Δ, the solution set, the sum and the product, the factored and the vertex forms, and a popup
// that copies them as text.
#pragma once

#include <QLocale>
#include <cstdint>

#include "windows/secondary.h"

class Desktop;
class ExactView;
class QAction;
class QMenu;
class QPushButton;

// The window's elements, made from its rows.
struct ExactSurface {
    ExactView* view = nullptr;       // PaintBox1: the exact roots, line by line
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
};

class Texatas : public SecondaryWindow {
    Q_OBJECT
public:
    Texatas(Desktop& desktop, const QLocale& locale);

    // The coefficients, read and checked by the main window's command, then the modal showing.
    void showFor(std::int32_t a, std::int32_t b, std::int32_t c);

    ExactView* view() const { return elements_.view; }
    void BitBtn1Click();
    void Copiar1Click();

private:
    Desktop& desktop_;
    char separator_;
    ExactSurface elements_;
    QMenu* popup_ = nullptr;
    QAction* copiar_ = nullptr;
};
