// A white sheet the exact roots and the graph are drawn on: its own colours whatever the scheme, a
// grey border, the focus frame, and a popup the pointer, the Menu key or Shift+F10 opens. What a
// reader meets of it its view says.
#pragma once

#include <QImage>
#include <QWidget>

#include "elements/accessible.h"

class QMenu;
class QPainter;

class Sheet : public QWidget, public accessibility::Element {
    Q_OBJECT
public:
    explicit Sheet(QWidget* parent);

    // The drawing as the sheet shows it, at the screen's density, without the focus frame.
    QImage image() const;

    void setPopup(QMenu* popup) { popup_ = popup; }
    void openPopup(QPoint pos);

protected:
    // Draws the whole sheet; `focusFrame`: with the focus frame.
    virtual void draw(QPainter& painter, bool focusFrame) const = 0;
    // The white ground and the border.
    void drawGround(QPainter& painter) const;
    // The focus frame round `box`.
    void drawFocusFrame(QPainter& painter, QRect box) const;

    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QMenu* popup_ = nullptr;
};
