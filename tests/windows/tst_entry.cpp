// The coefficient fields, the live preview and the refresh tick, through real key presses.
#include <QAction>
#include <QComboBox>
#include <QTime>
#include <QLineEdit>
#include <QPushButton>

#include "elements/elements.h"
#include "elements/statusbar.h"
#include "support.h"

// Types into the three coefficient fields of a started Program and checks what the main window
// makes of it: text, focus, captions, preview, title, status bar and enabled states. type() turns
// a short key script into single key presses, so the window's own key handling decides what is
// kept. Where the number of ticks matters, a test calls holdTimer() and then steps with ticks(n),
// because the window follows an edit on later ticks and not at once. Clipboard contents, message
// boxes and colour dialogs are read back from p.desktop.
class EntryTest : public QObject {
    Q_OBJECT

    QLineEdit* field(Program& p, int i) { return p.find<QLineEdit>(i == 0 ? "e1" : i == 1 ? "e2" : "e3"); }

    // Clicks into the field and types a key sequence from the end of its text: "<home>", "<end>",
    // "<left>", "<del>", "<bs>" or characters.
    void type(QLineEdit* f, const QString& keys)
    {
        // The click gives the field the focus but may leave the cursor anywhere in the text, so
        // End follows and the script starts behind what is already there.
        click(f);
        key(f, Qt::Key_End);
        QString rest = keys;
        while (!rest.isEmpty()) {
            // Each branch removes exactly the length of its token, 6 for "<home>" and 4 for
            // "<bs>"; a wrong count would leave part of the token to be typed. An unknown token
            // such as "<up>" is typed character by character.
            if (rest.startsWith("<home>")) {
                key(f, Qt::Key_Home);
                rest.remove(0, 6);
            } else if (rest.startsWith("<end>")) {
                key(f, Qt::Key_End);
                rest.remove(0, 5);
            } else if (rest.startsWith("<left>")) {
                key(f, Qt::Key_Left);
                rest.remove(0, 6);
            } else if (rest.startsWith("<sel1>")) {  // select the first character
                // Home and then Shift+Right leave the first character selected, so the next one
                // typed replaces it: on "123" a minus gives "-23".
                key(f, Qt::Key_Home);
                key(f, Qt::Key_Right, Qt::ShiftModifier);
                rest.remove(0, 6);
            } else if (rest.startsWith("<del>")) {
                key(f, Qt::Key_Delete);
                rest.remove(0, 5);
            } else if (rest.startsWith("<bs>")) {
                key(f, Qt::Key_Backspace);
                rest.remove(0, 4);
            } else {
                typeKeys(f, rest.left(1));
                rest.remove(0, 1);
            }
        }
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void characterFilters_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("a refuses a leading 0") << 0 << "0" << "";
        QTest::newRow("a takes 0 after 1") << 0 << "10" << "10";
        QTest::newRow("a never takes a minus") << 0 << "-5<home>-" << "5";
        // The filter judges typed characters, not the text left by a deletion: without its 5, "50"
        // becomes the "0" that cannot be typed.
        QTest::newRow("a: 50, Home, Delete leaves 0") << 0 << "50<home><del>" << "0";
        QTest::newRow("b: minus at the end refused") << 1 << "5-" << "5";
        QTest::newRow("b: Home and minus") << 1 << "5<home>-" << "-5";
        QTest::newRow("b: a second minus in front") << 1 << "5<home>-<home>-" << "--5";
        QTest::newRow("c: minus, Home, 5") << 2 << "-<home>5" << "5-";
        // The script builds "-", "3-", "23-" and "123-". At four characters the minus is refused
        // although it would replace the selected 1; the next row has only three characters and
        // there the same key works.
        QTest::newRow("b: fourth character rule") << 1 << "-<home>3<home>2<home>1<sel1>-" << "123-";
        QTest::newRow("b: minus replaces a selected 1") << 1 << "123<sel1>-" << "-23";
        QTest::newRow("no fifth character") << 2 << "123456" << "1234";
        QTest::newRow("letters and separators refused") << 1 << "1a,.b2" << "12";
        QTest::newRow("backspace edits") << 2 << "12<bs>3" << "13";
    }

    void characterFilters()
    {
        // QFETCH declares a local named field that hides the method, hence this->field below.
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        Program p;
        p.start();
        type(this->field(p, field), keys);
        QCOMPARE(this->field(p, field)->text(), text);
    }

