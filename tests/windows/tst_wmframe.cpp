// Secondary windows under a real window manager: the test starts its own X server (Xvfb) and
// Openbox, opens each window as a user does, and measures the frame Openbox draws on the server.
// The whole frame, title bar included, stands centred on the screen from the first picture the
// window shows, with no jump afterwards.
#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support.h"

namespace {

constexpr int kSkipped = 77;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* qtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The outermost window the server holds for `window`: the manager's frame, or the window itself
// while it is not managed.
QRect frameOnServer(xcb_window_t window)
{
    xcb_connection_t* c = qtConnection();
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return {};
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        window = tree->parent;
    }
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!g)
        return {};
    return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

// Where the window's client area stands on the screen, as the server has it.
QRect clientOnServer(xcb_window_t window)
{
    xcb_connection_t* c = qtConnection();
    const Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!g)
        return {};
    const Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, g->root, 0, 0), nullptr));
    return t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = qtConnection();
    const Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(qtConnection())).data->root; }

// The state the window manager gives a client window: 1 normal, 3 iconic (minimised), 0 withdrawn.
constexpr uint32_t kNormalState = 1, kIconicState = 3;
uint32_t wmState(xcb_window_t window)
{
    xcb_connection_t* c = qtConnection();
    const xcb_atom_t state = atom("WM_STATE");
    const Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, state, 0, 2), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) < 4)
        return 0;
    return *static_cast<uint32_t*>(xcb_get_property_value(r.get()));
}

// Whether the window is mapped with all its ancestors: something of it can be on the screen.
bool viewable(xcb_window_t window)
{
    xcb_connection_t* c = qtConnection();
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The place of the window's frame in the stack of the root's children, bottom first.
int stackPlace(xcb_window_t window)
{
    xcb_connection_t* c = qtConnection();
    for (;;) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE)
            return -1;
        if (tree->parent == tree->root)
            break;
        window = tree->parent;
    }
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr));
    if (!tree)
        return -1;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (children[i] == window)
            return i;
    return -1;
}

// A request to the window manager about `window`, as a pager, a task bar or the frame's buttons send it.
void askManager(xcb_window_t window, const char* type, std::array<uint32_t, 3> data)
{
    xcb_connection_t* c = qtConnection();
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    for (std::size_t i = 0; i < data.size(); ++i)
        event.data.data32[i] = data[i];
    xcb_send_event(c, 0, rootWindow(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// Records the frame on the server at the moment a window is first exposed: what the user first
// sees of it.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(QWidget* widget) : widget_(widget) { qApp->installEventFilter(this); }
    ~FirstExpose() override { qApp->removeEventFilter(this); }
    std::optional<QRect> frame;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!frame && event->type() == QEvent::Expose && watched == widget_->windowHandle() &&
            widget_->windowHandle()->isExposed())
            frame = frameOnServer(static_cast<xcb_window_t>(widget_->winId()));
        return false;
    }

private:
    QWidget* widget_;
};

struct Seen {
    QRect firstFrame, frame, client;
};

// Waits for `window`, opened modally, to be exposed and managed, measures it and closes it.
std::function<void(QWidget*)> measure(const FirstExpose& expose, Seen& seen)
{
    return [&expose, &seen](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(expose.frame.has_value());
        const auto id = static_cast<xcb_window_t>(w->winId());
        // Managed: the frame is a window of the manager's around the client area.
        QTRY_VERIFY(frameOnServer(id).height() > clientOnServer(id).height());
        seen = {*expose.frame, frameOnServer(id), clientOnServer(id)};
        w->close();
    };
}

}  // namespace

