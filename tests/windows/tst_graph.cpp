// The graph window, opened and used as a user does: menus and popups clicked, keys pressed, the
// picture copied and read by a screen reader.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "elements/announcement.h"
#include "elements/elements.h"
#include "support.h"
#include "windows/graphview.h"
#include "windows/untGrafico.h"

namespace {

// Drives the application with synthetic mouse and key input and checks the graph window that comes
// up: its opening and closing, copied picture and accessible interface. A typical test builds its
// own Program, starts it, types an equation and waits until the menu entry is enabled before
// choosing it. What is to happen in the window is handed to whenModalShown before the entry is
// chosen. That handler copies what it sees into locals of the test and closes the window, and the
// checks on those locals follow once the choice has returned.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

// Polls until a visible QMenu is the active popup. Gives nullptr when qWaitFor times out, so
// callers must test the result before using it.
QMenu* openPopup()
{
    QMenu* menu = nullptr;
    // The lambda writes to `menu` by reference, so the value returned below is the one seen at the
    // last poll. A popup that is no QMenu casts to null and the waiting goes on.
    if (!QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }))
        return nullptr;
    return menu;
}

// Clicks `item` in the popup menu that is up.
bool clickInPopup(QAction* item)
{
    // The menu must hold `item` itself. For an action of another menu actionGeometry gives an
    // empty rectangle, and the click would land where no entry is.
    QMenu* menu = openPopup();
    if (!menu || !menu->actions().contains(item))
        return false;
    click(menu, Qt::LeftButton, menu->actionGeometry(item).center());
    // True means only that the click was sent. A disabled entry gives true as well, which
    // enabledExactlyWithBc relies on.
    return true;
}

// "Utilitários |", "Resolução", then `name`, with the mouse.
bool chooseInResolucao(Program& p, const char* name)
{
    QMenuBar* bar = p.main()->menuBar();
    click(bar, Qt::LeftButton, bar->actionGeometry(p.find<QAction>("Exibir1")).center());
    // The name "Resoluo1" is used for an action here and for a menu below; the template argument
    // tells which one is looked up.
    if (!clickInPopup(p.find<QAction>("Resoluo1")))
        return false;
    // Without this wait the parent menu could still be the active popup when clickInPopup looks,
    // and the entry would not be found among its actions.
    if (!QTest::qWaitFor([&] { return p.find<QMenu>("Resoluo1")->isVisible(); }))
        return false;
    return clickInPopup(p.find<QAction>(name));
}

// "Gráfico da Parábola" in the utilities area's popup.
bool chooseInUtilities(Program& p)
{
    // Beside the buttons, where the area itself takes the click.
    click(p.find<QWidget>("Image8"), Qt::RightButton, QPoint(358, 70));
    // False if no menu came up, or if the one that did lacks this entry.
    return clickInPopup(p.find<QAction>("GraficodaParabola2"));
}

