/*
 * Lays out the exact lines once for each `setLines`, then paints the stored items as text, bars
 * and stroked paths. Beside the drawing it keeps one sentence a line, joined by newlines into the
 * reading a screen reader gets. The caret is a character offset into that reading; the keys move
 * it by whole lines, and the line it falls in takes the focus frame. Sentence i and layout line i
 * must therefore stand for the same line.
 */
#include "windows/exactview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "elements/fonts.h"

using namespace velmora;

namespace {

// The view draws on white whatever the scheme, as the graph's plot does, so its colours are its own.
const QColor kInk(Qt::black);

constexpr int kSize = 22;      // the board's small labels' face
constexpr int kSmallest = 11;  // the size a long line may shrink to
constexpr double kMargin = 12;

QFont faceOf(int size) { return fonts::comic(size); }

// Points are fractions of the item's box, so a sign keeps its proportions when a long line is laid
// out smaller; the pen's width comes from the item instead.
void drawSign(QPainter& p, const ExactItem& item)
{
    const QRectF box(item.x, item.y, item.w, item.h);
    QPen pen(kInk, item.stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (item.sign) {
    case Sign::Approx: {
        // Two waves, one above the other.
        for (double y : {box.top() + box.height() * 0.22, box.bottom() - box.height() * 0.22}) {
            QPainterPath wave;
            // In a box 20 high with its top at 0, the waves run about y 4.4 and 15.6 with
            // amplitude 4: each starts 1.6 below its line, is pulled 6.4 up and then 6.4 down, and
            // ends 1.6 above.
            const double amplitude = box.height() * 0.2;
            wave.moveTo(box.left(), y + amplitude * 0.4);
            wave.cubicTo(box.left() + box.width() * 0.3, y - amplitude * 1.6, box.left() + box.width() * 0.7,
                         y + amplitude * 1.6, box.right(), y - amplitude * 0.4);
            p.drawPath(wave);
        }
        break;
    }
    case Sign::Delta: {
        QPainterPath triangle;
        triangle.moveTo(box.left() + box.width() / 2, box.top());
        triangle.lineTo(box.right(), box.bottom());
        triangle.lineTo(box.left(), box.bottom());
        triangle.closeSubpath();
        p.drawPath(triangle);
        break;
    }
    case Sign::EmptySet: {
        // The ring is inset so that the stroke from corner to corner sticks out of it at both
        // ends.
        const QRectF ring = box.adjusted(box.width() * 0.12, box.height() * 0.14, -box.width() * 0.12,
                                         -box.height() * 0.14);
        p.drawEllipse(ring);
        p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.top()));
        break;
    }
    case Sign::Reals: {
        // A double-struck R: two stems, the bowl and the leg.
        const double stem = box.left() + box.width() * 0.12;
        const double inner = stem + box.width() * 0.2;
        const double middle = box.top() + box.height() * 0.52;
        p.drawLine(QPointF(stem, box.top()), QPointF(stem, box.bottom()));
        p.drawLine(QPointF(inner, box.top()), QPointF(inner, box.bottom()));
        QPainterPath bowl;
        bowl.moveTo(stem, box.top());
        bowl.lineTo(box.left() + box.width() * 0.62, box.top());
        // Both control points lie on the right edge, but the curve itself reaches only about 0.9
        // of the width; the leg alone goes all the way.
        bowl.cubicTo(box.right(), box.top(), box.right(), middle, box.left() + box.width() * 0.62, middle);
        bowl.lineTo(stem, middle);
        p.drawPath(bowl);
        p.drawLine(QPointF(box.left() + box.width() * 0.55, middle), QPointF(box.right(), box.bottom()));
        break;
    }
    }
}

