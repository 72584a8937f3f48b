// Solving an equation end to end in the main window, in both display modes and both locales.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "elements/elements.h"
#include "support.h"

namespace {

// Drives the main window as a user would, typing three coefficients and clicking through the
// resolution, then compares the labels, buttons, colours, messages and clipboard with worked
// values. Each test builds its own Program, starts it and calls holdTimer, so the periodic refresh
// is run by explicit ticks and not by elapsed time. The usual path is enter, then Button1 for the
// discriminant, Button5 for its root and ultimobotao for the two solutions, each click revealing
// the next stage. Three of the tests run once per locale to cover the decimal separator.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

}  // namespace

// The small helpers look widgets up by object name at each call, so the tests hold little state of
// their own. Qt Test runs the private slots in declaration order and pairs a slot with its _data
// function by name.
class ResolutionTest : public QObject {
    Q_OBJECT

    void enter(Program& p, const QString& a, const QString& b, const QString& c)
    {
        // The tick after typing lets the refresh see the new fields before a test clicks Button1;
        // with the timer held, nothing else in these tests would run it.
        p.typeEquation(a, b, c);
        p.ticks(1);
    }
    QString text(Program& p, const char* name) { return p.find<Label>(name)->text(); }
    bool visible(Program& p, const char* name) { return p.find<QWidget>(name)->isVisible(); }
    QPushButton* button(Program& p, const char* name) { return p.find<QPushButton>(name); }
    // Index 1 of ComboBox1 is the mode that shows the whole resolution at once; a test that never
    // calls this works step by step.
    void showAll(Program& p) { chooseInList(p.find<QComboBox>("ComboBox1"), 1); }
    // "Copiar resultado final", from the popup menu of the resolution field.
    void copyResult(Program& p) { chooseFromPopup(p.find<QWidget>("Image1"), "Copiarresultadofinal1", QPoint(4, 4)); }
    void chooseBackground(Program& p, const QColor& colour)
    {
        // The colour must be set before the click, because the colour dialog is answered from
        // nextColour while the click is being handled.
        p.desktop.nextColour = colour;
        click(button(p, "Button4"));
    }

private slots:
    void initTestCase() { prepareApplication(); }

