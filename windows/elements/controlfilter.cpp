#include "elements/controlfilter.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

void ControlFilter::follow(QWidget* root)
{
    root->installEventFilter(this);
    for (QObject* child : root->children())
        if (child->isWidgetType())
            follow(static_cast<QWidget*>(child));
}

bool ControlFilter::eventFilter(QObject* watched, QEvent* event)
{
    // A widget is announced to its parent while it is being made: its own children follow it
    // the same way.
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            follow(static_cast<QWidget*>(child));
    }
    // The press is over.
    if (event->type() == QEvent::KeyRelease)
        press_ = nullptr;
    return controlEvent(watched, event);
}

bool ControlFilter::firstDelivery(QWidget* watched, const QEvent* event)
{
    // A press a widget leaves travels on to that widget's parent, the same event object. The next
    // press may come in the same place in memory (a key pressed while another is held, or one that
    // repeats), but it is delivered afresh to the control with the focus, never to the parent of the
    // widget the last one reached.
    const bool onItsWay = event == press_ && seenAt_ && watched == seenAt_->parentWidget();
    press_ = event;
    seenAt_ = watched;
    return !onItsWay;
}

KeyPreview::KeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> keyDown)
    : ControlFilter(window), window_(window), keyDown_(std::move(keyDown))
{
    follow(window);
}

bool KeyPreview::controlEvent(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !window_->isVisible() ||
        static_cast<QWidget*>(watched)->window() != window_)
        return false;
    if (!firstDelivery(static_cast<QWidget*>(watched), event))
        return false;
    return keyDown_(static_cast<QKeyEvent*>(event));
}
