// The main window's pointer and keyboard rules: caption highlight and reset, hover highlight and
// reset, the Enter rule and the fields' key filter.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include "coefficientfield.h"
#include "elements.h"
#include "fonts.h"
#include "palettes.h"
#include "secondary.h"
#include "unitMain.h"

using namespace velmora;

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
    setCaptionColour(button, Qt::red);
    if (button == elements_.Button1 && button->font().pixelSize() != 13)
        button->setFont(fonts::comic(13, true));
}

void Tmain::hoverReset()
{
    for (QPushButton* b : {elements_.Button1, elements_.Button2, elements_.Button3})
        setCaptionColour(b, Qt::black);
    if (elements_.Button1->font().pixelSize() != 11)
        elements_.Button1->setFont(fonts::comic(11, true));
}

bool Tmain::formKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused->window() != this)
        focused = nullptr;
    if (!elements_.Button1->isEnabled()) {
        // Without a default command a focused push button still takes Enter; any other control
        // has it for itself (the fields move the focus on).
        if (!focused || !focused->isEnabled())
            return false;
        focused->click();
        return true;
    }
    if (focused && focused != elements_.Button1)
        focused->click();
    else
        Button1Click();
    return true;
}

bool Tmain::fieldKeyPress(int field, QKeyEvent* event)
{
    captions_[field]->setTextColour(Qt::red);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (field < 2)
            focusField(field + 1, Qt::TabFocusReason);
        return true;
    }
    return false;  // the field's own gate decides what the key does to the text
}

void Tmain::focusField(int field, Qt::FocusReason reason)
{
    fields_[field]->setFocus(reason);
    // In a window that is not active the focus moves only when it is activated again, and that
    // focus change does not count; the handler's own move does.
    if (!fields_[field]->hasFocus())
        captionHighlight(field);
}

