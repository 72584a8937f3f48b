// What the window tests share: a desktop that records instead of blocking, and the program's
// window set with the main window up.
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QList>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "app/windowset.h"
#include "main/unitMain.h"
#include "platform/desktop.h"
#include "platform/refreshscheduler.h"
#include "windows/secondary.h"

struct ShownMessage {
    velmora::MessageKind kind;
    QString text;
    QString owner;  // objectName of the owner window
};

class RecordingDesktop : public Desktop {
public:
    void showMessage(QWidget* owner, velmora::MessageKind kind, const QString& text) override
    {
        messages << ShownMessage{kind, text, owner ? owner->objectName() : QString()};
        if (onMessage)
            onMessage();
    }
    void reportError(QWidget* owner, const QString& text) override
    {
        errors << text;
        (void)owner;
    }
    std::optional<QColor> chooseColour(QWidget*, const QColor& initial) override
    {
        dialogInitialColours << initial;
        return nextColour;
    }
    void openAddress(const QString& address) override { addresses << address; }
    void startCalculator() override { ++calculatorStarts; }
    void setClipboardText(const QString& text) override { clipboard = text; ++clipboardWrites; }
    std::optional<QString> clipboardText() override { return clipboard; }
    void setClipboardImage(const QImage& image) override
    {
        clipboardImage = image;
        ++clipboardWrites;
    }
    void endProgram() override
    {
        ending_ = true;
        // Like the real one: every modal window in the way closes.
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    }

    QList<ShownMessage> messages;
    QStringList errors;
    QList<QColor> dialogInitialColours;
    std::optional<QColor> nextColour;  // what the user picks in the colour dialog; nothing is Cancel
    QStringList addresses;
    int calculatorStarts = 0;
    std::optional<QString> clipboard;
    std::optional<QImage> clipboardImage;
    int clipboardWrites = 0;
    std::function<void()> onMessage;
};

// Runs `action` on the next modal window once it is up (within `timeoutMs`).
inline void whenModalShown(std::function<void(QWidget*)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal->isVisible()) || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (modal)
                action(modal);
        }
    });
    timer->start(5);
}

inline void closeNextModal()
{
    whenModalShown([](QWidget* w) { w->close(); });
}

// A window test reaches an element by the object name the program gives it. A name that is missing,
// or names an element of another kind, fails the test with that name instead of handing back a null
// pointer to dereference. The lookup returns a pointer, so it cannot leave its caller as QVERIFY does,
// and it is often called from inside a modal window's event loop, which an exception must not cross:
// it records the failure (QTest::qFail prints it at once) and ends the run with status 1 there.
template <typename T>
T* element(const QObject* root, const QString& name, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    if (T* found = root ? root->findChild<T*>(name, options) : nullptr)
        return found;
    const QByteArray in = !root                          ? QByteArray("no window")
                          : root->objectName().isEmpty() ? QByteArray(root->metaObject()->className())
                                                         : root->objectName().toLatin1();
    const QByteArray message = QByteArray("no ") + T::staticMetaObject.className() + " named " + name.toLatin1() +
                               " in " + in;
    if (QTest::currentTestFunction())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    else
        std::fprintf(stderr, "%s\n", message.constData());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}
template <typename T>
T* element(const QObject* root, const char* name, Qt::FindChildOptions options = Qt::FindChildrenRecursively)
{
    return element<T>(root, QString::fromLatin1(name), options);
}

// The program's window named `name`.
inline SecondaryWindow* secondaryWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return qobject_cast<SecondaryWindow*>(w);
    return nullptr;
}

// Opens `window` as its command does, runs `look` on it while it is up, and closes it.
inline void whileOpen(SecondaryWindow* window, std::function<void(QWidget*)> look)
{
    whenModalShown([look](QWidget* w) {
        look(w);
        w->close();
    });
    window->showModal();
}

