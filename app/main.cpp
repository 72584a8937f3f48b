#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/commandline.h"
#include "app/startup.h"
#include "app/windowset.h"
#include "main/unitMain.h"
#include "platform/desktop.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

std::string environmentValue(const char* name)
{
    return qEnvironmentVariable(name).toStdString();
}

}  // namespace
#endif

int main(int argc, char** argv)
{
    // Before QApplication, which aborts when there is no display to connect to.
    velmora::CommandLine line = velmora::readCommandLine({argv + std::min(argc, 1), argv + argc});
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Here the display is a server the session names; elsewhere the system always has one.
    line = velmora::checkGraphicalSession(
        line, {environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY")});
#endif
    if (!line.start) {
        // A help or version text that could not be written (a full disk, a closed pipe) is not a
        // success: the status says so, and nothing more is written where writing just failed.
        const bool written = std::fputs(line.out.c_str(), stdout) != EOF && std::fflush(stdout) == 0;
        std::fputs(line.err.c_str(), stderr);
        return written || line.exitStatus != 0 ? line.exitStatus : 1;
    }
    velmora::startNoSessionBus();

    auto opening = std::make_unique<velmora::PlatformOpening>();
    QApplication app(argc, argv);
    opening.reset();
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velmora::version()));
    prepareApplication();
    QtDesktop desktop;
    WindowSet windows(desktop, QLocale::system());
    // Shown from inside the event loop, so that "Fechar Tudo" in the introduction ends it.
    QTimer::singleShot(0, windows.main.get(), [&windows] { windows.main->show(); });
    return desktop.ending() ? 0 : app.exec();
}
