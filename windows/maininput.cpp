// The main window's pointer and keyboard rules: caption highlight and reset, hover highlight and
// reset, the Enter rule and the fields' key filter.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "elements.h"
#include "fieldfilter.h"
#include "fonts.h"
#include "unitMain.h"

using namespace velmora;

namespace {

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = widget->palette();
    if (p.color(role) == colour)
        return;
    p.setColor(role, colour);
    widget->setPalette(p);
}

}  // namespace

void Tmain::captionHighlight(int field)
{
    for (int i = 0; i < 3; ++i)
        captions_[i]->setTextColour(i == field ? Qt::red : Qt::black);
}

void Tmain::captionReset()
{
    for (Label* caption : captions_)
        caption->setTextColour(Qt::black);
}

void Tmain::hoverHighlight(QPushButton* button)
{
    setTextColour(button, QPalette::ButtonText, Qt::red);
    if (button == button1_ && button->font().pixelSize() != 13)
        button->setFont(fonts::comic(13, true));
}

void Tmain::hoverReset()
{
    for (QPushButton* b : {button1_, button2_, button3_})
        setTextColour(b, QPalette::ButtonText, Qt::black);
    if (button1_->font().pixelSize() != 11)
        button1_->setFont(fonts::comic(11, true));
}

bool Tmain::formKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!button1_->isEnabled())
        return false;  // the focused control has Enter (the fields move the focus on)
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused != button1_ && focused->window() == this)
        focused->click();
    else
        Button1Click();
    return true;
}

bool Tmain::fieldKeyPress(int field, QKeyEvent* event)
{
    QLineEdit* f = fields_[field];
    captions_[field]->setTextColour(Qt::red);

    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (field < 2)
            fields_[field + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Delete: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Backspace:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_Insert:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
        return false;  // keys that type no character keep their editing effect; Tab moves on
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return false;
    // Ctrl with a letter types a control character, which the filter refuses: no clipboard
    // shortcuts inside the fields.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const std::u32string typed = text.toStdU32String();
    const int position = f->hasSelectedText() ? f->selectionStart() : f->cursorPosition();
    const Coefficient coefficient = field == 0 ? Coefficient::A : field == 1 ? Coefficient::B : Coefficient::C;
    return !acceptsTyped(coefficient, f->text().toStdU32String(), position, typed.front());
}

// Installed on the application, so the window sees its keys before its controls (key preview)
// and the events of its elements without a filter on each.
bool Tmain::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && static_cast<QWidget*>(watched)->window() == this) {
        if (formKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }

    for (int i = 0; i < 3; ++i) {
        if (watched != fields_[i])
            continue;
        switch (type) {
        case QEvent::FocusIn: captionHighlight(i); break;
        case QEvent::FocusOut: captions_[i]->setTextColour(Qt::black); break;
        case QEvent::KeyPress: return fieldKeyPress(i, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: captionHighlight(i); break;
        case QEvent::MouseButtonDblClick: captions_[i]->setTextColour(Qt::red); break;
        default: break;
        }
        return false;
    }
    // Events that a control ignores travel on to the surface; only those over its bare background
    // belong to the window itself.
    const auto onBackground = [this, event] {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        return surface_->childAt(pos) == nullptr;
    };
    if (type == QEvent::MouseMove) {
        if (watched == button1_ || watched == button2_ || watched == button3_)
            hoverHighlight(static_cast<QPushButton*>(watched));
        else if (watched == surface_ && onBackground())
            hoverReset();
    } else if (watched == surface_ && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        if (onBackground())
            captionReset();
    } else if (watched == combo_ && type == QEvent::MouseButtonDblClick) {
        ComboBox1DblClick();
        return true;
    }
    return false;
}
