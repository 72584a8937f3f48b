// The explanatory windows are tables of texts, lines, frames, pictures and buttons; this builds
// them in table order, later rows over earlier ones and buttons over everything.
#pragma once

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

#include "accessibility.h"
#include "secondary.h"

class Desktop;
class Picture;
class QPushButton;

enum class HelpKind { Text, Bold, Underlined, Link, Line, Frame, Picture, TransparentPicture, Button, HandButton };

struct HelpRow {
    const char* name;
    HelpKind kind;
    int x, y, w, h;     // w and h: lines, frames, pictures and buttons only
    const char* text;   // the caption, or the picture's file
    int pixels = 0;     // the text's own size; 0 for the window's font
    const char* face = nullptr;  // the text's own face; null for the window's
};

class HelpWindow : public SecondaryWindow {
    Q_OBJECT
public:
    using SecondaryWindow::SecondaryWindow;

    // The element named `name`, the window's contents built first if need be.
    QWidget* element(const QString& name);

protected:
    // The window's rows. They are created in order, and then `then` runs, when the window is
    // first shown or an element is first asked for; every push button of the window closes it.
    void build(std::initializer_list<HelpRow> rows, std::function<void()> then = {});
    void buildContent() override;
    void inkOnGround(const QColor& ground) override;
    // The label "Label11" opens the developer's web site.
    void connectWebLink(Desktop& desktop);
    // The window's picture holds text, which a reader hears as `text`.
    void readPictureAsText(accessibility::PictureText text) { pictureText_ = text; }

private:
    std::vector<HelpRow> rows_;
    std::function<void()> then_;
    bool built_ = false;
    QHash<QString, QWidget*> elements_;
    std::vector<Picture*> transparent_;  // pictures whose ground is the window's
    Picture* picture_ = nullptr;         // the window's one picture, if it has one
    std::optional<accessibility::PictureText> pictureText_;
};
