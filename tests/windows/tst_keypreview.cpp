// Key preview as a user meets it: every press in a window reaches the window's preview once, before
// the control with the focus, whether that control takes the key, leaves it to the controls around
// it, or nothing in the window has the focus.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "elements/controlfilter.h"
#include "support.h"

// A window with a button and a field in a frame, its preview recording every key it sees and taking
// them or not as the test says.
struct PreviewedWindow {
    QWidget window;
    QPushButton* button;
    QLineEdit* field;
    QList<int> seen;
    bool taken = false;

    PreviewedWindow()
    {
        window.setObjectName(QStringLiteral("janela"));
        auto* frame = new QFrame(&window);
        button = new QPushButton(QStringLiteral("Botão"), frame);
        button->setObjectName(QStringLiteral("botao"));
        field = new QLineEdit(frame);
        field->setObjectName(QStringLiteral("campo"));
        auto* layout = new QVBoxLayout(frame);
        layout->addWidget(button);
        layout->addWidget(field);
        (new QVBoxLayout(&window))->addWidget(frame);
        new KeyPreview(&window, [this](QKeyEvent* event) {
            seen << event->key();
            return taken;
        });
    }

    // Shows the window active, with the focus on `control`, or on nothing.
    bool showWithFocus(QWidget* control)
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        if (!control) {
            if (QWidget* focused = window.focusWidget())
                focused->clearFocus();
            return window.focusWidget() == nullptr;
        }
        control->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([control] { return QApplication::focusWidget() == control; });
    }

    QWindow* handle() const { return window.windowHandle(); }
};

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

        PreviewedWindow w;
        w.taken = taken;
        QWidget* control = focus.isEmpty() ? nullptr
                           : focus == w.button->objectName() ? static_cast<QWidget*>(w.button)
                                                             : w.field;
        QVERIFY(w.showWithFocus(control));

        QTest::keyClick(w.handle(), Qt::Key(key));
        QTest::keyClick(w.handle(), Qt::Key(key));
        QCOMPARE(w.seen, QList<int>({key, key}));
        QCOMPARE(w.field->text(), typed);
    }

    // A key pressed while another is held, as Shift before "+" or "*": each press is a press of its
    // own, with no release between them.
    void heldKeys()
    {
        PreviewedWindow w;
        QVERIFY(w.showWithFocus(w.field));

        QWindow* handle = w.handle();
        // A key given with Shift comes as a press of Shift, then of the key.
        QTest::keyPress(handle, Qt::Key_Plus, Qt::ShiftModifier);
        QTest::keyPress(handle, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyRelease(handle, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyRelease(handle, Qt::Key_Plus, Qt::ShiftModifier);
        QCOMPARE(w.seen, QList<int>({Qt::Key_Shift, Qt::Key_Plus, Qt::Key_Shift, Qt::Key_Asterisk}));
        QCOMPARE(w.field->text(), QStringLiteral("+*"));
    }
};

QTEST_MAIN(KeyPreviewTest)
#include "tst_keypreview.moc"
