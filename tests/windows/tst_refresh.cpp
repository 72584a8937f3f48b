// When the refresh runs: ticks sleep while nothing a tick reads changes, every kind of event that
// can change it starts them again until they have settled, and the clock turns on the second on a
// timer of its own.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include "elements/elements.h"
#include "elements/statusbar.h"
#include "platform/refreshscheduler.h"
#include "support.h"
#include "windows/untGrafico.h"

namespace {

constexpr int kSettleMs = 2000;

// Counts the ticks the timer runs.
struct TickCounter {
    explicit TickCounter(QTimer* timer) { QObject::connect(timer, &QTimer::timeout, [this] { ++count; }); }
    int count = 0;
};

}  // namespace

class RefreshTest : public QObject {
    Q_OBJECT

    QString panel(Program& p, int i) { return p.find<StatusBar>("StatusBar1")->panelText(i); }

    // The main window up, the fields filled with `a`, `b`, `c` by keys, and the ticks asleep.
    void atRest(Program& p, const QString& a = {}, const QString& b = {}, const QString& c = {})
    {
        p.start();
        const std::pair<const char*, QString> fields[] = {{"e1", a}, {"e2", b}, {"e3", c}};
        for (const auto& [field, text] : fields)
            if (!text.isEmpty())
                p.type(field, text);
        click(p.find<QWidget>("e1"));
        QTRY_VERIFY_WITH_TIMEOUT(!p.main()->Timer1()->isActive(), kSettleMs);
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void ticksSleepAtRest()
    {
        Program p;
        atRest(p);
        QVERIFY(!QTest::currentTestFailed());
        TickCounter ticks(p.main()->Timer1());
        QTest::qWait(200);
        QCOMPARE(ticks.count, 0);
        QVERIFY(!p.main()->Timer1()->isActive());
        // What the first ticks had to bring up to date is there.
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [ax²  +  bx  +  c = 0]"));
        QVERIFY(!p.find<QAction>("Calcular1")->isEnabled());
        QVERIFY(!p.find<QAction>("CoordenadasdoVrtice1")->isEnabled());
    }

    // Each event that can change what a tick reads starts the ticks; they run until every delayed
    // state has followed, and then sleep again.
    void eventsStartTheTicks_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("field text typed") << "typed";
        QTest::newRow("field text from a command") << "command";
        QTest::newRow("enabled state") << "enabled";
        QTest::newRow("background colour") << "colour";
        QTest::newRow("raiz's text") << "raiz";
        QTest::newRow("window shown") << "shown";
        QTest::newRow("window closed") << "closed";
        QTest::newRow("modal loop started") << "modal start";
        QTest::newRow("modal loop ended") << "modal end";
    }

    void eventsStartTheTicks()
    {
        QFETCH(QString, event);
        Program p;
        const bool filled = event == "command" || event == "raiz";
        atRest(p, filled ? "1" : "", filled ? "1" : "", filled ? "1" : "");
        QVERIFY(!QTest::currentTestFailed());
        if (event == "raiz") {
            click(p.find<QPushButton>("Button1"));  // Δ = -3: the next step shows "Raiz Negativa"
            QTRY_VERIFY_WITH_TIMEOUT(!p.main()->Timer1()->isActive(), kSettleMs);
        }
        if (event == "closed") {
            p.windows->grafico->show();
            QTRY_VERIFY_WITH_TIMEOUT(!p.main()->Timer1()->isActive(), kSettleMs);
        }
        QTimer* timer = p.main()->Timer1();
        TickCounter ticks(timer);
        int ticksInModal = -1;

        if (event == "typed") {
            key(p.main(), Qt::Key_5);
        } else if (event == "command") {
            chooseFromPopup(p.find<QWidget>("e2"), "MenuItem1");  // "Excluir" of b
        } else if (event == "enabled") {
            // The program's own change of an enabled state, which no input makes here.
            p.find<QWidget>("e3")->setEnabled(false);
        } else if (event == "colour") {
            p.desktop.nextColour = QColor(0, 0, 128);
            click(p.find<QPushButton>("Button4"));
        } else if (event == "raiz") {
            click(p.find<QPushButton>("Button5"));
        } else if (event == "shown") {
            p.windows->grafico->show();  // the showing itself is the event here, whatever shows it
        } else if (event == "closed") {
            p.windows->grafico->close();
        } else if (event == "modal start") {
            whenModalShown([&](QWidget* w) {
                ticksInModal = QTest::qWaitFor([&] { return ticks.count > 0; }, kSettleMs) ? ticks.count : 0;
                w->close();
            });
            p.find<QAction>("RegrasObservaes1")->trigger();
        } else if (event == "modal end") {
            whenModalShown([&](QWidget* w) {
                QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kSettleMs);
                ticksInModal = ticks.count;
                w->close();
            });
            p.find<QAction>("RegrasObservaes1")->trigger();
        }

