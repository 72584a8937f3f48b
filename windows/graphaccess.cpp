#include "windows/graphaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include "platform/accessibility.h"
#include "elements/coretext.h"
#include "windows/graphview.h"

namespace {

// One text of the plot, read by its place in the plot's reading order.
class GraphTextInterface : public QAccessibleInterface {
public:
    GraphTextInterface(GraphView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return reading() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const velmora::GraphTextReading* r = reading();
        if (!r)
            return {};
        switch (t) {
        case QAccessible::Name: return qs(r->name);
        case QAccessible::Value: return qs(r->value);
        case QAccessible::Description: return qs(r->description);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const velmora::GraphTextReading* r = reading();
        if (!r)
            return {};
        // The whole pixels the text's box covers.
        const QRectF box(r->box.x, r->box.y, r->box.w, r->box.h);
        return box.translated(view_->mapToGlobal(QPointF(0, 0))).toAlignedRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }

private:
    const velmora::GraphTextReading* reading() const
    {
        if (!view_ || index_ >= static_cast<int>(view_->readings().size()))
            return nullptr;
        return &view_->readings()[static_cast<std::size_t>(index_)];
    }

    QPointer<GraphView> view_;
    int index_;
};

class GraphInterface : public QAccessibleWidget {
public:
    explicit GraphInterface(GraphView* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    ~GraphInterface() override
    {
        for (QAccessible::Id id : std::as_const(children_))
            QAccessible::deleteAccessibleInterface(id);
    }

    GraphView* view() const { return static_cast<GraphView*>(widget()); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction())
            view()->openPopup(QPoint(16, 16));
        else if (!accessibility::setFocusByReader(widget(), action))
            QAccessibleWidget::doAction(action);
    }

    int childCount() const override { return static_cast<int>(view()->readings().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!children_.contains(index))
            children_.insert(index, QAccessible::registerAccessibleInterface(new GraphTextInterface(view(), index)));
        return QAccessible::accessibleInterface(children_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = children_.cbegin(); it != children_.cend(); ++it)
            if (it.key() < childCount() && QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> children_;
};

}  // namespace

namespace graphaccess {

QAccessibleInterface* interfaceOf(GraphView* view) { return new GraphInterface(view); }

}  // namespace graphaccess