class WindowManagerFrameTest : public QObject {
    Q_OBJECT

private slots:
    void frameCentredOnFirstShowing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");  // a button of the main window, or "menu/entry"
        QTest::newRow("introduction, at start") << "intro" << "";
        QTest::newRow("Sobre o Desenvolvedor, its button") << "des" << "Button6";
        QTest::newRow("Exemplo de Resolução, its button") << "exemplo" << "Button7";
        QTest::newRow("Calculadora Tradicional, its button") << "calc" << "Button10";
        QTest::newRow("Sobre a Calculadora, from the Ajuda menu") << "sobre" << "Ajuda1/SobreaCalculadora1";
        QTest::newRow("O que é Bhaskara ?, from the Ajuda menu") << "Oqe" << "Ajuda1/OqueBhaskara1";
    }

    void frameCentredOnFirstShowing()
    {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        Program p;
        SecondaryWindow* shown = secondaryWindow(window);
        QVERIFY(shown);
        FirstExpose expose(shown);
        Seen seen;
        if (opener.isEmpty()) {
            whenModalShown(measure(expose, seen));
            p.main()->show();
        } else {
            p.start();
            whenModalShown(measure(expose, seen));
            open(p, opener);
        }
        QVERIFY2(!seen.frame.isEmpty(), "the window was not measured");

        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QString report = QStringLiteral("frame %1,%2 %3x%4, client %5,%6 %7x%8 on %9x%10")
                                   .arg(seen.frame.x()).arg(seen.frame.y()).arg(seen.frame.width())
                                   .arg(seen.frame.height()).arg(seen.client.x()).arg(seen.client.y())
                                   .arg(seen.client.width()).arg(seen.client.height()).arg(area.width())
                                   .arg(area.height());
        // Openbox draws a title bar: the frame is much taller than the client area.
        QVERIFY2(seen.frame.height() >= seen.client.height() + 10, qPrintable(report));
        QCOMPARE(seen.client.size(), shown->size());
        // The frame's margins to the screen's edges differ by the odd pixel at most.
        const int left = seen.frame.left() - area.left(), right = area.right() - seen.frame.right();
        const int top = seen.frame.top() - area.top(), bottom = area.bottom() - seen.frame.bottom();
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(report));
        QVERIFY2(std::abs(top - bottom) <= 1, qPrintable(report));
        // Where it first showed, it stays.
        QCOMPARE(seen.firstFrame, seen.frame);
    }

    // The vertex window's first showing fails (its box, a real one, closed by Enter) and closes
    // itself once the box has gone; its first showing that stays is centred like every first
    // showing, not at the screen's corner. It belongs to the main
    // window, as a dialog of it.
    void vertexWindowCentredAfterAFailedShowing()
    {
        Program p;
        p.start();
        SecondaryWindow* vertex = secondaryWindow(QStringLiteral("Coordenada"));
        QVERIFY(vertex);
        p.typeEquation(QStringLiteral("1"), QStringLiteral("-5"), QStringLiteral("6"));
        QTRY_VERIFY(p.find<QPushButton>("bc")->isEnabled());
        // The box as the program shows it, a modal window of the vertex window's own before that one
        // shows, closed by Enter as a learner closes it.
        p.desktop.onMessage = [&p, vertex] {
            whenModalShown([](QWidget* box) {
                QVERIFY(QTest::qWaitForWindowExposed(box));
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            });
            QtDesktop real;
            real.showMessage(vertex, p.desktop.messages.last().kind, p.desktop.messages.last().text);
        };
        click(p.find<QPushButton>("bc"));
        QTRY_VERIFY(!vertex->isVisible());
        p.desktop.onMessage = nullptr;
        QCOMPARE(p.desktop.messages.size(), 1);

        p.typeEquation(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"));
        QTRY_VERIFY(p.find<QPushButton>("bc")->isEnabled());
        FirstExpose expose(vertex);
        Seen seen;
        QWindow* owner = nullptr;
        whenModalShown([&](QWidget* w) {
            owner = w->windowHandle()->transientParent();
            measure(expose, seen)(w);
        });
        click(p.find<QPushButton>("bc"));
        QTRY_VERIFY(!seen.frame.isEmpty());
        QCOMPARE(p.desktop.messages.size(), 1);
        QCOMPARE(owner, p.main()->windowHandle());

        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const int left = seen.frame.left() - area.left(), right = area.right() - seen.frame.right();
        const int top = seen.frame.top() - area.top(), bottom = area.bottom() - seen.frame.bottom();
        const QString report = QStringLiteral("frame %1,%2 %3x%4").arg(seen.frame.x()).arg(seen.frame.y())
                                   .arg(seen.frame.width()).arg(seen.frame.height());
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(report));
        QVERIFY2(std::abs(top - bottom) <= 1, qPrintable(report));
    }

    // A modal window minimised through the window manager is never lost: either it stays on the
    // screen above the main window, or the main window goes with it and both come back together
    // when the user brings the main window back from the task bar.
    void modalWindowNeverLost()
    {
        Program p;
        p.start();
        QVERIFY(QTest::qWaitForWindowExposed(p.main()));
        const auto main = static_cast<xcb_window_t>(p.main()->winId());
        QTRY_COMPARE(wmState(main), kNormalState);
        bool looked = false;
        whenModalShown([&](QWidget* w) {
            // A failed check still closes the window, so that the test goes on.
            const auto done = qScopeGuard([&] {
                looked = true;
                w->close();
            });
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const auto dialog = static_cast<xcb_window_t>(w->winId());
            QTRY_VERIFY(frameOnServer(dialog).height() > clientOnServer(dialog).height());
            QTRY_COMPARE(wmState(dialog), kNormalState);
            const auto seen = [&] {
                return QStringLiteral("dialog state %1 %2 at %3, main state %4 %5 at %6")
                    .arg(wmState(dialog)).arg(viewable(dialog) ? "viewable" : "unmapped").arg(stackPlace(dialog))
                    .arg(wmState(main)).arg(viewable(main) ? "viewable" : "unmapped").arg(stackPlace(main));
            };
            const auto onTop = [&] {
                return wmState(dialog) == kNormalState && viewable(dialog) && stackPlace(dialog) > stackPlace(main);
            };
            const auto bothAway = [&] {
                return wmState(dialog) == kIconicState && wmState(main) == kIconicState && !viewable(dialog) &&
                       !viewable(main);
            };
            // The frame's minimise button: ICCCM's request to iconify.
            askManager(dialog, "WM_CHANGE_STATE", {kIconicState, 0, 0});
            QTRY_VERIFY2(wmState(dialog) == kIconicState || wmState(main) == kIconicState, qPrintable(seen()));
            QTest::qWait(200);  // whatever else the manager does with the request
            qInfo("minimised: %s", qPrintable(seen()));
            QVERIFY2(onTop() || bothAway(), qPrintable(seen()));

            // The main window brought back, as a task bar does it (source: a pager).
            askManager(main, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
            QTRY_VERIFY2(wmState(main) == kNormalState && viewable(main), qPrintable(seen()));
            QTRY_VERIFY2(onTop(), qPrintable(seen()));
            QVERIFY(w->isVisible());
        });
        click(p.find<QPushButton>("Button6"));  // "Sobre o Desenvolvedor"
        QTRY_VERIFY(looked);
    }

private:
    // Opens a window as the user does: a click on a button, or on a menu of the menu bar and then on
    // its entry, delivered through the window system to the windows that show them.
    static void open(Program& p, const QString& opener)
    {
        const QStringList path = opener.split(QLatin1Char('/'));
        if (path.size() == 1) {
            click(p.find<QPushButton>(qPrintable(path[0])));
            return;
        }
        QMenuBar* bar = p.main()->menuBar();
        QAction* menuAction = p.find<QAction>(qPrintable(path[0]));
        QVERIFY(menuAction);
        click(bar, Qt::LeftButton, bar->actionGeometry(menuAction).center());
        QMenu* menu = menuAction->menu();
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* entry = p.find<QAction>(qPrintable(path[1]));
        QVERIFY(entry);
        click(menu, Qt::LeftButton, menu->actionGeometry(entry).center());
    }
};