// Closes what is left open if a step failed, so that the next test starts clean.
void closePopups()
{
    // Closing one popup can leave another as the active one, as with a submenu and its parent, so
    // the loop runs until none is left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Borrowed pointer, to be used only while `p` lives. The window object is there before it is first
// shown: tests read its visibility and its plot without having opened it.
Tgrafico* graphWindow(Program& p) { return p.windows->grafico.get(); }

// "Utilitários |", "Resolução", "Gráfico da Parábola" by the keyboard alone: F10 opens the first
// menu, the arrows go on to the entry, Enter chooses it.
void openGraphByKeys(Program& p)
{
    // The checks in this function return from it alone, not from the test that called it. The
    // caller therefore has to find out for itself whether the window opened.
    key(p.main(), Qt::Key_F10);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* utilities = p.find<QAction>("Exibir1");
    QVERIFY(utilities);
    // Right moves from one top-level menu to the next, and each is a different QMenu, so the
    // active popup is fetched again after the key. The limit of 8 ends the walk if the menu is
    // never reached, and the comparison below then reports it.
    for (int i = 0; i < 8 && menu->menuAction() != utilities; ++i) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Right);
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    }
    QCOMPARE(menu->menuAction(), utilities);
    // The arrow keys that follow go to this menu's own window, which has to be on the screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction* resolucao = actionNamed(menu, "Resoluo1");
    QVERIFY(resolucao);
    // Down is pressed until the entry is the active one, at most 20 times, so the test doesn't
    // depend on the entry's position in the menu.
    for (int i = 0; i < 20 && menu->activeAction() != resolucao; ++i)
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
    QCOMPARE(menu->activeAction(), resolucao);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Right);
    // The submenu must be up before an entry in it can be chosen.
    QTRY_VERIFY(resolucao->menu()->isVisible());
    QAction* entry = actionNamed(resolucao->menu(), "GraficodaParabola1");
    QVERIFY(entry);
    chooseInOpenMenu(resolucao->menu(), entry);
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. The tests share no fields; what they have in common is the application
// set up once at the start.
class GraphTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    // Runs after each test and each data row, also when a check failed and returned early.
    void cleanup() { closePopups(); }

    void menuAndPopupOpenIt_data()
    {
        QTest::addColumn<bool>("mainMenu");
        QTest::newRow("Utilitários | Resolução") << true;
        QTest::newRow("utilities area's popup") << false;
    }

    // Both ways of opening must give the same window, so the checks are the same for the two rows.
    void menuAndPopupOpenIt()
    {
        QFETCH(bool, mainMenu);
        Program p;
        p.start();
        p.typeEquation("1", "-5", "6");
        // The entry isn't enabled by the typing itself but some ticks later, so its state is
        // polled. Chosen too early it would do nothing.
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola1")->isEnabled());
        QString opened, caption, title;
        QSize client;
        bool modal = false;
        QColor colour;
        // Must be set before the entry is chosen, because the window is modal and the test goes on
        // only after it closes. The locals are captured by reference and get their values in here.
        whenModalShown([&](QWidget* w) {
            opened = w->objectName();
            caption = w->windowTitle();
            client = w->size();
            modal = w->isModal();
            // The cast is unchecked and relies on the modal window being a SecondaryWindow. The
            // comparison of `opened` further down confirms which window it was.
            colour = static_cast<SecondaryWindow*>(w)->backgroundColour();
            // The title is the first of the graph's texts, so the list must not be empty here.
            title = QString::fromStdString(graphWindow(p)->plot()->graph()->texts.front().text);
            w->close();
        });
        QVERIFY(mainMenu ? chooseInResolucao(p, "GraficodaParabola1") : chooseInUtilities(p));
        QCOMPARE(opened, QStringLiteral("grafico"));
        QCOMPARE(caption, QStringLiteral("Gráfico da Parábola"));
        QCOMPARE(client, QSize(688, 446));
        QVERIFY(modal);
        QCOMPARE(colour, faceGrey());
        // The coefficient 1 is not written, and the typed "-5" comes back as a spaced minus sign
        // (U+2212), not the hyphen of the keyboard.
        QCOMPARE(title, QStringLiteral("y = x² − 5x + 6"));
        QVERIFY(!graphWindow(p)->isVisible());
        QVERIFY(p.desktop.messages.isEmpty());
    }

    // The entries sit right after "Coordenadas do Vértice" in both menus.
    void entriesFollowTheVertexCommand()
    {
        Program p;
        p.start();
        // Gives the action that follows the named one, or nullptr when that one is missing or is
        // the last. Separators are actions too, so one standing between the two entries would make
        // the comparison fail.
        const auto after = [&](const char* menu, const char* vertex) {
            const QList<QAction*> items = p.find<QMenu>(menu)->actions();
            const qsizetype i = items.indexOf(p.find<QAction>(vertex));
            return i >= 0 && i + 1 < items.size() ? items[i + 1] : nullptr;
        };
        QCOMPARE(after("Resoluo1", "CoordenadasdoVrtice1"), p.find<QAction>("GraficodaParabola1"));
        QCOMPARE(after("PopupMenu9", "CoordenadasdoVrtice2"), p.find<QAction>("GraficodaParabola2"));
        for (const char* name : {"GraficodaParabola1", "GraficodaParabola2"})
            QCOMPARE(p.find<QAction>(name)->text(), QStringLiteral("Gráfico da Parábola"));
    }

    // Tick by tick, both entries are enabled exactly when bc is.
    void enabledExactlyWithBc()
    {
        Program p;
        p.start();
        // With the timer held, time moves only through ticks(), which makes the exact sequence of
        // states below repeatable.
        p.holdTimer();
        auto* bc = p.find<QPushButton>("bc");
        QAction* entries[] = {p.find<QAction>("GraficodaParabola1"), p.find<QAction>("GraficodaParabola2")};
        QStringList states;
        // Steps one tick at a time, so that a single tick on which an entry and bc differ is
        // caught, and records bc's state for the comparison at the end.
        const auto follow = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                p.ticks(1);
                for (QAction* e : entries)
                    QCOMPARE(e->isEnabled(), bc->isEnabled());
                states << (bc->isEnabled() ? "on" : "off");
            }
        };
        follow(2);
        p.typeEquation("1", "-5", "6");
        follow(3);
        click(p.find<QWidget>("e2"));
        // Two presses remove both characters of "-5" and leave the field empty.
        key(p.main(), Qt::Key_Backspace);
        key(p.main(), Qt::Key_Backspace);
        follow(3);
        // A change shows on the second tick after it. The two ticks with empty fields give off,
        // off; after the typing come off, on, on; after b is emptied come on, off, off.
        QCOMPARE(states, QStringList({"off", "off", "off", "on", "on", "on", "off", "off"}));

        // A disabled entry does nothing.
        QVERIFY(!p.find<QAction>("GraficodaParabola2")->isEnabled());
        click(p.find<QWidget>("Image8"), Qt::RightButton, QPoint(358, 70));
        QVERIFY(clickInPopup(p.find<QAction>("GraficodaParabola2")));
        // The click on a disabled entry can leave the menu up, so it is closed before the window's
        // state is checked.
        closePopups();
        QVERIFY(!graphWindow(p)->isVisible());
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void unreadableFieldsGiveTheMessage_data()
    {
        // Keys typed into a, b and c: '<' is Home and '#' Delete, the ways such texts come in.
        QTest::addColumn<QString>("aKeys");
        QTest::addColumn<QString>("bKeys");
        QTest::addColumn<QString>("cKeys");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString m1 = QStringLiteral(
            "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\", isto é, não digite "
            "apenas o \"tracinho(-)\" !\r\r*Caso digitou alguma letra, digite um número, não digite caracteres !\r\r*A "
            "Velmora não aceita números fracionários e nem números decimais !");
        // Although its text begins with "Erro", this message is expected with the plain kind, not
        // the error kind.
        const QString m2 = QStringLiteral(
            "Erro ! O Valor de \"a\" não pode ser zero, pois não será uma equação de 2º grau multiplicando x² por 0.");
        // The kinds travel through the data table as int, and the test converts the received kind
        // in the same way before comparing.
        const int error = int(velmora::MessageKind::Error), plain = int(velmora::MessageKind::Plain);
        QTest::newRow("lone minus in b") << "1" << "-" << "2" << QStringList{"1", "-", "2"} << error << m1;
        // The field is built from the front: "5", then Home and a minus give "-5", and again
        // "--5".
        QTest::newRow("two minus signs in c") << "1" << "2" << "5<-<-" << QStringList{"1", "2", "--5"} << error << m1;
        // "10" is typed, then Home and Delete take the 1 away, which leaves "0".
        QTest::newRow("a zero") << "10<#" << "1" << "1" << QStringList{"0", "1", "1"} << plain << m2;
        // Two faults at once: the unreadable b decides the message, not the zero in a.
        QTest::newRow("a zero and a lone minus") << "10<#" << "-" << "1" << QStringList{"0", "-", "1"} << error << m1;
    }

    // The boxes of "Calcular !", no window, and the main window as it was.
    void unreadableFieldsGiveTheMessage()
    {
        QFETCH(QString, aKeys);
        QFETCH(QString, bKeys);
        QFETCH(QString, cKeys);
        QFETCH(QStringList, texts);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Program p;
        p.start();
        const char* names[] = {"e1", "e2", "e3"};
        const QString keys[] = {aKeys, bKeys, cKeys};
        for (int i = 0; i < 3; ++i) {
            // The click gives the field the focus. The keys are then sent to the main window, not
            // to the field itself.
            click(p.find<QWidget>(names[i]));
            for (const QChar k : keys[i])
                key(p.main(), k == '<' ? Qt::Key_Home : k == '#' ? Qt::Key_Delete : Qt::Key(k.toUpper().unicode()));
        }
        // Confirms that the key sequences produced the intended texts; otherwise a message below
        // could come from some other input.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.find<QLineEdit>(names[i])->text(), texts[i]);
        // Entries are enabled even when a field holds no number, so reading the fields happens on
        // choosing, and that is what this test exercises.
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        QWidget* focused = QApplication::focusWidget();
        const velmora::Resolution before = p.main()->resolution();
        bool opened = false;
        // Looks at the window at the moment the message appears. The `or` keeps an earlier true,
        // so a window that was up only briefly still counts.
        p.desktop.onMessage = [&] { opened = opened || graphWindow(p)->isVisible(); };
        // Should a window come up after all, it is closed again.
        QTimer guard;
        // The timer also fires inside a modal window's own event loop. A window that should not
        // have come up thus fails the test through `opened` instead of blocking it.
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        guard.start(20);
        QVERIFY(chooseInUtilities(p));
        // Exactly one message: the same complaint repeated, or a second one about another field,
        // would fail here.
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(int(p.desktop.messages[0].kind), kind);
        QCOMPARE(p.desktop.messages[0].text, text);
        QCOMPARE(p.desktop.messages[0].owner, QStringLiteral("main"));
        QVERIFY(!opened);
        QVERIFY(!graphWindow(p)->isVisible());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.find<QLineEdit>(names[i])->text(), texts[i]);
        QVERIFY(p.main()->resolution() == before);
        // Still 0 even in the rows where a reads as 1, so a refused reading must leave no part of
        // the equation behind.
        QCOMPARE(p.main()->valorA(), 0);
        // The popup took the input for a while; afterwards the focus must be back where it was.
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A resolution on show stays as it is, and so do the fields and the shared values.
    void openingChangesNothingOfTheMainWindow()
    {
        // Solves the equation first, so that there is a resolution on show which opening the graph
        // could disturb.
        Program p;
        p.start();
        p.typeEquation("2", "-3", "-5");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        click(p.find<QPushButton>("Button1"));
        // The entry has to be available while a resolution is shown, not just while the fields are
        // being edited.
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola1")->isEnabled());
        const velmora::Resolution before = p.main()->resolution();
        // An absent clipboard text and an empty one count as the same here, unlike in the copying
        // test, which compares the optional itself.
        const QString clipboard = p.desktop.clipboard.value_or(QString());
        whenModalShown([](QWidget* w) { w->close(); });
        QVERIFY(chooseInResolucao(p, "GraficodaParabola1"));
        QVERIFY(p.main()->resolution() == before);
        QCOMPARE(p.main()->valorA(), 2);
        QCOMPARE(p.find<QLineEdit>("e2")->text(), QStringLiteral("-3"));
        // The field was locked by showing the resolution, and opening and closing the graph must
        // not unlock it.
        QVERIFY(!p.find<QLineEdit>("e2")->isEnabled());
        QCOMPARE(p.desktop.clipboard.value_or(QString()), clipboard);
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void escAndFecharClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Fechar clicked") << "click";
        QTest::newRow("Alt+F") << "alt";
    }

    void escAndFecharClose()
    {
        QFETCH(QString, how);
        Program p;
        p.start();
        p.typeEquation("1", "-5", "6");
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        bool closed = false;
        QRect fechar;
        QString focused;
        whenModalShown([&](QWidget* w) {
            // Keys and focus arrive with activation, so nothing is pressed and no focus is read
            // before the window is active.
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* button = element<QPushButton>(w, "BitBtn1");
            fechar = button->geometry();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            if (how == "esc")
                key(w, Qt::Key_Escape);
            else if (how == "alt")
                key(w, Qt::Key_F, Qt::AltModifier);
            else
                click(button);
            // Waits up to a second for the tested way to work. If it didn't, the window is closed
            // directly so that the test can go on, while `closed` stays false and fails it.
            closed = QTest::qWaitFor([w] { return !w->isVisible(); }, 1000);
            if (!closed)
                w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QVERIFY(closed);
        // "&Fechar" at the bottom right; the picture has the focus, for a screen reader.
        QCOMPARE(fechar.right(), 688 - 9);
        QCOMPARE(fechar.bottom(), 446 - 9);
        QCOMPARE(focused, QStringLiteral("PaintBox1"));
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
    }

    // Every opening puts the focus on the picture, whose description a screen reader then says,
    // wherever the focus was when the window last closed: on Fechar, pressed with Enter, or on the
    // picture, left with Esc.
    void everyOpeningFocusesThePicture_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Fechar by Tab and Enter") << "fechar";
        QTest::newRow("Esc") << "esc";
    }

    void everyOpeningFocusesThePicture()
    {
        QFETCH(QString, close);
        Program p;
        p.start();
        p.typeEquation("1", "0", "-2");
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola1")->isEnabled());
        GraphView* plot = graphWindow(p)->plot();
        // The first opening has no earlier close to remember. The second and third show whether
        // the focus left behind by the previous one is carried over.
        for (int opening = 1; opening <= 3; ++opening) {
            QString focused, description;
            bool closed = false;
            whenModalShown([&](QWidget* w) {
                // The outcome is kept in a flag and not checked here, because a failing check
                // would leave the handler before the window is closed.
                const bool focusCame = QTest::qWaitForWindowActive(w) &&
                                       QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000);
                if (!focusCame)
                    focused = QStringLiteral("(nothing)");
                if (QWidget* f = QApplication::focusWidget()) {
                    focused = f->objectName();
                    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f))
                        description = face->text(QAccessible::Description);
                }
                auto* fechar = w->findChild<QPushButton*>("BitBtn1");
                if (close == "fechar") {
                    // At most 4 Tabs. If Fechar isn't reached, Return is not pressed, the wait
                    // below runs out and the failure shows in `closed`.
                    for (int i = 0; i < 4 && QApplication::focusWidget() != fechar; ++i)
                        key(w, Qt::Key_Tab);
                    if (QApplication::focusWidget() == fechar)
                        key(w, Qt::Key_Return);
                } else {
                    key(w, Qt::Key_Escape);
                }
                closed = QTest::qWaitFor([w] { return !w->isVisible(); }, 1000);
                if (!closed)
                    w->close();
            });
            openGraphByKeys(p);
            // The handler's results are read only once the window is gone.
            QTRY_VERIFY(!graphWindow(p)->isVisible());
            const QByteArray when = "opening " + QByteArray::number(opening);
            QVERIFY2(closed, when);
            QVERIFY2(focused == plot->objectName(), when + ": the focus is on " + focused.toUtf8());
            // The roots of x² − 2 are ±√2, said digit by digit with 13 decimals: 1,4142135623731
            // with the last digit rounded. The default locale says "vírgula".
            QVERIFY2(description.contains(QStringLiteral("X linha igual a 1 vírgula 4 1 4 2 1 3 5 6 2 3 7 3 1 e X "
                                                         "duas linhas igual a menos 1 vírgula 4 1 4 2 1 3 5 6 2 3 7 "
                                                         "3 1")),
                     when + ": " + description.toUtf8());
            QVERIFY(QTest::qWaitForWindowActive(p.main()));
        }
    }

    // "Copiar gráfico" puts the picture on the clipboard, the size of the plot, as the plot shows it.
    void copyPutsThePictureOnTheClipboard()
    {
        Program p;
        p.start();
        p.typeEquation("1", "-5", "6");
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        QSize plotSize;
        QImage shown;
        bool copied = false;
        QString said;
        // Kept as an optional, so that "no text" and "empty text" stay distinct when compared at
        // the end.
        const std::optional<QString> textBefore = p.desktop.clipboard;
        whenModalShown([&](QWidget* w) {
            GraphView* plot = graphWindow(p)->plot();
            plotSize = plot->size();
            // Taken before the popup opens, as the reference for the copied picture's size in
            // pixels.
            shown = plot->grab().toImage();
            click(plot, Qt::RightButton, QPoint(100, 100));
            copied = clickInPopup(element<QAction>(w, "Copiargrafico1"));
            said = element<Announcement>(w, QString())->text();
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QVERIFY(copied);
        // A reader hears that the picture was copied.
        QCOMPARE(said, QStringLiteral("Gráfico copiado"));
        QVERIFY(p.desktop.clipboardImage);
        const QImage image = *p.desktop.clipboardImage;
        // The two sizes differ on a scaled screen: at a ratio of 1.5, a plot 400 wide gives 600
        // pixels. The first comparison is in logical units against the plot, the second in pixels
        // against the grabbed picture.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(plotSize));
        QCOMPARE(image.size(), shown.size());
        // The picture itself: the curve's blue and the marks' red are in it, as on the screen.
        int blue = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Each test adds 0 or 1 per pixel. The limits on the other channels leave out
                // white, greys and the pale pixels at smoothed edges, so only strong blue and
                // strong red count.
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 80 && c.green() < 80;
                red += c.red() > 150 && c.green() < 60 && c.blue() < 60;
            }
        QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
        QVERIFY2(red > 20, qPrintable(QString::number(red)));
        QCOMPARE(p.desktop.clipboard, textBefore);  // no text was written
    }

    void screenReaderHearsTheGraph_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("heard");
        // For x² − 5x + 6 the vertex is at 5/2 = 2,5 and 25/4 − 25/2 + 6 = −1/4 = −0,25. Decimals
        // are said one digit at a time.
        QTest::newRow("comma") << kComma
                               << QStringList{"y igual a x ao quadrado menos 5 x mais 6",
                                              "concavidade é voltada para cima",
                                              "Vértice no ponto de x igual a 2 vírgula 5 e y igual a menos 0 "
                                              "vírgula 2 5",
                                              "X linha igual a 3 e X duas linhas igual a 2",
                                              "eixo y no ponto de y igual a 6"};
        // Only phrases the locale can affect or that sit next to them are listed: the decimal
        // separator is now said as "ponto".
        QTest::newRow("full stop") << kStop
                                   << QStringList{"Vértice no ponto de x igual a 2 ponto 5 e y igual a menos 0 "
                                                  "ponto 2 5",
                                                  "X linha igual a 3 e X duas linhas igual a 2"};
    }

    // The plot is one picture whose description says the equation, the opening, the vertex, the
    // roots and the intercept.
    void screenReaderHearsTheGraph()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, heard);
        Program p(locale);
        p.start();
        p.typeEquation("1", "-5", "6");
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        QString name, description;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList actions;
        whenModalShown([&](QWidget* w) {
            QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(graphWindow(p)->plot());
            name = plot->text(QAccessible::Name);
            description = plot->text(QAccessible::Description);
            role = plot->role();
            // Without an action interface the list stays empty, and the check for the menu action
            // below fails.
            if (QAccessibleActionInterface* a = plot->actionInterface())
                actions = a->actionNames();
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QCOMPARE(name, QStringLiteral("Gráfico da Parábola"));
        QCOMPARE(role, QAccessible::Graphic);
        QVERIFY(actions.contains(QAccessibleActionInterface::showMenuAction()));
        // The phrases may stand anywhere in the description; their order is not checked.
        for (const QString& words : heard)
            QVERIFY2(description.contains(words), qPrintable(description));
    }

    void everyTextIsAnAccessibleChild_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("equation");
        QTest::addColumn<QStringList>("values");  // the first children's, as drawn
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");
        // Where the comma is the decimal separator, a semicolon parts the coordinates, as in "(0;
        // 6)"; with the full stop a comma does, as in "(0, −2)". Exact fractions such as 5/2 need
        // no further description, hence the empty ones.
        QTest::newRow("x² − 5x + 6, comma")
            << kComma << QStringList{"1", "-5", "6"}
            << QStringList{"y = x² − 5x + 6", "V = (5/2; −1/4)", "X' = 3", "X'' = 2", "(0; 6)", "x", "0"}
            << QStringList{"y igual a x ao quadrado menos 5 x mais 6",
                           "V igual a abre parênteses 5 sobre 2 e menos 1 sobre 4 fecha parênteses",
                           "X linha igual a 3", "X duas linhas igual a 2", "abre parênteses 0 e 6 fecha parênteses",
                           "eixo x", "origem, 0"}
            << QStringList{"", "", "", "", "", "", ""};
        // Where a label rounds, the description gives the exact value.
        QTest::newRow("x² − 2, full stop")
            << kStop << QStringList{"1", "0", "-2"}
            << QStringList{"y = x² − 2", "V = (0, −2)", "X' ≈ 1.41", "X'' ≈ −1.41", "(0, −2)", "x"}
            << QStringList{"y igual a x ao quadrado menos 2", "V igual a abre parênteses 0 e menos 2 fecha parênteses",
                           "X linha aproximadamente igual a 1 ponto 4 1",
                           "X duas linhas aproximadamente igual a menos 1 ponto 4 1",
                           "abre parênteses 0 e menos 2 fecha parênteses", "eixo x"}
            << QStringList{"", "", "X linha igual a raiz quadrada de 2", "X duas linhas igual a menos raiz quadrada de 2",
                           "", ""};
        // Δ = 1 − 4·9999² = −399920003, so there are no roots. The vertex is at −1/19998 ≈
        // −0,000050 and 399920003/39996 ≈ 9998,99997, drawn as 9999,00; both are rounded, so the
        // description gives the fractions.
        QTest::newRow("9999x² + x + 9999, comma")
            << kComma << QStringList{"9999", "1", "9999"}
            << QStringList{"y = 9999x² + x + 9999", "Δ < 0: a parábola não corta o eixo x", "V ≈ (−0,000050; 9999,00)",
                           "(0; 9999)"}
            << QStringList{"y igual a 9999 x ao quadrado mais x mais 9999",
                           "Delta menor que zero: a parábola não corta o eixo x",
                           "V aproximadamente igual a abre parênteses menos 0 vírgula 0 0 0 0 5 0 e 9999 vírgula 0 0 "
                           "fecha parênteses",
                           "abre parênteses 0 e 9999 fecha parênteses"}
            << QStringList{"", "", "V igual a abre parênteses menos 1 sobre 19998 e 399920003 sobre 39996 fecha parênteses",
                           ""};
    }

    // Every text of the plot is a child of its accessible interface, in reading order (the title,
    // the marked points, then each axis's name and tick labels): its value is the text as drawn, its
    // name says it in words, and its box is the text's box on the screen.
    void everyTextIsAnAccessibleChild()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, equation);
        QFETCH(QStringList, values);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        Program p(locale);
        p.start();
        p.typeEquation(equation[0], equation[1], equation[2]);
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        QStringList shownValues, shownNames, shownDescriptions, drawn;
        QList<QAccessible::Role> roles;
        QList<QRect> boxes;
        QList<QRectF> expectedBoxes;
        QRect plotRect;
        int lastMark = -1, firstTick = -1;
        // Texts already paired with a child. They are told apart by address because two of them
        // can read the same, and the addresses hold while the graph is unchanged.
        QSet<const velmora::PlacedText*> used;
        whenModalShown([&](QWidget* w) {
            GraphView* plot = graphWindow(p)->plot();
            plotRect = QRect(plot->mapToGlobal(QPoint(0, 0)), plot->size());
            for (const auto* t : plot->graph()->allTexts())
                drawn << QString::fromStdString(t->text);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(plot);
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* child = iface->child(i);
                // Ends the walk early on a missing child; the comparison of the counts after the
                // window closes then fails.
                if (!child)
                    break;
                // Going from index to child and back must agree, and the child must name the plot
                // as its parent, or a reader could not move among the texts.
                QCOMPARE(iface->indexOfChild(child), i);
                QCOMPARE(child->parent(), iface);
                shownValues << child->text(QAccessible::Value);
                shownNames << child->text(QAccessible::Name);
                shownDescriptions << child->text(QAccessible::Description);
                roles << child->role();
                boxes << child->rect();
                // The drawn text of that value not met yet, the nearest to the child's box first
                // (a tick label may read as another axis's).
                const velmora::PlacedText* match = nullptr;
                double distance = 0;
                for (const auto* t : plot->graph()->allTexts()) {
                    if (QString::fromStdString(t->text) != shownValues.back() || used.contains(t))
                        continue;
                    const QPointF at = plot->mapToGlobal(QPointF(t->box.x, t->box.y));
                    const double d = std::abs(at.x() - boxes.back().x()) + std::abs(at.y() - boxes.back().y());
                    // Distance is the sum of the horizontal and vertical offsets between the top
                    // left corners. It settles which text is meant when, say, both axes have a
                    // tick label "1".
                    if (!match || d < distance) {
                        match = t;
                        distance = d;
                    }
                }
                // No drawn text fits this child, so no expected box is added, and the two box
                // lists end up with different lengths.
                if (!match)
                    break;
                used.insert(match);
                // Text boxes are in the plot's coordinates and the children's are on the screen,
                // so the plot's origin is added.
                expectedBoxes << QRectF(match->box.x, match->box.y, match->box.w, match->box.h)
                                     .translated(plot->mapToGlobal(QPointF(0, 0)));
                if (match->role == velmora::TextRole::Mark)
                    lastMark = i;
                // Keeps the first tick label, whereas `lastMark` is overwritten until the last
                // mark. Together they show that no mark comes after a tick label.
                if ((match->role == velmora::TextRole::TickX || match->role == velmora::TextRole::TickY) && firstTick < 0)
                    firstTick = i;
            }
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        // Equal counts and equal sorted lists mean that the children are exactly the drawn texts,
        // repeats included. Order is checked separately below.
        QCOMPARE(shownValues.size(), drawn.size());
        QStringList sortedShown = shownValues, sortedDrawn = drawn;
        sortedShown.sort();
        sortedDrawn.sort();
        QCOMPARE(sortedShown, sortedDrawn);
        // Only the leading texts are listed in the rows; the remaining tick labels are covered by
        // the sorted comparison.
        QCOMPARE(shownValues.mid(0, values.size()), values);
        QCOMPARE(shownNames.mid(0, names.size()), names);
        QCOMPARE(shownDescriptions.mid(0, descriptions.size()), descriptions);
        // Both indices start at -1, so a graph with no mark or no tick label fails here too.
        QVERIFY(lastMark >= 0 && firstTick > lastMark);
        QCOMPARE(boxes.size(), expectedBoxes.size());
        for (int i = 0; i < boxes.size(); ++i) {
            // The text's box on the screen, to the pixel.
            const QRectF box = expectedBoxes[i];
            // Rounding a fractional box outwards to whole pixels adds less than one on each side.
            // A box from 10,4 to 20,6 becomes 10 to 21: 11 wide against 10,2, within the limit of
            // 2.
            QVERIFY2(QRectF(boxes[i]).contains(box) && boxes[i].width() < box.width() + 2 &&
                         boxes[i].height() < box.height() + 2,
                     qPrintable(shownValues[i]));
            QVERIFY2(plotRect.contains(boxes[i]), qPrintable(shownValues[i]));
            QCOMPARE(roles[i], QAccessible::StaticText);
            // Spoken as words: the minus sign and the fraction bar are said, not shown.
            QVERIFY2(!shownNames[i].isEmpty() && !shownNames[i].contains(QStringLiteral("−")) &&
                         !shownNames[i].contains('/'),
                     qPrintable(shownNames[i]));
        }
    }

    // What the window draws is the picture the rules computed for its plot and face.
    void drawsWhatTheRulesCompute()
    {
        Program p;
        p.start();
        // x² + x + 1 has Δ = 1 − 4 = −3, so the text about not meeting the axis is expected. Its
        // vertex is at −1/2 and 1/4 − 1/2 + 1 = 3/4.
        p.typeEquation("1", "1", "1");
        QTRY_VERIFY(p.find<QAction>("GraficodaParabola2")->isEnabled());
        QStringList texts;
        QSize plotSize;
        QRectF frame;
        whenModalShown([&](QWidget* w) {
            GraphView* plot = graphWindow(p)->plot();
            plotSize = plot->size();
            // The reference is used only inside the handler; the frame and the texts are copied
            // out before the window closes.
            const velmora::Graph& g = *plot->graph();
            frame = QRectF(g.frame.x, g.frame.y, g.frame.w, g.frame.h);
            for (const auto* t : g.allTexts())
                texts << QString::fromStdString(t->text);
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        // The frame must lie wholly within the plot, or part of it would be cut off when drawn.
        QVERIFY(QRectF(QPointF(), QSizeF(plotSize)).contains(frame));
        QVERIFY(texts.contains(QStringLiteral("Δ < 0: a parábola não corta o eixo x")));
        QVERIFY(texts.contains(QStringLiteral("V = (−1/2; 3/4)")));
        QVERIFY(texts.contains(QStringLiteral("(0; 1)")));
        QVERIFY(texts.contains(QStringLiteral("x")));
        QVERIFY(texts.contains(QStringLiteral("y")));
    }
};

// Creates the QApplication that widgets need and runs the slots. As the class with Q_OBJECT is in
// a .cpp file, its moc output has to be included after it.
QTEST_MAIN(GraphTest)
#include "tst_graph.moc"