    // Both rows expect the same strings, since this equation gives whole numbers and no decimal
    // separator ever appears.
    void workedExampleStepByStep_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("comma") << kComma;
        QTest::newRow("full stop") << kStop;
    }

    void workedExampleStepByStep()
    {
        QFETCH(QLocale, locale);
        Program p(locale);
        p.start();
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(button(p, "Button1"));
        QCOMPARE(text(p, "eq1"), QStringLiteral("= b² - 4ac"));
        // The full stops here are multiplication signs, not decimals, so they stay the same in the
        // comma locale: 4.1.6 is 24, and 25 - 24 leaves the 1 of eq4.
        QCOMPARE(text(p, "eq2"), QStringLiteral("= (-5)² - 4.1.6"));
        QCOMPARE(text(p, "eq3"), QStringLiteral("= 25 - 24"));
        QCOMPARE(text(p, "eq4"), QStringLiteral("= 1"));
        QVERIFY(visible(p, "Button5") && visible(p, "ct") && visible(p, "delta4"));
        // Step by step, the root's labels must stay hidden until Button5 is clicked, and the
        // coefficient field is locked while the resolution is under way.
        QVERIFY(!visible(p, "eq5") && !visible(p, "raiz"));
        QVERIFY(!p.find<QLineEdit>("e1")->isEnabled());
        // The first rule stands 20 px after the formula; the button is centred on it.
        auto* eq2 = p.find<Label>("eq2");
        QCOMPARE(p.find<QWidget>("Shape11")->x(), eq2->x() + eq2->width() + 20);
        QCOMPARE(button(p, "Button5")->x(), p.find<QWidget>("Shape11")->x() - 56);
        // The label must be exactly as wide as its text in the font in use, because the rule's
        // position is reckoned from that width.
        QCOMPARE(eq2->width(), eq2->fontMetrics().horizontalAdvance(eq2->text()));

        click(button(p, "Button5"));
        // The formula's -b is written out with b = -5 as -(-5), and eq7 then shows it worked out
        // as 5. In the same way 2.1 is 2 times a, which becomes the 2 in a3.
        QCOMPARE(text(p, "eq5"), QStringLiteral("-(-5)"));
        QCOMPARE(text(p, "eq6"), QStringLiteral("1"));
        QCOMPARE(text(p, "a2"), QStringLiteral("2.1"));
        // The root carries a leading blank, which explains the two blanks before the 1 in "5 +  1"
        // and "5 -  1" further on.
        QCOMPARE(text(p, "raiz"), QStringLiteral(" 1"));
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::black));
        QCOMPARE(text(p, "eq7"), QStringLiteral("5"));
        QCOMPARE(text(p, "r"), QStringLiteral(" 1"));
        QCOMPARE(text(p, "a3"), QStringLiteral("2"));
        QVERIFY(visible(p, "ultimobotao") && visible(p, "ss") && visible(p, "p"));
        QVERIFY(!visible(p, "o1") && !visible(p, "re"));

        click(button(p, "ultimobotao"));
        QCOMPARE(text(p, "o1"), QStringLiteral("X' = "));
        QCOMPARE(text(p, "o2"), QStringLiteral("5 +  1"));
        // The first solution is (5 + 1) / 2 = 6 / 2 = 3 and the second (5 - 1) / 2 = 2; the set
        // lists them in that order, not sorted.
        QCOMPARE(text(p, "o6"), QStringLiteral("6"));
        QCOMPARE(text(p, "o8"), QStringLiteral("2"));
        QCOMPARE(text(p, "x1"), QStringLiteral("3"));
        QCOMPARE(text(p, "p1"), QStringLiteral("X\" = "));
        QCOMPARE(text(p, "p2"), QStringLiteral("5 -  1"));
        QCOMPARE(text(p, "x2"), QStringLiteral("2"));
        QCOMPARE(text(p, "re"), QStringLiteral("S = {3, 2}"));
        QCOMPARE(p.find<QWidget>("re")->width(), 559);
        QCOMPARE(p.find<QWidget>("o1")->x(), p.find<QWidget>("ss")->x() + 13);
        // The result's colour is checked after a tick, as the refresh has a part in colouring the
        // labels. On the white starting ground it is navy; on a navy ground another test expects
        // white.
        p.ticks(1);
        QCOMPARE(p.find<Label>("re")->textColour(), QColor(0, 0, 128));

        QVERIFY(p.find<QAction>("Copiarresultadofinal1")->isEnabled());
        copyResult(p);
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("S = {3, 2}")));
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void showAllWithOneCalcular_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("re");
        // With 2, 3 and -2 the discriminant is 9 + 16 = 25 and its root 5, so the solutions are 2
        // / 4 = 0.5 and -8 / 4 = -2. In the comma locale the decimal comma has no blank after it,
        // while the comma between the solutions has one.
        QTest::newRow("comma") << kComma << "S = {0,5, -2}";
        QTest::newRow("full stop") << kStop << "S = {0.5, -2}";
    }

    void showAllWithOneCalcular()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, re);
        Program p(locale);
        p.start();
        p.holdTimer();
        // The mode is chosen before Calcular, so a single click must reach the solution set
        // without showing either of the step buttons.
        showAll(p);
        enter(p, "2", "3", "-2");
        click(button(p, "Button1"));
        QCOMPARE(text(p, "re"), re);
        QVERIFY(!visible(p, "Button5") && !visible(p, "ultimobotao"));
        QCOMPARE(p.find<QWidget>("Shape11")->height(), 161 + 141);
        QCOMPARE(p.find<QWidget>("o1")->x(), 506);
        QCOMPARE(p.find<QWidget>("re")->x(), 577);
    }

    void irrationalRoot_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("root");
        // The discriminant is 4 + 4 = 8, whose root is not whole. The expected text has fourteen
        // decimals, fifteen significant digits in all, after the usual leading blank.
        QTest::newRow("comma") << kComma << " 2,82842712474619";
        QTest::newRow("full stop") << kStop << " 2.82842712474619";
    }

    void irrationalRoot()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, root);
        Program p(locale);
        p.start();
        p.holdTimer();
        enter(p, "1", "2", "-1");
        bool fieldsHeldTextUnderTheBox = false;
        // This runs while the message is up, so it records the state at that moment: the typed 2
        // must still be in its field, although the fields are empty once the click has returned.
        p.desktop.onMessage = [&] { fieldsHeldTextUnderTheBox = p.find<QLineEdit>("e2")->text() == "2"; };
        click(button(p, "Button1"));
        click(button(p, "Button5"));
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Information);
        QVERIFY(p.desktop.messages[0].text.startsWith("*A Raíz de 8 é irracional !\r\r"));
        QVERIFY(fieldsHeldTextUnderTheBox);
        QCOMPARE(text(p, "raiz"), root);
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::red));
        // An irrational root ends the resolution at this stage: no third step is offered, the
        // fields are unlocked and emptied, and the root itself becomes the text that can be
        // copied.
        QVERIFY(!visible(p, "eq7") && !visible(p, "ultimobotao"));
        QVERIFY(p.find<QLineEdit>("e1")->isEnabled());
        QCOMPARE(p.find<QLineEdit>("e1")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QVERIFY(!button(p, "Button5")->isEnabled());
        copyResult(p);
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(root));
    }

    void negativeRootThenANewEquation()
    {
        Program p;
        p.start();
        p.holdTimer();
        // The discriminant is 1 - 4 = -3. Unlike the irrational case this ends without a message,
        // and the words in the root's label are the result that gets copied.
        enter(p, "1", "1", "1");
        click(button(p, "Button1"));
        click(button(p, "Button5"));
        QVERIFY(p.desktop.messages.isEmpty());
        QCOMPARE(text(p, "raiz"), QStringLiteral("Raiz Negativa"));
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::red));
        QCOMPARE(p.find<Label>("l1")->textColour(), QColor(Qt::red));
        QVERIFY(p.find<QLineEdit>("e1")->isEnabled());
        copyResult(p);
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("Raiz Negativa")));

        // A red background turns it black; another colour brings the red back at the next tick.
        chooseBackground(p, QColor(Qt::red));
        p.ticks(1);
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::black));
        chooseBackground(p, QColor(0, 0, 128));
        p.ticks(1);
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::red));

        // The next equation, typed without "Limpar": nothing stale is copied before its end.
        p.desktop.clipboard = QStringLiteral("mine");
        enter(p, "1", "-5", "6");
        click(button(p, "Button1"));
        QCOMPARE(p.find<Label>("raiz")->textColour(), QColor(Qt::black));
        // textColour is the colour the label was given and inkColour the one it is painted with;
        // they differ when the given colour would not show against the ground.
        QCOMPARE(p.find<Label>("raiz")->inkColour(), QColor(Qt::white));  // black would sink into navy
        QVERIFY(!visible(p, "raiz"));
        click(button(p, "Button5"));
        copyResult(p);
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("mine")));
        click(button(p, "ultimobotao"));
        p.ticks(1);
        QCOMPARE(p.find<Label>("re")->textColour(), QColor(Qt::white));  // on navy
        copyResult(p);
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("S = {3, 2}")));
    }

    void refusedCoefficients()
    {
        Program p;
        p.start();
        p.holdTimer();
        // A lone minus sign can be typed into the field, so it is Calcular that has to refuse it,
        // before anything is drawn.
        enter(p, "1", "-", "6");
        click(p.find<QWidget>("e3"));
        click(button(p, "Button1"));
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(p.desktop.messages[0].kind, velmora::MessageKind::Error);
        QVERIFY(p.desktop.messages[0].text.contains("não digite apenas o \"tracinho(-)\" !"));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QVERIFY(p.find<QLineEdit>("e1")->isEnabled());
        QVERIFY(!visible(p, "eq1"));

        click(p.find<QWidget>("e2"));
        key(p.main(), Qt::Key_End);
        key(p.main(), Qt::Key_Backspace);
        typeKeys(p.main(), QStringLiteral("1"));
        QCOMPARE(p.find<QLineEdit>("e2")->text(), QStringLiteral("1"));
        p.desktop.clipboard = QStringLiteral("0");
        chooseFromPopup(p.find<QWidget>("e1"), "Colar1");
        click(button(p, "Button1"));
        // The list of messages keeps growing within one Program, so the second refusal is entry 1.
        // It is of the Plain kind, whereas the lone minus sign gave an Error.
        QCOMPARE(p.desktop.messages.size(), 2);
        QCOMPARE(p.desktop.messages[1].kind, velmora::MessageKind::Plain);
        QCOMPARE(p.desktop.messages[1].text,
                 QStringLiteral("Erro ! O Valor de \"a\" não pode ser zero, pois não será uma equação de 2º grau "
                                "multiplicando x² por 0."));
        QVERIFY(!visible(p, "eq1"));
    }

    void modeChangedBetweenTheSteps()
    {
        Program p;
        p.start();
        p.holdTimer();
        // With b = 0 the discriminant is 36 and its root 6, giving 6 / 2 = 3 and -6 / 2 = -3. The
        // mode is switched after the first step, so Button5 has to finish the resolution alone.
        enter(p, "1", "0", "-9");
        click(button(p, "Button1"));
        showAll(p);
        click(button(p, "Button5"));
        QVERIFY(!visible(p, "Button5") && !visible(p, "ultimobotao"));
        QCOMPARE(text(p, "re"), QStringLiteral("S = {3, -3}"));
    }

    void limparMidResolution()
    {
        Program p;
        p.start();
        p.holdTimer();
        // The discriminant is 16 - 16 = 0, so the clearing happens with a root of 0 on show and
        // the last step still to come.
        enter(p, "1", "-4", "4");
        click(button(p, "Button1"));
        click(button(p, "Button5"));
        click(button(p, "Button2"));
        // Clearing leaves the step buttons in place but disabled, so the old drawing can be read
        // but not carried on with empty fields.
        QVERIFY(visible(p, "ultimobotao") && !button(p, "ultimobotao")->isEnabled());
        QVERIFY(visible(p, "Button5") && !button(p, "Button5")->isEnabled());
        QCOMPARE(text(p, "raiz"), QStringLiteral(" 0"));  // the drawing stays
        QCOMPARE(p.find<QLineEdit>("e1")->text(), QString());
        QCOMPARE(p.find<QLineEdit>("Edit1")->text(), QStringLiteral("0"));
        QVERIFY(!p.find<QAction>("Copiarresultadofinal1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(p.find<Label>("l1")->textColour(), QColor(Qt::red));
    }

    // Whatever the background, the pictures show only their strokes.
    void picturesShowOnlyTheirStrokes()
    {
        Program p;
        p.start();
        p.holdTimer();
        chooseBackground(p, QColor(Qt::red));
        enter(p, "1", "-5", "6");
        click(button(p, "Button1"));
        // As drawn on the field: the picture over the ground it lies on.
        const QImage shot = p.find<QWidget>("surface")->grab(p.find<QWidget>("delta1")->geometry()).toImage();
        int red = 0, black = 0, other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == QColor(Qt::red))
                    ++red;
                else if (c == QColor(Qt::black))
                    ++black;
                else
                    ++other;
            }
        QVERIFY(red > black);
        QVERIFY(black > 0);
        // No third colour is allowed, which also rules out blended edges around the strokes; the
        // two checks before it make sure that ground and strokes were both captured.
        QCOMPARE(other, 0);
    }
};

QTEST_MAIN(ResolutionTest)
#include "tst_resolution.moc"
