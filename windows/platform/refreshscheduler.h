// When the main window's refresh runs. A tick derives its states from the coefficient fields, the
// background colour and the resolution, so ticks run every millisecond from an event that can
// change one of those until a tick changes nothing, and otherwise sleep: at rest the program
// wakes only for the clock, once a second, and for the fields' caret.
#pragma once

#include <QObject>
#include <functional>

#include "core/refresh.h"

class QLineEdit;
class QTimer;
class QWidget;

class RefreshScheduler : public QObject {
    Q_OBJECT
public:
    // `ticks` runs the ticks; `writeClock` writes the clock, which has a timer of its own.
    RefreshScheduler(QTimer* ticks, std::function<void()> writeClock, QObject* parent);
    ~RefreshScheduler() override;

    // What can change what a tick reads: the fields' texts. Enabled states, windows shown or
    // hidden and modal loops are watched throughout the program.
    void watch(QLineEdit* field);

    // Something a tick reads may have changed (the resolution's texts, the background colour).
    void wake();
    // A tick has run; whether it changed anything.
    void ticked(bool changed);

    // Tests step ticks by hand: while held, the timer never runs.
    void setHold(bool hold);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void clockTimeout();

    QTimer* ticks_;
    QTimer* clock_;
    std::function<void()> writeClock_;
    velmora::TickSchedule schedule_;
};