        if (event == "modal start")
            QVERIFY(ticksInModal > 0);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count > std::max(ticksInModal, 0), kSettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), kSettleMs);

        // Settled means every delayed state has followed.
        QCOMPARE(panel(p, 0), p.main()->windowTitle());
        QCOMPARE(p.find<QPushButton>("Button1")->toolTip(),
                 "Mostra no Campo de Resolução, a solução para a equação: " + p.find<Label>("equacao")->text());
        const bool calcular = p.find<QPushButton>("Button1")->isEnabled();
        QCOMPARE(p.find<QPushButton>("bc")->isEnabled(), calcular);
        QCOMPARE(p.find<QAction>("Calcular1")->isEnabled(), calcular);
        QCOMPARE(p.find<QAction>("CoordenadasdoVrtice1")->isEnabled(), calcular);
        if (event == "typed")
            QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [5x²  +  bx  +  c = 0]"));
        if (event == "command")
            QVERIFY(!calcular);
        if (event == "colour")
            QCOMPARE(p.find<Label>("re")->textColour(), QColor(Qt::white));
        if (event == "raiz") {
            QCOMPARE(p.find<Label>("raiz")->text(), QStringLiteral("Raiz Negativa"));
            QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::red));
        }
    }

    // Typing a whole equation with the ticks running by themselves ends where stepping them does.
    void typedEquationSettlesInFull()
    {
        Program p;
        atRest(p, "1", "-5", "6");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [x²  -  5x  +  6 = 0]"));
        QCOMPARE(panel(p, 0), p.main()->windowTitle());
        QVERIFY(p.find<QPushButton>("bc")->isEnabled());
        QVERIFY(p.find<QAction>("Calcular2")->isEnabled());
        QVERIFY(p.find<QAction>("CoordenadasdoVrtice1")->isEnabled());
    }

    // Held, the ticks never run by themselves; stepped by hand, each step is one tick.
    void holdKeepsTheTicksForTheTest()
    {
        Program p;
        atRest(p);
        QVERIFY(!QTest::currentTestFailed());
        p.holdTimer();
        TickCounter ticks(p.main()->Timer1());
        key(p.main(), Qt::Key_2);
        QTest::qWait(50);
        QCOMPARE(ticks.count, 0);
        QVERIFY(!p.main()->Timer1()->isActive());
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [ax²  +  bx  +  c = 0]"));
        p.ticks(1);
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [2x²  +  bx  +  c = 0]"));
        QCOMPARE(panel(p, 0), QStringLiteral("Velmora   -   [ax²  +  bx  +  c = 0]"));
        p.main()->refreshScheduler()->setHold(false);
        QTRY_COMPARE_WITH_TIMEOUT(panel(p, 0), p.main()->windowTitle(), kSettleMs);
    }

    // The clock turns to the new second as it comes, with the ticks asleep and under a modal window.
    void clockTurnsOnTheSecond_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::newRow("main window") << false;
        QTest::newRow("under a modal window") << true;
    }

    void clockTurnsOnTheSecond()
    {
        QFETCH(bool, modal);
        Program p;
        atRest(p);
        QVERIFY(!QTest::currentTestFailed());
        const QString format = QStringLiteral("HH:mm:ss");
        QStringList late;
        int turns = 0;
        auto watchTwoTurns = [&] {
            QString shown = panel(p, 1);
            QElapsedTimer waited;
            waited.start();
            while (turns < 2 && waited.elapsed() < 3500) {
                QTest::qWait(2);
                if (panel(p, 1) == shown)
                    continue;
                shown = panel(p, 1);
                ++turns;
                // Shown within a quarter of a second of the turn, and never a second behind.
                const QTime now = QTime::currentTime();
                if (shown != QLocale(QLocale::Portuguese, QLocale::Brazil).toString(now, format) || now.msec() > 250)
                    late << shown + " at " + now.toString("HH:mm:ss.zzz");
            }
        };
        if (modal) {
            whenModalShown([&](QWidget* w) {
                watchTwoTurns();
                w->close();
            });
            click(p.find<QWidget>("Button7"));
        } else {
            watchTwoTurns();
        }
        QCOMPARE(turns, 2);
        QVERIFY2(late.isEmpty(), qPrintable(late.join(", ")));
    }
};

QTEST_MAIN(RefreshTest)
#include "tst_refresh.moc"
