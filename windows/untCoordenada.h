// The vertex window: Xv = -b / 2a with the user's numbers, Yv, and V = (Xv, Yv).
#pragma once

#include <QLocale>
#include <cstdint>
#include <functional>

#include "core/vertex.h"
#include "windows/secondary.h"

class Announcement;
class Desktop;
class Label;
class QPushButton;
class QTimer;
class Shape;

// The window's elements, each under the name it carries as its object name.
struct VertexSurface {
    Label* equacao = nullptr;
    Shape* Shape1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label4 = nullptr;
    Shape* Shape2 = nullptr;
    Label* Label3 = nullptr;
    // Xv = -b / 2a, then with the user's numbers, and its value
    Label* eq1 = nullptr;
    Label* eq2 = nullptr;
    Shape* s1 = nullptr;
    Label* eq3 = nullptr;
    Label* i1 = nullptr;
    Label* o1 = nullptr;
    Shape* s2 = nullptr;
    Label* o2 = nullptr;
    Label* i2 = nullptr;
    Label* r1 = nullptr;
    Shape* Shape3 = nullptr;
    // Yv
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* r2 = nullptr;
    Shape* Shape4 = nullptr;
    // V = (Xv, Yv)
    Label* Label9 = nullptr;
    Label* v = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
};

class TCoordenada : public SecondaryWindow {
    Q_OBJECT
public:
    TCoordenada(Desktop& desktop, const QLocale& locale);

    // What a failed showing does to the equation it was opened for, once the window has closed.
    void setDropEquation(std::function<void()> dropEquation) { dropEquation_ = std::move(dropEquation); }

    // The coefficients and the equation's text handed over by the main window's command, then the
    // modal showing.
    void showFor(std::int32_t a, std::int32_t b, std::int32_t c, const QString& equation);

    bool erroVertice() const { return erroVertice_; }
    void Timer1Timer();
    void BitBtn1Click();

protected:
    void buildContent() override;
    void formShow() override;
    void done(int result) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void formClose();
    void applyView(const velmora::VertexView& view);
    // Width of a text in the window's large face.
    static int measure(std::string_view text);
    static void place(Label* label, const QString& text, int x);

    Desktop& desktop_;
    char separator_;
    std::function<void()> dropEquation_;
    QString equation_;
    VertexSurface elements_;  // none until the window is first shown
    QTimer* timer_ = nullptr;
    Announcement* announcement_ = nullptr;
    QString working_;  // what a reader is told of this showing once the window is active
    std::int32_t coefA_ = 0, coefB_ = 0, coefC_ = 0;
    bool erroVertice_ = false;
    bool shownWhole_ = false;  // a showing has stayed on the screen
};
