// Clicks "Calcular !" into a real message box over and over, through the window system, and prints
// the resident memory before and after; memory that grows with the clicks is a leak.
//   QT_QPA_PLATFORM=offscreen velmora-soak-clicks [clicks]     (10,000 clicks by default)
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/windowset.h"
#include "main/unitMain.h"
#include "platform/desktop.h"

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Closes every box that comes up, as a user would: Enter on the box's own window.
void closeBoxesAsTheyOpen(QObject* context)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->windowHandle())
            QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
    });
    timer->start(1);
}

}  // namespace

// The offscreen platform warns on every message box that it cannot pass on size hints.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(message));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    prepareApplication();
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    QtDesktop desktop;
    WindowSet windows(desktop, QLocale(QLocale::Portuguese, QLocale::Brazil));
    Tmain* main = windows.main.get();
    closeBoxesAsTheyOpen(main);  // the introduction first, then every message box

    main->show();
    if (!QTest::qWaitForWindowExposed(main))
        std::fprintf(stderr, "the main window was not exposed\n");
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main))
        std::fprintf(stderr, "the main window did not become active\n");

    // b holds a lone "-": Calcular shows the field message in an error box.
    auto* a = main->findChild<QLineEdit*>(QStringLiteral("e1"));
    auto* b = main->findChild<QLineEdit*>(QStringLiteral("e2"));
    auto* c = main->findChild<QLineEdit*>(QStringLiteral("e3"));
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, a->mapTo(main, a->rect().center()));
    QTest::keyClicks(a, "1");
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, b->mapTo(main, b->rect().center()));
    QTest::keyClicks(b, "-");
    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, c->mapTo(main, c->rect().center()));
    QTest::keyClicks(c, "1");
    auto* calcular = main->findChild<QPushButton*>(QStringLiteral("Button1"));
    QTest::qWait(50);  // the refresh tick enables Calcular
    if (!calcular->isEnabled()) {
        std::fprintf(stderr, "Calcular is not enabled\n");
        return 1;
    }

    // As a user's pointer does: from the window's background onto the button (which lights its
    // caption), a click, and back.
    const QPoint at = calcular->mapTo(main, calcular->rect().center());
    auto* background = main->findChild<QWidget*>(QStringLiteral("Image10"));
    const QPoint away = background->mapTo(main, background->rect().center());
    auto click = [&] {
        QTest::mouseMove(main->windowHandle(), away);
        QTest::mouseMove(main->windowHandle(), at);
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, at);  // returns once the box is closed
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 100; ++i)  // caches and first-use allocations settle
        click();
    const long before = residentKb();
    std::printf("resident memory after 100 clicks: %ld KB\n", before);
    std::fflush(stdout);
    for (int i = 1; i <= clicks; ++i) {
        click();
        if (i % 1000 == 0) {
            std::printf("  after %d more clicks: %ld KB\n", i, residentKb());
            std::fflush(stdout);
        }
    }
    const long after = residentKb();
    std::printf("resident memory after %d more clicks: %ld KB, growth %ld KB (%.2f KB a click)\n", clicks, after,
                after - before, clicks > 0 ? static_cast<double>(after - before) / clicks : 0.0);
    return 0;
}
