/*
 * Builds the plot's accessible tree: a graphic with one child for each text in the view's
 * readings. A child copies nothing and holds only the view and an index, looking its reading up
 * afresh at each call. After `setEquation` the same child therefore gives the new text at its
 * place, or turns invalid if the new list is shorter.
 */
#include "windows/graphaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "elements/accessible.h"
#include "elements/coretext.h"
#include "windows/graphview.h"

namespace {

// One text of the plot, read by its place in the plot's reading order.
class GraphTextInterface : public accessibility::StaticPart {
public:
    GraphTextInterface(GraphView* view, int index) : StaticPart(view), view_(view), index_(index) {}

    bool isValid() const override { return reading() != nullptr; }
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

protected:
    QRectF box() const override
    {
        const velmora::GraphTextReading* r = reading();
        return QRectF(r->box.x, r->box.y, r->box.w, r->box.h);
    }

private:
    const velmora::GraphTextReading* reading() const
    {
        // Null once the view is destroyed or the list has become too short.
        if (!view_ || index_ >= static_cast<int>(view_->readings().size()))
            return nullptr;
        // Points into the view's own list, which `setEquation` replaces, so use it at once and do
        // not store it.
        return &view_->readings()[static_cast<std::size_t>(index_)];
    }

    QPointer<GraphView> view_;
    int index_;
};

class GraphInterface : public accessibility::WithPopup<accessibility::WidgetWithParts> {
public:
    explicit GraphInterface(GraphView* w) : WithPopup(w, QAccessible::Graphic) {}

    GraphView* view() const { return static_cast<GraphView*>(widget()); }

    // Follows the current readings, so the count can change with each equation.
    int childCount() const override { return static_cast<int>(view()->readings().size()); }

protected:
    void openPopup() override { view()->openPopup(QPoint(16, 16)); }
    QAccessibleInterface* makePart(int index) const override { return new GraphTextInterface(view(), index); }
};

}  // namespace

namespace graphaccess {

QAccessibleInterface* interfaceOf(GraphView* view) { return new GraphInterface(view); }

}  // namespace graphaccess
