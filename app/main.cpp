#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "commandline.h"
#include "desktop.h"
#include "unitMain.h"
#include "windowset.h"

int main(int argc, char** argv)
{
    // Before QApplication, which aborts when there is no display to connect to.
    const velmora::CommandLine line = velmora::readCommandLine({argv + std::min(argc, 1), argv + argc});
    if (!line.start) {
        std::fputs(line.out.c_str(), stdout);
        std::fputs(line.err.c_str(), stderr);
        return line.exitStatus;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(velmora::version()));
    prepareApplication();
    QtDesktop desktop;
    WindowSet windows(desktop, QLocale::system());
    // Shown from inside the event loop, so that "Fechar Tudo" in the introduction ends it.
    QTimer::singleShot(0, windows.main.get(), [&windows] { windows.main->show(); });
    return desktop.ending() ? 0 : app.exec();
}
