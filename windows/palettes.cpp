#include "palettes.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace {

struct Key {
    qint64 base;
    int role;
    QRgb colour;
    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.base, key.role, key.colour); }

}  // namespace

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    if (textColour(widget, role) == colour)
        return;
    static QHash<Key, QPalette> ready;
    const QPalette base = QApplication::palette(widget);
    const Key key{base.cacheKey(), role, colour.rgba()};
    auto it = ready.find(key);
    if (it == ready.end()) {
        QPalette p = base;
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        it = ready.insert(key, p);
    }
    widget->setPalette(*it);
}

QColor textColour(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(QPalette::Active, role);
}
