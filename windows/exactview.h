// The "Raízes Exatas" window's drawing: the exact lines on white, as vector graphics in the board's
// face, with what a screen reader reads of it beside: one line of words a drawn line, the caret moved
// line by line with the arrows.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "exactlayout.h"
#include "exactroots.h"

class QMenu;
class QPainter;

class ExactView : public QWidget {
    Q_OBJECT
public:
    explicit ExactView(QWidget* parent);

    // Lays the lines out for this view.
    void setLines(std::vector<velmora::ExactLine> lines);
    const std::vector<velmora::ExactLine>& lines() const { return lines_; }
    const velmora::ExactLayout& layout() const { return layout_; }

    // What a screen reader reads: the lines in words, one a line, and the caret among them.
    QString reading() const { return reading_; }
    int caret() const { return caret_; }
    void setCaret(int position);
    // The line that holds the caret.
    int currentLine() const;

    // The drawing as the view shows it, at the screen's density.
    QImage image() const;

    // The popup over the view; the Menu key or Shift+F10 opens it there too.
    void setPopup(QMenu* popup) { popup_ = popup; }
    void openPopup(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void draw(QPainter& painter, bool focusFrame) const;
    int lineStart(int line) const;

    std::vector<velmora::ExactLine> lines_;
    velmora::ExactLayout layout_;
    QString reading_;
    QStringList spoken_;
    int caret_ = 0;
    QMenu* popup_ = nullptr;
};
