#include "app/startup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/commandline.h"

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#define VELMORA_SESSION_BUS_AUTOLAUNCH
#endif

namespace velmora {

namespace {

#ifdef VELMORA_SESSION_BUS_AUTOLAUNCH
// libdbus's own test for the user's bus: a socket at $XDG_RUNTIME_DIR/bus that belongs to the user.
bool userBusInRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    const std::string path = runtime.toStdString() + "/bus";
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}
#endif

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QList<HeldMessage>* held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The platform could not be opened; what Qt said on the way is beside the point for the user.
        std::fputs(noGraphicalSession(), stderr);
        std::_Exit(1);
    }
    held->append({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

void startNoSessionBus()
{
#ifdef VELMORA_SESSION_BUS_AUTOLAUNCH
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || userBusInRuntimeFolder())
        return;
    // libdbus knows no transport of this name: asking for the session bus fails at once, without
    // looking for a bus to start.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

PlatformOpening::PlatformOpening()
{
    held = new QList<HeldMessage>;
    qtHandler = qInstallMessageHandler(holdOrEnd);
}

PlatformOpening::~PlatformOpening()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : *held) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    delete held;
    held = nullptr;
}

}  // namespace velmora
