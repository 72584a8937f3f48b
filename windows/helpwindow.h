// The explanatory windows are tables of texts, lines, frames, pictures and buttons; this builds
// them in table order, later rows over earlier ones and buttons over everything.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "elements/rows.h"
#include "windows/helpreading.h"
#include "windows/secondary.h"

class Desktop;
class Label;
class QPushButton;
class Shape;

// The elements a window's rows made.
struct HelpElements {
    std::vector<Label*> labels;  // the texts, in row order
    HelpLink* link = nullptr;    // the label that opens the developer's web site, if any
    std::vector<Shape*> shapes;  // lines and frames
    TextPicture* picture = nullptr;  // the window's picture, which holds text
    std::vector<QPushButton*> buttons;
};

using HelpRow = rows::Row<HelpElements, HelpLink, TextPicture>;

class HelpWindow : public SecondaryWindow {
    Q_OBJECT
public:
    using SecondaryWindow::SecondaryWindow;

    // The window's elements, its contents built first if need be.
    const HelpElements& content();
    // The label that opens the developer's web site, if the window has one: a tab stop, pressed by
    // Enter or Space as by a click.
    Label* link() const { return elements_.link; }
    // What a screen reader reads of the window on opening: every text and picture of text, in
    // reading order and in words.
    HelpReading* reading() const { return reading_; }

protected:
    using Kind = rows::Kind;
    using Face = fonts::Face;

    // The window's rows. They are created in order, and then `then` runs, when the window is
    // first shown or its content is first asked for; every push button of the window closes it.
    void build(std::initializer_list<HelpRow> rows, std::function<void()> then = {});
    void buildContent() override;
    void inkOnGround(const QColor& ground) override;
    // The window's link opens the developer's web site.
    void connectWebLink(Desktop& desktop);
    // The window's picture holds text, which a reader reads as a label: its title `name`, then what
    // it shows in words, `description`.
    void readPictureAsText(const char* name, const char* description) { pictureText_ = {name, description}; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A reader meets the window's reading, its link and its buttons; the texts, pictures and frames
    // the reading holds are not met again one by one.
    std::optional<QList<QWidget*>> readerChildren() const override;

private:
    std::vector<HelpRow> rows_;
    std::function<void()> then_;
    bool built_ = false;
    HelpElements elements_;
    HelpReading* reading_ = nullptr;
    bool pictureInked_ = false;  // the picture's words are drawn in black on the window's ground
    struct PictureText {
        const char* name;
        const char* description;
    };
    std::optional<PictureText> pictureText_;
};
