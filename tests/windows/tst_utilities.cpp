// The traditional calculator and the vertex window, through their keys and buttons.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <QAccessible>

#include "elements/announcement.h"
#include "elements/elements.h"
#include "support.h"
#include "windows/untCalc.h"
#include "windows/untCoordenada.h"

namespace {

// Drives the calculator and the vertex window from outside, with clicks, key presses and menu
// actions, and checks what they show, announce and report. Each test builds and starts a Program
// of its own. A callback is queued before the action that opens a modal window, because that
// action returns only once the window has closed. The callback works the window, copies what it
// saw into locals and sees it closed; most comparisons follow afterwards. Messages, errors and
// calculator starts are read from the records in p.desktop.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
// The decimal mark is what matters in this pair: the same buttons "1 . 5" mean one and a half in
// both, but a result shows as "0,52" under kComma and "9.9999998E15" here.
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot with a partner named with _data
// runs once for each row the partner adds, and QFETCH picks up the row's values by column name.
class UtilitiesTest : public QObject {
    Q_OBJECT

    // Opens the calculator and runs `inside` while it is up.
    void withCalculator(Program& p, std::function<void(Tcalc*)> inside)
    {
        // Must be queued before Button10Click, which does not return while the calculator is open.
        // A failed check inside `inside` leaves only that lambda, so close() still runs and the
        // test cannot hang on an open window.
        whenModalShown([inside](QWidget* w) {
            // The cast is unchecked: it holds because Button10Click opens the calculator and
            // nothing else modal comes first.
            inside(static_cast<Tcalc*>(w));
            w->close();
        });
        p.main()->Button10Click();
    }

private slots:
    // Runs once before the other slots, when the QApplication already exists.
    void initTestCase() { prepareApplication(); }

    void calculatorButtons_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("buttons");  // captions, space-separated
        QTest::addColumn<QString>("display");
        QTest::newRow("7 + 5 =") << kStop << "7 + 5 =" << "12";
        QTest::newRow("1.5 x 4, full stop") << kStop << "1 . 5 x 4 =" << "6";
        QTest::newRow("1,5 x 4, comma") << kComma << "1 . 5 x 4 =" << "6";
        QTest::newRow("1,5 x 2 comma") << kComma << "1 . 5 x 2 =" << "3";
        // A point pressed first supplies the leading 0, and a second point in the same number is
        // ignored, so ". 5 . 2" gives 0,52.
        QTest::newRow("point first, comma") << kComma << ". 5 . 2" << "0,52";
        // Results carry at most 15 significant digits, here 15 threes after the zero.
        QTest::newRow("1 / 3, comma") << kComma << "1 / 3 =" << "0,333333333333333";
        // The second = gives 7, which is the first value 2 with the 5 on show; adding the 3 again
        // would have given 8.
        QTest::newRow("= =") << kStop << "2 + 3 = =" << "7";
        // 99999999 squared is 9999999800000001, 16 digits long. Rounded to 15 it loses the final
        // 1, and it is shown with an exponent, without trailing zeros.
        QTest::newRow("big product") << kStop << "9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 =" << "9.9999998E15";
        // To 15 significant digits the root is 1,41421356237310; the trailing zero is dropped,
        // which leaves 13 decimals.
        QTest::newRow("root of 2") << kComma << "2 V¯¯" << "1,4142135623731";
    }

