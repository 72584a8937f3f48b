// Start-up, the window set and the main window's own commands.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "elements/elements.h"
#include "elements/statusbar.h"
#include "support.h"
#include "windows/unitExemplo.h"
#include "windows/untAjuda1.h"
#include "windows/untAjuda2.h"
#include "windows/untCalc.h"
#include "windows/untComo.h"
#include "windows/untCoordenada.h"
#include "windows/untDes.h"
#include "windows/untGrafico.h"
#include "windows/untObs.h"
#include "windows/untOqe.h"
#include "windows/untSobre.h"

// Checks what the program does from construction until the main window is in use: the
// introduction, the set of windows, their colours, and the main window's menus, buttons, links and
// focus. Each test builds its own Program; those that are not about the introduction mostly call
// start and go on from the main window. A modal window blocks the call that opens it, so
// whenModalShown is given its callback first, and that callback inspects the window and closes it.
// Results are carried out in local variables and compared once the blocking call has returned.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(); }

    // The windows are made and the icon read without a guess at a picture's format: a guess loads
    // every image-format plugin installed, and once loaded a plugin stays. First, for that reason.
    void startLoadsNoImageFormatPlugin()
    {
        // Constructing the Program is enough here; nothing is shown. Qt Test runs slots in
        // declaration order within one process, so a test placed earlier could load a plugin that
        // would then be found by this one.
        Program p;
        QFile maps(QStringLiteral("/proc/self/maps"));
        // The list of mapped files exists on Linux only, so elsewhere the test is skipped and not
        // failed.
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("the process's mapped files cannot be read here");
        const QByteArray mapped = maps.readAll();
        // An empty read would let the search below pass without having looked at anything.
        QVERIFY(!mapped.isEmpty());
        QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin was loaded at start");
    }

    void introductionComesFirst()
    {
        Program p;
        // It starts as true, the failing value, so the test cannot pass if the callback never
        // runs.
        bool mainVisibleUnderIntro = true;
        QString first;
        whenModalShown([&](QWidget* w) {
            first = w->objectName();
            mainVisibleUnderIntro = p.main()->isVisible();
            w->close();
        });
        // Showing the main window brings up the introduction first and returns only after that has
        // been closed, so the lines below see the main window on its own.
        p.main()->show();
        QCOMPARE(first, QStringLiteral("intro"));
        QVERIFY(!mainVisibleUnderIntro);
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.main()->pos(), QPoint(27, 23));
        // The date is expected in Brazilian short form, built here from a fixed locale and not
        // from the one the machine is set to.
        QCOMPARE(p.find<Label>("ly")->text(),
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(p.find<Label>("l1")->textColour(), QColor(Qt::red));
    }

    // The introduction is all the user sees at first: it comes up before the main window's
    // contents are built, and they are built while it is up, with the refresh running under it.
    void mainContentsFollowTheIntroduction()
    {
        Program p;
        // An event filter sees the Show event before the introduction handles it, which is earlier
        // than the modal callback. Returning false lets the event go on to the window.
        struct AtShow : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    seen();
                return false;
            }
        } atShow;
        // The three flags start at the value that fails, so a filter or callback that never ran
        // would be noticed.
        bool fieldsWhenIntroShown = true;
        atShow.seen = [&] { fieldsWhenIntroShown = p.has("e1"); };
        p.windows->intro->installEventFilter(&atShow);

        bool builtUnderIntro = false;
        QString accessibleName, clock;
        bool calcularMenu = true;
        whenModalShown([&](QWidget* w) {
            // The contents are built while the introduction's event loop is running, so the
            // callback has to wait for e1 to appear and cannot expect it at once.
            QTRY_VERIFY(p.has("e1"));
            builtUnderIntro = w->isVisible();
            accessibleName = QAccessible::queryAccessibleInterface(p.find<QWidget>("e1"))->text(QAccessible::Name);
            // Panel 1 reads "Bhaskara" until the refresh writes the clock there, so a changed text
            // proves that the refresh runs under the introduction.
            QTRY_VERIFY(p.find<StatusBar>("StatusBar1")->panelText(1) != QLatin1String("Bhaskara"));
            clock = p.find<StatusBar>("StatusBar1")->panelText(1);
            // The clock can be written before the first tick; the tick then disables the entry.
            QTRY_VERIFY(!p.find<QAction>("Calcular1")->isEnabled());
            calcularMenu = p.find<QAction>("Calcular1")->isEnabled();
            w->close();
        });
        p.main()->show();
        p.windows->intro->removeEventFilter(&atShow);
        QVERIFY(!fieldsWhenIntroShown);
        QVERIFY(builtUnderIntro);
        QCOMPARE(accessibleName, QStringLiteral("a"));
        // A colon is enough to recognise a time without tying the test to the moment it runs.
        QVERIFY(clock.contains(QLatin1Char(':')));
        QVERIFY(!calcularMenu);
        QVERIFY(p.main()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
    }

    void introductionClosedEachWay_data()
    {
        // The four ways of closing share one expectation: the main window appears, the
        // introduction is hidden and the program goes on.
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << "button";
        QTest::newRow("popup item") << "popup";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("close box") << "close";
    }

    void introductionClosedEachWay()
    {
        QFETCH(QString, way);
        Program p;
        // The string is captured by value so that the callback holds its own copy. Waiting for the
        // window to be active matters most for Enter, since key presses go to the window that has
        // the focus.
        whenModalShown([way](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            if (way == "button")
                click(element<QWidget>(w, "Button1"));
            else if (way == "popup")
                chooseFromPopup(element<QWidget>(w, "Label1"), "FecharIntroduo1");
            else if (way == "enter")
                key(w, Qt::Key_Return);
            else
                w->close();
        });
        p.main()->show();
        QVERIFY(p.main()->isVisible());
        QVERIFY(!p.windows->intro->isVisible());
        QVERIFY(!p.desktop.ending());
    }

    void fecharTudoEndsTheProgram()
    {
        Program p;
        // This entry of the introduction's popup menu ends the whole program, in contrast to
        // FecharIntroduo1 in the same menu, so the main window must not appear after it.
        whenModalShown([](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            chooseFromPopup(element<QWidget>(w, "Label1"), "FecharAplicao1");
        });
        p.main()->show();
        QVERIFY(p.desktop.ending());
        QVERIFY(!p.main()->isVisible());
    }

    void sairEndsTheProgram()
    {
        Program p;
        p.start();
        click(p.find<QPushButton>("Button3"));
        QVERIFY(p.desktop.ending());
    }

    void twelveWindows_data()
    {
        // The table has ten rows; the main window and the calculator have their sizes checked in
        // mainWindowFrame, where they are measured on an inner widget.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("exemplo") << "exemplo" << "Exemplo de Resolução" << QSize(404, 617);
        QTest::newRow("obs") << "obs" << "Regras & Observações" << QSize(533, 178);
        QTest::newRow("grafico") << "grafico" << "Gráfico da Parábola" << QSize(688, 446);
        QTest::newRow("Coordenada") << "Coordenada" << "Coordenadas do Vértice" << QSize(813, 460);
        QTest::newRow("ajudaVisualizacao") << "ajudaVisualizacao" << "Modo de Visualização - Ajuda" << QSize(602, 255);
        QTest::newRow("intro") << "intro" << "Introdução" << QSize(817, 345);
        QTest::newRow("sobre") << "sobre" << "Sobre a Calculadora" << QSize(307, 131);
        QTest::newRow("Oqe") << "Oqe" << "O que é Bhaskara ?" << QSize(960, 309);
        QTest::newRow("como") << "como" << "Como chegar na fórmula de resolução da equação de 2º ?" << QSize(578, 333);
        QTest::newRow("des") << "des" << "Sobre o Desenvolvedor" << QSize(351, 155);
    }

    void twelveWindows()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        Program p;
        QWidget* found = nullptr;
        // The search goes through the application's top-level widgets, so it finds a window only
        // if it already exists, and the last check makes sure it exists without being shown.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name)
                found = w;
        QVERIFY(found);
        QCOMPARE(found->windowTitle(), caption);
        QCOMPARE(found->size(), client);
        QVERIFY(!found->isVisible());
    }

    void mainWindowFrame()
    {
        Program p;
        p.start();
        QCOMPARE(p.main()->objectName(), QStringLiteral("main"));
        QCOMPARE(p.main()->windowTitle(), QStringLiteral("Velmora   -   [ax²  +  bx  +  c = 0]"));
        QVERIFY(!(p.main()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(p.main()->windowFlags() & Qt::WindowMinimizeButtonHint);
        auto* scroll = p.main()->findChild<QScrollArea*>();
        QCOMPARE(scroll->viewport()->width(), 968);
        QCOMPARE(scroll->widget()->size(), QSize(1100, 627));
        // The contents are wider than the view: 1100 - 968 leaves 132 pixels to scroll, and the
        // window must open at the left edge.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 132);
        QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
        // The calculator has a menu bar, so its inner "client" widget is measured and not the
        // whole window.
        QCOMPARE(element<QWidget>(p.windows->calc.get(), "client")->size(), QSize(245, 260));
    }

    // The user's clipboard is left alone at start; the copy buffer starts as one blank.
    void clipboardUntouchedAtStart()
    {
        Program p;
        p.start();
        // The clipboard is optional here, and an empty one means that nothing was ever written.
        // The write count would also reveal a text that was put there and later removed.
        QVERIFY(!p.desktop.clipboard);
        QCOMPARE(p.desktop.clipboardWrites, 0);
        QCOMPARE(p.find<QLineEdit>("Edit1")->text(), QStringLiteral(" "));
        QVERIFY(!p.find<QLineEdit>("Edit1")->isVisible());
    }

    void chosenColourReachesTheWindowsThatCopyIt()
    {
        Program p;
        p.start();
        QCOMPARE(p.main()->Color(), QColor(Qt::white));
        p.desktop.nextColour = QColor(0, 0, 128);
        click(p.find<QPushButton>("Button4"));
        QCOMPARE(p.main()->Color(), QColor(0, 0, 128));

        const QColor face = QApplication::palette().color(QPalette::Button);
        // Six windows take the main window's colour, two keep the platform's button face and como
        // stays white. The face is read from the application palette, so the expectation follows
        // the style in use.
        const std::pair<SecondaryWindow*, QColor> expected[] = {
            {p.windows->exemplo.get(), QColor(0, 0, 128)}, {p.windows->obs.get(), QColor(0, 0, 128)},
            {p.windows->calc.get(), QColor(0, 0, 128)}, {p.windows->ajudaVisualizacao.get(), QColor(0, 0, 128)},
            {p.windows->intro.get(), QColor(0, 0, 128)}, {p.windows->sobre.get(), QColor(0, 0, 128)},
            {p.windows->oqe.get(), face}, {p.windows->como.get(), QColor(Qt::white)}, {p.windows->des.get(), face},
        };
        for (const auto& [window, colour] : expected) {
            QColor seen;
            whenModalShown([&seen](QWidget* w) {
                // The colour is read while the window is up, since the question is which colour it
                // takes on being shown. The cast relies on showModal having been called on a
                // SecondaryWindow just below.
                seen = static_cast<SecondaryWindow*>(w)->backgroundColour();
                w->close();
            });
            // Each window's own showing, whatever command opens it: this is about the colour it takes.
            window->showModal();
            QCOMPARE(seen, colour);
        }

        // Cancel changes nothing; the dialog opens on the last colour confirmed.
        p.desktop.nextColour.reset();
        click(p.find<QPushButton>("Button4"));
        QCOMPARE(p.main()->Color(), QColor(0, 0, 128));
        QCOMPARE(p.desktop.dialogInitialColours.first(), QColor(Qt::white));
        QCOMPARE(p.desktop.dialogInitialColours.last(), QColor(0, 0, 128));
    }

    // The background colour paints grounds only: controls keep their own look and stay readable.
    void backgroundColourReachesGroundsOnly_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("navy") << QColor(0, 0, 128);
        QTest::newRow("red") << QColor(255, 0, 0);
    }

    void backgroundColourReachesGroundsOnly()
    {
        QFETCH(QColor, colour);
        Program p;
        p.start();
        p.desktop.nextColour = colour;
        click(p.find<QPushButton>("Button4"));
        QCOMPARE(p.main()->Color(), colour);
        auto* surface = p.find<QWidget>("surface");
        // The small patch lies on bare ground, away from the controls, and a pixel inside it is
        // read so that its border plays no part.
        QCOMPARE(surface->grab(QRect(700, 400, 4, 4)).toImage().pixelColor(1, 1), colour);
        for (const char* name : {"e1", "Button1", "Button4", "ComboBox1", "bc"}) {
            auto* w = p.find<QWidget>(name);
            // Comparing with the application's palette for that widget shows that the chosen
            // colour was not handed down from parent to child. The name is passed along so that a
            // failure tells which control it was.
            QVERIFY2(w->palette() == QApplication::palette(w), name);
        }
        QWidget* calc = p.windows->calc.get();
        whenModalShown([](QWidget* w) { w->close(); });
        static_cast<SecondaryWindow*>(calc)->showModal();  // the window's showing, not a command's input
        auto* bar = calc->findChild<QMenuBar*>();
        QVERIFY(bar);
        QVERIFY(bar->palette() == QApplication::palette(bar));
        // The patch is taken near the bottom left corner, well clear of the menu bar, where only
        // the ground is painted.
        QCOMPARE(calc->grab(QRect(2, calc->height() - 4, 2, 2)).toImage().pixelColor(0, 0), colour);
    }

    // A disabled button shows the platform's disabled caption colour, whatever colour its caption
    // last had; enabled again, it shows that colour.
    void disabledCalcularLooksDisabled()
    {
        Program p;
        p.start();
        p.typeEquation("1", "2", "3");
        auto* calcular = p.find<QPushButton>("Button1");
        // The timer is left running in this test, so the button's state follows the fields a
        // little later and has to be waited for.
        QTRY_VERIFY(calcular->isEnabled());
        pointTo(calcular);
        const QColor disabled = QApplication::palette(calcular).color(QPalette::Disabled, QPalette::ButtonText);
        // The test can only tell the colours apart if the platform's disabled colour is neither of
        // the two that the program gives to captions.
        QVERIFY(disabled != QColor(Qt::red) && disabled != QColor(Qt::black));
        key(p.main(), Qt::Key_Escape);  // Limpar1's shortcut
        QTRY_VERIFY(!calcular->isEnabled());
        QCOMPARE(calcular->palette().color(QPalette::Disabled, QPalette::ButtonText), disabled);
        p.typeEquation("1", "2", "3");
        QTRY_VERIFY(calcular->isEnabled());
        // Nothing set it back since the hover: red again.
        QCOMPARE(calcular->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
    }

    void movedWindowReappearsWhereItWasLeft()
    {
        Program p;
        p.start();
        QPoint first;
        QRect firstFrame;
        whenModalShown([&first, &firstFrame](QWidget* w) {
            // The frame is measured before the move, because it shows where the window is placed
            // by default; moving it to (100, 120) and closing it sets up the second half.
            first = w->pos();
            firstFrame = w->frameGeometry();
            w->move(100, 120);
            w->close();
        });
        p.find<QAction>("RegrasObservaes1")->trigger();
        // The whole frame, title bar included, stands in the middle of the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Two pixels of tolerance, counted across and down together, allow for rounding when the
        // frame or the screen has an even size.
        QVERIFY2((firstFrame.center() - screen.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("frame centre %1,%2").arg(firstFrame.center().x()).arg(firstFrame.center().y())));
        QPoint second;
        whenModalShown([&second](QWidget* w) {
            second = w->pos();
            w->close();
        });
        p.find<QAction>("RegrasObservaes1")->trigger();
        // The second showing must keep the position it was left at and not centre the window
        // again.
        QCOMPARE(second, QPoint(100, 120));
    }

    void commandsOpenTheirWindows_data()
    {
        // A row names either a button or a menu action; several windows can be reached both ways,
        // such as exemplo by Button7 and by ExemplodeResoluo2.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("Button6") << "Button6" << "des";
        QTest::newRow("Button7") << "Button7" << "exemplo";
        QTest::newRow("Button10") << "Button10" << "calc";
        QTest::newRow("ExemplodeResoluo2") << "ExemplodeResoluo2" << "exemplo";
        QTest::newRow("RegrasObservaes1") << "RegrasObservaes1" << "obs";
        QTest::newRow("Ajuda2") << "Ajuda2" << "ajudaVisualizacao";
        QTest::newRow("SobreaCalculadora1") << "SobreaCalculadora1" << "sobre";
        QTest::newRow("OqueBhaskara1") << "OqueBhaskara1" << "Oqe";
        QTest::newRow("Comocalcular1") << "Comocalcular1" << "como";
        QTest::newRow("CalculadoraTradicional2") << "CalculadoraTradicional2" << "calc";
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        Program p;
        p.start();
        QString opened;
        whenModalShown([&opened](QWidget* w) {
            opened = w->objectName();
            w->close();
        });
        // A button is looked for first. If there is none of that name, the command must be an
        // action, which is triggered directly without opening its menu.
        if (auto* button = p.main()->findChild<QPushButton*>(command))
            click(button);
        else
            element<QAction>(p.main(), command)->trigger();
        QCOMPARE(opened, window);
    }

    void comboDoubleClickOpensTheHelp()
    {
        Program p;
        p.start();
        QString opened;
        whenModalShown([&opened](QWidget* w) {
            opened = w->objectName();
            w->close();
        });
        doubleClick(p.find<QComboBox>("ComboBox1"));
        QCOMPARE(opened, QStringLiteral("ajudaVisualizacao"));
    }

    void linksAndTheSystemCalculator()
    {
        Program p;
        p.start();
        click(p.find<Label>("Label11"));
        click(p.find<Label>("Label13"));
        p.find<QAction>("BlogdoDesenvolvedor2")->trigger();
        // The labels' own texts serve as the expected addresses, so the test checks what is shown
        // against what is opened. The menu entry must open the same address as Label11.
        QCOMPARE(p.desktop.addresses,
                 QStringList({p.find<Label>("Label11")->text(), "mailto:" + p.find<Label>("Label13")->text(),
                              p.find<Label>("Label11")->text()}));
        QVERIFY(p.desktop.addresses[0].startsWith("https://"));
        click(p.find<QPushButton>("Button11"));
        p.find<QAction>("CalculadoradoWindows1")->trigger();
        // The button and the menu entry each start the system calculator once, and the count shows
        // that neither started it twice.
        QCOMPARE(p.desktop.calculatorStarts, 2);
    }

    void menus()
    {
        Program p;
        p.start();
        p.holdTimer();
        // One tick by hand brings the actions' enabled state up to date with the empty fields
        // before it is checked.
        p.ticks(1);
        const QStringList bar = {"Arquivo |", "Opções |", "Utilitários |", "Ajuda"};
        QStringList seen;
        for (QAction* a : p.main()->menuBar()->actions())
            seen << a->text();
        QCOMPARE(seen, bar);
        QCOMPARE(p.find<QAction>("Limpar1")->shortcut(), QKeySequence(Qt::Key_Escape));
        // Qt reads a single ampersand in an action's text as the mark of a shortcut letter, so a
        // visible one must be doubled. The window title for the same command has just one.
        QCOMPARE(p.find<QAction>("RegrasObservaes1")->text(), QStringLiteral("Regras && Observações"));
        for (const char* name : {"Calcular1", "Calcular2", "CoordenadasdoVrtice1", "Copiarresultadofinal1"})
            QVERIFY2(!p.find<QAction>(name)->isEnabled(), name);
        QVERIFY(p.find<QAction>("CoordenadasdoVrtice2")->isEnabled());
        // The empty string stands for the separator, which is an action without text in the menu's
        // list.
        const QStringList popup5 = {"Calcular", "Limpar / Nova Equação", "", "Sair"};
        QStringList items;
        for (QAction* a : p.find<QMenu>("PopupMenu5")->actions())
            items << a->text();
        QCOMPARE(items, popup5);
    }

    void hoverHighlightAndReset()
    {
        Program p;
        p.start();
        p.typeEquation("1", "2", "3");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        auto* calcular = p.find<QPushButton>("Button1");
        auto* limpar = p.find<QPushButton>("Button2");
        pointTo(calcular);
        // The pointer goes straight from one button to the other, so both end up red: entering a
        // button highlights it without resetting the one before.
        pointTo(limpar);
        QCOMPARE(calcular->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(calcular->font().pixelSize(), 13);
        QCOMPARE(limpar->palette().color(QPalette::ButtonText), QColor(Qt::red));

        // Leaving onto another element keeps the highlight; the background picture resets it.
        pointTo(p.find<QPushButton>("Button10"));
        QCOMPARE(calcular->palette().color(QPalette::ButtonText), QColor(Qt::red));
        // The point near the corner of Image10 lies on the background picture itself; entering it
        // is what takes the highlight and the larger font from the buttons.
        pointTo(p.find<QWidget>("Image10"), QPoint(5, 5));
        QCOMPARE(calcular->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(limpar->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(calcular->font().pixelSize(), 11);

        // Limpar's own command turns it black.
        pointTo(limpar);
        // Pointing at the button has just made it red again, so the black seen afterwards comes
        // from the click.
        click(limpar);
        QCOMPARE(limpar->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }

    void captionReset()
    {
        Program p;
        p.start();
        QCOMPARE(p.find<Label>("l1")->textColour(), QColor(Qt::red));
        // Captions are reset by clicking either of two pictures, the resolution field here and the
        // background picture further on, while clicking a field highlights its own caption.
        click(p.find<QWidget>("Image1"), Qt::LeftButton, QPoint(600, 100));
        QCOMPARE(p.find<Label>("l1")->textColour(), QColor(Qt::black));
        click(p.find<QLineEdit>("e2"));
        QCOMPARE(p.find<Label>("l2")->textColour(), QColor(Qt::red));
        click(p.find<QWidget>("Image10"), Qt::LeftButton, QPoint(5, 5));
        QCOMPARE(p.find<Label>("l2")->textColour(), QColor(Qt::black));
        // A click on a caption highlights it without moving the focus.
        click(p.find<Label>("l3"));
        QCOMPARE(p.find<Label>("l3")->textColour(), QColor(Qt::red));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e2"));
    }

    void tabOrder()
    {
        Program p;
        p.start();
        p.holdTimer();
        // Focus starts on e1, so the list begins with e2 and closes with e1: eleven presses of Tab
        // make one full round.
        const QStringList expected = {"e2", "e3", "Button2", "Button3", "Button4", "Button6", "Button7", "ComboBox1",
                                      "Button10", "Button11", "e1"};
        QStringList seen;
        for (int i = 0; i < expected.size(); ++i) {
            key(p.main(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);  // Calcular and bc are disabled with empty fields
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
