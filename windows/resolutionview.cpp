/*
 * Builds one hidden widget per element table entry, then brings those widgets in line with each
 * new Resolution by comparing it with the state shown last. Two kinds of change travel separately:
 * apply carries text, colour, place and visibility, while setGround re-inks what must stand out on
 * the background. Both walk the same table, and the widgets are found by El value in one array.
 * Text widths are measured in the fonts the labels are created with.
 */
#include "resolutionview.h"

#include <QFontMetrics>
#include <QPushButton>

#include "accessibility.h"
#include "contrast.h"
#include "coretext.h"
#include "elements.h"
#include "fonts.h"
#include "pictures.h"
#include "reading.h"

using namespace velmora;

namespace {

QFont resolutionFont(ElementKind kind)
{
    switch (kind) {
    case ElementKind::SmallLabel: return fonts::comic(27);
    case ElementKind::SolutionLabel: return fonts::comic(33, false, true);
    default: return fonts::comic(33);
    }
}

constexpr pictures::Look kTransparent = pictures::Look::Transparent;

// Each kind used in the element table needs a case here, because the constructor works on the
// result without checking it for null.
QWidget* create(const ElementInfo& sp, QWidget* surface)
{
    switch (sp.kind) {
    case ElementKind::LargeLabel:
    case ElementKind::SmallLabel:
    case ElementKind::SolutionLabel: {
        auto* label = new Label(surface, QString(), sp.h);
        label->setFont(resolutionFont(sp.kind));
        label->setFixedTextWidth(sp.id == El::re || sp.id == El::p);
        return label;
    }
    case ElementKind::PictureDelta: return new Picture(surface, pictures::later("delta.png", kTransparent));
    case ElementKind::PicturePlusMinus: return new Picture(surface, pictures::later("plusminus.png", kTransparent));
    case ElementKind::PictureRoot: return new Picture(surface, pictures::later("root.png", kTransparent));
    // `ct` alone: its strokes stand clear of the status bar beneath it.
    case ElementKind::PictureStroke: return new Picture(surface, pictures::later("valuestroke.png", kTransparent));
    case ElementKind::PictureStrokeScaled:
        return new Picture(surface, pictures::later("doublestroke.png", kTransparent), Picture::Fit::Scaled);
    case ElementKind::Rule: return new Shape(surface);
    case ElementKind::StepButton: {
        auto* button = new QPushButton(surface);
        button->setFont(fonts::comic(11));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

}  // namespace

ResolutionView::ResolutionView(QWidget* surface, QHash<QString, QWidget*>& elements, char separator)
    : separator_(separator)
{
    for (const ElementInfo& sp : elementTable()) {
        QWidget* widget = create(sp, surface);
        widget->setObjectName(QString::fromLatin1(sp.name));
        widget->move(sp.x, sp.y);
        if (*sp.hint)
            widget->setToolTip(QString::fromUtf8(sp.hint));
        // A child hidden explicitly stays hidden when its parent is shown, so the elements wait
        // for apply to reveal them.
        widget->hide();
        widgets_[static_cast<std::size_t>(sp.id)] = widget;
        elements.insert(widget->objectName(), widget);

        // Qt stacks a new child above its earlier siblings, so the table's order is also the
        // layering; making the hit area at this turn of the loop puts it between `re` and the
        // entries that follow.
        if (sp.id == El::re) {
            hitArea_ = new Picture(surface);
            hitArea_->setObjectName(QStringLiteral("Image1"));
            hitArea_->setGeometry(-1, 240, 1102, 396);
            hitArea_->setToolTip(QStringLiteral("Campo de Resolução"));
            elements.insert(hitArea_->objectName(), hitArea_);
        }
    }
    reading_ = new FieldReading(surface);
    elements.insert(reading_->objectName(), reading_);
}

int ResolutionView::measure(ElementKind kind, std::string_view text)
{
    // Built on the first call and kept for the run, so the application object must exist before
    // anything is measured.
    static const QFontMetrics large(resolutionFont(ElementKind::LargeLabel));
    static const QFontMetrics small(resolutionFont(ElementKind::SmallLabel));
    static const QFontMetrics italic(resolutionFont(ElementKind::SolutionLabel));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (kind) {
    case ElementKind::SmallLabel: return small.horizontalAdvance(s);
    case ElementKind::SolutionLabel: return italic.horizontalAdvance(s);
    default: return large.horizontalAdvance(s);
    }
}

void ResolutionView::applyElement(El e, const ElementState& st, bool force)
{
    const std::size_t i = static_cast<std::size_t>(e);
    QWidget* w = widgets_[i];
    const ElementState& old = shown_.el[i];
    const ElementKind kind = info(e).kind;
    if (isLabel(kind)) {
        auto* l = static_cast<Label*>(w);
        if (force || old.text != st.text)
            l->setText(qs(st.text));
        if (force || old.colour != st.colour)
            l->setTextColour(QColor::fromRgb(st.colour));  // drawn legibly on the ground
    } else if (kind == ElementKind::StepButton) {
        if (force || old.text != st.text)
            static_cast<QPushButton*>(w)->setText(qs(st.text));
        if (force || old.enabled != st.enabled)
            w->setEnabled(st.enabled);
    }
    // y comes from the table, not the state, so apply moves elements only sideways. Placing comes
    // before showing, so a revealed element does not appear at its old place first.
    if (force || old.x != st.x || old.w != st.w || old.h != st.h)
        w->setGeometry(st.x, info(e).y, st.w, st.h);
    if (force || old.visible != st.visible)
        w->setVisible(st.visible);
}

void ResolutionView::inkElement(El e)
{
    QWidget* w = widget(e);
    switch (info(e).kind) {
    case ElementKind::LargeLabel:
    case ElementKind::SmallLabel:
    case ElementKind::SolutionLabel: static_cast<Label*>(w)->setGround(ground_); break;
    case ElementKind::Rule: static_cast<Shape*>(w)->setInk(QColor::fromRgb(legibleStroke(kBlack, ground_.rgb()))); break;
    case ElementKind::StepButton: break;  // a control, in the platform's colours
    // What is left are pictures, and the cast relies on it: a kind drawn by another class needs a
    // case of its own. Where black is legible the picture gets an invalid colour rather than an
    // explicit black.
    default: {
        const std::uint32_t ink = legibleStroke(kBlack, ground_.rgb());
        static_cast<Picture*>(w)->setInk(ink == kBlack ? QColor() : QColor::fromRgb(ink));
        break;
    }
    }
}

void ResolutionView::setGround(const QColor& ground)
{
    if (ground == ground_)
        return;
    ground_ = ground;
    for (const ElementInfo& sp : elementTable())
        inkElement(sp.id);
    reading_->setGround(ground);
}

// The area starts at x = -1, so two extra pixels carry it one past both edges: a width of 1100
// gives 1102, the width set at creation.
void ResolutionView::setSurfaceWidth(int width) { hitArea_->resize(width + 2, hitArea_->height()); }

void ResolutionView::apply(const Resolution& state)
{
    // The first state is applied in full: every widget still has its creation defaults, whatever
    // the default state says.
    const bool force = !applied_;
    applied_ = true;
    for (const ElementInfo& sp : elementTable())
        applyElement(sp.id, state[sp.id], force);
    // Stored only after the loop, since applyElement compares against the previous state in
    // shown_.
    shown_ = state;
    reading_->setReading(qs(readResolution(state, separator_)));
}
