/*
 * Draws a row of sunken text panels and presents each to a screen reader as a child of the bar.
 * Painting, partial repaints and the children's boxes all take their rectangle from `panelRect`,
 * so they agree on where a panel lies. The number of texts, not of edges, sets the number of
 * panels. Words meant for a reader are kept apart from the drawn text, which stands in where a
 * panel has none.
 */
#include "elements/statusbar.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "elements/coretext.h"

StatusBar::StatusBar(QWidget* parent, QList<int> panelEdges, QStringList texts)
    : QWidget(parent), edges_(std::move(panelEdges)), texts_(std::move(texts))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

// The spoken words are stored before the early return, so a change in them alone is kept though
// nothing is repainted. `panel` must be below `panelCount()`: `value` tolerates a bad index, the
// assignment by `[]` does not.
void StatusBar::setPanelText(int panel, const QString& text, const QString& spoken)
{
    if (spoken.isEmpty())
        spoken_.remove(panel);
    else
        spoken_[panel] = spoken;
    if (texts_.value(panel) == text)
        return;
    texts_[panel] = text;
    // Only that panel: the clock's, written every second, usually lies beyond the scrolled view.
    update(panelRect(panel));
}

void StatusBar::setPanelEdges(QList<int> panelEdges)
{
    if (edges_ == panelEdges)
        return;
    edges_ = std::move(panelEdges);
    update();
}

QRect StatusBar::panelRect(int panel) const
{
    // With edges 100 and 250 in a bar 400 wide, the panels span 0 to 100, 100 to 250 and 250 to
    // 400. The last one has no edge of its own and so follows the bar's width.
    const int left = panel == 0 ? 0 : edges_.value(panel - 1, width());
    const int right = panel < edges_.size() ? edges_[panel] : width();
    return QRect(left, 0, right - left, height());
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < texts_.size(); ++i) {
        const QRect area = panelRect(i);
        // One pixel stays free above and below and two on the right, which keeps neighbouring
        // panels' borders apart.
        const QRect panel(area.left(), 1, area.width() - 2, height() - 2);
        // Dark on the top and left, light on the bottom and right: the panel looks sunken.
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(panel.topLeft(), panel.topRight());
        p.drawLine(panel.topLeft(), panel.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
        p.drawLine(panel.topRight(), panel.bottomRight());
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(panel, Qt::AlignCenter, texts_[i]);
    }
}

// A QWidget ignores mouse events by default and they pass to its parent; accepting them stops them
// at the bar.
void StatusBar::mousePressEvent(QMouseEvent* event) { event->accept(); }
void StatusBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

namespace {

// ---------------------------------------------------------------------------------------------
// The status bar: the equation and the clock, each a labelled text.

const char* const kPanelNames[] = {"Equação", "Relógio"};

class PanelInterface : public accessibility::StaticPart, public accessibility::ReadOnlyText {
public:
    PanelInterface(StatusBar* bar, int panel) : StaticPart(bar), bar_(bar), panel_(panel) {}
    using ReadOnlyText::text;

    QString text(QAccessible::Text t) const override
    {
        // A reader may still hold this interface after the bar is destroyed; the QPointer is null
        // by then.
        if (!bar_)
            return {};
        switch (t) {
        // A reader reads a label by its name: the panel's and its text.
        case QAccessible::Name: return panelName() + QStringLiteral(", ") + bar_->panelSpoken(panel_);
        case QAccessible::Description: return panelName();
        case QAccessible::Value: return content();
        default: return {};
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }

protected:
    QRectF box() const override { return bar_->panelRect(panel_); }
    QString content() const override { return bar_ ? bar_->panelText(panel_) : QString(); }

private:
    // A panel past the end of the name table gets an empty name.
    QString panelName() const { return panel_ < int(std::size(kPanelNames)) ? qs(kPanelNames[panel_]) : QString(); }

    QPointer<StatusBar> bar_;
    int panel_;
};

class StatusBarInterface : public accessibility::WidgetWithParts {
public:
    explicit StatusBarInterface(StatusBar* bar) : WidgetWithParts(bar, QAccessible::StatusBar) {}

    StatusBar* bar() const { return static_cast<StatusBar*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Barra de status");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->panelCount(); }

protected:
    QAccessibleInterface* makePart(int index) const override { return new PanelInterface(bar(), index); }
};

}  // namespace

QAccessibleInterface* StatusBar::makeInterface() { return new StatusBarInterface(this); }
