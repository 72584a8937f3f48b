// The "Raízes Exatas" window's drawing: the exact lines on white, as vector graphics in the board's
// face, with what a screen reader reads of it beside: one line of words a drawn line, the caret moved
// line by line with the arrows.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/exactlayout.h"
#include "core/exactroots.h"
#include "windows/sheet.h"

class ExactView : public Sheet {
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

    // A read-only text of several lines, one a drawn line, with the view's popup.
    QAccessibleInterface* makeInterface() override;

protected:
    void draw(QPainter& painter, bool focusFrame) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int lineStart(int line) const;

    std::vector<velmora::ExactLine> lines_;
    velmora::ExactLayout layout_;
    QString reading_;
    QStringList spoken_;
    int caret_ = 0;
};
