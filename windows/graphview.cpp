#include "windows/graphview.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "windows/graphaccess.h"

using namespace velmora;

namespace {

// The plot draws on white whatever the scheme, so its colours are its own.
const QColor kInk(Qt::black);
const QColor kGrid(232, 232, 232);
const QColor kCurve(0, 0, 192);
const QColor kSymmetry(96, 96, 96);
const QColor kMark(208, 0, 0);
const QColor kMarkText(160, 0, 0);  // the marks' labels stand apart from the tick labels
const QColor kLeader(128, 128, 128);

QRectF rectOf(const GraphRect& r) { return {r.x, r.y, r.w, r.h}; }
QPointF pointOf(const GraphPoint& p) { return {p.x, p.y}; }

// A filled arrow head with its tip at `tip`, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy)
{
    const double length = 9, half = 4;
    const QPointF back(tip.x() - dx * length, tip.y() - dy * length);
    const QPointF side(-dy * half, dx * half);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    p.fillPath(head, kInk);
}

// The point of `box` nearest to `from`, where a leader line ends.
QPointF nearestOn(const QRectF& box, QPointF from)
{
    return {std::clamp(from.x(), box.left(), box.right()), std::clamp(from.y(), box.top(), box.bottom())};
}

}  // namespace

GraphView::GraphView(QWidget* parent) : Sheet(parent)
{
    // A tab stop, so that a screen reader reaches the picture's description with the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void GraphView::setEquation(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& title, char separator)
{
    const QFontMetricsF metrics(font());
    const GraphText text{[metrics](std::string_view t) {
                             return metrics.horizontalAdvance(
                                 QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
                         },
                         metrics.height()};
    graph_ = velmora::graph(a, b, c, title, separator, width(), height(), text);
    readings_ = velmora::readGraphTexts(*graph_, separator);
    update();
    // The texts a reader goes through are new.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void GraphView::draw(QPainter& p, bool focusFrame) const
{
    drawGround(p);
    if (focusFrame)
        drawFocusFrame(p, rect().adjusted(2, 2, -2, -2));
    if (!graph_)
        return;
    const Graph& g = *graph_;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());

    // A faint grid at the ticks, inside the frame.
    p.setPen(QPen(kGrid, 1));
    for (double t : g.x.ticks) {
        const double x = g.toPixelX(t);
        p.drawLine(QPointF(x, g.frame.y), QPointF(x, g.frame.bottom()));
    }
    for (double t : g.y.ticks) {
        const double y = g.toPixelY(t);
        p.drawLine(QPointF(g.frame.x, y), QPointF(g.frame.right(), y));
    }

    // The axis of symmetry, dashed.
    QPen dashed(kSymmetry, 1, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(g.symmetryX, g.frame.y), QPointF(g.symmetryX, g.frame.bottom()));

    // The axes with their ticks and arrow heads.
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(g.frame.x, g.origin.y), pointOf(g.xArrow));
    p.drawLine(QPointF(g.origin.x, g.frame.bottom()), pointOf(g.yArrow));
    arrowHead(p, pointOf(g.xArrow), 1, 0);
    arrowHead(p, pointOf(g.yArrow), 0, -1);
    for (double t : g.x.ticks) {
        const double x = g.toPixelX(t);
        p.drawLine(QPointF(x, g.origin.y), QPointF(x, g.origin.y + g.tickLength));
    }
    for (double t : g.y.ticks) {
        const double y = g.toPixelY(t);
        p.drawLine(QPointF(g.origin.x - g.tickLength, y), QPointF(g.origin.x, y));
    }

    // The parabola.
    QPainterPath curve;
    curve.moveTo(pointOf(g.curve.front().from));
    for (const CurvePiece& piece : g.curve)
        curve.quadTo(pointOf(piece.control), pointOf(piece.to));
    p.save();
    p.setClipRect(rectOf(g.curveClip));
    p.setPen(QPen(kCurve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.restore();

    // The texts: title, note, axis names, origin and tick labels.
    p.setPen(kInk);
    for (const PlacedText& t : g.texts)
        p.drawText(rectOf(t.box), Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(t.text));

    // The marked points, their leader lines and their labels on white.
    for (const GraphMark& m : g.marks) {
        const QRectF box = rectOf(m.label.box);
        if (m.leader) {
            p.setPen(QPen(kLeader, 1));
            p.drawLine(pointOf(m.at), nearestOn(box, pointOf(m.at)));
        }
    }
    for (const GraphMark& m : g.marks) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawEllipse(pointOf(m.at), 3.5, 3.5);
        const QRectF box = rectOf(m.label.box);
        p.fillRect(box, Qt::white);
        p.setPen(kMarkText);
        p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(m.label.text));
    }
}

QAccessibleInterface* GraphView::makeInterface() { return graphaccess::interfaceOf(this); }
