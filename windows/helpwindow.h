// The explanatory windows are tables of texts, lines, frames, pictures and buttons; this builds
// them in table order, later rows over earlier ones and buttons over everything.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "windows/secondary.h"

class Desktop;
class HelpReading;
class Label;
class Picture;
class QPushButton;
class Shape;

enum class HelpKind { Text, Bold, Underlined, Link, Line, Frame, Picture, TransparentPicture, Button, HandButton };

struct HelpRow {
    const char* name;
    HelpKind kind;
    int x, y, w, h;     // w and h: lines, frames, pictures and buttons only
    const char* text;   // the caption, or the picture's file
    int pixels = 0;     // the text's own size; 0 for the window's font
    const char* face = nullptr;  // the text's own face; null for the window's
};

// The elements a window's rows made, each kind in the order of its rows.
struct HelpElements {
    std::vector<Label*> labels;  // texts, bold, underlined and links
    std::vector<Shape*> shapes;  // lines and frames
    std::vector<Picture*> pictures;
    std::vector<QPushButton*> buttons;
    Label* link = nullptr;  // the label that opens the developer's web site, if any
};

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
    // The window's rows. They are created in order, and then `then` runs, when the window is
    // first shown or its content is first asked for; every push button of the window closes it.
    void build(std::initializer_list<HelpRow> rows, std::function<void()> then = {});
    void buildContent() override;
    void inkOnGround(const QColor& ground) override;
    // The window's link opens the developer's web site.
    void connectWebLink(Desktop& desktop);
    // The window's last picture holds text, which a reader reads as a label: its title `name`,
    // then what it shows in words, `description`.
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
    std::vector<Picture*> transparent_;  // pictures whose ground is the window's
    struct PictureText {
        const char* name;
        const char* description;
    };
    std::optional<PictureText> pictureText_;
};
