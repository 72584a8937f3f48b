/*
 * Keeps the resolution field's text with a caret in it, and serves both to the keyboard and to
 * screen readers. A new text enters through setReading, which places the caret; keys and a
 * reader's own moves both end in setCaret, which clamps the position and reports it.
 * ReadingInterface holds no state: it computes lines and character boxes afresh from the widget's
 * text at each request. Lines are parted by a line break, and positions run from 0 to the text's
 * length, both included.
 */
#include "main/fieldreading.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "core/contrast.h"
#include "elements/announcement.h"
#include "elements/popupkey.h"

FieldReading::FieldReading(QWidget* surface) : QWidget(surface)
{
    setObjectName(QStringLiteral("leitura"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);  // a tab stop once there is something to read
    // The part of the field the view shows at the start, above the status bar.
    setGeometry(0, 241, 967, 367);
    announcement_ = new Announcement(surface);
}

void FieldReading::setReading(const QString& text)
{
    // An unchanged text leaves the caret where the user put it and tells the reader nothing.
    if (text == reading_)
        return;
    const QString old = reading_;
    reading_ = text;
    setFocusPolicy(reading_.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (QAccessible::isActive()) {
        // Reported as a replacement of the whole old text from position 0, after reading_ is
        // stored, so that a reader that asks back gets the new text.
        QAccessibleTextUpdateEvent event(this, 0, old, reading_);
        QAccessible::updateAccessibility(&event);
    }
    // The caret goes to the first line that is not what it was: the newest column.
    const QStringList before = old.split(QLatin1Char('\n'));
    const QStringList after = reading_.split(QLatin1Char('\n'));
    int start = 0;
    // Each equal line adds its length and its break. From "a\nb" to "a\nb\nc" the start goes 0, 2,
    // 4, which is the "c". The last test stops at the final line, so a text that only lost lines
    // puts the caret at the start of its last one.
    for (int i = 0; i < after.size() && i < before.size() && after[i] == before[i] && i + 1 < after.size(); ++i)
        start += int(after[i].size()) + 1;
    // No valid position is -1, so setCaret cannot return early and the reader hears of the caret
    // even if its number is the same as before.
    caret_ = -1;
    setCaret(start);
}

void FieldReading::announceFrom(int line)
{
    const QStringList lines = reading_.split(QLatin1Char('\n'));
    if (reading_.isEmpty() || line < 0 || line >= lines.size())
        return;
    announce(lines.mid(line).join(QLatin1Char('\n')));
}

void FieldReading::announce(const QString& text) { announcement_->say(text); }

void FieldReading::setCaret(int position)
{
    // The upper bound is the size itself: the caret may stand after the last character.
    position = std::clamp(position, 0, int(reading_.size()));
    if (position == caret_)
        return;
    caret_ = position;
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, caret_);
        QAccessible::updateAccessibility(&event);
    }
}

void FieldReading::openPopup()
{
    if (QMenu* menu = popup())
        popupkey::open(menu, mapToGlobal(QPoint(16, 16)));
}

void FieldReading::setGround(const QColor& ground)
{
    ground_ = ground;
    update();
}

// A thin frame in black or white, whichever stands out on the field's ground; the ground itself
// keeps its colour, so the resolution reads the same with the focus here.
void FieldReading::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(QColor::fromRgb(velmora::blackOrWhite(ground_.rgb() & 0xFFFFFF)), 1));
    // drawRect with a one-pixel pen covers one pixel more than the given width and height. At 967
    // by 367 this draws from 1 to 965 and from 1 to 365, one pixel inside each edge.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void FieldReading::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = event->key() == Qt::Key_Menu && mods == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        event->accept();
        openPopup();
        return;
    }
    // The caret's moves: by line, by character, to a line's ends and to the text's ends.
    const int size = int(reading_.size());
    // The search starts before the caret, so a caret on a break belongs to the line that break
    // ends: in "ab\ncd", position 2 gives start 0. Position 0 is handled apart because lastIndexOf
    // takes -1 as the text's end.
    const int lineStart = caret_ == 0 ? 0 : int(reading_.lastIndexOf(QLatin1Char('\n'), caret_ - 1)) + 1;
    const int breakAt = int(reading_.indexOf(QLatin1Char('\n'), caret_));
    const int lineEnd = breakAt < 0 ? size : breakAt;
    // Stays -1 for a key that is no caret move, which then goes to QWidget.
    int to = -1;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            // lineStart - 1 is the break that ends the line above, so the search begins one before
            // it. In "ab\ncd\nef" with the caret at 7, lineStart is 6, the break found is at 2 and
            // the caret goes to 3. A start of 0 or 1 would make the search position negative.
            to = lineStart <= 1 ? 0 : int(reading_.lastIndexOf(QLatin1Char('\n'), lineStart - 2)) + 1;
            break;
        case Qt::Key_Down:
        // On the last line Down returns to that line's start.
        case Qt::Key_PageDown: to = lineEnd == size ? lineStart : lineEnd + 1; break;
        case Qt::Key_Left: to = std::max(0, caret_ - 1); break;
        case Qt::Key_Right: to = std::min(size, caret_ + 1); break;
        case Qt::Key_Home: to = lineStart; break;
        case Qt::Key_End: to = lineEnd; break;
        default: break;
        }
    } else if (mods == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home)
            to = 0;
        else if (event->key() == Qt::Key_End)
            to = size;
    }
    // A move that leads nowhere, such as Left at 0, is accepted too, so the key does not travel on
    // to the parent.
    if (to >= 0) {
        event->accept();
        setCaret(to);
        return;
    }
    QWidget::keyPressEvent(event);
}

