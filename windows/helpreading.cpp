#include "helpreading.h"

#include <QAccessible>
#include <QPushButton>

#include "elements.h"
#include "helpwindow.h"

HelpReading::HelpReading(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("leitura"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    lower();
}

namespace {

// The reading: a label named by the whole text.
class ReadingInterface : public QAccessibleWidget {
public:
    explicit ReadingInterface(HelpReading* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<HelpReading*>(widget())->reading();
        return QAccessibleWidget::text(t);
    }
};

// The link: a link named by its address, pressed by a reader as by Enter.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(Label* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Label*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<Label*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The window: its reading, its link and its buttons; the texts, pictures and frames the reading
// holds are not met again one by one.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(HelpWindow* w) : QAccessibleWidget(w, QAccessible::Dialog) {}

    int childCount() const override { return int(kept().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = kept();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(kept().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> kept() const
    {
        auto* window = static_cast<HelpWindow*>(widget());
        QList<QWidget*> out;
        for (QObject* o : window->children()) {
            if (!o->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() || w->isHidden())
                continue;
            if (qobject_cast<HelpReading*>(w) || qobject_cast<QPushButton*>(w) || w == window->link())
                out << w;
        }
        return out;
    }
};

HelpWindow* helpWindowOf(const QWidget* w) { return qobject_cast<HelpWindow*>(w->parentWidget()); }

}  // namespace

namespace helpreading {

QAccessibleInterface* interfaceFor(QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* reading = qobject_cast<HelpReading*>(w))
        return new ReadingInterface(reading);
    if (auto* window = qobject_cast<HelpWindow*>(w))
        return new WindowInterface(window);
    if (auto* label = qobject_cast<Label*>(w); label && helpWindowOf(w) && helpWindowOf(w)->link() == label)
        return new LinkInterface(label);
    return nullptr;
}

void renew(QWidget* window)
{
    auto* help = qobject_cast<HelpWindow*>(window);
    if (!help)
        return;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(help);
    if (own && !dynamic_cast<WindowInterface*>(own))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(own));
    if (Label* link = help->link()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
        if (iface && !dynamic_cast<LinkInterface*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

}  // namespace helpreading
