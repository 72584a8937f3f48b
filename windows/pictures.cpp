/*
 * Loads embedded pictures by file name, preferring the doubled drawing on dense screens, and
 * builds icons from them.
 */
#include "pictures.h"

#include <QGuiApplication>

namespace pictures {

QPixmap load(const QString& name)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        QString big = name;
        big.insert(big.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QPixmap pixmap(QStringLiteral(":/pictures/") + big);
        if (!pixmap.isNull()) {
            // Otherwise it would be laid out at twice its size.
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(QStringLiteral(":/pictures/") + name);
}

QIcon glyph(const QString& name)
{
    QIcon icon;
    icon.addPixmap(load(name + QStringLiteral(".png")), QIcon::Normal);
    icon.addPixmap(load(name + QStringLiteral("-disabled.png")), QIcon::Disabled);
    return icon;
}

QIcon applicationIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/icon.png"));
    icon.addFile(QStringLiteral(":/pictures/icon@2x.png"));
    return icon;
}

}  // namespace pictures
