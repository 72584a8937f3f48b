// What a screen reader finds in Velmora: names and descriptions for the controls and the pictures
// that hold text, a tree without the hidden helpers and the decoration, the resolution field as
// one text read in words, and the status bar's two panels.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

class QMenu;

namespace accessibility {

// Installs the accessible interfaces of the program's own elements; once, before any window.
void install();

// Names and describes the elements of the given windows that their texts do not name.
void describe(std::initializer_list<QWidget*> windows);

}  // namespace accessibility

// The resolution field's text element: what the field shows, in words, for a screen reader. It
// draws nothing but its focus frame and lets the pointer through to the field beneath; once there is
// something to read it is a tab stop, and the Menu key or Shift+F10 there opens the field's popup.
class FieldReading : public QWidget {
    Q_OBJECT
public:
    explicit FieldReading(QWidget* surface);

    QString reading() const { return reading_; }
    // Tells a screen reader that the text changed; the focus stays where it is.
    void setReading(const QString& text);
    // The field's popup menu, found by its name in the window.
    QMenu* popup() const;
    void openPopup();
    // The field's ground, which the focus frame must stand out on.
    void setGround(const QColor& ground);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString reading_;
    QColor ground_ = Qt::white;
};
