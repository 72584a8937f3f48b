#include "startup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "commandline.h"

namespace velmora {

namespace {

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
