// The resolution field's view: the labels, pictures, rules and step buttons the resolution's state
// describes, built from the element table and brought up to date from one state to the next.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <array>
#include <string_view>

#include "resolution.h"

class FieldReading;
class QWidget;

class ResolutionView {
public:
    // Creates the field's elements on `surface`, hidden, and adds them to `elements` by name; the
    // field's own hit area `Image1` lies over `re` and under everything else, and the field's text
    // element over all of them. Numbers are read with `separator`.
    ResolutionView(QWidget* surface, QHash<QString, QWidget*>& elements, char separator);

    // Shows `state`, touching only what differs from the state shown before.
    void apply(const velmora::Resolution& state);
    // The field's ground, the window's background colour: texts and strokes that would not stand
    // out on it are drawn in black or white instead.
    void setGround(const QColor& ground);
    // The surface grew or shrank: the field's hit area spans it.
    void setSurfaceWidth(int width);

    QWidget* widget(velmora::El e) const { return widgets_[static_cast<std::size_t>(e)]; }
    // What the field shows, as one text for a screen reader.
    FieldReading* reading() const { return reading_; }

    // Width of a text in the font of a resolution label of the given kind.
    static int measure(velmora::ElementKind kind, std::string_view text);

private:
    void applyElement(velmora::El e, const velmora::ElementState& state, bool force);
    void inkElement(velmora::El e);

    std::array<QWidget*, velmora::kElementCount> widgets_{};
    FieldReading* reading_ = nullptr;
    QWidget* hitArea_ = nullptr;  // `Image1`
    QColor ground_ = Qt::white;
    char separator_;
    velmora::Resolution shown_;
    bool applied_ = false;
};
