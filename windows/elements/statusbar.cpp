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
    const int left = panel == 0 ? 0 : edges_.value(panel - 1, width());
    const int right = panel < edges_.size() ? edges_[panel] : width();
    return QRect(left, 0, right - left, height());
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < texts_.size(); ++i) {
        const QRect area = panelRect(i);
        const QRect panel(area.left(), 1, area.width() - 2, height() - 2);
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

void StatusBar::mousePressEvent(QMouseEvent* event) { event->accept(); }
void StatusBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

namespace {

// ---------------------------------------------------------------------------------------------
// The status bar: the equation and the clock, each a labelled text.

const char* const kPanelNames[] = {"Equação", "Relógio"};

class PanelInterface : public QAccessibleInterface, public accessibility::ReadOnlyText {
public:
    PanelInterface(StatusBar* bar, int panel) : bar_(bar), panel_(panel) {}
    using ReadOnlyText::text;

    bool isValid() const override { return bar_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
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
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!bar_)
            return {};
        const QRect r = bar_->panelRect(panel_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !bar_ || !bar_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }

protected:
    QString content() const override { return bar_ ? bar_->panelText(panel_) : QString(); }

private:
    QString panelName() const { return panel_ < int(std::size(kPanelNames)) ? qs(kPanelNames[panel_]) : QString(); }

    QPointer<StatusBar> bar_;
    int panel_;
};

class StatusBarInterface : public QAccessibleWidget {
public:
    explicit StatusBarInterface(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~StatusBarInterface() override
    {
        for (QAccessible::Id id : std::as_const(panels_))
            QAccessible::deleteAccessibleInterface(id);
    }

    StatusBar* bar() const { return static_cast<StatusBar*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Barra de status");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->panelCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!panels_.contains(index)) {
            auto* panel = new PanelInterface(bar(), index);
            panels_.insert(index, QAccessible::registerAccessibleInterface(panel));
        }
        return QAccessible::accessibleInterface(panels_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = panels_.cbegin(); it != panels_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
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
    mutable QHash<int, QAccessible::Id> panels_;
};

}  // namespace

QAccessibleInterface* StatusBar::makeInterface() { return new StatusBarInterface(this); }
