#include "windows/calcdisplay.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

CalculatorDisplay::CalculatorDisplay(QWidget* parent, const QString& text, int height) : Label(parent, text, height)
{
    setFixedTextWidth(true);
}

qreal CalculatorDisplay::advance(QStringView text) const
{
    return QFontMetricsF(font()).horizontalAdvance(text.toString());
}

void CalculatorDisplay::setText(const QString& text, qsizetype kept)
{
    const QString previous = this->text();
    if (text.size() == previous.size() && text == previous)
        return;
    if (!previous.isEmpty() && text.size() > previous.size() && kept == previous.size()) {
        // The last old character is measured again with the new ones, so that a kerning pair
        // across the join counts as it does in the whole text.
        const QStringView last = QStringView(previous).last(1);
        const QStringView joined = QStringView(text).sliced(previous.size() - 1);
        width_ += advance(joined) - advance(last);
    } else {
        width_ = advance(text);
    }
    Label::setText(text);
    resize(qRound(width_), fontMetrics().height());
}

void CalculatorDisplay::paintEvent(QPaintEvent* event)
{
    // Only the end of a long text lies inside what is to be drawn (the frame cuts the rest): draw
    // the shortest end that reaches past the left edge of that area, two characters more for
    // kerning, placed where it ends in the whole text.
    const QString& all = text();
    const qreal left = event->rect().left();
    QFontMetricsF metrics(font());
    qsizetype start = all.size();
    qreal covered = 0;
    while (start > 0 && width_ - covered > left) {
        --start;
        covered += metrics.horizontalAdvance(all.at(start));
    }
    start = std::max<qsizetype>(0, start - 2);
    if (start > 0 && all.at(start).isLowSurrogate())
        --start;
    const QString shown = all.sliced(start);
    const qreal x = width_ - advance(shown);
    // As QLabel draws its text: the pen of the palette's current group, the label's flags.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    painter.setFont(font());
    painter.drawText(QRectF(x, 0, width_ - x + 1, height()), alignment() | Qt::TextExpandTabs, shown);
}
