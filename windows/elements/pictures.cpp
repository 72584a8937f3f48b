#include "elements/pictures.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

namespace pictures {

namespace {

bool highDensity() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0; }

// A picture of the program's own, read in the format its name ends with. Left to guess, the reader
// would load every image-format plugin installed and ask each whether it reads the file before the
// first window is up: a PNG needs none of them, a JPEG only its own.
QPixmap read(const QString& name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, name.section(QLatin1Char('.'), -1).toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// Pictures live as long as the application object; the screen's density does not change under it.
struct Decoded {
    QHash<QString, QPixmap> pixmaps;
    QIcon applicationIcon;
};

Decoded& decoded()
{
    static Decoded* d = nullptr;
    if (!d) {
        d = new Decoded;
        qAddPostRoutine([] {
            delete d;
            d = nullptr;
        });
    }
    return *d;
}

QPixmap decode(const QString& name)
{
    if (highDensity()) {
        QString big = name;
        big.insert(big.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        QPixmap pixmap = read(big);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return read(name);
}

QPixmap withoutBackground(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return pixmap;
    const QImage image = pixmap.toImage();
    const QColor background = image.pixelColor(0, image.height() - 1);
    QPixmap out = pixmap;
    out.setMask(QBitmap::fromImage(image.createMaskFromColor(background.rgb(), Qt::MaskInColor)));
    return out;
}

QPixmap prepare(const QString& name, Look look)
{
    switch (look) {
    case Look::AsDrawn: return decode(name);
    case Look::Transparent: return withoutBackground(load(name));
    case Look::MirroredTransparent: {
        const QPixmap drawn = load(name);
        QPixmap mirrored = QPixmap::fromImage(drawn.toImage().mirrored(true, false));
        mirrored.setDevicePixelRatio(drawn.devicePixelRatio());
        return withoutBackground(mirrored);
    }
    }
    return {};
}

}  // namespace

QPixmap load(const QString& name, Look look)
{
    const QString key = name + QLatin1Char('/') + QString::number(static_cast<int>(look));
    if (const auto found = decoded().pixmaps.constFind(key); found != decoded().pixmaps.constEnd())
        return *found;
    const QPixmap pixmap = prepare(name, look);
    decoded().pixmaps.insert(key, pixmap);
    return pixmap;
}

std::function<QPixmap()> later(const QString& name, Look look)
{
    return [name, look] { return load(name, look); };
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
    QIcon& icon = decoded().applicationIcon;
    if (icon.isNull()) {
        icon.addPixmap(read(QStringLiteral("icon.png")));
        if (highDensity())
            icon.addPixmap(read(QStringLiteral("icon@2x.png")));
    }
    return icon;
}

}  // namespace pictures
