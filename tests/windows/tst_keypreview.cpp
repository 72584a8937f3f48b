// Key preview as a user meets it: every press in a window reaches the window's preview once, before
// the control with the focus, whether that control takes the key, leaves it to the controls around
// it, or nothing in the window has the focus.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "elements/controlfilter.h"
#include "support.h"

class KeyPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void eachPressOnce_data()
    {
        QTest::addColumn<QString>("focus");  // the control with the focus; none: the window itself
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("taken");     // the preview takes the key
        QTest::addColumn<QString>("typed");  // what the field holds after two presses

        QTest::newRow("a key the button leaves to the frame and the window")
            << "botao" << int(Qt::Key_F5) << false << "";
        QTest::newRow("a key the field leaves to the frame and the window")
            << "campo" << int(Qt::Key_F5) << false << "";
        QTest::newRow("a key the field takes") << "campo" << int(Qt::Key_A) << false << "aa";
        QTest::newRow("a key the preview takes before the field") << "campo" << int(Qt::Key_A) << true << "";
        QTest::newRow("a key in a window where nothing has the focus") << "" << int(Qt::Key_F5) << false << "";
    }

    void eachPressOnce()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, taken);
        QFETCH(QString, typed);

        QWidget window;
        window.setObjectName(QStringLiteral("janela"));
        auto* frame = new QFrame(&window);
        auto* button = new QPushButton(QStringLiteral("Botão"), frame);
        button->setObjectName(QStringLiteral("botao"));
        auto* field = new QLineEdit(frame);
        field->setObjectName(QStringLiteral("campo"));
        auto* layout = new QVBoxLayout(frame);
        layout->addWidget(button);
        layout->addWidget(field);
        (new QVBoxLayout(&window))->addWidget(frame);

        QList<int> seen;
        new KeyPreview(&window, [&](QKeyEvent* event) {
            seen << event->key();
            return taken;
        });

        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (focus.isEmpty()) {
            if (QWidget* focused = window.focusWidget())
                focused->clearFocus();
            QCOMPARE(window.focusWidget(), nullptr);
        } else {
            QWidget* control = focus == button->objectName() ? static_cast<QWidget*>(button) : field;
            control->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), control);
        }

        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QCOMPARE(seen, QList<int>({key, key}));
        QCOMPARE(field->text(), typed);
    }

    // A key pressed while another is held, as Shift before "+" or "*": each press is a press of its
    // own, with no release between them.
    void heldKeys()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        QList<int> seen;
        new KeyPreview(&window, [&](QKeyEvent* event) {
            seen << event->key();
            return false;
        });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), field);

        QWindow* handle = window.windowHandle();
        // A key given with Shift comes as a press of Shift, then of the key.
        QTest::keyPress(handle, Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyPress(handle, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyRelease(handle, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyRelease(handle, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(seen, QList<int>({Qt::Key_Shift, Qt::Key_Plus, Qt::Key_Shift, Qt::Key_Asterisk}));
        QCOMPARE(field->text(), QStringLiteral("+*"));
    }
};

QTEST_MAIN(KeyPreviewTest)
#include "tst_keypreview.moc"