// Which focus changes of a field count for its caption: the user's (mouse, Tab, Backtab, a
// shortcut), a handler's own and the focus the window gives its first field when it first comes
// up. Focus that leaves for a popup menu, a modal window or another program and comes back does not.
bool Tmain::countsForCaption(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
        if (event->gotFocus() && firstActivation_) {
            firstActivation_ = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// A disabled element lets the pointer through to what lies beneath it: moves, presses, clicks,
// double clicks and right clicks all reach the topmost enabled element under the pointer.
void Tmain::passPointerWhenDisabled(QWidget* element)
{
    // Elements that let the pointer through for good stay so when they are enabled.
    if (!element->isEnabled() && !element->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        element->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        passingPointer_.insert(element);
    } else if (element->isEnabled() && passingPointer_.remove(element)) {
        element->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
}

// Only a left press moves the focus into a field. The application gives a widget the focus for a
// press before the widget or any filter sees it, so the field that lies under another button's
// press takes no click focus until its own press has passed.
void Tmain::holdClickFocus(QMouseEvent* event)
{
    // A hold never outlives the press it was for, even one that never reached its field.
    if (clickFocusHeld_) {
        clickFocusHeld_->setFocusPolicy(Qt::StrongFocus);
        clickFocusHeld_ = nullptr;
    }
    if (event->button() == Qt::LeftButton)
        return;
    for (CoefficientField* field : fields_) {
        if (!field->hasFocus() && field->isEnabled() && childAt(event->position().toPoint()) == field) {
            field->setFocusPolicy(Qt::TabFocus);
            clickFocusHeld_ = field;
        }
    }
}

// A disabled element lets the pointer through, but its hint still shows where the pointer rests
// on it.
bool Tmain::hintOfDisabled(QHelpEvent* event)
{
    const QPoint at = surface_->mapFromGlobal(event->globalPos());
    const QObjectList& elements = surface_->children();
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {  // the topmost first
        auto* element = qobject_cast<QWidget*>(*it);
        if (!element || !element->isVisible() || !element->geometry().contains(at))
            continue;
        const bool disabled = passingPointer_.contains(element);
        if (!disabled && element->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;  // never takes the pointer
        if (!disabled)
            return false;  // takes the pointer and shows its own hint
        if (element->toolTip().isEmpty())
            continue;
        QToolTip::showText(event->globalPos(), element->toolTip(), element);
        return true;
    }
    return false;
}

// The list opens on the first press and then lies over the box, so the second press of a double
// click lands on the open list. That press closes the list, keeps the selection, and is the
// double click.
bool Tmain::listSecondPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !elements_.ComboBox1->view()->isVisible() || listPressTime_ == 0)
        return false;
    const quint64 elapsed = event->timestamp() - listPressTime_;
    listPressTime_ = 0;
    if (elapsed > static_cast<quint64>(QApplication::doubleClickInterval()))
        return false;
    elements_.ComboBox1->hidePopup();
    // After this event is done: the help window's modal loop must not run inside the list's press.
    QMetaObject::invokeMethod(this, &Tmain::ComboBox1DblClick, Qt::QueuedConnection);
    return true;
}

// Installed on the application, so the window sees its keys before its controls (key preview)
// and the events of its elements without a filter on each.
bool Tmain::eventFilter(QObject* watched, QEvent* event)
{
    if (!built_) {
        // The introduction has been drawn: the window's contents follow, after this drawing.
        if (buildAfterIntroduction_ && event->type() == QEvent::Paint && watched == windows_.intro) {
            buildAfterIntroduction_ = false;
            QTimer::singleShot(0, this, &Tmain::buildContent);
        }
        return false;
    }
    if (watched == static_cast<QObject*>(windowHandle()) && event->type() == QEvent::MouseButtonPress)
        holdClickFocus(static_cast<QMouseEvent*>(event));
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip && widget->window() == this && hintOfDisabled(static_cast<QHelpEvent*>(event)))
        return true;
    if (type == QEvent::KeyPress && widget->window() == this) {
        if (formKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (type == QEvent::EnabledChange && widget->parentWidget() == surface_) {
        passPointerWhenDisabled(widget);
        return false;
    }

    for (int i = 0; i < 3; ++i) {
        if (watched != fields_[i])
            continue;
        switch (type) {
        case QEvent::FocusIn:
            // The whole surface scrolls, header included: a field the user is to type in comes
            // back into view with its caption, from the surface's left edge.
            scrollToShow(0, fields_[i]->geometry().right() + 1);
            if (countsForCaption(static_cast<QFocusEvent*>(event)))
                captionHighlight(i);
            break;
        case QEvent::FocusOut:
            if (countsForCaption(static_cast<QFocusEvent*>(event)))
                captions_[i]->setTextColour(Qt::black);
            break;
        case QEvent::KeyPress: return fieldKeyPress(i, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
            if (clickFocusHeld_ == fields_[i]) {
                clickFocusHeld_ = nullptr;
                fields_[i]->setFocusPolicy(Qt::StrongFocus);
            }
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                captionHighlight(i);
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                captions_[i]->setTextColour(Qt::red);
            break;
        default: break;
        }
        return false;
    }

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == elements_.ComboBox1 && type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
            !elements_.ComboBox1->view()->isVisible()) {
            listPressTime_ = mouse->timestamp() ? mouse->timestamp() : 1;
            return false;
        }
        if (widget->window() == elements_.ComboBox1->view()->window() && widget->window() != this && listSecondPress(mouse))
            return true;
    }

    // Events that a control ignores travel on to the surface; only those over its bare background
    // belong to the window itself.
    const auto onBackground = [this, event] {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        return surface_->childAt(pos) == nullptr;
    };
    const bool leftButton = (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) ||
                            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (type == QEvent::MouseMove) {
        if (watched == elements_.Button1 || watched == elements_.Button2 || watched == elements_.Button3)
            hoverHighlight(static_cast<QPushButton*>(watched));
        else if (watched == surface_ && onBackground())
            hoverReset();
    } else if (watched == surface_ && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        if (leftButton && onBackground())
            captionReset();
    } else if (watched == elements_.ComboBox1 && type == QEvent::MouseButtonDblClick) {
        ComboBox1DblClick();
        return true;
    }
    return false;
}
