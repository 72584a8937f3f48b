// The resolution field's view: the labels, pictures, rules and step buttons the resolution's state
// describes, built from the element table and brought up to date from one state to the next.
// Which column and row each element stands in and what it holds: the legend over `velmora::El` in
// core/resolution.h. Besides them the view makes `Image1`, the field's hit area that carries its
// popup, and `leitura`, the field read as one text.
#pragma once

#include <QColor>
#include <array>
#include <string_view>
#include <vector>

#include "core/resolution.h"

class FieldReading;
class Label;
class Picture;
class QPushButton;
class QWidget;
class Shape;

class ResolutionView {
public:
    // Creates the field's elements on `surface`, hidden; the field's own hit area `Image1` lies
    // over `re` and under everything else, and the field's text element over all of them. Numbers
    // are read with `separator`.
    ResolutionView(QWidget* surface, char separator);

    // Shows `state`, touching only what differs from the state shown before.
    void apply(const velmora::Resolution& state);
    // The field's ground, the window's background colour: texts and strokes that would not stand
    // out on it are drawn in black or white instead.
    void setGround(const QColor& ground);
    // The surface grew or shrank: the field's hit area spans it.
    void setSurfaceWidth(int width);

    QWidget* widget(velmora::El e) const { return widgets_[index(e)]; }
    // The element as what it is; null where it is of another kind.
    Label* label(velmora::El e) const { return labels_[index(e)]; }
    Picture* picture(velmora::El e) const { return pictures_[index(e)]; }
    Shape* rule(velmora::El e) const { return rules_[index(e)]; }
    QPushButton* button(velmora::El e) const { return buttons_[index(e)]; }
    // The field's own hit area, `Image1`, which carries the field's popup.
    Picture* hitArea() const { return hitArea_; }
    // The labels, pictures and rules, which the field's text element reads as one text.
    std::vector<QWidget*> drawing() const;
    // What the field shows, as one text for a screen reader.
    FieldReading* reading() const { return reading_; }

    // Width of a text in the font of a resolution label of the given kind.
    static int measure(velmora::ElementKind kind, std::string_view text);

private:
    static std::size_t index(velmora::El e) { return static_cast<std::size_t>(e); }
    void create(const velmora::ElementInfo& info, QWidget* surface);
    void applyElement(velmora::El e, const velmora::ElementState& state, bool force);
    void inkElement(velmora::El e);

    std::array<QWidget*, velmora::kElementCount> widgets_{};
    std::array<Label*, velmora::kElementCount> labels_{};
    std::array<Picture*, velmora::kElementCount> pictures_{};
    std::array<Shape*, velmora::kElementCount> rules_{};
    std::array<QPushButton*, velmora::kElementCount> buttons_{};
    FieldReading* reading_ = nullptr;
    Picture* hitArea_ = nullptr;
    QColor ground_ = Qt::white;
    char separator_;
    velmora::Resolution shown_;
    bool applied_ = false;
};
