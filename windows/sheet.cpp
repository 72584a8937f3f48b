/*
 * Gives a subclass's draw two outlets: paintEvent paints it on screen, with the focus frame while
 * the sheet has focus, and image renders it without one into a picture. Mouse and keyboard
 * requests for the menu meet in openPopup, which does nothing until a popup is set. Gaining or
 * losing focus schedules a repaint, so the frame follows it.
 */
#include "windows/sheet.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

const QColor kBorder(128, 128, 128);

}  // namespace

Sheet::Sheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Qt no longer clears the widget before painting, so draw must cover every pixel; drawGround
    // does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Sheet::image() const
{
    const qreal ratio = devicePixelRatioF();
    // Sized in physical pixels: 300 by 200 at a ratio of 1.5 gives 450 by 300. Setting the ratio
    // before painting lets draw keep logical coordinates.
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    draw(painter, false);
    return picture;
}

void Sheet::openPopup(QPoint pos)
{
    if (popup_)
        popup_->popup(mapToGlobal(pos));
}

void Sheet::drawGround(QPainter& p) const
{
    p.fillRect(rect(), Qt::white);
    p.setPen(kBorder);
    // Half a pixel inwards centres the one-pixel pen on the outermost pixels.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Sheet::drawFocusFrame(QPainter& p, QRect box) const
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = box;
    option.backgroundColor = Qt::white;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

void Sheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter, hasFocus());
}

void Sheet::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    openPopup(event->pos());
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        event->accept();
        openPopup(QPoint(16, 16));
        return;
    }
    QWidget::keyPressEvent(event);
}

void Sheet::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void Sheet::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
