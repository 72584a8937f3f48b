// The plain elements the windows are drawn with: labels that size themselves to their text,
// pictures (or bare hit areas) and rectangle shapes. Each one takes the pointer events that reach
// it, so a click on an element without a handler does nothing rather than falling through to the
// window beneath.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QMenu;

// What an element does with the pointer; signals for the window's named handlers.
class PointerSink {
public:
    void setPopup(QMenu* popup) { popup_ = popup; }

protected:
    // Take the event; true for a left press, and for a left release inside that completes a click.
    bool press(QMouseEvent* event);
    bool release(const QWidget* element, QMouseEvent* event);
    void openPopup(QContextMenuEvent* event);

    QMenu* popup_ = nullptr;

private:
    bool pressedInside_ = false;
};

class Label : public QLabel, public PointerSink {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& text = {}, int height = 0);

    // Sets the text and, unless the label keeps a fixed width, resizes it to the text at once,
    // so the next line can read the width.
    void setText(const QString& text);
    void setFixedTextWidth(bool fixed) { fixedWidth_ = fixed; }
    // The colour the program gives the text, black unless set. On a ground the program paints
    // (see setGround) a colour that would not stand out is drawn in black or white instead.
    void setTextColour(const QColor& colour);
    QColor textColour() const { return colour_; }
    // The colour the text is drawn in: the one above, or black or white where it would sink into
    // the ground.
    QColor inkColour() const;
    // The colour of the ground the label lies on, where the program paints it in a colour that can
    // change; none for a label on a picture.
    void setGround(const QColor& ground);
    void resizeToText();

signals:
    void clicked();
    void pressed();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyInk();

    bool fixedWidth_ = false;
    int height_ = 0;
    QColor colour_ = Qt::black;
    QColor ground_;
};

// A picture drawn unscaled from its top-left corner and cut to its box, or scaled to the box; with
// no picture it is a bare hit area.
class Picture : public QWidget, public PointerSink {
    Q_OBJECT
public:
    enum class Fit { Unscaled, Scaled };
    explicit Picture(QWidget* parent, const QPixmap& pixmap = {}, Fit fit = Fit::Unscaled);
    // The picture comes from `source` when it is first drawn or asked for.
    Picture(QWidget* parent, std::function<QPixmap()> source, Fit fit = Fit::Unscaled);
    const QPixmap& pixmap() const;
    // Draws the picture's strokes in `ink` instead of their own colour (black for the field's
    // drawn symbols); an invalid colour draws the picture as it is.
    void setInk(const QColor& ink);

signals:
    void clicked();
    void pressed();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    mutable QPixmap pixmap_;
    mutable std::function<QPixmap()> source_;
    mutable QPixmap inked_;
    QColor ink_;
    Fit fit_;
};

// A rectangle with a black one-pixel outline, filled or not; one or two pixels thin it is a rule.
class Shape : public QWidget, public PointerSink {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent, const QColor& fill = QColor());
    // The colour of the outline, or of the whole rule.
    void setInk(const QColor& ink);
    bool filled() const { return fill_.isValid(); }

signals:
    void pressed();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor fill_;
    QColor ink_ = Qt::black;
};

// A push button whose caption colour changes with every hover and click. Setting a widget's
// palette always makes a new one, and styles cache their drawings of a button under its
// palette, so the button draws with one ready-made palette per set of caption colours instead:
// the style's cache then holds a handful of drawings, not one more per event.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The ground of a window or surface, painted in one colour. The colour reaches nothing but the
// ground: the controls on it keep their own palettes and stay readable in any colour.
class Ground : public QWidget {
    Q_OBJECT
public:
    explicit Ground(QWidget* parent = nullptr) : QWidget(parent) {}
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::white;
};

// "&&" in a caption shows one "&"; labels here have no accelerators.
QString labelCaption(const QString& caption);