// Input as the window system delivers it: to the window that shows the widget, at the widget's
// position mapped into that window (the centre unless told).
inline QPoint inWindow(QWidget* widget, QPoint pos = {})
{
    return widget->mapTo(widget->window(), pos.isNull() ? widget->rect().center() : pos);
}
inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {},
                  Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(widget->window()->windowHandle(), button, modifiers, inWindow(widget, pos));
}
inline void doubleClick(QWidget* widget, QPoint pos = {})
{
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, pos));
}
inline void pointTo(QWidget* widget, QPoint pos = {})
{
    QTest::mouseMove(widget->window()->windowHandle(), inWindow(widget, pos));
}
inline void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(window->window()->windowHandle(), k, modifiers);
}
inline void typeKeys(QWidget* window, const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window->window()->windowHandle(), c.toLatin1());
}

// The entry of `menu` (a menu, a popup or a menu bar) whose object name is `name`; none when missing.
inline QAction* actionNamed(QWidget* menu, const char* name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// Opens the popup menu of `widget` with a right click (at `pos`, the centre unless told) and chooses
// the entry named `action` with a click into the menu.
inline void chooseFromPopup(QWidget* widget, const char* action, QPoint pos = {})
{
    click(widget, Qt::RightButton, pos);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* entry = actionNamed(menu, action);
    QVERIFY2(entry, action);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu->isVisible());
}

// The arrow keys to the entry and Enter, as a keyboard user does, on a menu just opened.
inline void chooseInOpenMenu(QMenu* menu, QAction* entry)
{
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (int i = 0; i < 100 && menu->activeAction() != entry; ++i) {
        QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QTest::qWait(10);
    }
    QCOMPARE(menu->activeAction(), entry);
    QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
}

// An entry of the menu bar, opened and chosen with the pointer.
inline void chooseFromMenuBar(QMainWindow* window, const char* menuName, const char* entryName)
{
    QMenuBar* bar = window->menuBar();
    QAction* menuAction = actionNamed(bar, menuName);
    QVERIFY2(menuAction, menuName);
    click(bar, Qt::LeftButton, bar->actionGeometry(menuAction).center());
    QMenu* menu = menuAction->menu();
    QTRY_VERIFY(menu->isVisible());
    QAction* entry = actionNamed(menu, entryName);
    QVERIFY2(entry, entryName);
    chooseInOpenMenu(menu, entry);
}

// An entry of the popup a right click on `widget` opens.
inline void chooseFromPopupByKeys(QWidget* widget, const char* entryName)
{
    click(widget, Qt::RightButton);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* entry = actionNamed(menu, entryName);
    QVERIFY2(entry, entryName);
    chooseInOpenMenu(menu, entry);
}


// Opens the drop-down list with a click and clicks its entry `index`.
inline void chooseInList(QComboBox* list, int index)
{
    click(list);
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                      view->viewport()->mapTo(view->window(), entry.center()));
    QTRY_VERIFY(!view->isVisible());
}

// The program as a user finds it: the introduction closed, the main window up and active.
struct Program {
    explicit Program(const QLocale& locale = QLocale(QLocale::Portuguese, QLocale::Brazil))
        : windows(std::make_unique<WindowSet>(desktop, locale))
    {
    }

    Tmain* main() const { return windows->main.get(); }

    void start()
    {
        closeNextModal();
        main()->show();
        if (!QTest::qWaitForWindowExposed(main()))
            qWarning("the main window was not exposed");
        main()->activateWindow();
        if (!QTest::qWaitForWindowActive(main()))
            qWarning("the main window did not become active");
    }

    // Ticks the refresh by hand with the timer held, to see each tick's effect.
    void holdTimer() { main()->refreshScheduler()->setHold(true); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            main()->Timer1Timer();
    }

    // An element of the main window, checked (see element above).
    template <typename T> T* find(const char* name) const { return element<T>(main(), name); }
    // Whether the main window holds an element of that name yet: its contents are built late.
    bool has(const char* name) const { return main()->findChild<QObject*>(QString::fromLatin1(name)) != nullptr; }

    // Clicks into a field and types, as the window system delivers the user's input.
    void type(const char* field, const QString& keys) const
    {
        click(find<QWidget>(field));
        typeKeys(main(), keys);
    }
    // Types a, b and c into their fields.
    void typeEquation(const QString& a, const QString& b, const QString& c) const
    {
        type("e1", a);
        type("e2", b);
        type("e3", c);
    }

    RecordingDesktop desktop;
    std::unique_ptr<WindowSet> windows;
};
