#include "main/resolutionview.h"

#include <QFontMetrics>
#include <QPushButton>

#include "core/contrast.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "main/fieldreading.h"
#include "elements/fonts.h"
#include "elements/pictures.h"
#include "core/reading.h"

using namespace velmora;

namespace {

constexpr pictures::Look kTransparent = pictures::Look::Transparent;

}  // namespace

// Each element is kept as what it is, so that the view reaches it without a cast.
void ResolutionView::create(const ElementInfo& sp, QWidget* surface)
{
    const std::size_t i = index(sp.id);
    const auto makePicture = [&](Picture::Fit fit = Picture::Fit::Unscaled) {
        return widgets_[i] = pictures_[i] =
                   new Picture(surface, pictures::later(QString::fromLatin1(velmora::pictureFile(sp.kind)), kTransparent), fit);
    };
    switch (sp.kind) {
    case ElementKind::LargeLabel:
    case ElementKind::SmallLabel:
    case ElementKind::SolutionLabel: {
        auto* label = new Label(surface, QString(), sp.h);
        label->setFont(fonts::boardLabel(sp.kind));
        label->setFixedTextWidth(sp.id == El::re || sp.id == El::p);
        widgets_[i] = labels_[i] = label;
        break;
    }
    case ElementKind::PictureDelta:
    case ElementKind::PicturePlusMinus:
    case ElementKind::PictureRoot:
    // `ct` alone: its strokes stand clear of the status bar beneath it.
    case ElementKind::PictureStroke: makePicture(); break;
    case ElementKind::PictureStrokeScaled: makePicture(Picture::Fit::Scaled); break;
    case ElementKind::Rule: widgets_[i] = rules_[i] = new Shape(surface); break;
    case ElementKind::StepButton: {
        auto* button = new QPushButton(surface);
        button->setFont(fonts::comic(11));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        widgets_[i] = buttons_[i] = button;
        break;
    }
    }
}

ResolutionView::ResolutionView(QWidget* surface, char separator) : separator_(separator)
{
    for (const ElementInfo& sp : elementTable()) {
        create(sp, surface);
        QWidget* widget = widgets_[index(sp.id)];
        widget->setObjectName(QString::fromLatin1(sp.name));
        widget->move(sp.x, sp.y);
        if (*sp.hint)
            widget->setToolTip(QString::fromUtf8(sp.hint));
        widget->hide();

        if (sp.id == El::re) {
            hitArea_ = new Picture(surface);
            hitArea_->setObjectName(QStringLiteral("Image1"));
            hitArea_->setGeometry(-1, 240, 1102, 396);
            hitArea_->setToolTip(QStringLiteral("Campo de Resolução"));
        }
    }
    reading_ = new FieldReading(surface);
}

int ResolutionView::measure(ElementKind kind, std::string_view text)
{
    static const QFontMetrics large(fonts::boardLabel(ElementKind::LargeLabel));
    static const QFontMetrics small(fonts::boardLabel(ElementKind::SmallLabel));
    static const QFontMetrics italic(fonts::boardLabel(ElementKind::SolutionLabel));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (kind) {
    case ElementKind::SmallLabel: return small.horizontalAdvance(s);
    case ElementKind::SolutionLabel: return italic.horizontalAdvance(s);
    default: return large.horizontalAdvance(s);
    }
}

void ResolutionView::applyElement(El e, const ElementState& st, bool force)
{
    const std::size_t i = index(e);
    QWidget* w = widgets_[i];
    const ElementState& old = shown_.el[i];
    if (Label* l = labels_[i]) {
        if (force || old.text != st.text)
            l->setText(qs(st.text));
        if (force || old.colour != st.colour)
            l->setTextColour(QColor::fromRgb(st.colour));  // drawn legibly on the ground
    } else if (QPushButton* button = buttons_[i]) {
        if (force || old.text != st.text)
            button->setText(qs(st.text));
        if (force || old.enabled != st.enabled)
            button->setEnabled(st.enabled);
    }
    if (force || old.x != st.x || old.w != st.w || old.h != st.h)
        w->setGeometry(st.x, info(e).y, st.w, st.h);
    if (force || old.visible != st.visible)
        w->setVisible(st.visible);
}

void ResolutionView::inkElement(El e)
{
    // The step buttons are controls, in the platform's colours.
    const std::uint32_t ink = legibleStroke(kBlack, ground_.rgb());
    if (Label* l = label(e))
        l->setGround(ground_);
    else if (Shape* s = rule(e))
        s->setInk(QColor::fromRgb(ink));
    else if (Picture* p = picture(e))
        p->setInk(ink == kBlack ? QColor() : QColor::fromRgb(ink));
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

std::vector<QWidget*> ResolutionView::drawing() const
{
    std::vector<QWidget*> out;
    for (std::size_t i = 0; i < widgets_.size(); ++i)
        if (!buttons_[i])
            out.push_back(widgets_[i]);
    return out;
}

void ResolutionView::setSurfaceWidth(int width) { hitArea_->resize(width + 2, hitArea_->height()); }

void ResolutionView::apply(const Resolution& state)
{
    // The first state is applied in full: every widget still has its creation defaults, whatever
    // the default state says.
    const bool force = !applied_;
    applied_ = true;
    for (const ElementInfo& sp : elementTable())
        applyElement(sp.id, state[sp.id], force);
    shown_ = state;
    reading_->setReading(qs(readResolution(state, separator_)));
}
