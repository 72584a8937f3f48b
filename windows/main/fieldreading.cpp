#include "fieldreading.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "announcement.h"
#include "contrast.h"
#include "popupkey.h"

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
    if (text == reading_)
        return;
    const QString old = reading_;
    reading_ = text;
    setFocusPolicy(reading_.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, reading_);
        QAccessible::updateAccessibility(&event);
    }
    // The caret goes to the first line that is not what it was: the newest column.
    const QStringList before = old.split(QLatin1Char('\n'));
    const QStringList after = reading_.split(QLatin1Char('\n'));
    int start = 0;
    for (int i = 0; i < after.size() && i < before.size() && after[i] == before[i] && i + 1 < after.size(); ++i)
        start += int(after[i].size()) + 1;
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
    const int lineStart = caret_ == 0 ? 0 : int(reading_.lastIndexOf(QLatin1Char('\n'), caret_ - 1)) + 1;
    const int breakAt = int(reading_.indexOf(QLatin1Char('\n'), caret_));
    const int lineEnd = breakAt < 0 ? size : breakAt;
    int to = -1;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            to = lineStart <= 1 ? 0 : int(reading_.lastIndexOf(QLatin1Char('\n'), lineStart - 2)) + 1;
            break;
        case Qt::Key_Down:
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
