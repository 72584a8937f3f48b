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
    // The next press may come in the same place in memory, but it is delivered afresh: to the same
    // widget, when a key repeats, or after the last one's release.
    if (event == press_ && pressedAt_ && watched->isAncestorOf(pressedAt_))
        return false;
    press_ = event;
    pressedAt_ = watched;
    return true;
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
