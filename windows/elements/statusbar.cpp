#include "statusbar.h"

#include <QMouseEvent>
#include <QPainter>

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
