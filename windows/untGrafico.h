// The graph window: the learner's parabola drawn to scale, with its vertex, real roots, axis of
// symmetry and y-intercept marked, and a popup that copies the picture.
#pragma once

#include <QLocale>
#include <cstdint>

#include "windows/secondary.h"

class Announcement;
class Desktop;
class GraphView;
class QAction;
class QMenu;
class QPushButton;

// The window's elements, made from its rows.
struct GraphSurface {
    GraphView* plot = nullptr;       // PaintBox1: the parabola, drawn to scale
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
};

class Tgrafico : public SecondaryWindow {
    Q_OBJECT
public:
    Tgrafico(Desktop& desktop, const QLocale& locale);

    // The coefficients, handed over by the main window's command, then the modal showing.
    void showFor(std::int32_t a, std::int32_t b, std::int32_t c);

    GraphView* plot() const { return elements_.plot; }
    void BitBtn1Click();
    void Copiargrafico1Click();

protected:
    void formShow() override;

private:
    Desktop& desktop_;
    char separator_;
    GraphSurface elements_;
    QMenu* popup_ = nullptr;
    QAction* copiar_ = nullptr;
    Announcement* announcement_ = nullptr;  // says what a copy put on the clipboard
};
