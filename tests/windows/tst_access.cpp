// What a screen reader finds in the main window, read through the accessibility interfaces in the
// process, and the resolution field's text element reached and used from the keyboard.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include "core/reading.h"
#include "elements/accessible.h"
#include "elements/announcement.h"
#include "elements/elements.h"
#include "elements/statusbar.h"
#include "main/fieldreading.h"
#include "platform/desktop.h"
#include "support.h"
#include "windows/helpwindow.h"

namespace {

const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

QStringList childNames(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->object()->objectName();
    return names;
}

// The texts a reader meets among the window's children, and the names of all of them.
struct Met {
    QStringList texts;
    QStringList roles;
};

Met metIn(QWidget* window)
{
    Met met;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() == QAccessible::StaticText)
            met.texts << child->text(QAccessible::Name);
        met.roles << QString::number(int(child->role())) + QLatin1Char(':') + child->object()->objectName();
    }
    return met;
}

bool inOrder(const QString& text, const QStringList& parts)
{
    qsizetype at = 0;
    for (const QString& part : parts) {
        at = text.indexOf(part, at);
        if (at < 0)
            return false;
        at += part.size();
    }
    return true;
}

}  // namespace

// Calls `seen` each time `watched` receives an event of `type`.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : watched_(watched), type_(type), seen_(std::move(seen))
    {
        watched_->installEventFilter(this);
    }
    ~EventCounter() override { watched_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            seen_();
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
    std::function<void()> seen_;
};

class AccessTest : public QObject {
    Q_OBJECT

    QWindow* handle(Program& p) { return p.main()->windowHandle(); }

    void type(Program& p, const char* field, const QString& text)
    {
        p.find<QLineEdit>(field)->setFocus(Qt::TabFocusReason);
        for (QChar ch : text)
            QTest::keyClick(handle(p), ch.toLatin1());
    }

    void enter(Program& p, const QString& a, const QString& b, const QString& c)
    {
        type(p, "e1", a);
        type(p, "e2", b);
        type(p, "e3", c);
        p.ticks(1);
    }

    void click(Program& p, const char* name)
    {
        auto* w = p.find<QWidget>(name);
        QTest::mouseClick(handle(p), Qt::LeftButton, {}, w->mapTo(p.main(), w->rect().center()));
    }

    QAccessibleInterface* reading(Program& p)
    {
        return QAccessible::queryAccessibleInterface(p.find<FieldReading>("leitura"));
    }

    QString readingText(Program& p)
    {
        QAccessibleTextInterface* text = reading(p)->textInterface();
        return text->text(0, text->characterCount());
    }

private slots:
    void initTestCase()
    {
        prepareApplication();
    }

    void surfaceLeavesOutHelpersDecorationAndEmptyLabels()
    {
        Program p;
        p.start();
        const QStringList children = childNames(QAccessible::queryAccessibleInterface(p.find<QWidget>("surface")));
        for (const char* name : {"Edit1", "Button8", "Button9", "LG", "lg2", "Image1", "Image2", "Image3", "Image4",
                                 "Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Shape3", "Shape9",
                                 "eq1", "delta1", "Button5", "ultimobotao", "re"})
            QVERIFY2(!children.contains(QLatin1String(name)), name);
        for (const char* name : {"e1", "e2", "e3", "Button1", "Button2", "Button3", "Button4", "Button6", "Button7",
                                 "ComboBox1", "Button10", "bc", "Button11", "l1", "equacao", "Label11", "Label13",
                                 "Image11", "leitura", "StatusBar1"})
            QVERIFY2(children.contains(QLatin1String(name)), name);

        // The step buttons join the tree when a stage shows them.
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        const QStringList after = childNames(QAccessible::queryAccessibleInterface(p.find<QWidget>("surface")));
        QVERIFY(after.contains("Button5"));
        QVERIFY(!after.contains("ultimobotao"));
        QVERIFY(!after.contains("eq2"));
    }