namespace {

// Starts `command` in a session of its own, with `environment` ("NAME=value") added to the test's.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment = {})
{
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        // Should the test die before it stops them, the server and the manager end with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        for (const std::string& assignment : environment)
            putenv(const_cast<char*>(assignment.c_str()));
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Starts Xvfb on a free display; its number comes back through a pipe once it listens.
pid_t startServer(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"});
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char ch;
    while (poll(&wait, 1, 30000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n')
        number += ch;
    close(fds[0]);
    if (number.empty()) {
        stop(pid);
        return -1;
    }
    display = ":" + number;
    return pid;
}

// Whether a window manager announces itself on the root window, with a check window that is its own.
bool managerRuns(xcb_connection_t* c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
    if (!atom)
        return false;
    auto checkOf = [&](xcb_window_t w) -> xcb_window_t {
        const Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        if (!r || r->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(r.get()) != 4)
            return XCB_WINDOW_NONE;
        return *static_cast<xcb_window_t*>(xcb_get_property_value(r.get()));
    };
    const xcb_window_t check = checkOf(root);
    if (check == XCB_WINDOW_NONE || checkOf(check) != check)
        return false;
    // Openbox announces itself before it lists what it supports; the program asks for the frame
    // only once the list names the request, so the test starts only then too.
    const char supportedName[] = "_NET_SUPPORTED", requestName[] = "_NET_REQUEST_FRAME_EXTENTS";
    const Reply<xcb_intern_atom_reply_t> supported(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof supportedName - 1, supportedName), nullptr));
    const Reply<xcb_intern_atom_reply_t> request(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof requestName - 1, requestName), nullptr));
    if (!supported || !request)
        return false;
    const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, supported->atom, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!list || list->type != XCB_ATOM_ATOM)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    return std::find(atoms, atoms + count, request->atom) != atoms + count;
}

