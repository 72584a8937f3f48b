// The one way the windows build their elements: a window describes them as rows of a table, each
// row an element's name, where the window keeps it, its kind, its box, its text or picture file, its
// face and its hint, and `rows::build` makes them in row order. Row order is drawing order (a later
// row lies over an earlier one) and tab order. What one window alone does with an element after the
// build (a glyph, a connection, a colour) stays in that window.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/fieldfilter.h"
#include "elements/coefficientfield.h"
#include "elements/elements.h"
#include "elements/fonts.h"

namespace rows {

// What an element is, beyond its class, which the member that keeps it gives.
enum class Kind {
    // Shapes
    Outline,  // a black outline, or a rule where it is one or two pixels thin
    Filled,   // the same, filled with the system's face grey
    FilledWhite,  // the same, filled with white
    // Pictures, from the file the row's text names
    Picture,                   // as drawn, unscaled from its top-left corner
    ScaledPicture,             // as drawn, scaled to its box
    TransparentPicture,        // its flat background left unpainted
    ScaledTransparentPicture,  // the same, scaled to its box
    MirroredPicture,           // the same as TransparentPicture, mirrored left to right
    HitArea,                   // no picture: a bare area that takes the pointer
    // Labels, which size themselves to their text
    Text,
    CentredText,  // keeps its box's width, the text centred in it
    Link,         // blue, under a pointing hand
    // A label, a line edit or a button that is made and never shown
    Hidden,
    // Controls
    Field,              // a coefficient field, of the row's coefficient
    Button,             // under a pointing hand; Enter presses it only as its window's default button
    DialogButton,       // under a pointing hand; Enter presses it while it has the focus, as in a dialog
    PlainDialogButton,  // the same under the ordinary arrow
    List,               // a drop-down list, its entries the row's text, one a line
    // A window's own class of element, which draws itself and says itself to a reader
    Drawing,
};

// A row the window makes with rows::make and keeps itself.
struct KeptByWindow {};

// Where a window keeps an element: a member of the element's own class, or a list of them, which
// the build fills in row order. `Own` adds the window's own classes of element.
template <class Surface, class... Elements>
using SlotOf = std::variant<KeptByWindow, Elements* Surface::*..., std::vector<Elements*> Surface::*...>;
template <class Surface, class... Own>
using Slot =
    SlotOf<Surface, Label, Picture, Shape, Button, QPushButton, QLineEdit, CoefficientField, QComboBox, Own...>;

template <class Surface, class... Own>
struct Row {
    const char* name;  // the element's object name
    Slot<Surface, Own...> slot;
    Kind kind;
    // The box. Where w or h is 0 the element keeps its own size on that side; a label keeps h as its
    // height whatever its text.
    int x, y, w, h;
    const char* text;  // the caption, the picture's file, or a list's entries
    fonts::Face face;
    const char* hint = "";    // the tooltip
    const char* spoken = "";  // what a screen reader calls the element, where its caption does not say
    std::optional<velmora::Coefficient> coefficient = {};  // a field's
};

namespace detail {

QColor fill(Kind kind);
std::function<QPixmap()> picture(Kind kind, const char* file);
Picture::Fit fit(Kind kind);
void dress(Label* label, Kind kind, const char* text);
void dress(QPushButton* button, Kind kind, const char* text);
void dress(QComboBox* list, Kind kind, const char* text);
void dress(QLineEdit* edit, Kind kind, const char* text);
inline void dress(QWidget*, Kind, const char*) {}  // a drawing has no text of the row's
void place(QWidget* element, const char* name, Kind kind, int x, int y, int w, int h, const char* hint,
           const char* spoken);

template <class T> struct ListOf : std::false_type {};
template <class T> struct ListOf<std::vector<T*>> : std::true_type { using Element = T; };

}  // namespace detail

// Makes the element a row describes, of class `Element`, on `parent`: named, in its face, with its
// text, placed in its box and given its hint.
template <class Element, class Surface, class... Own>
Element* make(const Row<Surface, Own...>& row, QWidget* parent)
{
    Element* element = nullptr;
    if constexpr (std::is_base_of_v<Shape, Element>)
        element = new Element(parent, detail::fill(row.kind));
    else if constexpr (std::is_base_of_v<Picture, Element>)
        element = row.kind == Kind::HitArea
                      ? new Element(parent)
                      : new Element(parent, detail::picture(row.kind, row.text), detail::fit(row.kind));
    else if constexpr (std::is_base_of_v<Label, Element>)
        element = new Element(parent, QString(), row.h);
    else if constexpr (std::is_base_of_v<CoefficientField, Element>)
        element = new Element(row.coefficient.value(), parent);
    else
        element = new Element(parent);
    if (row.face != fonts::Face::Window)
        element->setFont(fonts::face(row.face));
    if constexpr (!std::is_base_of_v<Shape, Element> && !std::is_base_of_v<Picture, Element>)
        detail::dress(element, row.kind, row.text);
    detail::place(element, row.name, row.kind, row.x, row.y, row.w, row.h, row.hint, row.spoken);
    return element;
}

// Makes the rows' elements on `parent` in row order and keeps each in its member of `surface`.
template <class Rows, class Surface>
void build(const Rows& rows, QWidget* parent, Surface& surface)
{
    for (const auto& row : rows) {
        std::visit(
            [&](auto slot) {
                if constexpr (!std::is_same_v<decltype(slot), KeptByWindow>) {
                    using Kept = std::remove_reference_t<decltype(surface.*slot)>;
                    if constexpr (detail::ListOf<Kept>::value)
                        (surface.*slot).push_back(make<typename detail::ListOf<Kept>::Element>(row, parent));
                    else
                        surface.*slot = make<std::remove_pointer_t<Kept>>(row, parent);
                }
            },
            row.slot);
    }
}

}  // namespace rows