    void fieldsAreNamedAndRefuseInsertion_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("a") << "e1" << "a" << "coeficiente de x ao quadrado";
        QTest::newRow("b") << "e2" << "b" << "coeficiente de x";
        QTest::newRow("c") << "e3" << "c" << "termo independente";
    }

    void fieldsAreNamedAndRefuseInsertion()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Program p;
        p.start();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.find<QLineEdit>(field.toLatin1()));
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().editable);
        QVERIFY(!iface->editableTextInterface());
        QVERIFY(iface->textInterface());
        // The caption labels its field.
        const auto labelled = iface->relations(QAccessible::Label);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->text(QAccessible::Name), name + ":");

        // What the keys type is what the reader reads; a value set by the reader is ignored.
        type(p, field.toLatin1(), "7");
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("7"));
        QCOMPARE(iface->textInterface()->text(0, 1), QStringLiteral("7"));
        iface->setText(QAccessible::Value, QStringLiteral("99"));
        QCOMPARE(p.find<QLineEdit>(field.toLatin1())->text(), QStringLiteral("7"));
    }

    // A minus typed into a field reaches a reader as the minus sign, which it says "menos", one
    // character for one, so the caret's offsets hold; the value is the text in words.
    void minusInAFieldIsReadAsMinus()
    {
        Program p;
        p.start();
        type(p, "e2", "-5");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.find<QLineEdit>("e2"));
        QAccessibleTextInterface* text = iface->textInterface();
        QCOMPARE(text->characterCount(), 2);
        QCOMPARE(text->text(0, 2), QString(QChar(0x2212)) + QLatin1Char('5'));
        QCOMPARE(text->text(1, 2), QStringLiteral("5"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("menos 5"));
        QCOMPARE(text->cursorPosition(), 2);
        QCOMPARE(p.find<QLineEdit>("e2")->text(), QStringLiteral("-5"));
    }

    // A character a field refuses is said as refused, with the field's rule; one that enters says
    // nothing of its own.
    void aRefusedKeyIsSaidAsRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("0 first in a") << "e1" << "" << "0" << "não aceito, a não começa com zero";
        QTest::newRow("- in a") << "e1" << "" << "-" << "não aceito, a não pode ser negativo";
        QTest::newRow("letter in b") << "e2" << "" << "x" << "não aceito, só números";
        QTest::newRow("- after a digit in c") << "e3" << "4" << "-" << "não aceito, o menos vem só no começo";
        QTest::newRow("fifth character in c") << "e3" << "-123" << "4" << "não aceito, no máximo 4 caracteres";
        QTest::newRow("digit in a") << "e1" << "" << "7" << "";
        QTest::newRow("- first in b") << "e2" << "" << "-" << "";
    }

    void aRefusedKeyIsSaidAsRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        Program p;
        p.start();
        auto* notice = p.find<Announcement>("aviso");
        QVERIFY(notice);
        type(p, field.toLatin1(), before);
        int shown = 0;
        EventCounter spy(notice, QEvent::Show, [&] { ++shown; });
        const QString kept = p.find<QLineEdit>(field.toLatin1())->text();
        QTest::keyClick(handle(p), typed.at(0).toLatin1());
        if (said.isEmpty()) {
            QCOMPARE(shown, 0);
            QCOMPARE(p.find<QLineEdit>(field.toLatin1())->text(), kept + typed);
        } else {
            QCOMPARE(shown, 1);
            QCOMPARE(notice->text(), said);
            QCOMPARE(p.find<QLineEdit>(field.toLatin1())->text(), kept);
        }
    }

    // Enter in c while Calcular is disabled does nothing, and says why; once Calcular can run,
    // Enter runs it and says the stage.
    void enterThatCannotCalculateSaysWhy_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("said");
        QTest::newRow("c empty") << "1" << "-5" << "" << "Calcular indisponível, preencha o coeficiente c";
        QTest::newRow("a empty") << "" << "-5" << "6" << "Calcular indisponível, preencha o coeficiente a";
        QTest::newRow("a and b empty") << "" << "" << "6" << "Calcular indisponível, preencha os coeficientes a e b";
        QTest::newRow("all filled") << "1" << "-5" << "6" << "delta igual a";
    }

    void enterThatCannotCalculateSaysWhy()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, said);
        Program p;
        p.start();
        p.holdTimer();
        enter(p, a, b, c);
        p.ticks(2);
        auto* notice = p.find<Announcement>("aviso");
        QVERIFY(notice);
        QCOMPARE(p.find<QPushButton>("Button1")->isEnabled(), !said.startsWith(QStringLiteral("Calcular")));
        int shown = 0;
        EventCounter spy(notice, QEvent::Show, [&] { ++shown; });
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("e3"));
        QTest::keyClick(handle(p), Qt::Key_Return);
        QCOMPARE(shown, 1);
        QVERIFY2(notice->text().startsWith(said), qPrintable(notice->text()));
        // Without Calcular, Enter in a goes on to b, which a reader says itself.
        if (said.startsWith(QStringLiteral("Calcular"))) {
            p.find<QLineEdit>("e1")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(handle(p), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("e2"));
            QCOMPARE(shown, 1);
        }
    }

    // A popup opened by a key opens on its first entry, which takes the focus, so a reader says
    // the menu and the entry; opened by the pointer it opens with nothing chosen.
    void aPopupOpenedByKeyOpensOnItsFirstEntry()
    {
        Program p;
        p.start();
        // A field's popup by the pointer: nothing chosen.
        auto* fieldPopup = element<QMenu>(p.main(), "PopupMenu1");
        QVERIFY(fieldPopup);
        ::click(p.find<QWidget>("e1"), Qt::RightButton);
        QMenu* opened = nullptr;
        QTRY_VERIFY((opened = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(opened, fieldPopup);
        QVERIFY(!fieldPopup->activeAction());
        QTest::keyClick(fieldPopup->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!fieldPopup->isVisible());

        // The resolution field's popup by the Menu key: on "Cor do Fundo", focused.
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        // The stage moves the focus on to its step button once drawn.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));
        auto* popup = element<QMenu>(p.main(), "PopupMenu4");
        QVERIFY(popup);
        p.find<FieldReading>("leitura")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(handle(p), Qt::Key_Menu);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->activeAction()->objectName(), QStringLiteral("CordoFundo2"));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(popup);
        QAccessibleInterface* entry = menu->child(0);
        QVERIFY(entry->state().focused);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Cor do Fundo"));
        QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
    }

    // "Resolução" opens a menu of its own: a reader is told so by its name and state, and finds
    // the submenu as its child; the plain entries keep their names.
    void submenuEntriesAreSaidAsSubmenus()
    {
        Program p;
        p.start();
        auto* utilities = element<QMenu>(p.main(), "Exibir1");
        QVERIFY(utilities);
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(utilities);
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i)
            names << menu->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Resolução, submenu", QString(), "Desenvolvedor, submenu"}));
        for (const char* name : {"Resoluo1", "Desenvolvedor1"}) {
            auto* submenu = element<QMenu>(p.main(), name);
            QVERIFY2(submenu, name);
            QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(submenu->menuAction());
            QCOMPARE(entry->role(), QAccessible::MenuItem);
            QVERIFY(entry->state().hasPopup);
            QCOMPARE(entry->parent(), menu);
            QCOMPARE(menu->child(menu->indexOfChild(entry)), entry);
            QCOMPARE(entry->childCount(), 1);
            QCOMPARE(entry->child(0)->object(), submenu);
            QCOMPARE(entry->child(0)->role(), QAccessible::PopupMenu);
        }
        QAccessibleInterface* resolucao = QAccessible::queryAccessibleInterface(element<QMenu>(p.main(), "Resoluo1"));
        QCOMPARE(resolucao->child(0)->text(QAccessible::Name), QStringLiteral("Calculadora Tradicional"));
        QVERIFY(!resolucao->child(0)->state().hasPopup);
        // Pressed through a reader with its menu open, the entry opens its submenu.
        utilities->popup(QPoint(100, 100));
        QTRY_VERIFY(utilities->isVisible());
        QAccessible::queryAccessibleInterface(utilities->actions().first())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(element<QMenu>(p.main(), "Resoluo1")->isVisible());
        utilities->hide();
    }

    void stepButtonsTellWhatComesNext()
    {
        Program p;
        p.start();
        QCOMPARE(QAccessible::queryAccessibleInterface(p.find<QWidget>("Button5"))->text(QAccessible::Description),
                 QStringLiteral("Próximo passo: fórmula de Bhaskara"));
        QCOMPARE(QAccessible::queryAccessibleInterface(p.find<QWidget>("ultimobotao"))->text(QAccessible::Description),
                 QStringLiteral("Próximo passo: raízes e conjunto solução"));
        // The name without the arrows the caption draws.
        for (const char* name : {"Button5", "ultimobotao"})
            QCOMPARE(QAccessible::queryAccessibleInterface(p.find<QWidget>(name))->text(QAccessible::Name),
                     QStringLiteral("Próximo Passo"));
    }

    // The menu bar's titles are read without the bars drawn between them.
    void menuTitlesWithoutBars()
    {
        Program p;
        p.start();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.find<QMenuBar>("MainMenu1"));
        QStringList titles;
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* title = bar->child(i);
            titles << title->text(QAccessible::Name);
            QCOMPARE(title->role(), QAccessible::MenuItem);
            QCOMPARE(title->parent(), bar);
            QCOMPARE(bar->indexOfChild(title), i);
            QCOMPARE(title->childCount(), 1);
            QCOMPARE(title->child(0)->role(), QAccessible::PopupMenu);
            QCOMPARE(title->child(0)->parent(), title);
            QVERIFY(!title->rect().isEmpty());
        }
        QCOMPARE(titles, (QStringList{"Arquivo", "Opções", "Utilitários", "Ajuda"}));
        // Pressed through the reader, a title opens its menu.
        bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(p.find<QMenu>("Arquivo1")->isVisible());
    }

    void statusBarPanelsAreLabelledTexts()
    {
        Program p;
        p.start();
        p.holdTimer();
        enter(p, "1", "-5", "6");
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.find<QWidget>("StatusBar1"));
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 2);
        // A reader reads a label by its name: each panel's name holds its text.
        const auto* panel = p.find<StatusBar>("StatusBar1");
        // The equation's panel says the equation in words, with its signs (the panel follows the
        // title one tick later); the clock as drawn.
        p.ticks(1);
        QCOMPARE(panel->panelText(0), QStringLiteral("Velmora   -   [x²  -  5x  +  6 = 0]"));
        QCOMPARE(bar->child(0)->text(QAccessible::Name),
                 QStringLiteral("Equação, Velmora, x ao quadrado menos 5 x mais 6 igual a 0"));
        QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Relógio, ") + panel->panelText(1));
        QCOMPARE(bar->child(0)->text(QAccessible::Description), QStringLiteral("Equação"));
        QCOMPARE(bar->child(1)->text(QAccessible::Description), QStringLiteral("Relógio"));
        for (int i = 0; i < 2; ++i) {
            QAccessibleTextInterface* text = bar->child(i)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), panel->panelText(i));
            QVERIFY(!panel->panelText(i).isEmpty());
            QCOMPARE(bar->indexOfChild(bar->child(i)), i);
            QCOMPARE(bar->child(i)->parent(), bar);
        }
    }

    // Wherever the equation reaches a screen reader outside the board, its signs are words: the
    // window's name (said on every return to it), Calcular's description. The screen keeps its texts.
    void equationIsGivenInWords_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("words");
        QTest::newRow("nothing typed") << "" << "" << "" << "a x ao quadrado mais b x mais c igual a 0";
        QTest::newRow("2x² - 3x - 2") << "2" << "-3" << "-2" << "2 x ao quadrado menos 3 x menos 2 igual a 0";
        QTest::newRow("x² - 5x + 6") << "1" << "-5" << "6" << "x ao quadrado menos 5 x mais 6 igual a 0";
    }

    void equationIsGivenInWords()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, words);
        Program p;
        p.start();
        p.holdTimer();
        if (!a.isEmpty())
            p.typeEquation(a, b, c);
        p.ticks(2);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p.main());
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Velmora, ") + words);
        QVERIFY(p.main()->windowTitle().startsWith(QStringLiteral("Velmora   -   [")));
        QAccessibleInterface* calcular = QAccessible::queryAccessibleInterface(p.find<QWidget>("Button1"));
        QCOMPARE(calcular->text(QAccessible::Description),
                 QStringLiteral("Mostra no Campo de Resolução, a solução para a equação: ") + words);
    }

    // The text element reads what the field shows after each stage, its caret at the start of the
    // newest column; the focus goes on to the step button that continues, so that Enter goes on.
    // (What a reader says of each stage is heard with Orca, in tests/orca.)
    void fieldReadsEachStage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("comma") << kComma;
        QTest::newRow("full stop") << kStop;
    }

    void fieldReadsEachStage()
    {
        QFETCH(QLocale, locale);
        Program p(locale);
        p.start();
        p.holdTimer();
        QAccessibleInterface* iface = reading(p);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Campo de Resolução"));
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->editableTextInterface());
        QCOMPARE(readingText(p), QString());

        enter(p, "1", "-5", "6");
        click(p, "Button1");
        const char sep = locale.decimalPoint().at(0).toLatin1();
        QCOMPARE(readingText(p), QString::fromStdString(velmora::readResolution(p.main()->resolution(), sep)));
        QVERIFY(readingText(p).startsWith("delta igual a b ao quadrado menos 4 a c. delta igual a abre parênteses"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button5"));
        QCOMPARE(reading(p)->textInterface()->cursorPosition(), 0);

        QTest::keyClick(handle(p), Qt::Key_Return);
        QCOMPARE(readingText(p).count('\n'), 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ultimobotao"));
        QCOMPARE(reading(p)->textInterface()->cursorPosition(), readingText(p).indexOf('\n') + 1);
        QTest::keyClick(handle(p), Qt::Key_Return);
        QVERIFY(readingText(p).endsWith("S igual a 3 e 2."));
        QCOMPARE(readingText(p).count('\n'), 2);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ultimobotao"));
        QCOMPARE(reading(p)->textInterface()->cursorPosition(), readingText(p).lastIndexOf('\n') + 1);
        // A notification carries each stage's column as it is drawn.
        auto* notice = p.find<Announcement>("aviso");
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), readingText(p).section('\n', 2));
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), notice->text());
    }

    // Show all: the three columns in one notification; the focus stays where Qt puts it once the
    // fields are disabled, and Enter restarts the resolution.
    void showAllSaysEveryColumn()
    {
        Program p;
        p.start();
        p.holdTimer();
        p.find<QComboBox>("ComboBox1")->setCurrentIndex(1);
        enter(p, "1", "-5", "6");
        QTest::keyClick(handle(p), Qt::Key_Return);
        QCOMPARE(readingText(p).count('\n'), 2);
        QCOMPARE(p.find<Announcement>("aviso")->text(), readingText(p));
        QCOMPARE(reading(p)->textInterface()->cursorPosition(), 0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    }

    // F10 opens the first menu of the menu bar, as on the GNOME desktop; Esc closes it. The
    // calculator's menu bar too.
    void f10OpensTheMenuBar()
    {
        Program p;
        p.start();
        auto* bar = p.main()->menuBar();
        QTest::keyClick(handle(p), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), bar->actions().first()->menu());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QMenuBar* calcBar = nullptr;
        QWidget* opened = nullptr;
        bool active = false;
        whenModalShown([&](QWidget* w) {
            calcBar = element<QMenuBar>(w, "MainMenu1");
            // The key reaches the window's shortcuts once the window is the active one, as it is
            // for a user who sees it; a slow machine activates it a moment after it shows.
            active = QTest::qWaitFor([w] { return w->isActiveWindow(); });
            QTest::keyClick(w->windowHandle(), Qt::Key_F10);
            if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                opened = QApplication::activePopupWidget();
            if (opened)
                opened->close();
            w->close();
        });
        click(p, "Button10");
        QVERIFY(calcBar);
        QVERIFY2(active, "the calculator did not become the active window");
        QVERIFY(opened);
        QCOMPARE(opened, calcBar->actions().first()->menu());
    }

    // A stage drawn again is said again: the learner pressed for it, though the field shows what it
    // showed (Calcular twice, the last step twice, the same equation in show-all mode).
    void aStageDrawnAgainIsSaidAgain()
    {
        Program p;
        p.start();
        p.holdTimer();
        auto* notice = p.find<Announcement>("aviso");
        QVERIFY(notice);
        int said = 0;
        QString last;
        auto* spy = new EventCounter(notice, QEvent::Show, [&] { ++said; last = notice->text(); });
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        QCOMPARE(said, 1);
        click(p, "Button1");
        QCOMPARE(said, 2);
        QVERIFY(last.startsWith(QStringLiteral("delta igual a")));
        click(p, "Button5");
        click(p, "ultimobotao");
        QCOMPARE(said, 4);
        click(p, "ultimobotao");
        QCOMPARE(said, 5);
        QVERIFY(last.startsWith(QStringLiteral("X linha igual a")));
        p.find<QComboBox>("ComboBox1")->setCurrentIndex(1);
        click(p, "Button1");
        QCOMPARE(said, 6);
        QCOMPARE(last, readingText(p));
        QCOMPARE(last.count('\n'), 2);
        delete spy;
    }

    // On the field's text the arrows move the caret column by column, Home and End to a column's
    // ends, Ctrl+Home and Ctrl+End to the text's; a reader's line is a column.
    void fieldTextIsNavigatedByLines()
    {
        Program p;
        p.start();
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        click(p, "Button5");
        click(p, "ultimobotao");
        const QString text = readingText(p);
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 3);
        const int starts[] = {0, int(lines[0].size()) + 1, int(lines[0].size() + lines[1].size()) + 2};
        QAccessibleTextInterface* iface = reading(p)->textInterface();
        p.find<FieldReading>("leitura")->setFocus(Qt::TabFocusReason);
        QCOMPARE(iface->cursorPosition(), starts[2]);

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int to;
        } moves[] = {
            {Qt::Key_Up, Qt::NoModifier, starts[1]},
            {Qt::Key_Up, Qt::NoModifier, starts[0]},
            {Qt::Key_Up, Qt::NoModifier, starts[0]},
            {Qt::Key_Down, Qt::NoModifier, starts[1]},
            {Qt::Key_End, Qt::NoModifier, starts[2] - 1},
            {Qt::Key_Right, Qt::NoModifier, starts[2]},
            {Qt::Key_Left, Qt::NoModifier, starts[2] - 1},
            {Qt::Key_Home, Qt::NoModifier, starts[1]},
            {Qt::Key_End, Qt::ControlModifier, int(text.size())},
            {Qt::Key_Down, Qt::NoModifier, starts[2]},
            {Qt::Key_Home, Qt::ControlModifier, 0},
            {Qt::Key_PageDown, Qt::NoModifier, starts[1]},
            {Qt::Key_PageUp, Qt::NoModifier, starts[0]},
        };
        for (const auto& m : moves) {
            QTest::keyClick(handle(p), m.key, m.mods);
            QCOMPARE(iface->cursorPosition(), m.to);
        }

        // Lines as a reader asks for them, at, before and after any offset.
        for (int offset = 0; offset < int(text.size()); ++offset) {
            const int line = int(text.left(offset).count('\n'));
            int start = -1, end = -1;
            const QString at = iface->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, starts[line]);
            QCOMPARE(at, lines[line] + (line < 2 ? "\n" : ""));
            QCOMPARE(end, start + int(at.size()));
            const QString before = iface->textBeforeOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(before, line > 0 ? lines[line - 1] + "\n" : QString());
            const QString after = iface->textAfterOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(after, line < 2 ? lines[line + 1] + (line + 1 < 2 ? "\n" : "") : QString());
            // Each line has a band of its own, one under the other, its characters left to right.
            const QRect r = iface->characterRect(offset);
            const QRect next = iface->characterRect(offset + 1);
            QVERIFY(!r.isEmpty());
            if (offset + 1 < int(text.size()) && text.at(offset) != '\n') {
                QCOMPARE(next.top(), r.top());
                QVERIFY(next.left() >= r.left());
            } else if (offset + 1 < int(text.size())) {
                QVERIFY(next.top() > r.top());
            }
        }
    }

    // Tab reaches the field's text after the visible step buttons; there the Menu key and Shift+F10
    // open the field's popup, whose "Copiar resultado final" copies the solution set.
    void fieldTextIsATabStopWithThePopup_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void fieldTextIsATabStopWithThePopup()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Program p;
        p.start();
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        click(p, "Button5");
        click(p, "ultimobotao");

        p.find<QComboBox>("ComboBox1")->setFocus(Qt::TabFocusReason);
        QStringList stops;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(handle(p), Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(stops, (QStringList{"Button5", "ultimobotao", "leitura", "Button10"}));

        QTest::keyClick(handle(p), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("leitura"));
        auto* popup = p.find<QMenu>("PopupMenu4");
        QVERIFY(!popup->isVisible());
        QTest::keyClick(handle(p), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(popup->isVisible());
        // The last entry is "Copiar resultado final".
        QTest::keyClick(popup->windowHandle(), Qt::Key_Up);
        QCOMPARE(popup->activeAction()->text(), QStringLiteral("Copiar resultado final"));
        QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(p.desktop.clipboard, QStringLiteral("S = {3, 2}"));
        // What was copied is said, in the board's words.
        QCOMPARE(p.find<Announcement>("aviso")->text(), QStringLiteral("Copiado, S igual a 3 e 2"));
    }

    void focusOnTheFieldTextIsVisible()
    {
        Program p;
        p.start();
        p.holdTimer();
        enter(p, "1", "-5", "6");
        click(p, "Button1");
        auto* field = p.find<FieldReading>("leitura");
        p.find<QLineEdit>("e1")->setFocus();
        const QImage without = p.main()->grab().toImage();
        field->setFocus(Qt::TabFocusReason);
        const QImage with = p.main()->grab().toImage();
        // The frame runs along the field's top edge, under the input area's rule.
        const QPoint top = field->mapTo(p.main(), QPoint(field->width() / 2, 1));
        const QPoint left = field->mapTo(p.main(), QPoint(1, field->height() / 2));
        QVERIFY(with.pixel(top) != without.pixel(top));
        QVERIFY(with.pixel(left) != without.pixel(left));
        // Clicks go through it to the field beneath.
        QCOMPARE(p.find<QWidget>("surface")->childAt(field->geometry().center()),
                 p.find<QWidget>("Image1"));
    }

    void helpPicturesTranscribeTheirText()
    {
        Program p;
        for (auto [window, name, words] :
             {std::tuple{"exemplo", "Exemplo de resolução de x ao quadrado menos 2 x menos 24 igual a 0",
                         "S igual a 6 e menos 4."},
              std::tuple{"Oqe", "O que é Bhaskara ?", "François Viète (1540 a 1603)"},
              std::tuple{"como", "Dedução da fórmula",
                         "x igual a menos b mais ou menos raiz quadrada de b ao quadrado menos 4 a c, sobre 2 a."},
              std::tuple{"intro", "Os coeficientes da equação",
                         "a x ao quadrado mais b x mais c igual a 0. Uma seta do b diz: b está sempre junto do x."}}) {
            SecondaryWindow* top = secondaryWindow(window);
            QVERIFY2(top, window);
            // Read while the window is open, as a screen reader meets it.
            QString nameRead, descriptionRead;
            whileOpen(top, [&](QWidget* w) {
                if (QWidget* picture = w->findChild<QWidget*>("Image1")) {
                    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
                    nameRead = iface->text(QAccessible::Name);
                    descriptionRead = iface->text(QAccessible::Description);
                }
            });
            // Read as a label with the window's texts: its title and what it shows, in words.
            QVERIFY2(nameRead.startsWith(QString::fromUtf8(name)), window);
            QVERIFY2(nameRead.contains(QString::fromUtf8(words)), window);
            QVERIFY2(descriptionRead.contains(QString::fromUtf8(words)), window);
            QVERIFY2(!descriptionRead.contains(QRegularExpression("[²±√=+−]")), window);
        }
    }

    // The windows with nothing but texts to read: a reader meets one text, every text of the window
    // in reading order and in words, short ones included, then the link and the buttons.
    void helpWindowsAreReadWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("intro") << "intro"
                               << QStringList{"Introdução. Esta calculadora",
                                              "equação de segundo Grau resolvida pelo fórmula de Bhaskara",
                                              "como resolver a equação. Valores. Os valores de a,b e c",
                                              "(zero). Veja na figura abaixo: Os coeficientes da equação. Figura:",
                                              "a não pode ser menor ou igual a zero. Observações. A Velmora",
                                              "estará liberada para calcular a fórmula o qual pertence."}
                               << QStringList{"Button1"};
        QTest::newRow("sobre") << "sobre"
                               << QStringList{"Velmora. Empresa: Quorvanta. Site: http", "Data de Fabricação: "
                                                                                         "5 de Maio de 2009"}
                               << QStringList{"Label11"};
        QTest::newRow("des") << "des"
                             << QStringList{"Desenvolvedor. Nome: Dalvenor. Blog/Site: http", "Email: ", "Msn: ",
                                            "Obrigado por utilizar este software !"}
                             << QStringList{"Label11"};
        QTest::newRow("display modes")
            << "ajudaVisualizacao"
            << QStringList{"Mostrar passo a passo. A resolução para resolver uma equação de segundo grau",
                           "encontrar o Resultado de X linha e X duas linhas dando como resultado final: "
                           "S={X linha, X duas linhas}. Mostrar tudo. Os passos",
                           "mostrando todos os passos de uma vez."}
            << QStringList{"Button1"};
        QTest::newRow("rules") << "obs"
                               << QStringList{"Regras & Observações: Digite os Valores a, b e c",
                                              "no resultado de X linha e X duas linhas, mas poderá também acabar",
                                              "no máximo 4 números !; Os resultados errados"}
                               << QStringList{"Button1"};
        QTest::newRow("history") << "Oqe"
                                 << QStringList{"O que é Bhaskara ?. Chamar de",
                                                "equação do segundo grau", "quase quatro mil anos atrás",
                                                "problemas de equações do primeiro e do segundo grau"}
                                 << QStringList{};
        QTest::newRow("derivation") << "como"
                                    << QStringList{"Como chegar na fórmula de resolução da equação de segundo ?",
                                                   "Dedução da fórmula", "para fatorálo como um quadrado",
                                                   "raiz quadrada de b ao quadrado menos 4 a c, sobre 2 a."}
                                    << QStringList{"Button1"};
        QTest::newRow("example") << "exemplo"
                                 << QStringList{"Exemplo de resolução de x ao quadrado menos 2 x menos 24 igual a 0",
                                                "S igual a 6 e menos 4."}
                                 << QStringList{"Button1"};
    }

    void helpWindowsAreReadWhole()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, parts);
        QFETCH(QStringList, controls);
        Program p;
        SecondaryWindow* top = secondaryWindow(window);
        QVERIFY2(top, qPrintable(window));
        Met met;
        whileOpen(top, [&](QWidget* w) { met = metIn(w); });
        QCOMPARE(met.texts.size(), 1);
        const QString text = met.texts.front();
        QVERIFY2(inOrder(text, parts), qPrintable(text));
        for (const char* mark : {"*", "º", "X'", "X\"", "-lo", "4 000"})
            QVERIFY2(!text.contains(QString::fromUtf8(mark)), mark);
        // The link and the buttons follow the text, and nothing else does.
        QStringList others = met.roles.mid(1);
        for (QString& o : others)
            o = o.section(QLatin1Char(':'), 1);
        QCOMPARE(others, controls);
    }

    // The about windows' link is where the focus lands: a link named by its address, opened by
    // Enter and by Space; Tab comes back to it, the window's only control.
    void aboutWindowsLinkTakesTheFocusAndTheKeys()
    {
        Program p;
        p.start();
        for (const char* window : {"sobre", "des"}) {
            SecondaryWindow* top = secondaryWindow(QString::fromLatin1(window));
            QVERIFY(top);
            QString focused, role, name;
            whileOpen(top, [&](QWidget* w) {
                QTRY_VERIFY(QApplication::focusWidget());
                focused = QApplication::focusWidget()->objectName();
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
                role = QString::number(int(iface->role()));
                name = iface->text(QAccessible::Name);
                key(w, Qt::Key_Return);
                key(w, Qt::Key_Tab);
                key(w, Qt::Key_Space);
                if (QApplication::focusWidget())
                    focused += QLatin1Char(' ') + QApplication::focusWidget()->objectName();
            });
            QCOMPARE(focused, QStringLiteral("Label11 Label11"));
            QCOMPARE(role, QString::number(int(QAccessible::Link)));
            QVERIFY2(name.startsWith(QStringLiteral("http")), qPrintable(name));
        }
        const QString site = p.find<Label>("Label11")->text();
        QCOMPARE(p.desktop.addresses, QStringList({site, site, site, site}));
    }

    // A message box's paragraphs are given without the marks that begin them; the box shows them.
    void messageBoxesAreGivenInWords()
    {
        QtDesktop desktop;
        QString shown, given;
        whenModalShown([&](QWidget* w) {
            for (QLabel* label : w->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                shown = label->text();
                given = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
            key(w, Qt::Key_Return);
        });
        desktop.showMessage(nullptr, velmora::MessageKind::Error,
                            QString::fromUtf8("*Erro !\r\r*A Raíz de 4 000 é irracional, equação de 2º grau !"));
        QCOMPARE(shown, QString::fromUtf8("*Erro !\n\n*A Raíz de 4 000 é irracional, equação de 2º grau !"));
        QCOMPARE(given, QString::fromUtf8("Erro !\n\nA Raíz de quatro mil é irracional, equação de segundo grau !"));
    }
};

QTEST_MAIN(AccessTest)
#include "tst_access.moc"
