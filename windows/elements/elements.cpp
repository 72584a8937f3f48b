/*
 * Turns mouse events into signals and paints the small widgets the windows are built from. Label
 * and Picture pass presses and releases through PointerSink, which decides whether the pair makes
 * a click; Shape reports presses alone. Setters store a colour and then schedule a repaint, while
 * Label works its ink out again and writes it to the palette. Picture and Button keep prepared
 * drawings or palettes between paints, so what those depend on must be cleared or be part of the
 * lookup key.
 */
#include "elements/elements.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <unordered_map>

#include "core/contrast.h"
#include "elements/palettes.h"

// Each press rewrites the flag, so a right press while the left button is held cancels the click.
bool PointerSink::press(QMouseEvent* event)
{
    event->accept();
    pressedInside_ = event->button() == Qt::LeftButton;
    return pressedInside_;
}

bool PointerSink::release(const QWidget* element, QMouseEvent* event)
{
    event->accept();
    // The position is rounded first: in an element 20 pixels wide, a release at x 19.6 becomes 20
    // and lies outside, as the last column is 19.
    const bool click = event->button() == Qt::LeftButton && pressedInside_ &&
                       element->rect().contains(event->position().toPoint());
    pressedInside_ = false;
    return click;
}

void PointerSink::openPopup(QContextMenuEvent* event)
{
    event->accept();
    if (popup_)
        popup_->popup(event->globalPos());
}

QString labelCaption(const QString& caption)
{
    // A copy, because replace changes the string in place. "A&&B" becomes "A&B"; a single "&"
    // stays.
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

Label::Label(QWidget* parent, const QString& text, int height) : QLabel(parent), height_(height)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    // The program's own colour, not the desktop scheme's: the label lies on a ground the program
    // paints, which a dark scheme does not darken.
    applyInk();
    setText(text);
}

void Label::setText(const QString& text)
{
    // QLabel::setText is not virtual, so a call through a QLabel pointer changes the text without
    // resizing.
    QLabel::setText(text);
    if (!fixedWidth_)
        resizeToText();
}

// Measures with the current font. Nothing here reacts to a font change, so call this again after
// setting one on a label that sizes itself.
void Label::resizeToText()
{
    resize(fontMetrics().horizontalAdvance(text()), height_ > 0 ? height_ : fontMetrics().height());
}

void Label::setTextColour(const QColor& colour)
{
    colour_ = colour;
    applyInk();
}

void Label::setGround(const QColor& ground)
{
    ground_ = ground;
    applyInk();
}

// Starts from colour_ each time, not from the last ink, so the requested colour returns once the
// ground allows it.
void Label::applyInk()
{
    QColor ink = colour_;
    if (ground_.isValid())
        ink = QColor::fromRgb(velmora::legibleText(colour_.rgb(), ground_.rgb()));
    ::setTextColour(this, QPalette::WindowText, ink);
}

QColor Label::inkColour() const { return ::textColour(this, QPalette::WindowText); }

void Label::mousePressEvent(QMouseEvent* event)
{
    if (press(event))
        emit pressed();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (release(this, event))
        emit clicked();
}

// The second press of a double click stops here without setting pressedInside_, so its release
// emits no second clicked.
void Label::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void Label::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Label::contextMenuEvent(QContextMenuEvent* event) { openPopup(event); }

void Button::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    struct Key {
        qint64 base;
        QRgb active, inactive, disabled;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.base, k.active, k.inactive, k.disabled); }
    };
    // Shared by all buttons and kept until the program ends; a new platform palette has a new
    // cache key and so gets new entries.
    static std::unordered_map<Key, QPalette, KeyHash> ready;
    const QPalette& own = option.palette;
    const Key key{QApplication::palette(this).cacheKey(), own.color(QPalette::Active, QPalette::ButtonText).rgba(),
                  own.color(QPalette::Inactive, QPalette::ButtonText).rgba(),
                  own.color(QPalette::Disabled, QPalette::ButtonText).rgba()};
    auto it = ready.try_emplace(key, own).first;
    QPalette palette = it->second;  // shares the ready-made one, cache key and all
    // The stored palette carries the colour group of the button that first made it, so each button
    // sets its own. This leaves the cache key unchanged.
    palette.setCurrentColorGroup(own.currentColorGroup());
    option.palette = palette;
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

void Ground::setColour(const QColor& colour)
{
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void Ground::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), colour_);
}

Picture::Picture(QWidget* parent, const QPixmap& pixmap, Fit fit) : QWidget(parent), pixmap_(pixmap), fit_(fit) {}

Picture::Picture(QWidget* parent, std::function<QPixmap()> source, Fit fit)
    : QWidget(parent), source_(std::move(source)), fit_(fit)
{
}

// Runs the source at most once, then drops it along with whatever it captured. A null result is
// kept too and not asked for again.
const QPixmap& Picture::pixmap() const
{
    if (source_) {
        pixmap_ = source_();
        source_ = nullptr;
    }
    return pixmap_;
}

void Picture::setInk(const QColor& ink)
{
    if (ink == ink_)
        return;
    ink_ = ink;
    // A null inked_ means "not tinted yet", so the next paint builds it again in the new ink.
    inked_ = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    const QPixmap& own = pixmap();
    if (own.isNull())
        return;
    // Painting detaches inked_ from the pixmap it was copied from, so pixmap_ keeps its own
    // colours for a later ink. The painter must end with this block, before inked_ is drawn.
    if (ink_.isValid() && inked_.isNull()) {
        // Every opaque or half-covered pixel of the picture takes the ink, with its own coverage.
        inked_ = own;
        QPainter tint(&inked_);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(inked_.rect(), ink_);
    }
    const QPixmap& shown = ink_.isValid() ? inked_ : own;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Fit::Scaled)
        painter.drawPixmap(rect(), shown);
    else
        painter.drawPixmap(0, 0, shown);
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    if (press(event))
        emit pressed();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (release(this, event))
        emit clicked();
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Picture::contextMenuEvent(QContextMenuEvent* event) { openPopup(event); }

Shape::Shape(QWidget* parent, const QColor& fill) : QWidget(parent), fill_(fill) {}

void Shape::setInk(const QColor& ink)
{
    if (ink == ink_)
        return;
    ink_ = ink;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Too thin to have an inside, so the ink covers everything and the fill is ignored.
    if (width() <= 2 || height() <= 2) {
        painter.fillRect(rect(), ink_);
        return;
    }
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    painter.setPen(QPen(ink_, 1));
    // A one-pixel pen draws one pixel beyond the given size: at width 10, passing 9 puts the right
    // edge on column 9, the last visible one.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

// Any button counts here, and no click is tracked.
void Shape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed();
}

void Shape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Shape::contextMenuEvent(QContextMenuEvent* event) { openPopup(event); }
