// The "Raízes Exatas" window, opened and used as a user does: menus and popups clicked, keys pressed,
// the lines copied and read by a screen reader; and its drawing, whole for every kind of equation.
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "support.h"
#include "windows/exactview.h"
#include "windows/untExatas.h"

namespace {

// Opens the exact-roots window through its two menu entries, reads it in a callback while it is
// up, and checks its lines, keys, clipboard text, accessible text and drawing. chooseInResolucao()
// and chooseInUtilities() click through the real menus and return only when the modal window has
// closed, so whenModalShown() comes before them and its callback has to close the window. What a
// callback sees goes into locals that the test compares afterwards. The last test needs no Program
// and lays out the lines in a window of its own. The two locales supply a decimal comma and a
// decimal point.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

// Waits for a menu to be up and visible, as it may appear only after further events are processed.
// A popup that is not a QMenu gives null from the cast and the waiting goes on; after the timeout
// the result is null, so callers have to test it.
QMenu* openPopup()
{
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible();
        }))
        return nullptr;
    return menu;
}

// Clicks `item` in the popup menu that is up, the pointer brought over it first as a hand does.
bool clickInPopup(QAction* item)
{
    QMenu* menu = openPopup();
    // The item must be in the menu on top, because the geometry taken below is valid only for that
    // menu's own entries. Nothing here looks at isEnabled(), so clicking a disabled entry also
    // returns true.
    if (!item || !menu || !menu->actions().contains(item) || !QTest::qWaitForWindowExposed(menu))
        return false;
    const QPoint at = menu->actionGeometry(item).center();
    // Two moves, 4 pixels apart, let the menu see the pointer travel over the item before the
    // button goes down in its middle.
    pointTo(menu, at - QPoint(4, 0));
    pointTo(menu, at);
    click(menu, Qt::LeftButton, at);
    return true;
}

// "Utilitários |", "Resolução", then "Raízes Exatas", with the mouse.
bool chooseInResolucao(Program& p)
{
    QMenuBar* bar = p.main()->menuBar();
    click(bar, Qt::LeftButton, bar->actionGeometry(p.find<QAction>("Exibir1")).center());
    if (!clickInPopup(p.find<QAction>("Resoluo1")))
        return false;
    // Until the submenu is visible the active popup is still its parent, which does not hold the
    // final entry, and clickInPopup() would give up. The name "Resoluo1" finds both the action
    // clicked above and the menu waited for here; the type argument picks between them.
    if (!QTest::qWaitFor([&] { return p.find<QMenu>("Resoluo1")->isVisible(); }))
        return false;
    return clickInPopup(p.find<QAction>("RaizesExatas1"));
}

// "Raízes Exatas" in the utilities area's popup.
bool chooseInUtilities(Program& p)
{
    click(p.find<QWidget>("Image8"), Qt::RightButton, QPoint(358, 70));
    return clickInPopup(p.find<QAction>("RaizesExatas2"));
}

void closePopups()
{
    // Closing a submenu can make its parent the active popup, so the loop goes on until none is
    // left.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The lines of the window that comes up for the equation, as a callback sees them while it is up.
struct Seen {
    QString name, caption;
    QSize client;
    bool modal = false;
    QStringList plain;
};

}  // namespace

class ExactTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    // QtTest calls this after each test function and data row, failed ones too, so a menu left
    // open cannot take the clicks of the next.
    void cleanup() { closePopups(); }

    void menuAndPopupOpenIt_data()
    {
        QTest::addColumn<bool>("mainMenu");
        QTest::newRow("Utilitários | Resolução") << true;
        QTest::newRow("utilities area's popup") << false;
    }

    // Created on the first opening only; a fixed-size dialog with the lines of the fields' equation.
    void menuAndPopupOpenIt()
    {
        QFETCH(bool, mainMenu);
        Program p;
        p.start();
        QVERIFY(!p.windows->exatas);
        p.typeEquation("1", "-5", "3");
        // Typing enables the entry only after some ticks, and a click on it before that would open
        // nothing.
        QTRY_VERIFY(p.find<QAction>("RaizesExatas1")->isEnabled());
        Seen seen;
        QColor colour;
        whenModalShown([&](QWidget* w) {
            seen.name = w->objectName();
            seen.caption = w->windowTitle();
            seen.client = w->size();
            seen.modal = w->isModal();
            colour = static_cast<SecondaryWindow*>(w)->backgroundColour();
            QCOMPARE(w->minimumSize(), w->maximumSize());
            for (const velmora::ExactLine& l : p.windows->exatas->view()->lines())
                seen.plain << QString::fromStdString(l.plain);
            w->close();
        });
        QVERIFY(mainMenu ? chooseInResolucao(p) : chooseInUtilities(p));
        QCOMPARE(seen.name, QStringLiteral("exatas"));
        QCOMPARE(seen.caption, QStringLiteral("Raízes Exatas"));
        QCOMPARE(seen.client, QSize(720, 640));
        QVERIFY(seen.modal);
        QCOMPARE(colour, faceGrey());
        // x² − 5x + 3 has Δ = 25 − 12 = 13, which is no perfect square, so √13 stays in the exact
        // form: (5 + 3.6056)/2 ≈ 4.30 and (5 − 3.6056)/2 ≈ 0.70.
        QVERIFY2(seen.plain.contains(QStringLiteral("X' = (5 + √13)/2 ≈ 4,30")), qPrintable(seen.plain.join('\n')));
        QVERIFY(seen.plain.contains(QStringLiteral("X'' = (5 − √13)/2 ≈ 0,70")));
        // Closing only hides the window; the object stays in p.windows for the second opening
        // below.
        QVERIFY(!p.windows->exatas->isVisible());
        QVERIFY(p.desktop.messages.isEmpty());

        // The second opening shows the same window with the new equation. The menus of the first
        // are given a moment to finish closing: a popup opened while they do may let the click pass.
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        QTest::qWait(100);
        Texatas* first = p.windows->exatas.get();
        // Turns c from "3" into "-8", a from "1" into "3" and b from "-5" into "10": End, then one
        // Backspace for each old character, hence two for b.
        click(p.find<QWidget>("e3"));
        key(p.main(), Qt::Key_End);
        key(p.main(), Qt::Key_Backspace);
        typeKeys(p.main(), QStringLiteral("-8"));
        click(p.find<QWidget>("e1"));
        key(p.main(), Qt::Key_End);
        key(p.main(), Qt::Key_Backspace);
        typeKeys(p.main(), QStringLiteral("3"));
        click(p.find<QWidget>("e2"));
        key(p.main(), Qt::Key_End);
        key(p.main(), Qt::Key_Backspace);
        key(p.main(), Qt::Key_Backspace);
        typeKeys(p.main(), QStringLiteral("10"));
        QTRY_VERIFY(p.find<QAction>("RaizesExatas2")->isEnabled());
        // The callback appends to plain, so without this reset the lines of the first equation
        // would still be there to be found.
        seen = {};
        // The other entry this time.
        whenModalShown([&](QWidget* w) {
            seen.name = w->objectName();
            for (const velmora::ExactLine& l : p.windows->exatas->view()->lines())
                seen.plain << QString::fromStdString(l.plain);
            w->close();
        });
        // Checks the typing before the window opens, so that a lost key shows up here and not as a
        // wrong root.
        QCOMPARE(p.find<QLineEdit>("e1")->text() + ' ' + p.find<QLineEdit>("e2")->text() + ' ' +
                     p.find<QLineEdit>("e3")->text(),
                 QStringLiteral("3 10 -8"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(mainMenu ? chooseInUtilities(p) : chooseInResolucao(p));
        QCOMPARE(p.windows->exatas.get(), first);
        QCOMPARE(seen.name, QStringLiteral("exatas"));
        // 3x² + 10x − 8 has Δ = 100 + 96 = 196 = 14², so the roots are rational: (−10 + 14)/6 =
        // 2/3 and (−10 − 14)/6 = −4, which gives the factors (3x − 2) and (x + 4).
        QVERIFY2(seen.plain.contains(QStringLiteral("X' = 2/3 ≈ 0,67")), qPrintable(seen.plain.join('\n')));
        QVERIFY(seen.plain.contains(QStringLiteral("Forma fatorada: (3x − 2)(x + 4)")));
    }

    // The entries sit right after "Gráfico da Parábola" in both menus.
    void entriesFollowTheGraph()
    {
        Program p;
        p.start();
        // Gives the entry that follows the graph's. indexOf() returns −1 when the graph entry is
        // not in the menu; that case and a graph entry in last place both give null instead of an
        // index out of range.
        const auto after = [&](const char* menu, const char* graph) {
            const QList<QAction*> items = p.find<QMenu>(menu)->actions();
            const qsizetype i = items.indexOf(p.find<QAction>(graph));
            return i >= 0 && i + 1 < items.size() ? items[i + 1] : nullptr;
        };
        QCOMPARE(after("Resoluo1", "GraficodaParabola1"), p.find<QAction>("RaizesExatas1"));
        QCOMPARE(after("PopupMenu9", "GraficodaParabola2"), p.find<QAction>("RaizesExatas2"));
        for (const char* name : {"RaizesExatas1", "RaizesExatas2"})
            QCOMPARE(p.find<QAction>(name)->text(), QStringLiteral("Raízes Exatas"));
    }

    // Tick by tick, both entries are enabled exactly when the graph's are.
    void enabledExactlyWithTheGraph()
    {
        Program p;
        p.start();
        p.holdTimer();
        QAction* graph = p.find<QAction>("GraficodaParabola1");
        QAction* entries[] = {p.find<QAction>("RaizesExatas1"), p.find<QAction>("RaizesExatas2")};
        QStringList states;
        const auto follow = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                p.ticks(1);
                for (QAction* e : entries)
                    QCOMPARE(e->isEnabled(), graph->isEnabled());
                states << (graph->isEnabled() ? "on" : "off");
            }
        };
        follow(2);
        p.typeEquation("1", "-5", "6");
        follow(3);
        click(p.find<QWidget>("e2"));
        key(p.main(), Qt::Key_Backspace);
        key(p.main(), Qt::Key_Backspace);
        follow(3);
        // Two ticks with empty fields give off, off; three after typing give off, on, on; three
        // after b is emptied give on, off, off. An edit therefore takes effect on the second tick.
        // The list also proves that the graph's entry really switched, which comparing the entries
        // with each other would not.
        QCOMPARE(states, QStringList({"off", "off", "off", "on", "on", "on", "off", "off"}));

        // A disabled entry does nothing.
        click(p.find<QWidget>("Image8"), Qt::RightButton, QPoint(358, 70));
        // The true result only says that the click was made; closePopups() then clears away any
        // menu still up after it.
        QVERIFY(clickInPopup(p.find<QAction>("RaizesExatas2")));
        closePopups();
        QVERIFY(!p.windows->exatas);
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void refusalsAreCalcularsBoxes_data()
    {
        // Keys typed into a, b and c: '<' is Home and '#' Delete.
        QTest::addColumn<QString>("aKeys");
        QTest::addColumn<QString>("bKeys");
        QTest::addColumn<QString>("cKeys");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        const QString m1 = QStringLiteral(
            "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\", isto é, não digite "
            "apenas o \"tracinho(-)\" !\r\r*Caso digitou alguma letra, digite um número, não digite caracteres !\r\r*A "
            "Velmora não aceita números fracionários e nem números decimais !");
        const QString m2 = QStringLiteral(
            "Erro ! O Valor de \"a\" não pode ser zero, pois não será uma equação de 2º grau multiplicando x² por 0.");
        const int error = int(velmora::MessageKind::Error), plain = int(velmora::MessageKind::Plain);
        QTest::newRow("lone minus in b") << "1" << "-" << "2" << error << m1;
        QTest::newRow("two minus signs in c") << "1" << "2" << "5<-<-" << error << m1;
        // A 0 cannot be typed first into a, so "10" is typed and then Home and Delete take the 1
        // away.
        QTest::newRow("a zero") << "10<#" << "1" << "1" << plain << m2;
        // Both reasons to refuse apply here, and the number check wins: its box appears and not
        // the one about a zero a.
        QTest::newRow("a zero and a lone minus") << "10<#" << "-" << "1" << error << m1;
    }

    // The boxes of "Calcular !", no window, and the main window as it was: focus and shared values.
    void refusalsAreCalcularsBoxes()
    {
        QFETCH(QString, aKeys);
        QFETCH(QString, bKeys);
        QFETCH(QString, cKeys);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Program p;
        p.start();
        const char* names[] = {"e1", "e2", "e3"};
        const QString keys[] = {aKeys, bKeys, cKeys};
        for (int i = 0; i < 3; ++i) {
            click(p.find<QWidget>(names[i]));
            // For digits and the minus sign the Qt::Key value equals the character code, so the
            // code serves as the key. Letters have the codes of their capitals, hence toUpper().
            for (const QChar k : keys[i])
                key(p.main(), k == '<' ? Qt::Key_Home : k == '#' ? Qt::Key_Delete : Qt::Key(k.toUpper().unicode()));
        }
        // A lone minus or a zero still counts as filled, so the entry is enabled and the refusal
        // comes only when it is chosen.
        QTRY_VERIFY(p.find<QAction>("RaizesExatas2")->isEnabled());
        QStringList texts;
        for (const char* name : names)
            texts << p.find<QLineEdit>(name)->text();
        QWidget* focused = QApplication::focusWidget();
        const velmora::Resolution before = p.main()->resolution();
        QTimer guard;
        bool opened = false;
        // No window is expected here, so no callback waits to close one. This check, every 20 ms,
        // closes a window that opens all the same, so that the test fails through opened instead
        // of blocking.
        connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        guard.start(20);
        QVERIFY(chooseInUtilities(p));
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(int(p.desktop.messages[0].kind), kind);
        QCOMPARE(p.desktop.messages[0].text, text);
        QCOMPARE(p.desktop.messages[0].owner, QStringLiteral("main"));
        QVERIFY(!opened);
        QVERIFY(!p.windows->exatas);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.find<QLineEdit>(names[i])->text(), texts[i]);
        QVERIFY(p.main()->resolution() == before);
        // In the rows with 1 in a, the 0 shows that a refused equation does not store its value.
        QCOMPARE(p.main()->valorA(), 0);
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // A resolution on show stays as it is, and so do the fields, the shared values and the clipboard.
    void openingChangesNothingOfTheMainWindow()
    {
        Program p;
        p.start();
        p.typeEquation("2", "-3", "-5");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        // Calcular runs first, so that there is a resolution on show and a shared a of 2 which
        // opening the window could disturb.
        click(p.find<QPushButton>("Button1"));
        QTRY_VERIFY(p.find<QAction>("RaizesExatas1")->isEnabled());
        const velmora::Resolution before = p.main()->resolution();
        const std::optional<QString> clipboard = p.desktop.clipboard;
        whenModalShown([](QWidget* w) { w->close(); });
        QVERIFY(chooseInResolucao(p));
        QVERIFY(p.main()->resolution() == before);
        QCOMPARE(p.main()->valorA(), 2);
        QCOMPARE(p.find<QLineEdit>("e2")->text(), QStringLiteral("-3"));
        QCOMPARE(p.desktop.clipboard, clipboard);
        QVERIFY(p.desktop.messages.isEmpty());
    }

    void escAltFAndFecharClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Fechar clicked") << "click";
        QTest::newRow("Alt+F") << "alt";
        QTest::newRow("Enter, the default button") << "enter";
    }

    void escAltFAndFecharClose()
    {
        QFETCH(QString, how);
        Program p;
        p.start();
        p.typeEquation("1", "-5", "6");
        QTRY_VERIFY(p.find<QAction>("RaizesExatas2")->isEnabled());
        bool closed = false;
        QRect fechar;
        QString focused, caption;
        whenModalShown([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* button = element<QPushButton>(w, "BitBtn1");
            QVERIFY(button);
            fechar = button->geometry();
            caption = button->text();
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            if (how == "esc")
                key(w, Qt::Key_Escape);
            else if (how == "alt")
                key(w, Qt::Key_F, Qt::AltModifier);
            else if (how == "enter")
                key(w, Qt::Key_Return);
            else
                click(button);
            // Gives the key or click up to a second to close the window. If it does not, the
            // callback closes it so that the menu choice can return, and the false value fails the
            // test outside.
            closed = QTest::qWaitFor([w] { return !w->isVisible(); }, 1000);
            if (!closed)
                w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QVERIFY(closed);
        // The & marks F as the mnemonic, which is what lets Alt+F press the button.
        QCOMPARE(caption, QStringLiteral("&Fechar"));
        // QRect::right() is the last pixel inside the button: 711 of 0 to 719 leaves 8 free pixels
        // on the right, and a bottom of 631 of 0 to 639 leaves 8 below.
        QCOMPARE(fechar.right(), 720 - 9);
        QCOMPARE(fechar.bottom(), 640 - 9);
        // The drawing has the focus, for a screen reader.
        QCOMPARE(focused, QStringLiteral("PaintBox1"));
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
    }

    void copyPutsTheLinesOnTheClipboard_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("root");
        QTest::newRow("right click") << kComma << "click" << "X' = (5 + √13)/2 ≈ 4,30";
        QTest::newRow("Menu key") << kComma << "menu" << "X' = (5 + √13)/2 ≈ 4,30";
        QTest::newRow("Shift+F10, full stop") << kStop << "shiftF10" << "X' = (5 + √13)/2 ≈ 4.30";
    }

    // "Copiar" puts every line on the clipboard as plain text, one a line, as the window shows them.
    void copyPutsTheLinesOnTheClipboard()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, how);
        QFETCH(QString, root);
        Program p(locale);
        p.start();
        p.typeEquation("1", "-5", "3");
        QTRY_VERIFY(p.find<QAction>("RaizesExatas2")->isEnabled());
        bool copied = false;
        QStringList shown;
        whenModalShown([&](QWidget* w) {
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the window did not become active");
            ExactView* view = p.windows->exatas->view();
            for (const velmora::ExactLine& l : view->lines())
                shown << QString::fromStdString(l.plain);
            if (how == "click") {
                click(view, Qt::RightButton, QPoint(100, 100));
            } else {
                // The two keyboard rows first click into the drawing, so that it has the focus
                // when the key arrives.
                click(view, Qt::LeftButton, QPoint(100, 100));
                key(w, how == "menu" ? Qt::Key_Menu : Qt::Key_F10,
                    how == "menu" ? Qt::KeyboardModifiers() : Qt::ShiftModifier);
            }
            QMenu* menu = openPopup();
            // The chain stops at the first term that fails, so a null menu is not dereferenced and
            // the click is made only in a menu whose single entry is "Copiar".
            copied = menu && menu->actions().size() == 1 && menu->actions()[0]->text() == QStringLiteral("Copiar") &&
                     clickInPopup(element<QAction>(w, "Copiar1"));
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QVERIFY(copied);
        QVERIFY(p.desktop.clipboard);
        QCOMPARE(*p.desktop.clipboard, shown.join(QLatin1Char('\n')));
        const QStringList lines = p.desktop.clipboard->split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("x² − 5x + 3 = 0"));
        QVERIFY2(lines.contains(root), qPrintable(*p.desktop.clipboard));
        // Completing the square: x² − 5x + 3 = (x − 5/2)² − 25/4 + 12/4, which leaves −13/4.
        QVERIFY(lines.contains(QStringLiteral("Forma canônica: y = (x − 5/2)² − 13/4")));
        QVERIFY(!p.desktop.clipboardImage);
    }

    void screenReaderReadsLineByLine_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("third");
        // The decimals are read digit by digit, 4,30 as "4 vírgula 3 0", and the word for the
        // separator follows the locale, "vírgula" or "ponto".
        QTest::newRow("comma") << kComma
                               << "X linha igual a, abre parênteses, 5 mais raiz quadrada de 13, fecha parênteses, "
                                  "sobre 2, aproximadamente 4 vírgula 3 0.";
        QTest::newRow("full stop") << kStop
                                   << "X linha igual a, abre parênteses, 5 mais raiz quadrada de 13, fecha "
                                      "parênteses, sobre 2, aproximadamente 4 ponto 3 0.";
    }

    // A read-only text of one line of words a drawn line; the arrows move from line to line.
    void screenReaderReadsLineByLine()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, third);
        Program p(locale);
        p.start();
        p.typeEquation("1", "-5", "3");
        QTRY_VERIFY(p.find<QAction>("RaizesExatas2")->isEnabled());
        QString name, first, heard, back;
        int lines = 0, drawn = 0;
        QAccessible::Role role = QAccessible::NoRole;
        QStringList actions;
        whenModalShown([&](QWidget* w) {
            if (!QTest::qWaitForWindowActive(w))
                qWarning("the window did not become active");
            ExactView* view = p.windows->exatas->view();
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
            name = reader->text(QAccessible::Name);
            role = reader->role();
            if (QAccessibleActionInterface* a = reader->actionInterface())
                actions = a->actionNames();
            QAccessibleTextInterface* text = reader->textInterface();
            // Without a text interface the window is closed at once and first stays empty, so its
            // comparison after the choice fails.
            if (!text) {
                w->close();
                return;
            }
            // One count comes from the accessible text and the other from the layout; they are
            // equal only if each drawn line has one line of words.
            lines = int(text->text(0, text->characterCount()).split(QLatin1Char('\n')).size());
            drawn = int(view->layout().lines.size());
            int start = 0, end = 0;
            first = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            // From the first line, index 0, three Downs lead to index 3, the line of X'. The
            // single Up then goes back to index 2, the square root of Δ.
            for (int i = 0; i < 3; ++i)
                key(w, Qt::Key_Down);
            heard = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            key(w, Qt::Key_Up);
            back = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
            w->close();
        });
        QVERIFY(chooseInUtilities(p));
        QCOMPARE(name, QStringLiteral("Raízes Exatas"));
        QCOMPARE(role, QAccessible::EditableText);
        QVERIFY(actions.contains(QAccessibleActionInterface::showMenuAction()));
        QCOMPARE(lines, drawn);
        QCOMPARE(first.trimmed(), QStringLiteral("x ao quadrado menos 5 x mais 3 igual a 0."));
        QCOMPARE(heard.trimmed(), third);
        QVERIFY2(back.startsWith(QStringLiteral("raiz quadrada de delta igual a raiz quadrada de 13")),
                 qPrintable(back));
    }

    void everyLineFitsAndNothingOverlaps_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::newRow("x² − 2") << 1 << 0 << -2;
        QTest::newRow("x² − 5x + 3") << 1 << -5 << 3;
        QTest::newRow("3x² + 10x − 8") << 3 << 10 << -8;
        QTest::newRow("x² + x + 1") << 1 << 1 << 1;
        // Δ = 99960004 + 39996 = 100000000 = 10000², so these long coefficients still give
        // rational roots: 2/19998 = 1/9999 and −19998/19998 = −1.
        QTest::newRow("9999x² + 9998x − 1") << 9999 << 9998 << -1;
        QTest::newRow("largest radicand") << 9999 << -999 << -999;
        // Δ = 99980001 + 39956004 = 139936005. The coefficients are the extremes that four
        // characters allow, 9999 without a minus and −999 with one.
        QTest::newRow("largest Δ") << 9999 << 9999 << -999;
        QTest::newRow("complex of long parts") << 9997 << 9999 << 9998;
        QTest::newRow("complex, b negative") << 9973 << -999 << 9967;
        QTest::newRow("irrational, long") << 9973 << 9967 << -997;
    }

    // Every line within the drawing at a legible size, each below the one before.
    void everyLineFitsAndNothingOverlaps()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        RecordingDesktop desktop;
        // Built directly, with no menus and no modal run. The desktop is declared first and so
        // outlives the window that was given it.
        Texatas window(desktop, kComma);
        ExactView* view = window.view();
        view->setLines(velmora::exactLines(velmora::exactRoots(a, b, c), ','));
        const velmora::ExactLayout& layout = view->layout();
        QVERIFY(layout.fits);
        // A line left out of the layout would escape the loop below, so the counts are compared
        // first.
        QCOMPARE(layout.lines.size(), view->lines().size());
        // Holds the bottom of the line before and starts at 0, the upper edge of the drawing. Each
        // top must not lie above it, so neighbouring lines may touch but not overlap.
        double previous = 0;
        for (const velmora::ExactLineLayout& line : layout.lines) {
            QVERIFY(line.top >= previous);
            QVERIFY(line.bottom <= view->height());
            QVERIFY(line.right <= view->width() - 1);
            QVERIFY(line.size >= 11);
            // Each item has to sit within the height of its own line, with half a pixel allowed at
            // either end.
            for (const velmora::ExactItem& item : line.items)
                QVERIFY(item.y >= line.top - 0.5 && item.y <= line.bottom + 0.5);
            previous = line.bottom;
        }
    }
};

QTEST_MAIN(ExactTest)
#include "tst_exact.moc"
