// The resolution field's text element, which a screen reader reads, and the notifications it
// speaks.
#pragma once

#include <QString>
#include <QWidget>

#include "elements/accessible.h"

class QMenu;

class Announcement;

// The resolution field's text element: what the field shows, in words, for a screen reader, one
// line a column. It draws nothing but its focus frame and lets the pointer through to the field
// beneath; once there is something to read it is a tab stop, where the arrow keys move its caret
// line by line (Up, Down, Page Up, Page Down) or character by character, Home and End to the
// line's ends, Ctrl+Home and Ctrl+End to the text's, and the Menu key or Shift+F10 opens the
// field's popup.
class FieldReading : public QWidget, public accessibility::Element {
    Q_OBJECT
public:
    explicit FieldReading(QWidget* surface);

    QString reading() const { return reading_; }
    // Tells a screen reader that the text changed, and puts the caret at the start of the first
    // line that changed, so that a reader starts there; the focus stays where it is.
    void setReading(const QString& text);
    // Has a screen reader say the lines from `line` on, without moving the focus.
    void announceFrom(int line);
    // Has a screen reader say `text`, without moving the focus.
    void announce(const QString& text);
    int caret() const { return caret_; }
    void setCaret(int position);
    // The field's popup menu, which the Menu key and a reader's "show menu" open.
    QMenu* popup() const { return popup_; }
    void setPopup(QMenu* popup) { popup_ = popup; }
    void openPopup();
    // The field's ground, which the focus frame must stand out on.
    void setGround(const QColor& ground);

    // A read-only text of several lines, one a column, with the field's popup.
    QAccessibleInterface* makeInterface() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString reading_;
    QColor ground_ = Qt::white;
    int caret_ = 0;
    Announcement* announcement_ = nullptr;
    QMenu* popup_ = nullptr;
};
