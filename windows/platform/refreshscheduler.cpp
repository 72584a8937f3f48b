#include "platform/refreshscheduler.h"

#include <QApplication>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

RefreshScheduler::RefreshScheduler(QTimer* ticks, std::function<void()> writeClock, QObject* parent)
    : QObject(parent), ticks_(ticks), clock_(new QTimer(this)), writeClock_(std::move(writeClock))
{
    ticks_->setInterval(1);
    ticks_->setTimerType(Qt::PreciseTimer);

    clock_->setSingleShot(true);
    clock_->setTimerType(Qt::CoarseTimer);
    connect(clock_, &QTimer::timeout, this, &RefreshScheduler::clockTimeout);
    clock_->start(0);

    // The program's one filter on the whole application: a window shown, hidden or blocked, or an
    // element enabled or disabled, in any window, can change what a tick reads.
    qApp->installEventFilter(this);
    apply();
}

RefreshScheduler::~RefreshScheduler()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void RefreshScheduler::watch(QLineEdit* field)
{
    connect(field, &QLineEdit::textChanged, this, &RefreshScheduler::wake);
}

void RefreshScheduler::wake()
{
    schedule_.wake();
    apply();
}

void RefreshScheduler::ticked(bool changed)
{
    schedule_.ticked(changed);
    apply();
}

void RefreshScheduler::setHold(bool hold)
{
    schedule_.setHold(hold);
    apply();
}

void RefreshScheduler::apply()
{
    if (!schedule_.running())
        ticks_->stop();
    else if (!ticks_->isActive())
        ticks_->start();
}

// Once a second, just after the second turns. A coarse timer may fire up to a twentieth of its
// interval early or late; aiming that much past the turn keeps it from showing the old second
// again, and it costs one wake-up a second, also under modal windows and message boxes.
void RefreshScheduler::clockTimeout()
{
    writeClock_();
    const int toNextSecond = 1000 - QTime::currentTime().msec();
    clock_->start(toNextSecond + toNextSecond / 20 + 1);
}

bool RefreshScheduler::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        wake();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            wake();
        break;
    default:
        break;
    }
    return false;
}