    void calculatorButtons()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, buttons);
        QFETCH(QString, display);
        Program p(locale);
        p.start();
        QString seen;
        withCalculator(p, [&](Tcalc* calc) {
            for (const QString& caption : buttons.split(' ')) {
                QPushButton* key = nullptr;
                // Buttons are found by their visible caption, so a changed caption fails at the
                // check below with the caption as its message.
                for (QPushButton* b : calc->findChildren<QPushButton*>())
                    if (b->text() == caption)
                        key = b;
                QVERIFY2(key, qPrintable(caption));
                QTest::mouseClick(key, Qt::LeftButton);
            }
            // Read while the calculator is still up, since a new showing starts again from 0.
            seen = calc->displayText();
        });
        QCOMPARE(seen, display);
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void calculatorKeyboard()
    {
        Program p(kComma);
        p.start();
        QStringList displays;
        withCalculator(p, [&](Tcalc* calc) {
            // The keys go to the button that has the focus on opening, so they must work there
            // without a click into any display field.
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(focused->objectName(), QStringLiteral("Button13"));
            QTest::keyClicks(focused, "1,5*4");
            displays << calc->displayText();
            QTest::keyClick(focused, Qt::Key_Return);
            displays << calc->displayText();
            // Delete clears the display to 0, so the 16 typed next stands alone and Insert takes
            // its root, 4.
            QTest::keyClick(focused, Qt::Key_Delete);
            displays << calc->displayText();
            QTest::keyClicks(focused, "16");
            QTest::keyClick(focused, Qt::Key_Insert);
            displays << calc->displayText();
            // A digit after a result starts a new number: the 9 replaces the 4 on show, and 9/3
            // gives 3 rather than 49/3.
            QTest::keyClicks(focused, "9/3=");
            displays << calc->displayText();
            // Escape closes the calculator by itself; the close() in withCalculator then finds it
            // already hidden.
            QTest::keyClick(focused, Qt::Key_Escape);
            QVERIFY(!calc->isVisible());
        });
        QCOMPARE(displays, QStringList({"4", "6", "0", "4", "3"}));
    }

    // A screen reader hears every result a learner waits for, and names each key by what it does;
    // R presses the root too, since Insert is the screen reader's own key.
    void calculatorIsHeard()
    {
        Program p(kComma);
        p.start();
        QStringList said;
        QMap<QString, QString> names;
        QString rootDescription;
        withCalculator(p, [&](Tcalc* calc) {
            auto* notice = calc->findChild<Announcement*>(QStringLiteral("aviso"));
            QVERIFY2(notice, "the calculator has no announcement element");
            // Keys sent to the window, not to a widget, are passed on by Qt to whatever has the
            // focus, as real key presses are.
            QWindow* window = calc->windowHandle();
            auto type = [&](const char* keys) {
                for (const char* k = keys; *k; ++k)
                    QTest::keyClick(window, *k);
            };
            type("12+30=");
            said << notice->text();
            // The root of the 42 on show is 6,48074069840786. The announcement speaks the decimals
            // one digit at a time, which gives the long string expected below.
            QTest::keyClick(window, Qt::Key_R);
            said << notice->text();
            type("7-9=");
            said << notice->text();
            QTest::keyClick(window, Qt::Key_Delete);
            said << notice->text();
            // 0,25 - 1 is -0,75, which covers a sign and a decimal mark in one announcement.
            type("0,25-1=");
            said << notice->text();
            for (QPushButton* b : calc->findChildren<QPushButton*>()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
                QVERIFY(face);
                // Names are keyed by object name and compared after closing, because the captions
                // are symbols while the accessible names are words.
                names[b->objectName()] = face->text(QAccessible::Name);
                if (b->objectName() == QStringLiteral("Button19"))
                    rootDescription = face->text(QAccessible::Description);
            }
        });
        QCOMPARE(said, QStringList({"42", "6 vírgula 4 8 0 7 4 0 6 9 8 4 0 7 8 6", "menos 2", "0",
                                     "menos 0 vírgula 7 5"}));
        QCOMPARE(names.value("Button19"), QStringLiteral("raiz quadrada"));
        QCOMPARE(names.value("Button16"), QStringLiteral("menos"));
        QCOMPARE(names.value("Button17"), QStringLiteral("vezes"));
        QCOMPARE(names.value("Button18"), QStringLiteral("dividido por"));
        QCOMPARE(names.value("Button15"), QStringLiteral("mais"));
        QCOMPARE(names.value("Button12"), QStringLiteral("vírgula"));
        QCOMPARE(names.value("Button5"), QStringLiteral("5"));
        QVERIFY2(rootDescription.contains(QStringLiteral("Insert ou R")), qPrintable(rootDescription));
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void calculatorMessages()
    {
        Program p(kStop);
        p.start();
        withCalculator(p, [&](Tcalc* calc) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused, Qt::Key_Return);  // no operation
            // Dividing by zero brings the second message and puts the display back to 0.
            QTest::keyClicks(focused, "9/0=");
            QCOMPARE(calc->displayText(), QStringLiteral("0"));
            // An = with no second number brings the third message, an error owned by the
            // calculator, and leaves the display empty rather than 0.
            QTest::keyClicks(focused, "5+=");
            QCOMPARE(calc->displayText(), QString());
        });
        QCOMPARE(p.desktop.messages.size(), 3);
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Warning);
        QCOMPARE(p.desktop.messages[0].text, QStringLiteral("*Atenção !\r\r*Digite ao menos um cálculo !"));
        QCOMPARE(p.desktop.messages[1].kind, velmora::MessageKind::Plain);
        QCOMPARE(p.desktop.messages[1].text, QStringLiteral("O Segundo valor deve ser diferente de 0 (Zero) !"));
        QCOMPARE(p.desktop.messages[2].kind, velmora::MessageKind::Error);
        QCOMPARE(p.desktop.messages[2].owner, QStringLiteral("calc"));
    }

    // An operation key on a number too large for a double reaches the application-wide report,
    // and the calculator goes on.
    void operationKeyFailureIsReported()
    {
        Program p(kStop);
        p.start();
        withCalculator(p, [&](Tcalc* calc) {
            QWidget* focused = QApplication::focusWidget();
            // A 2 followed by 309 zeros is 2E309, above the largest double of about 1.8E308.
            // Typing it is accepted; only the + needs its value and fails, leaving the digits on
            // show.
            QTest::keyClicks(focused, "2" + QString(309, '0'));
            QTest::keyClicks(focused, "+");
            QCOMPARE(calc->displayText(), "2" + QString(309, '0'));
            QTest::keyClick(focused, Qt::Key_Delete);
            QTest::keyClicks(focused, "2+2=");
            QCOMPARE(calc->displayText(), QStringLiteral("4"));
        });
        // The failure lands in errors, the record of the application-wide report, and not in
        // messages, where the calculator's own boxes go.
        QCOMPARE(p.desktop.errors.size(), 1);
    }

    void showingResets()
    {
        Program p(kStop);
        p.start();
        withCalculator(p, [](Tcalc*) {
            // Closes the calculator with 5+ still pending. Were that kept, the Return in the next
            // showing would meet an operation and the warning about a missing calculation would
            // not come.
            QTest::keyClicks(QApplication::focusWidget(), "5+");
        });
        QString display;
        withCalculator(p, [&](Tcalc* calc) {
            // Taken before Return, so that it shows what the opening itself left on the display.
            display = calc->displayText();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(display, QStringLiteral("0"));
        QCOMPARE(p.desktop.messages.size(), 1);  // no pending operation any more
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Warning);
    }

    void calculatorMenu()
    {
        Program p;
        p.start();
        withCalculator(p, [&](Tcalc* calc) {
            // The start of the system's calculator is counted by the desktop object, which the
            // check on calculatorStarts reads.
            element<QAction>(calc, "DoWindows1")->trigger();
            element<QAction>(calc, "Fechar1")->trigger();
            QVERIFY(!calc->isVisible());
        });
        QCOMPARE(p.desktop.calculatorStarts, 1);
    }

    void vertexWorkedExamples_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("v");
        // x is -b / 2a = 4 / 2 = 2, and y is the equation at that x: 4 - 8 + 3 = -1.
        QTest::newRow("1 -4 3") << "1" << "-4" << "3" << "2" << "-1" << "V = (2, -1)";
        QTest::newRow("2 4 -6") << "2" << "4" << "-6" << "-1" << "-8" << "V = (-1, -8)";
        QTest::newRow("1 0 -9") << "1" << "0" << "-9" << "0" << "-9" << "V = (0, -9)";
        // Large values must appear in full, without exponent or separators: x = -4999, y =
        // 24990001 - 49980002 + 9999 = -24980002.
        QTest::newRow("1 9998 9999") << "1" << "9998" << "9999" << "-4999" << "-24980002" << "V = (-4999, -24980002)";
    }

    void vertexWorkedExamples()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(QString, v);
        Program p;
        p.start();
        // With the timer held, the two ticks below are run by hand after the fields are filled, so
        // the outcome does not hang on real time.
        p.holdTimer();
        p.find<QLineEdit>("e1")->setText(a);
        p.find<QLineEdit>("e2")->setText(b);
        p.find<QLineEdit>("e3")->setText(c);
        p.ticks(2);
        QStringList seen;
        QString equation;
        whenModalShown([&](QWidget* w) {
            for (const char* name : {"r1", "r2", "v"})
                seen << element<Label>(w, name)->text();
            equation = element<Label>(w, "equacao")->text();
            auto* i1 = element<Label>(w, "i1");
            auto* eq2 = element<Label>(w, "eq2");
            // i1 follows the width of eq2, 20 pixels past its right edge, so a longer b moves it
            // along instead of being overlapped.
            QCOMPARE(i1->x(), eq2->x() + eq2->width() + 20);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(p.find<QPushButton>("bc"), Qt::LeftButton);
        QCOMPARE(seen, QStringList({r1, r2, v}));
        QCOMPARE(equation, p.find<Label>("equacao")->text());
        // Every closing sets the computed labels back to "0".
        QCOMPARE(element<Label>(p.windows->coordenada.get(), "v")->text(), QStringLiteral("0"));
        QVERIFY(p.desktop.messages.isEmpty());
    }

    // A screen reader is told the whole working once the window is up, and meets each number of
    // the rows in words.
    void vertexWorkingIsHeard()
    {
        Program p;
        p.start();
        p.typeEquation("1", "-4", "3");
        p.ticks(2);
        QString said, equationName, eq2Name, eq3Name, vName;
        whenModalShown([&](QWidget* w) {
            // The announcement comes only once the window is up, so both waits are needed before
            // its text is read.
            QTRY_VERIFY(w->isActiveWindow());
            auto* notice = w->findChild<Announcement*>(QStringLiteral("aviso"));
            QVERIFY2(notice, "the vertex window has no announcement element");
            QTRY_VERIFY(!notice->text().isEmpty());
            said = notice->text();
            auto name = [w](const char* label) {
                auto* l = w->findChild<Label*>(QString::fromLatin1(label));
                // A label that is not found yields "missing", so the comparison fails with a
                // readable value instead of a null pointer being used.
                return l ? QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name) : QStringLiteral("missing");
            };
            equationName = name("equacao");
            eq2Name = name("eq2");
            eq3Name = name("eq3");
            vName = name("v");
            QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        });
        click(p.find<QPushButton>("bc"));
        QCOMPARE(said, QStringLiteral(
            "x do vértice igual a menos b sobre 2 a, igual a menos abre parênteses menos 4 fecha parênteses sobre 2 vezes "
            "1, igual a 4 sobre 2, igual a 2. y do vértice: com x igual a 2, a x ao quadrado mais b x mais c igual a "
            "menos 1. V igual a abre parênteses 2 e menos 1 fecha parênteses."));
        QCOMPARE(equationName, QStringLiteral("x ao quadrado menos 4 x mais 3 igual a 0"));
        QCOMPARE(eq2Name, QStringLiteral("menos abre parênteses menos 4 fecha parênteses"));
        QCOMPARE(eq3Name, QStringLiteral("2 vezes 1"));
        QCOMPARE(vName, QStringLiteral("V igual a abre parênteses 2 e menos 1 fecha parênteses"));
    }

    void vertexFailureDropsTheEquation()
    {
        Program p;
        p.start();
        p.holdTimer();
        p.find<QLineEdit>("e1")->setText("1");
        p.find<QLineEdit>("e2")->setText("-5");
        p.find<QLineEdit>("e3")->setText("6");
        p.ticks(1);
        QTest::mouseClick(p.find<QPushButton>("Button1"), Qt::LeftButton);  // a resolution on show
        p.find<QLineEdit>("e2")->setText("3");  // only the vertex window sees this b
        // With a = 1 and b = 3, x would be -3 / 2 = -1.5, not a whole number, so the showing
        // fails. The trigger returns with the window already closed, and no callback is queued.
        p.find<QAction>("CoordenadasdoVrtice2")->trigger();
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Error);
        QVERIFY(p.desktop.messages[0].text.startsWith("*Erro !\r\r*Números obtidos geram números extensos"));
        QVERIFY(!p.windows->coordenada->isVisible());
        // The failure flag must be down again, or the next valid equation would be refused too.
        QVERIFY(!p.windows->coordenada->erroVertice());
        QVERIFY(p.find<QLineEdit>("e1")->isEnabled());
        QCOMPARE(p.find<QLineEdit>("e1")->text(), QString());
        QVERIFY(!p.find<QPushButton>("Button5")->isEnabled());
        // Waits, because the focus may reach e1 only after further events have been handled.
        QTRY_COMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));

        // The flag was cleared: valid coefficients open the window normally.
        p.find<QLineEdit>("e1")->setText("1");
        p.find<QLineEdit>("e2")->setText("-4");
        p.find<QLineEdit>("e3")->setText("3");
        closeNextModal();
        p.main()->bcClick();
        // Still the one message from before: the second opening added none.
        QCOMPARE(p.desktop.messages.size(), 1);
    }

    // The failure timer sleeps except between a failed showing and the closing it causes, which
    // its first tick with the window up brings about.
    void vertexFailureTimerRunsOnlyWhileNeeded_data()
    {
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("fails");
        QTest::newRow("whole Xv") << "-4" << false;
        QTest::newRow("Xv not whole") << "3" << true;
    }

    void vertexFailureTimerRunsOnlyWhileNeeded()
    {
        QFETCH(QString, b);
        QFETCH(bool, fails);
        Program p;
        p.start();
        auto* timer = element<QTimer>(p.windows->coordenada.get(), "Timer1");
        QVERIFY(!timer->isActive());
        int ticks = 0;
        // Connected before the window opens, so that the very first tick is counted.
        connect(timer, &QTimer::timeout, [&] { ++ticks; });
        p.find<QLineEdit>("e1")->setText("1");
        p.find<QLineEdit>("e2")->setText(b);
        p.find<QLineEdit>("e3")->setText("3");
        // Starts at the failing value: if the callback did not run, the check on it below would
        // fail instead of passing unnoticed.
        bool activeWhileOpen = true;
        // Only the successful case needs a callback to close the window; the failing one closes
        // itself.
        if (!fails)
            whenModalShown([&](QWidget* w) {
                // Lets the event loop run for a while, so that a timer wrongly left active would
                // have time to tick.
                QTest::qWait(20);
                activeWhileOpen = timer->isActive();
                w->close();
            });
        p.main()->bcClick();
        QVERIFY(!p.windows->coordenada->isVisible());
        QVERIFY(!timer->isActive());
        if (fails) {
            QCOMPARE(ticks, 1);  // the first tick with the window up closed it
        } else {
            QVERIFY(!activeWhileOpen);
            QCOMPARE(ticks, 0);
        }
    }

    void vertexRefusedFields()
    {
        Program p;
        p.start();
        p.find<QLineEdit>("e1")->setText("1");
        p.find<QLineEdit>("e2")->setText("-");
        p.find<QLineEdit>("e3")->setText("2");
        // The focus is put elsewhere first, so that finding it on e1 at the end shows that the
        // refusal moved it.
        p.find<QLineEdit>("e3")->setFocus();
        p.find<QAction>("CoordenadasdoVrtice2")->trigger();
        // Two different refusals: a lone "-" is no number and brings an Error, while a = 0 reads
        // well but makes no quadratic and brings a Plain message.
        p.find<QLineEdit>("e1")->setText("0");
        p.find<QLineEdit>("e2")->setText("1");
        p.find<QAction>("CoordenadasdoVrtice2")->trigger();
        QCOMPARE(p.desktop.messages.size(), 2);
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Error);
        QCOMPARE(p.desktop.messages[1].kind, velmora::MessageKind::Plain);
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(p.main()->valorA(), 0);
        QVERIFY(!p.windows->coordenada->isVisible());
    }

    void vertexFecharHover()
    {
        Program p;
        p.start();
        p.find<QLineEdit>("e1")->setText("1");
        p.find<QLineEdit>("e2")->setText("2");
        p.find<QLineEdit>("e3")->setText("1");
        // Both start at the failing value, so the test cannot pass without the callback having
        // run.
        bool boldOver = false, regularAfter = true;
        whenModalShown([&](QWidget* w) {
            auto* fechar = element<QPushButton>(w, "BitBtn1");
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // Moves through the dialog's own window: other windows may overlap it on a small screen.
            QTest::mouseMove(w->windowHandle(), fechar->geometry().center());
            boldOver = fechar->font().bold();
            // The point must lie outside the button, since the font returns to regular only when
            // the pointer leaves it.
            QTest::mouseMove(w->windowHandle(), QPoint(700, 300));
            regularAfter = !fechar->font().bold();
            QTest::keyClick(w, Qt::Key_Return);  // the default button closes
        });
        p.main()->bcClick();
        QVERIFY(boldOver);
        QVERIFY(regularAfter);
        QVERIFY(!p.windows->coordenada->isVisible());
    }
};

// Supplies main(), which creates the QApplication and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
