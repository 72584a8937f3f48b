// A window's filter on its own controls: it sees the events of the window and of every widget inside
// it, also those created later, and nothing of the program's other windows.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

class ControlFilter : public QObject {
    Q_OBJECT
public:
    explicit ControlFilter(QObject* parent = nullptr) : QObject(parent) {}

    // From now on the filter sees the events of `root` and of every widget that lies inside it, now
    // or later. Popups of those widgets are their children too: a rule that is for the window alone
    // asks the receiver's window().
    void follow(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) final;
    // An event of a followed widget, or of another object the filter was installed on; true takes it.
    virtual bool controlEvent(QObject* watched, QEvent* event) = 0;
    // Whether the key press `event` reaches `watched` where it was delivered, not on its way on: a
    // press that a widget does not take travels on to its parent, the same event again, up to the
    // window. Asked of every press the filter handles.
    bool firstDelivery(QWidget* watched, const QEvent* event);

private:
    const QEvent* press_ = nullptr;  // the last press seen, compared, never read
    QPointer<QWidget> seenAt_;       // the widget it last reached
};

// Key preview: every key pressed in `window` reaches `keyDown` once, before its controls, while the
// window is visible; a key it takes goes no further.
class KeyPreview final : public ControlFilter {
    Q_OBJECT
public:
    KeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> keyDown);

protected:
    bool controlEvent(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool(QKeyEvent*)> keyDown_;
};
