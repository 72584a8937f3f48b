// Prints what the main window's refresh tick costs: one tick, and the CPU share of the program
// idling with the main window open (the tick runs every millisecond).
//   QT_QPA_PLATFORM=offscreen velmora-benchmark-tick
#include <QElapsedTimer>
#include <QLineEdit>
#include <ctime>
#include <cstdio>

#include "support.h"

namespace {

// Returns the CPU time the whole process has used so far, across its threads, in seconds. Unlike a
// wall clock it hardly moves while the program sleeps, so the difference of two calls tells how
// busy the program was between them.
double processSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    Program p;
    p.start();
    p.main()->findChild<QLineEdit*>("e1")->setText("1");
    p.main()->findChild<QLineEdit*>("e2")->setText("-5");
    p.main()->findChild<QLineEdit*>("e3")->setText("6");

    p.holdTimer();
    constexpr int kTicks = 200000;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < kTicks; ++i)
        p.main()->Timer1Timer();
    const double perTick = static_cast<double>(wall.nsecsElapsed()) / kTicks;
    std::printf("one tick, fields unchanged: %.0f ns\n", perTick);

    wall.restart();
    // The field starts at "6" and even rounds write "7", so every round really changes the text.
    // The figure includes finding the field and setting it, not the tick alone.
    for (int i = 0; i < kTicks / 10; ++i) {
        p.main()->findChild<QLineEdit*>("e3")->setText(i % 2 ? "6" : "7");
        p.main()->Timer1Timer();
    }
    std::printf("one tick after a field changed: %.0f ns\n", static_cast<double>(wall.nsecsElapsed()) / (kTicks / 10));

    p.main()->Timer1()->start();
    const double cpuBefore = processSeconds();
    wall.restart();
    // qWait keeps the event loop running, so the restarted timer fires; 0.15 s of CPU over 3.0 s
    // would print 5.0%.
    QTest::qWait(3000);
    const double cpu = processSeconds() - cpuBefore;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("idle with the main window open: %.1f%% of one core over %.1f s\n", 100.0 * cpu / seconds, seconds);
    return 0;
}
