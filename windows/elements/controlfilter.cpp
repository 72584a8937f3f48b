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
    return controlEvent(watched, event);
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
    return keyDown_(static_cast<QKeyEvent*>(event));
}
