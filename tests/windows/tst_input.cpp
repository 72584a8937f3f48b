// The main window's pointer and keyboard rules as a user meets them: every press, move and key
// goes through the window system to the window under the pointer or with the focus.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include "elements/elements.h"
#include "support.h"
#include "windows/unitExemplo.h"
#include "windows/untCoordenada.h"

namespace {

QColor captionColour(Program& p, const char* caption) { return p.find<Label>(caption)->textColour(); }

QString captions(Program& p)
{
    QString out;
    for (const char* c : {"l1", "l2", "l3"})
        out += captionColour(p, c) == QColor(Qt::red) ? QLatin1Char('R') : QLatin1Char('.');
    return out;
}

// The popup menu the last right click opened, closed again; empty when none opened.
QString takePopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return {};
    const QString name = popup->objectName();
    popup->close();
    QCoreApplication::processEvents();
    return name;
}

// Fills the three fields and solves the equation step by step up to the formula column.
void resolutionOnShow(Program& p)
{
    p.typeEquation("1", "-5", "6");
    QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
    click(p.find<QPushButton>("Button1"));
    QVERIFY(!p.find<QWidget>("e2")->isEnabled());
}

}  // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    // A disabled Calcular is not there for the pointer: a move over it is a move over the input
    // area beneath (hover reset), a click is its click (caption reset), a right click its popup.
    void pointerPassesThroughDisabledCalcular()
    {
        Program p;
        p.start();
        auto* calcular = p.find<QPushButton>("Button1");
        auto* limpar = p.find<QPushButton>("Button2");
        QVERIFY(!calcular->isEnabled());

        const auto caption = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::ButtonText); };
        pointTo(limpar);
        QCOMPARE(caption(limpar), QColor(Qt::red));
        pointTo(calcular);
        QCOMPARE(caption(calcular), QColor(Qt::black));
        QCOMPARE(calcular->font().pixelSize(), 11);
        QCOMPARE(caption(limpar), QColor(Qt::black));

        QCOMPARE(captions(p), QStringLiteral("R.."));  // the first field has the focus
        click(calcular);
        QCOMPARE(captions(p), QStringLiteral("..."));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));

        click(calcular, Qt::RightButton);
        QCOMPARE(takePopup(), QStringLiteral("PopupMenu5"));
    }

    void rightClickOnDisabledElementsOpensThePopupBeneath_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("resolution");
        QTest::addColumn<QString>("popup");
        QTest::newRow("enabled Limpar") << "Button2" << false << "PopupMenu5";
        QTest::newRow("disabled Calcular") << "Button1" << false << "PopupMenu5";
        QTest::newRow("disabled bc, utilities area") << "bc" << false << "PopupMenu9";
        QTest::newRow("enabled field a") << "e1" << false << "PopupMenu1";
        QTest::newRow("disabled field a") << "e1" << true << "PopupMenu5";
        QTest::newRow("disabled field c") << "e3" << true << "PopupMenu5";
    }

    void rightClickOnDisabledElementsOpensThePopupBeneath()
    {
        QFETCH(QString, element);
        QFETCH(bool, resolution);
        QFETCH(QString, popup);
        Program p;
        p.start();
        if (resolution)
            resolutionOnShow(p);
        click(p.find<QWidget>(element.toLatin1()), Qt::RightButton);
        QCOMPARE(takePopup(), popup);
    }

    // While a resolution is on show the fields are disabled: clicks on them belong to the input
    // area beneath, which has no click of its own, so no caption turns red.
    void clicksOnDisabledFieldsLeaveTheCaptions()
    {
        Program p;
        p.start();
        resolutionOnShow(p);
        click(p.find<QWidget>("Image7"), Qt::LeftButton, QPoint(100, 10));  // nothing there resets
        const QString before = captions(p);
        click(p.find<QWidget>("e2"));
        doubleClick(p.find<QWidget>("e3"));
        QCOMPARE(captions(p), before);
        QVERIFY(!p.find<QWidget>("e2")->hasFocus());
    }

    // Focus that leaves for a popup menu or a modal window and comes back does not count; a
    // right or middle press on a field is no click.
    void captionsFollowOnlyTheUsersFocus()
    {
        Program p;
        p.start();
        QCOMPARE(captions(p), QStringLiteral("R.."));
        click(p.find<QWidget>("l3"));
        QCOMPARE(captions(p), QStringLiteral("..R"));
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));

        click(p.find<QWidget>("Image7"), Qt::RightButton, QPoint(100, 10));
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("PopupMenu7"));
        key(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(captions(p), QStringLiteral("..R"));

        // A modal window opened from the menu takes the focus from a and gives it back.
        closeNextModal();
        p.find<QAction>("SobreoDesenvolvedor1")->trigger();
        QTRY_VERIFY(p.main()->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(captions(p), QStringLiteral("..R"));

        click(p.find<QWidget>("e1"), Qt::MiddleButton);
        QCOMPARE(captions(p), QStringLiteral("..R"));
        click(p.find<QWidget>("e1"));
        QCOMPARE(captions(p), QStringLiteral("R.."));

        // Tab is the user's: b turns red, a black.
        key(p.main(), Qt::Key_Tab);
        QCOMPARE(captions(p), QStringLiteral(".R."));
    }

    // Only a left press moves the focus into a field: a middle or right press on a field without
    // the focus leaves the focus and the captions, and the right press still opens the popup.
    void onlyALeftPressFocusesAField()
    {
        Program p;
        p.start();
        QCOMPARE(captions(p), QStringLiteral("R.."));
        auto* c = p.find<QWidget>("e3");
        click(c, Qt::MiddleButton);
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(captions(p), QStringLiteral("R.."));
        click(c, Qt::RightButton);
        QCOMPARE(takePopup(), QStringLiteral("PopupMenu3"));
        QTRY_COMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
        QCOMPARE(captions(p), QStringLiteral("R.."));
        // The field still takes the focus from a left press afterwards, and from Tab.
        click(c);
        QCOMPARE(QApplication::focusWidget(), c);
        QCOMPARE(captions(p), QStringLiteral("..R"));
        key(p.main(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e2"));
    }

    // A disabled element lets the pointer through, but its hint shows where the pointer rests.
    void hintsShowOverDisabledElements_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("captionsAfterAClick");  // the click lands on what lies beneath
        QTest::newRow("Calcular with the fields empty")
            << "Button1" << "Mostra no Campo de Resolução, a solução para a equação: ax²  +  bx  +  c = 0"
            << "...";
        QTest::newRow("bc") << "bc" << "Mostra as Coordenadas do Vértice de X e Y da Equação de 2º Grau" << "R..";
    }

    void hintsShowOverDisabledElements()
    {
        QFETCH(QString, element);
        QFETCH(QString, hint);
        QFETCH(QString, captionsAfterAClick);
        Program p;
        p.start();
        QWidget* w = p.find<QWidget>(qPrintable(element));
        QVERIFY(!w->isEnabled());
        pointTo(w, QPoint(20, 10));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
        // Still nothing of the element takes the pointer.
        click(w, Qt::LeftButton, QPoint(20, 10));
        QCOMPARE(captions(p), captionsAfterAClick);
        QCOMPARE(QApplication::focusWidget(), p.find<QWidget>("e1"));
    }

    // Ctrl with the arrows moves by words, with Home and End to the ends; Shift selects.
    void ctrlMovesTheCaret()
    {
        Program p;
        p.start();
        p.type("e2", QStringLiteral("-12"));
        auto* b = p.find<QLineEdit>("e2");
        QCOMPARE(b->cursorPosition(), 3);
        key(p.main(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(b->cursorPosition(), 0);
        key(p.main(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b->selectedText(), QStringLiteral("-12"));
        key(p.main(), Qt::Key_End, Qt::ControlModifier);
        QVERIFY(!b->hasSelectedText());
        key(p.main(), Qt::Key_Left, Qt::ControlModifier);
        QVERIFY(b->cursorPosition() < 3);
        const int word = b->cursorPosition();
        key(p.main(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b->cursorPosition(), 3);
        QCOMPARE(b->selectedText(), QStringLiteral("-12").mid(word));
        // The selection keeps its anchor: back to the start selects what lay before it.
        key(p.main(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(b->selectedText(), QStringLiteral("-12").left(word));
        QCOMPARE(b->text(), QStringLiteral("-12"));  // moving never types
    }

    // The field's reading element shows its focus by a thin frame; the field keeps its ground.
    void readingFocusKeepsTheGround()
    {
        Program p;
        p.start();
        resolutionOnShow(p);
        auto* reading = p.find<QWidget>("leitura");
        for (int i = 0; i < 20 && QApplication::focusWidget() != reading; ++i)
            key(p.main(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reading);
        const QImage field = p.main()->grab().toImage();
        const QPoint inside = reading->mapTo(p.main(), QPoint(12, reading->height() - 12));
        QCOMPARE(QColor(field.pixel(inside)), QColor(Qt::white));
        int framed = 0;
        for (int x = 2; x < reading->width() - 2; ++x)
            framed += qGray(field.pixel(reading->mapTo(p.main(), QPoint(x, 1)))) < 128;
        QVERIFY2(framed > reading->width() / 4, "no focus frame along the top");
    }

    // The list opens on the first press and lies over the box, so the second press of a real
    // double click lands on the open list: that closes it, keeps the mode and opens the help.
    void doubleClickOnTheClosedList()
    {
        Program p;
        p.start();
        auto* list = p.find<QComboBox>("ComboBox1");
        QString opened;
        whenModalShown([&opened](QWidget* w) {
            opened = w->objectName();
            w->close();
        });
        click(list);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The second press follows within the double-click interval.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 100;
        const QRect second = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                          view->viewport()->mapTo(view->window(), second.center()));
        QTRY_COMPARE(opened, QStringLiteral("ajudaVisualizacao"));
        QVERIFY(!view->isVisible());
        QCOMPARE(list->currentIndex(), 0);
    }

    // A second press after the interval is a choice in the open list.
    void slowSecondPressChoosesTheMode()
    {
        Program p;
        p.start();
        auto* list = p.find<QComboBox>("ComboBox1");
        click(list);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const QRect second = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                          view->viewport()->mapTo(view->window(), second.center()));
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentIndex(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void escDoesNothingInTheHelpWindows()
    {
        Program p;
        p.start();
        struct Case {
            const char* command;
            const char* window;
        };
        const Case cases[] = {{"RegrasObservaes1", "obs"},         {"Ajuda2", "ajudaVisualizacao"},
                              {"ExemplodeResoluo1", "exemplo"},    {"OqueBhaskara1", "Oqe"},
                              {"Comocalcular1", "como"},           {"SobreaCalculadora1", "sobre"},
                              {"SobreoDesenvolvedor1", "des"}};
        for (const Case& c : cases) {
            bool stillOpen = false;
            QString opened;
            whenModalShown([&](QWidget* w) {
                opened = w->objectName();
                QVERIFY(QTest::qWaitForWindowActive(w));
                key(w, Qt::Key_Escape);
                stillOpen = w->isVisible();
                w->close();
            });
            p.find<QAction>(c.command)->trigger();
            QCOMPARE(opened, QString::fromLatin1(c.window));
            QVERIFY2(stillOpen, c.window);
        }
    }

    void escDoesNothingInTheIntroduction()
    {
        Program p;
        bool stillOpen = false;
        whenModalShown([&stillOpen](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            key(w, Qt::Key_Escape);
            stillOpen = w->isVisible();
            w->close();
        });
        p.main()->show();
        QVERIFY(stillOpen);
        QVERIFY(!p.desktop.ending());
    }

    // Esc and Enter press "&Fechar" in the vertex window: its own command runs and sets the
    // caption back to regular weight.
    void escAndEnterPressFecharInTheVertexWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void escAndEnterPressFecharInTheVertexWindow()
    {
        QFETCH(int, key);
        Program p;
        p.start();
        p.typeEquation("1", "2", "1");
        bool boldBefore = false, closed = false;
        whenModalShown([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* fechar = element<QPushButton>(w, "BitBtn1");
            pointTo(fechar);
            boldBefore = fechar->font().bold();
            ::key(w, Qt::Key(key));
            closed = !w->isVisible();
        });
        p.main()->bcClick();
        QVERIFY(boldBefore);
        QVERIFY(closed);
        QVERIFY(!element<QPushButton>(p.windows->coordenada.get(), "BitBtn1")->font().bold());
    }

    // With Calcular disabled, Enter presses the push button that has the focus.
    void enterPressesTheFocusedButton()
    {
        Program p;
        p.start();
        QVERIFY(!p.find<QPushButton>("Button1")->isEnabled());
        // a, b, c, then (Calcular skipped) Limpar, Sair, Cor do Fundo, Sobre o Desenvolvedor.
        for (int i = 0; i < 6; ++i)
            key(p.main(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button6"));
        QString opened;
        whenModalShown([&opened](QWidget* w) {
            opened = w->objectName();
            w->close();
        });
        key(p.main(), Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("des"));
    }

    // Ways a line edit takes text that the coefficient fields refuse.
    void fieldsRefuseOtherWaysIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Shift+Insert pastes nothing") << "12" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "12";
        QTest::newRow("Ctrl+V pastes nothing") << "12" << int(Qt::Key_V) << int(Qt::ControlModifier) << "12";
        QTest::newRow("Ctrl+Backspace deletes no word") << "123" << int(Qt::Key_Backspace) << int(Qt::ControlModifier)
                                                        << "123";
        QTest::newRow("Ctrl+Delete deletes no word") << "123" << int(Qt::Key_Delete) << int(Qt::ControlModifier)
                                                     << "123";
        QTest::newRow("Shift+Delete cuts nothing") << "12" << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << "12";
        QTest::newRow("Ctrl+X cuts nothing") << "12" << int(Qt::Key_X) << int(Qt::ControlModifier) << "12";
        QTest::newRow("Ctrl+Z undoes nothing") << "12" << int(Qt::Key_Z) << int(Qt::ControlModifier) << "12";
        QTest::newRow("Ctrl+Y redoes nothing") << "12" << int(Qt::Key_Y) << int(Qt::ControlModifier) << "12";
        QTest::newRow("Insert alone") << "12" << int(Qt::Key_Insert) << 0 << "12";
        QTest::newRow("Backspace still deletes") << "12" << int(Qt::Key_Backspace) << 0 << "1";
    }

    void fieldsRefuseOtherWaysIn()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Program p;
        p.start();
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));
        p.type("e2", typed);
        QCOMPARE(p.find<QLineEdit>("e2")->text(), typed);
        ::key(p.main(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(p.find<QLineEdit>("e2")->text(), text);
        // An undo after refused keys brings nothing back either.
        ::key(p.main(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.find<QLineEdit>("e2")->text(), text);
    }

    void middleClickPastesNothing()
    {
        Program p;
        p.start();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("99"));
        if (clipboard->supportsSelection())
            clipboard->setText(QStringLiteral("99"), QClipboard::Selection);
        auto* b = p.find<QLineEdit>("e2");
        click(b, Qt::MiddleButton);
        QCOMPARE(b->text(), QString());
        QVERIFY(!b->acceptDrops());
    }

    // An input method commits text as a whole; the field takes it one character at a time
    // through its filter.
    void inputMethodTextPassesTheFilter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "e2" << "12" << "12";
        QTest::newRow("letters and a late minus dropped") << "e2" << "1a2-" << "12";
        QTest::newRow("leading minus in b") << "e2" << "-7" << "-7";
        QTest::newRow("no minus and no leading 0 in a") << "e1" << "-05" << "5";
        QTest::newRow("fifth character dropped") << "e3" << "123456" << "1234";
        QTest::newRow("emoji refused") << "e3" << "1😀" << "1";
        QTest::newRow("full-width digits refused") << "e3" << "１２" << "";
    }

    void inputMethodTextPassesTheFilter()
    {
        QFETCH(QString, field);
        QFETCH(QString, committed);
        QFETCH(QString, text);
        Program p;
        p.start();
        click(p.find<QWidget>(field.toLatin1()));
        QInputMethodEvent preedit(QStringLiteral("9"), {});
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        QCOMPARE(p.find<QLineEdit>(field.toLatin1())->text(), text);
    }

    // Four characters are four characters as the user sees them.
    void colarKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("12345") << "12345" << "1234";
        QTest::newRow("emoji fourth") << "123😀" << "123😀";
        QTest::newRow("emoji fifth") << "1234😀" << "1234";
        QTest::newRow("four emoji") << "😀😀😀😀😀" << "😀😀😀😀";
        QTest::newRow("accent kept with its letter") << "abce\u0301f" << "abce\u0301";
        QTest::newRow("letters") << "abc" << "abc";
        // A field holds one line: a copied cell or line ends at its break, and a tab is refused.
        QTest::newRow("line feed") << "6\n" << "6";
        QTest::newRow("carriage return and line feed") << "6\r\n" << "6";
        QTest::newRow("second line dropped") << "12\n34" << "12";
        QTest::newRow("tab refused") << "1\t2" << "12";
    }

    void colarKeepsWholeCharacters()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        Program p;
        p.start();
        p.desktop.clipboard = clipboard;
        click(p.find<QWidget>("e3"));
        click(p.find<QWidget>("e3"), Qt::RightButton);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* colar = p.find<QAction>("MenuItem6");
        click(menu, Qt::LeftButton, menu->actionGeometry(colar).center());
        QCOMPARE(p.find<QLineEdit>("e3")->text(), text);
        // The pasted field is full: a digit typed at its end enters only when a character is free.
        typeKeys(p.main(), QStringLiteral("5"));
        const bool full = text.size() >= 4 && text != QStringLiteral("abc");
        QCOMPARE(p.find<QLineEdit>("e3")->text(), full ? text : text + QLatin1Char('5'));
    }

    // The copy buffer keeps whole results, however long.
    void copyBufferHasNoLengthLimit()
    {
        Program p;
        p.start();
        p.typeEquation("1", "-5", "6");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        click(p.find<QPushButton>("Button1"));
        click(p.find<QPushButton>("Button5"));
        click(p.find<QPushButton>("ultimobotao"));
        click(p.find<QWidget>("Image1"), Qt::RightButton, QPoint(6, 340));
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        click(menu, Qt::LeftButton, menu->actionGeometry(p.find<QAction>("Copiarresultadofinal1")).center());
        const QString set = QString::fromStdString(p.main()->resolution()[velmora::El::re].text);
        QVERIFY(set.size() > 4);
        QCOMPARE(p.find<QLineEdit>("Edit1")->text(), set);
        QCOMPARE(p.desktop.clipboard, set);
    }

    // The hand cursor shows over the commands that have it and nowhere else.
    void handCursorOnlyWhereListed()
    {
        Program p;
        p.start();
        const QStringList hands = {"Button1", "Button2", "Button3", "Button4", "Button6", "Button7", "ComboBox1",
                                   "Button10", "Button11", "bc", "Label11", "Label13", "Button5", "ultimobotao"};
        for (QWidget* w : p.find<QWidget>("surface")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool hand = w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
            QVERIFY2(hand == hands.contains(w->objectName()), qPrintable(w->objectName()));
        }
        const QStringList helpHands = {"intro", "obs", "ajudaVisualizacao", "como"};
        for (const char* name : {"exemplo", "obs", "ajudaVisualizacao", "intro", "como"}) {
            bool hand = false;
            whileOpen(secondaryWindow(name), [&hand](QWidget* window) {
                auto* button = element<QPushButton>(window, "Button1");
                hand = button->testAttribute(Qt::WA_SetCursor) && button->cursor().shape() == Qt::PointingHandCursor;
            });
            QVERIFY2(hand == helpHands.contains(QLatin1String(name)), name);
        }
    }
};

QTEST_MAIN(InputTest)
#include "tst_input.moc"
