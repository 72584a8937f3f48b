/*
 * Draws a row of sunken text panels over a background that Qt fills beforehand, and keeps mouse
 * presses and moves from reaching the parent. The number of texts decides how many panels are
 * painted; the edges only place them. A changed text schedules a repaint, an equal one does
 * nothing.
 */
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

// edges_ holds right edges; a panel past the last one runs to the widget's width. With edges 100
// and 250, panel 1 starts at 100 and is 148 wide, leaving a two-pixel gap.
QRect StatusBar::panelRect(int panel) const
{
    const int left = panel > 0 ? edges_.value(panel - 1, width()) : 0;
    const int right = panel < edges_.size() ? edges_[panel] : width();
    return QRect(left, 1, right - left - 2, height() - 2);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < texts_.size(); ++i) {
        const QRect panel = panelRect(i);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(panel.topLeft(), panel.topRight());
        p.drawLine(panel.topLeft(), panel.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
        p.drawLine(panel.topRight(), panel.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(panel, Qt::AlignCenter, texts_[i]);
    }
}

void StatusBar::mousePressEvent(QMouseEvent* event) { event->accept(); }
void StatusBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
