#include "main/maininput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "elements/coefficientfield.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/palettes.h"
#include "main/mainsurface.h"

MainInput::MainInput(QWidget* window) : window_(window)
{
    // On the window's controls, so that the window sees its keys before them (key preview).
    follow(window);
}

MainInput::~MainInput() = default;

void MainInput::attach(const MainSurface& elements, QWidget* surface)
{
    fields_ = elements.fields();
    captions_ = elements.captions();
    buttons_ = {elements.Button1, elements.Button2, elements.Button3};
    list_ = elements.ComboBox1;
    surface_ = surface;
}

void MainInput::captionHighlight(int field)
{
    for (int i = 0; i < 3; ++i)
        captions_[i]->setTextColour(i == field ? Qt::red : Qt::black);
}

void MainInput::captionReset()
{
    for (Label* caption : captions_)
        caption->setTextColour(Qt::black);
}

void MainInput::hoverHighlight(QPushButton* button)
{
    setCaptionColour(button, Qt::red);
    if (button == buttons_[0] && button->font().pixelSize() != 13)
        button->setFont(fonts::comic(13, true));
}

void MainInput::hoverReset()
{
    for (QPushButton* b : buttons_)
        setCaptionColour(b, Qt::black);
    if (buttons_[0]->font().pixelSize() != 11)
        buttons_[0]->setFont(fonts::comic(11, true));
}

bool MainInput::formKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QPushButton* calcularButton = buttons_[0];
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused->window() != window_)
        focused = nullptr;
    if (!calcularButton->isEnabled()) {
        // Without a default command a focused push button still takes Enter; any other control
        // has it for itself (the fields move the focus on).
        if (!focused || !focused->isEnabled())
            return false;
        focused->click();
        return true;
    }
    if (focused && focused != calcularButton)
        focused->click();
    else
        emit calcular();
    return true;
}

bool MainInput::fieldKeyPress(int field, QKeyEvent* event)
{
    captions_[field]->setTextColour(Qt::red);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (field < 2)
            focusField(field + 1, Qt::TabFocusReason);
        else
            emit calcularUnavailable();  // an enabled Calcular took the key before the field
        return true;
    }
    return false;  // the field's own gate decides what the key does to the text
}

void MainInput::focusField(int field, Qt::FocusReason reason)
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
bool MainInput::countsForCaption(QFocusEvent* event)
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

// Moves, presses, clicks, double clicks and right clicks all reach the topmost enabled element
// under the pointer.
void MainInput::passPointerWhenDisabled(QWidget* element)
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
void MainInput::holdClickFocus(QMouseEvent* event)
{
    // A hold never outlives the press it was for, even one that never reached its field.
    if (clickFocusHeld_) {
        clickFocusHeld_->setFocusPolicy(Qt::StrongFocus);
        clickFocusHeld_ = nullptr;
    }
    if (event->button() == Qt::LeftButton)
        return;
    for (CoefficientField* field : fields_) {
        if (!field->hasFocus() && field->isEnabled() && window_->childAt(event->position().toPoint()) == field) {
            field->setFocusPolicy(Qt::TabFocus);
            clickFocusHeld_ = field;
        }
    }
}

// A disabled element lets the pointer through, but its hint still shows where the pointer rests
// on it.
bool MainInput::hintOfDisabled(QHelpEvent* event)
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
bool MainInput::listSecondPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !list_->view()->isVisible() || listPressTime_ == 0)
        return false;
    const quint64 elapsed = event->timestamp() - listPressTime_;
    listPressTime_ = 0;
    if (elapsed > static_cast<quint64>(QApplication::doubleClickInterval()))
        return false;
    list_->hidePopup();
    // After this event is done: the help window's modal loop must not run inside the list's press.
    QMetaObject::invokeMethod(this, &MainInput::listDoubleClicked, Qt::QueuedConnection);
    return true;
}

// The events of field `field`: its caption, its keys and its click focus.
bool MainInput::fieldEvent(int field, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        emit fieldFocused(fields_[field]);
        if (countsForCaption(static_cast<QFocusEvent*>(event)))
            captionHighlight(field);
        break;
    case QEvent::FocusOut:
        if (countsForCaption(static_cast<QFocusEvent*>(event)))
            captions_[field]->setTextColour(Qt::black);
        break;
    case QEvent::KeyPress: return fieldKeyPress(field, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        if (clickFocusHeld_ == fields_[field]) {
            clickFocusHeld_ = nullptr;
            fields_[field]->setFocusPolicy(Qt::StrongFocus);
        }
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            captionHighlight(field);
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            captions_[field]->setTextColour(Qt::red);
        break;
    default: break;
    }
    return false;
}

bool MainInput::controlEvent(QObject* watched, QEvent* event)
{
    // A press reaches the platform window before the application gives the focus for it.
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle())
        window_->windowHandle()->installEventFilter(this);
    if (!surface_)
        return false;
    if (watched == static_cast<QObject*>(window_->windowHandle()) && event->type() == QEvent::MouseButtonPress)
        holdClickFocus(static_cast<QMouseEvent*>(event));
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip && widget->window() == window_ && hintOfDisabled(static_cast<QHelpEvent*>(event)))
        return true;
    if (type == QEvent::KeyPress && widget->window() == window_ && firstDelivery(widget, event)) {
        if (formKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (type == QEvent::EnabledChange && widget->parentWidget() == surface_) {
        passPointerWhenDisabled(widget);
        return false;
    }

    for (int i = 0; i < 3; ++i)
        if (watched == fields_[i])
            return fieldEvent(i, event);

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == list_ && type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
            !list_->view()->isVisible()) {
            listPressTime_ = mouse->timestamp() ? mouse->timestamp() : 1;
            return false;
        }
        if (widget->window() == list_->view()->window() && widget->window() != window_ && listSecondPress(mouse))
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
        if (const auto hovered = std::find(buttons_.begin(), buttons_.end(), watched); hovered != buttons_.end())
            hoverHighlight(*hovered);
        else if (watched == surface_ && onBackground())
            hoverReset();
    } else if (watched == surface_ && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        if (leftButton && onBackground())
            captionReset();
    } else if (watched == list_ && type == QEvent::MouseButtonDblClick) {
        emit listDoubleClicked();
        return true;
    }
    return false;
}