void FieldReading::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    openPopup();
}

void FieldReading::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void FieldReading::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

namespace {

// ---------------------------------------------------------------------------------------------
// The resolution field's text: read-only, several lines (one per column).

class ReadingInterface : public accessibility::ReadOnlyLines {
public:
    explicit ReadingInterface(FieldReading* w) : ReadOnlyLines(w) {}
    using ReadOnlyLines::text;

    FieldReading* field() const { return static_cast<FieldReading*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QStringLiteral("Campo de Resolução");
        case QAccessible::Description: return QStringLiteral("Os passos da resolução, em palavras");
        case QAccessible::Value: return field()->reading();
        default: return QAccessibleWidget::text(t);
        }
    }

    int cursorPosition() const override { return field()->caret(); }
    // A reader's move takes the same path as a key's, so it is clamped and reported alike.
    void setCursorPosition(int position) override { field()->setCaret(position); }

    // A line is one column of the field, from its start to the next column's start.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        *start = line.start;
        *end = line.end;
        return text(line.start, line.end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        if (line.start == 0) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(line.start - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        // An end at the text's length means no line follows, which is answered with -1 for both
        // offsets and an empty text.
        if (line.end >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(line.end, type, start, end);
    }

    // The words have no place on the field of their own: each line gets a band of the element, one
    // under the other, its characters side by side, so that a review by position meets them in
    // order.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        // The caret may stand at `count`, but no character is there to have a box.
        if (offset < 0 || offset >= count)
            return {};
        const QString t = field()->reading();
        const int lines = int(t.count(QLatin1Char('\n'))) + 1;
        const int index = int(t.left(offset).count(QLatin1Char('\n')));
        const Line line = lineAt(offset);
        const QRect r = rect();
        // Multiplying before dividing makes the bands meet without gaps: a height of 367 with
        // three lines splits at 122 and 244 and ends at 367.
        const int top = r.top() + r.height() * index / lines;
        const int bottom = r.top() + r.height() * (index + 1) / lines;
        const int length = std::max(1, line.end - line.start);
        const int left = r.left() + r.width() * (offset - line.start) / length;
        const int right = r.left() + r.width() * (offset - line.start + 1) / length;
        // In a line with more characters than the element has pixels across, some boxes would have
        // no width; each keeps at least one pixel.
        return QRect(left, top, std::max(1, right - left), bottom - top);
    }

protected:
    void openPopup() override { field()->openPopup(); }
    QString content() const override { return field()->reading(); }

private:
    struct Line {
        int start;
        int end;  // past the line break, if any
    };
    // Any offset is clamped first, so one past the end gives the last line. In "ab\ncd", offset 2
    // gives 0 to 3 and offset 5 gives 3 to 5.
    Line lineAt(int offset) const
    {
        const QString t = field()->reading();
        offset = std::clamp(offset, 0, int(t.size()));
        const int start = offset == 0 ? 0 : int(t.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const int breakAt = int(t.indexOf(QLatin1Char('\n'), start));
        return {start, breakAt < 0 ? int(t.size()) : breakAt + 1};
    }
};

}  // namespace

QAccessibleInterface* FieldReading::makeInterface() { return new ReadingInterface(this); }