// Openbox reads its theme and fonts after it has announced itself, and answers no request for a
// frame until then, which a busy machine can stretch past the program's patience: the test starts
// once openbox has slept, waiting for events, for a fifth of a second on end.
bool settles(pid_t manager)
{
    const std::string path = "/proc/" + std::to_string(manager) + "/stat";
    int asleep = 0;
    for (int i = 0; i < 3000 && asleep < 20; ++i) {
        std::FILE* stat = std::fopen(path.c_str(), "r");
        if (!stat)
            return false;
        char state = '?';
        // "pid (comm) state ...": openbox's name holds no parenthesis.
        const bool read = std::fscanf(stat, "%*d (%*[^)]) %c", &state) == 1;
        std::fclose(stat);
        asleep = read && state == 'S' ? asleep + 1 : 0;
        usleep(10000);
    }
    return asleep >= 20;
}

bool installed(const char* program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!installed("Xvfb") || !installed("openbox")) {
        std::puts("skipped: Xvfb and openbox are needed");
        return kSkipped;
    }
    QTemporaryDir home;
    std::string display;
    const pid_t server = startServer(display);
    if (server < 0) {
        std::fputs("Xvfb did not start\n", stderr);
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    // Openbox keeps its session and cache files under a home of the test's own.
    const std::string homePath = home.path().toStdString();
    const pid_t manager = spawn({"openbox", "--sm-disable"},
                                {"HOME=" + homePath, "XDG_CONFIG_HOME=" + homePath + "/config",
                                 "XDG_CACHE_HOME=" + homePath + "/cache", "XDG_DATA_HOME=" + homePath + "/data"});
    int status = 1;
    xcb_connection_t* probe = xcb_connect(display.c_str(), nullptr);
    bool managed = false;
    for (int i = 0; i < 3000 && !managed && !xcb_connection_has_error(probe); ++i) {
        managed = managerRuns(probe);
        if (!managed)
            usleep(10000);
    }
    managed = managed && settles(manager);
    xcb_disconnect(probe);
    if (!managed) {
        std::fputs("openbox did not take the display\n", stderr);
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QApplication app(argc, argv);
        WindowManagerFrameTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    stop(manager);
    stop(server);
    return status;
}

#include "tst_wmframe.moc"
