// What a screen reader meets in an explanatory window: its texts and its picture of text as one
// text, read whole when the window opens, then its link and its buttons, which Tab reaches.
#pragma once

#include <QString>
#include <QWidget>

#include "elements/accessible.h"
#include "elements/elements.h"

// The window's texts and pictures of text in reading order, in words, as one label a reader reads
// with the window. It draws nothing and lets the pointer through.
class HelpReading : public QWidget, public accessibility::Element {
    Q_OBJECT
public:
    explicit HelpReading(QWidget* window);
    QString reading() const { return reading_; }
    void setReading(const QString& text) { reading_ = text; }
    // A label named by the whole text.
    QAccessibleInterface* makeInterface() override;

private:
    QString reading_;
};

// The label that opens the developer's web site: a link named by its address, pressed by a reader as
// by Enter.
class HelpLink : public Label, public accessibility::Element {
public:
    using Label::Label;
    QAccessibleInterface* makeInterface() override;
};

// A picture that holds text, read as a label whose name is the picture's title and what it shows in
// words, so that a reader reads it with the window's other texts.
class TextPicture : public Picture, public accessibility::Element {
public:
    using Picture::Picture;
    QAccessibleInterface* makeInterface() override;
};