    void controlKeysDoNothing()
    {
        Program p;
        p.start();
        // A working Ctrl+V would add the 77 to the field, and Ctrl+A with Ctrl+X would empty the
        // field and overwrite the clipboard, so both are compared at the end.
        p.desktop.clipboard = QStringLiteral("77");
        QLineEdit* b = field(p, 1);
        type(b, "12");
        key(b, Qt::Key_V, Qt::ControlModifier);
        key(b, Qt::Key_A, Qt::ControlModifier);
        key(b, Qt::Key_X, Qt::ControlModifier);
        key(b, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(b->text(), QStringLiteral("12"));
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("77")));
    }

    void editCommands()
    {
        Program p;
        p.start();
        QLineEdit* c = field(p, 2);
        p.desktop.clipboard = QStringLiteral("123456");
        chooseFromPopup(c, "MenuItem6");  // "Colar" of c
        QCOMPARE(c->text(), QStringLiteral("1234"));
        // Pasting bypasses the key filter, so letters that cannot be typed into b arrive
        // unchanged; the paste above was still cut to four characters.
        p.desktop.clipboard = QStringLiteral("abc");
        chooseFromPopup(field(p, 1), "MenuItem3");  // "Colar" of b
        QCOMPARE(field(p, 1)->text(), QStringLiteral("abc"));

        chooseFromPopup(c, "MenuItem4");  // "Excluir" of c
        QCOMPARE(c->text(), QString());
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("abc")));

        // Counting the writes also catches one that puts the same text back: copying an empty
        // field must leave the clipboard alone.
        const int writes = p.desktop.clipboardWrites;
        chooseFromPopup(c, "MenuItem5");  // "Copiar" of an empty c
        QCOMPARE(p.desktop.clipboardWrites, writes);

        type(c, "-7");
        chooseFromPopup(c, "Cortar3");
        QCOMPARE(c->text(), QString());
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("-7")));

        type(field(p, 0), "25");
        chooseFromPopup(field(p, 0), "Copiar1");
        QCOMPARE(p.desktop.clipboard, std::optional<QString>(QStringLiteral("25")));
        QCOMPARE(field(p, 0)->selectedText(), QStringLiteral("25"));
    }

    void enterMovesOnWhileCalcularIsDisabled()
    {
        Program p;
        p.start();
        // b and c are still empty, so Return hands the focus from a to b to c and stops there
        // instead of wrapping round.
        type(field(p, 0), "1");
        key(field(p, 0), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field(p, 1));
        key(field(p, 1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field(p, 2));
        key(field(p, 2), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), field(p, 2));
        QVERIFY(p.desktop.messages.isEmpty());
    }

    // Enter runs Calcular exactly once per key press: in show-all mode each run would lengthen
    // the first rule by another 141 pixels.
    void enterRunsCalcularOnce()
    {
        Program p;
        p.start();
        p.holdTimer();
        chooseInList(p.find<QComboBox>("ComboBox1"), 1);
        type(field(p, 0), "1");
        type(field(p, 1), "-5");
        type(field(p, 2), "6");
        p.ticks(1);
        click(field(p, 1));
        key(field(p, 1), Qt::Key_Return);
        // One run adds 141 to the rule's 161 and gives 302; a second run for the same key press
        // would give 443.
        QCOMPARE(p.find<QWidget>("Shape11")->height(), 161 + 141);
        // x² − 5x + 6 has Δ = 25 − 24 = 1, so the roots are (5 + 1)/2 = 3 and (5 − 1)/2 = 2.
        QCOMPARE(p.find<Label>("re")->text(), QStringLiteral("S = {3, 2}"));
    }

    void enterOnAnotherButtonPressesIt()
    {
        Program p;
        p.start();
        p.holdTimer();
        type(field(p, 0), "1");
        type(field(p, 1), "2");
        type(field(p, 2), "1");
        p.ticks(1);
        auto* colour = p.find<QPushButton>("Button4");
        // The bound of 20 Tabs ends the loop when the button is never reached; the comparison
        // below then fails instead of the test hanging.
        for (int i = 0; i < 20 && QApplication::focusWidget() != colour; ++i)
            key(p.main(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), colour);
        key(p.main(), Qt::Key_Return);
        QCOMPARE(p.desktop.dialogInitialColours.size(), 1);
        // The tick has enabled Calcular, so a result line still hidden shows that Return pressed
        // the focused button alone.
        QVERIFY(!p.find<QWidget>("eq4")->isVisible());
    }

    void escapeClearsAndAltPresses()
    {
        Program p;
        p.start();
        p.holdTimer();
        type(field(p, 0), "1");
        type(field(p, 1), "-4");
        type(field(p, 2), "4");
        p.ticks(1);
        key(field(p, 2), Qt::Key_C, Qt::AltModifier);  // the button animates its click
        QTRY_COMPARE(p.find<Label>("eq4")->text(), QStringLiteral("= 0"));
        // A calculated equation locks the fields; Escape unlocks and empties them and returns the
        // focus to a.
        QVERIFY(!field(p, 0)->isEnabled());
        key(p.main(), Qt::Key_Escape);
        QVERIFY(field(p, 0)->isEnabled());
        QCOMPARE(field(p, 0)->text(), QString());
        QCOMPARE(field(p, 2)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), field(p, 0));
        type(field(p, 1), "3");
        key(field(p, 1), Qt::Key_Escape);
        QCOMPARE(field(p, 1)->text(), QString());
    }

    void captionHighlight()
    {
        Program p;
        p.start();
        auto colour = [&p](const char* name) { return p.find<Label>(name)->textColour(); };
        QCOMPARE(colour("l1"), QColor(Qt::red));
        click(p.find<Label>("l3"));
        QCOMPARE(colour("l1"), QColor(Qt::black));
        QCOMPARE(colour("l3"), QColor(Qt::red));
        QCOMPARE(QApplication::focusWidget(), field(p, 0));
        key(field(p, 0), Qt::Key_X);  // refused, but the key still highlights
        QCOMPARE(colour("l1"), QColor(Qt::red));
        // The refused key turns a's caption red without taking the red from l3, so two captions
        // are red at once.
        QCOMPARE(colour("l3"), QColor(Qt::red));
        key(field(p, 0), Qt::Key_Tab);
        QCOMPARE(colour("l1"), QColor(Qt::black));
        QCOMPARE(colour("l2"), QColor(Qt::red));
    }

    void previewFollowsTyping_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("preview");
        QTest::newRow("empty") << "" << "" << "" << "ax²  +  bx  +  c = 0";
        QTest::newRow("2 3 4") << "2" << "3" << "4" << "2x²  +  3x  +  4 = 0";
        // A lone minus is shown as a coefficient of −1. Whether the 1 is written depends on the
        // other coefficients: "x" here, "1x" two rows below.
        QTest::newRow("1 - 4") << "1" << "-" << "4" << "x²  -  x  +  4 = 0";
        // A zero c drops its whole term, and b then keeps its own minus behind the plus, "+  -5x",
        // instead of turning the plus into a minus.
        QTest::newRow("1 -5 0") << "1" << "-5" << "0" << "x²  +  -5x = 0";
        QTest::newRow("2 - -4") << "2" << "-" << "-4" << "2x²  -  1x  -  4 = 0";
        QTest::newRow("1 -1 -4") << "1" << "-1" << "-4" << "1x²  -  x  -  4 = 0";
        QTest::newRow("2 -05 4") << "2" << "-05" << "4" << "2x²  -  5x  +  4 = 0";
        QTest::newRow("1 3 -000") << "1" << "3" << "-000" << "x²  +  3x = 0";
        // The first minus becomes the operator and the remaining "-5" is written after it.
        QTest::newRow("--5") << "2" << "5<home>-<home>-" << "4" << "2x²  -  -5x  +  4 = 0";
    }

    void previewFollowsTyping()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, preview);
        Program p;
        p.start();
        p.holdTimer();
        type(field(p, 0), a);
        type(field(p, 1), b);
        type(field(p, 2), c);
        p.ticks(1);
        QCOMPARE(p.find<Label>("equacao")->text(), preview);
        QCOMPARE(p.find<Label>("equacao")->width(), 262);
        QCOMPARE(p.main()->windowTitle(), "Velmora   -   [" + preview + "]");
        // The status bar takes over the title one tick later, so after the first tick it must
        // still show something else. The row of empty fields has no edit that could lag behind,
        // hence the exception for previews beginning with "ax".
        QVERIFY(p.find<StatusBar>("StatusBar1")->panelText(0) != p.main()->windowTitle() || preview.startsWith("ax"));
        p.ticks(1);
        QCOMPARE(p.find<StatusBar>("StatusBar1")->panelText(0), p.main()->windowTitle());
        QCOMPARE(p.find<QPushButton>("Button1")->toolTip(),
                 "Mostra no Campo de Resolução, a solução para a equação: " + preview);
    }

    void enabledStatesFollowWithTheirDelays()
    {
        Program p;
        p.start();
        p.holdTimer();
        auto* calcular = p.find<QPushButton>("Button1");
        auto* bc = p.find<QPushButton>("bc");
        QAction* calcular1 = p.find<QAction>("Calcular1");
        QAction* vertexMenu = p.find<QAction>("CoordenadasdoVrtice1");
        type(field(p, 0), "1");
        type(field(p, 1), "2");
        // Three ticks are enough for all the delays checked below, so a disabled Calcular means
        // that the empty c holds it back and not a missing tick.
        p.ticks(3);
        QVERIFY(!calcular->isEnabled());
        type(field(p, 2), "-");  // a lone minus counts as filled
        QVERIFY(!calcular->isEnabled());
        p.ticks(1);
        // After the edit Calcular follows on the first tick, bc and Calcular1 on the second, the
        // vertex entry on the third.
        QVERIFY(calcular->isEnabled());
        QVERIFY(!bc->isEnabled() && !calcular1->isEnabled());
        p.ticks(1);
        QVERIFY(bc->isEnabled() && calcular1->isEnabled());
        QVERIFY(!vertexMenu->isEnabled());
        p.ticks(1);
        QVERIFY(vertexMenu->isEnabled());

        chooseFromPopup(field(p, 1), "MenuItem1");  // "Excluir" of b
        p.ticks(1);
        QVERIFY(!calcular->isEnabled());
        // Disabling is staggered too: one tick after b is emptied Calcular is off while bc is
        // still on.
        QVERIFY(bc->isEnabled());
        p.ticks(2);
        QVERIFY(!bc->isEnabled() && !vertexMenu->isEnabled());
    }

    void pastedLettersCountAsFilled()
    {
        Program p;
        p.start();
        p.holdTimer();
        p.desktop.clipboard = QStringLiteral("abc");
        chooseFromPopup(field(p, 0), "Colar1");
        type(field(p, 1), "1");
        type(field(p, 2), "1");
        p.ticks(1);
        QVERIFY(p.find<QPushButton>("Button1")->isEnabled());
        QCOMPARE(p.find<Label>("equacao")->text(), QStringLiteral("abcx²  +  1x  +  1 = 0"));
    }

    void clockInThePanel()
    {
        Program p;
        p.start();
        // The panel holds "Bhaskara" until a tick writes the time, so the test waits for that text
        // to go before it parses the clock.
        QTRY_VERIFY(p.find<StatusBar>("StatusBar1")->panelText(1) != QStringLiteral("Bhaskara"));
        QVERIFY(QTime::fromString(p.find<StatusBar>("StatusBar1")->panelText(1), QStringLiteral("HH:mm:ss")).isValid());

        // A second window in another locale writes its clock in that locale's format, not the first's.
        Program us(QLocale(QLocale::English, QLocale::UnitedStates));
        us.start();
        QTRY_VERIFY(us.find<StatusBar>("StatusBar1")->panelText(1) != QStringLiteral("Bhaskara"));
        const QString clock = us.find<StatusBar>("StatusBar1")->panelText(1);
        QVERIFY2(clock.endsWith(QStringLiteral("AM")) || clock.endsWith(QStringLiteral("PM")), qPrintable(clock));
    }

    // The tick runs under modal boxes too.
    void tickRunsUnderAModalWindow()
    {
        Program p;
        p.start();
        type(field(p, 0), "3");
        QString titleSeen;
        // The callback is set before the trigger, because trigger() returns only once the modal
        // window has been closed.
        whenModalShown([&](QWidget* w) {
            // No input reaches the main window under a modal one: the field's text is set directly.
            field(p, 1)->setText(QStringLiteral("7"));
            QTRY_COMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [3x²  +  7x  +  c = 0]"));
            titleSeen = p.main()->windowTitle();
            w->close();
        });
        p.find<QAction>("RegrasObservaes1")->trigger();
        QCOMPARE(titleSeen, QStringLiteral("Velmora   -   [3x²  +  7x  +  c = 0]"));
    }
};

// Generates a main() that creates the application and runs the private slots; a slot ending in
// _data fills the table for the test of the same name. The moc output is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(EntryTest)
#include "tst_entry.moc"