// A parenthesis or brace as tall as its box.
void drawDelimiter(QPainter& p, const ExactItem& item)
{
    // Text other than the two opening signs is drawn as closing, and text other than a parenthesis
    // as a brace.
    const QRectF box(item.x, item.y, item.w, item.h);
    const bool opening = item.text == "(" || item.text == "{";
    // x of a point a fraction `f` across the box from the delimiter's open side.
    const auto across = [&](double f) { return opening ? box.left() + f * box.width() : box.right() - f * box.width(); };
    const double middle = box.center().y();
    QPainterPath path;
    if (item.text == "(" || item.text == ")") {
        // In a box 10 wide with its left at 0, the tips of "(" lie at x 8.5 and those of ")" at
        // 1.5: one set of fractions draws both, mirrored.
        path.moveTo(across(0.85), box.top());
        path.cubicTo(across(0.1), box.top() + box.height() * 0.25, across(0.1), box.bottom() - box.height() * 0.25,
                     across(0.85), box.bottom());
    } else {
        path.moveTo(across(0.9), box.top());
        // Both halves meet at mid-height with horizontal tangents, which makes the brace's point.
        path.cubicTo(across(0.45), box.top(), across(0.55), middle, across(0.1), middle);
        path.cubicTo(across(0.55), middle, across(0.45), box.bottom(), across(0.9), box.bottom());
    }
    p.setPen(QPen(kInk, item.stroke * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawRadical(QPainter& p, const ExactItem& item)
{
    // A short rising tick, the long stroke down to the foot, up to the bar, and the bar itself.
    const double top = item.y, bottom = item.y + item.h;
    QPainterPath sign;
    // For a box 20 wide and 40 high at the origin, the tick starts at y 23.2, rises to (4.4, 20),
    // drops to the foot at (10, 40) and climbs to (20, 0).
    sign.moveTo(item.x, bottom - item.h * 0.42);
    sign.lineTo(item.x + item.w * 0.22, bottom - item.h * 0.5);
    sign.lineTo(item.x + item.w * 0.5, bottom);
    sign.lineTo(item.x + item.w, top);
    // `barEnd` is an x position in the view, not a length.
    sign.lineTo(item.barEnd, top);
    // Flat caps end the bar exactly at `barEnd`, and mitred joins keep the corners sharp.
    p.setPen(QPen(kInk, item.stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
}

// ---------------------------------------------------------------------------------------------
// What a screen reader meets: a read-only text of several lines, one a drawn line.

class ExactInterface : public accessibility::ReadOnlyLines {
public:
    explicit ExactInterface(ExactView* w) : ReadOnlyLines(w) {}
    using ReadOnlyLines::text;

    ExactView* view() const { return static_cast<ExactView*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return widget()->accessibleName();
        case QAccessible::Description: return QStringLiteral("As raízes exatas, linha por linha, em palavras");
        case QAccessible::Value: return view()->reading();
        default: return QAccessibleWidget::text(t);
        }
    }

    int cursorPosition() const override { return view()->caret(); }
    // Going through `setCaret` clamps a reader's position and moves the focus frame with it.
    void setCursorPosition(int position) override { view()->setCaret(position); }
    QRect characterRect(int) const override { return {}; }

protected:
    void openPopup() override { view()->openPopup(QPoint(16, 16)); }
    // Must be the same string the caret counts in, or the offsets given to a reader would point at
    // other words.
    QString content() const override { return view()->reading(); }
};

}  // namespace

ExactView::ExactView(QWidget* parent) : Sheet(parent)
{
    // A tab stop, so that a screen reader reaches the lines with the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

QAccessibleInterface* ExactView::makeInterface() { return new ExactInterface(this); }

void ExactView::setLines(std::vector<ExactLine> lines)
{
    // The layout uses the view's size at this moment, so the view needs its size before the call.
    lines_ = std::move(lines);
    // Ascent and descent are passed as fractions of the face's size, measured at 100 for
    // precision: an ascent of 110 there becomes 1.1. Widths are measured at the size asked for.
    const ExactFace face{[](std::string_view t, int size) {
                             return QFontMetricsF(faceOf(size)).horizontalAdvance(
                                 QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
                         },
                         QFontMetricsF(faceOf(100)).ascent() / 100, QFontMetricsF(faceOf(100)).descent() / 100};
    layout_ = layoutExact(lines_, face, width(), height(), kSize, kSmallest, kMargin);
    spoken_.clear();
    for (const ExactLine& l : lines_)
        spoken_ << QString::fromStdString(l.spoken) + QLatin1Char('.');
    reading_ = spoken_.join(QLatin1Char('\n'));
    // The caret returns to the start before the events go out, so a reader that answers them at
    // once finds the new text and a position valid in it.
    caret_ = 0;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
    update();
}

int ExactView::lineStart(int line) const
{
    int start = 0;
    for (int i = 0; i < line && i < spoken_.size(); ++i)
        start += int(spoken_[i].size()) + 1;
    return start;
}

// A caret on the newline still belongs to the line before it. The last line takes every later
// position, the end of the text included, and an empty reading gives 0.
int ExactView::currentLine() const
{
    for (int i = 0; i + 1 < spoken_.size(); ++i)
        if (caret_ < lineStart(i + 1))
            return i;
    return spoken_.isEmpty() ? 0 : int(spoken_.size()) - 1;
}

void ExactView::setCaret(int position)
{
    // The reading's size is itself allowed: it is the place after the last character. The event
    // goes out even when the caret has not moved, as with Up on the first line.
    caret_ = std::clamp(position, 0, int(reading_.size()));
    QAccessibleTextCursorEvent moved(this, caret_);
    QAccessible::updateAccessibility(&moved);
    update();
}

void ExactView::draw(QPainter& p, bool focusFrame) const
{
    drawGround(p);
    // `currentLine` gives 0 for an empty reading too, so the check on the layout is what keeps the
    // index in range.
    if (focusFrame && !layout_.lines.empty()) {
        // The frame goes round the line the caret is on.
        const ExactLineLayout& line = layout_.lines[std::size_t(currentLine())];
        drawFocusFrame(p, QRectF(2, line.top - 2, width() - 4, line.bottom - line.top + 5).toRect());
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const ExactLineLayout& line : layout_.lines)
        for (const ExactItem& item : line.items) {
            switch (item.kind) {
            case ExactItem::Kind::Text:
                p.setFont(faceOf(item.size));
                p.setPen(kInk);
                // y is the text's baseline, not its top.
                p.drawText(QPointF(item.x, item.y), QString::fromStdString(item.text));
                break;
            case ExactItem::Kind::Bar:
                // A bar's y is its middle: at y 100 with h 2 it fills 99 to 101.
                p.fillRect(QRectF(item.x, item.y - item.h / 2, item.w, item.h), kInk);
                break;
            case ExactItem::Kind::Radical: drawRadical(p, item); break;
            case ExactItem::Kind::Sign: drawSign(p, item); break;
            case ExactItem::Kind::Delimiter: drawDelimiter(p, item); break;
            }
        }
}

void ExactView::keyPressEvent(QKeyEvent* event)
{
    // With a modifier held, or with no lines to move through, the key goes on to Sheet.
    if (event->modifiers() == Qt::NoModifier && !spoken_.isEmpty()) {
        const int line = currentLine();
        switch (event->key()) {
        // Each move lands on the start of a line; at the first or last line it stays there instead
        // of wrapping round.
        case Qt::Key_Up: setCaret(lineStart(std::max(0, line - 1))); return;
        case Qt::Key_Down: setCaret(lineStart(std::min(int(spoken_.size()) - 1, line + 1))); return;
        case Qt::Key_Home: setCaret(lineStart(0)); return;
        case Qt::Key_End: setCaret(lineStart(int(spoken_.size()) - 1)); return;
        default: break;
        }
    }
    Sheet::keyPressEvent(event);
}
