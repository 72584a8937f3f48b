// Prints what one digit key costs the calculator at a long display against a short one, typed
// through the window system and with the display repainted after every key:
//   QT_QPA_PLATFORM=offscreen velmora-benchmark-calculator [digits]
// The ratio of the time per key at 12,000 digits (or the digits given) to the time at 10 digits
// stays near 1 when a key costs the same at any length.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "support.h"
#include "windows/untCalc.h"

namespace {

constexpr int kKeys = 400;

void key(Tcalc* calc, char c)
{
    QTest::keyClick(calc->windowHandle(), c);
    QCoreApplication::processEvents();  // the repaint the key asked for
}

// Median time of the key that makes the display `digits` long, typed kKeys times over.
double shortKey(Tcalc* calc, int digits)
{
    std::vector<qint64> times;
    QElapsedTimer clock;
    for (int round = 0; round < kKeys; ++round) {
        QTest::keyClick(calc->windowHandle(), Qt::Key_Delete);  // "CE"
        for (int i = 1; i < digits; ++i)
            key(calc, char('1' + i % 9));
        clock.start();
        key(calc, '7');
        times.push_back(clock.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + kKeys / 2, times.end());
    return static_cast<double>(times[kKeys / 2]);
}

// Median time of kKeys keys typed once the display is `digits` long.
double longKey(Tcalc* calc, int digits)
{
    QTest::keyClick(calc->windowHandle(), Qt::Key_Delete);
    for (int i = 0; i < digits; ++i)
        QTest::keyClick(calc->windowHandle(), char('1' + i % 9));
    QCoreApplication::processEvents();
    std::vector<qint64> times;
    QElapsedTimer clock;
    for (int i = 0; i < kKeys; ++i) {
        clock.start();
        key(calc, char('1' + i % 9));
        times.push_back(clock.nsecsElapsed());
    }
    std::nth_element(times.begin(), times.begin() + kKeys / 2, times.end());
    return static_cast<double>(times[kKeys / 2]);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    const int longDigits = argc > 1 ? std::max(20, std::atoi(argv[1])) : 12000;
    Program p;
    p.start();
    whenModalShown([longDigits](QWidget* w) {
        auto* calc = static_cast<Tcalc*>(w);
        shortKey(calc, 10);  // warm-up
        const double atShort = shortKey(calc, 10);
        const double atLong = longKey(calc, longDigits);
        const double again = shortKey(calc, 10);
        const double reference = std::min(atShort, again);
        std::printf("one digit key at 10 digits: %.1f us\n", reference / 1000.0);
        std::printf("one digit key at %d digits: %.1f us\n", longDigits, atLong / 1000.0);
        std::printf("ratio: %.2f\n", atLong / reference);
        w->close();
    });
    p.main()->Button10Click();
    return 0;
}
