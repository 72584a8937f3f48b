#include <QApplication>
#include <QTimer>

#include "desktop.h"
#include "unitMain.h"
#include "windowset.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    QtDesktop desktop;
    WindowSet windows(desktop, QLocale::system());
    // Shown from inside the event loop, so that "Fechar Tudo" in the introduction ends it.
    QTimer::singleShot(0, windows.main.get(), [&windows] { windows.main->show(); });
    return desktop.ending() ? 0 : app.exec();
}
