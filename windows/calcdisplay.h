// The calculator's display: a label that grows to the left as its text grows, drawn right-aligned
// against the frame. Its text has no length limit, so a key costs the same at any length: a text
// that only grows at its end is measured by its new characters alone, and only the characters the
// frame shows are drawn.
#pragma once

#include "elements/elements.h"

class CalculatorDisplay : public Label {
public:
    // Made as a label is.
    explicit CalculatorDisplay(QWidget* parent, const QString& text = {}, int height = 0);

    // Sets the text and resizes the label to it, as Label::setText does. `kept` is how many
    // characters at its start are known to be those of the text before.
    void setText(const QString& text, qsizetype kept = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal advance(QStringView text) const;

    qreal width_ = 0;  // the exact advance of the whole text; the label is this wide, rounded
};
