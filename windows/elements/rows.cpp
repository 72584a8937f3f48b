/*
 * Carries out what a row's kind asks for, in three steps that `rows::make` takes in order: a
 * shape's fill or a picture's source and fit are chosen before the element is constructed, its
 * text goes in next, and its box, name and hints come last. Placing comes after the text because a
 * side given as 0 keeps whatever size the element has by then.
 */
#include "elements/rows.h"

#include <QStringList>

#include "elements/coretext.h"
#include "elements/palettes.h"
#include "elements/pictures.h"

namespace rows::detail {

QColor fill(Kind kind)
{
    switch (kind) {
    case Kind::Filled: return faceGrey();
    case Kind::FilledWhite: return Qt::white;
    // An Outline ends here with an invalid QColor, which no real colour equals, black included.
    default: return {};
    }
}

std::function<QPixmap()> picture(Kind kind, const char* file)
{
    switch (kind) {
    case Kind::TransparentPicture:
    case Kind::ScaledTransparentPicture: return pictures::later(qs(file), pictures::Look::Transparent);
    case Kind::MirroredPicture: return pictures::later(qs(file), pictures::Look::MirroredTransparent);
    default: return pictures::later(qs(file));
    }
}

Picture::Fit fit(Kind kind)
{
    return kind == Kind::ScaledPicture || kind == Kind::ScaledTransparentPicture ? Picture::Fit::Scaled
                                                                                : Picture::Fit::Unscaled;
}

void dress(Label* label, Kind kind, const char* text)
{
    label->setText(labelCaption(qs(text)));
    if (kind == Kind::CentredText) {
        label->setFixedTextWidth(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    if (kind == Kind::Link) {
        label->setTextColour(Qt::blue);
        label->setCursor(Qt::PointingHandCursor);
    }
}

void dress(QPushButton* button, Kind kind, const char* text)
{
    button->setText(qs(text));
    if (kind != Kind::PlainDialogButton && kind != Kind::Hidden)
        button->setCursor(Qt::PointingHandCursor);
    // In a dialog a QPushButton is auto-default from the start, so without this Enter would press
    // a focused Button too.
    if (kind == Kind::Button)
        button->setAutoDefault(false);
}

void dress(QComboBox* list, Kind, const char* text)
{
    // One entry a line; split keeps empty parts, so a trailing newline would add a blank entry.
    list->addItems(qs(text).split(QLatin1Char('\n')));
    list->setCursor(Qt::PointingHandCursor);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

void dress(QLineEdit* edit, Kind, const char* text)
{
    if (*text)
        edit->setText(qs(text));
}

void place(QWidget* element, const char* name, Kind kind, int x, int y, int w, int h, const char* hint,
           const char* spoken)
{
    element->setObjectName(QString::fromLatin1(name));
    if (kind == Kind::Hidden)
        element->hide();
    if (w > 0 && h > 0) {
        element->setGeometry(x, y, w, h);
    } else {
        // With w 120 and h 0 the element moves and becomes 120 wide at its present height; with w
        // 0 it only moves, whatever h is.
        element->move(x, y);
        if (w > 0)
            element->resize(w, element->height());
    }
    if (*hint)
        element->setToolTip(qs(hint));
    if (*spoken)
        element->setAccessibleName(qs(spoken));
}

}  // namespace rows::detail
