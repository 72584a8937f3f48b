#include "statusbar.h"

#include <QMouseEvent>
#include <QPainter>

StatusBar::StatusBar(QWidget* parent, QList<int> panelEdges, QStringList texts)
    : QWidget(parent), edges_(std::move(panelEdges)), texts_(std::move(texts))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void StatusBar::setPanelText(int panel, const QString& text)
{
    if (texts_.value(panel) == text)
        return;
    texts_[panel] = text;
    update();
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    int left = 0;
    for (int i = 0; i < texts_.size(); ++i) {
        const int right = i < edges_.size() ? edges_[i] : width();
        const QRect panel(left, 1, right - left - 2, height() - 2);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(panel.topLeft(), panel.topRight());
        p.drawLine(panel.topLeft(), panel.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
        p.drawLine(panel.topRight(), panel.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(panel, Qt::AlignCenter, texts_[i]);
        left = right;
    }
}

void StatusBar::mousePressEvent(QMouseEvent* event) { event->accept(); }
void StatusBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
