#include "main/resolutionview.h"

#include <QFontMetrics>
#include <QPushButton>

#include "core/contrast.h"
#include "core/reading.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/rows.h"
#include "main/fieldreading.h"

using namespace velmora;

namespace {

using Row = rows::Row<ResolutionView>;
using rows::Kind;

// An element of the board's table as a row of the given kind. The board writes the texts and sizes
// the elements from the resolution's state; a label keeps the table's height whatever its text.
Row boardRow(const ElementInfo& info, Kind kind)
{
    const bool label = kind == Kind::Text;
    const char* file = velmora::pictureFile(info.kind);
    const fonts::Face face = label                ? fonts::boardFace(info.kind)
                             : kind == Kind::Button ? fonts::Face::Comic11
                                                    : fonts::Face::Window;
    return {info.name, rows::KeptByWindow{}, kind, info.x, info.y, 0, label ? info.h : 0, file ? file : "", face,
            info.hint};
}

// The field's own hit area, which carries the field's popup.
const Row kHitArea = {"Image1", rows::KeptByWindow{}, Kind::HitArea, -1, 240, 1102, 396, "", fonts::Face::Window,
                      "Campo de Resolução"};

}  // namespace

// Each element is kept as what it is, so that the view reaches it without a cast.
void ResolutionView::create(const ElementInfo& info, QWidget* surface)
{
    const std::size_t i = index(info.id);
    switch (info.kind) {
    case ElementKind::LargeLabel:
    case ElementKind::SmallLabel:
    case ElementKind::SolutionLabel:
        widgets_[i] = labels_[i] = rows::make<Label>(boardRow(info, Kind::Text), surface);
        // The solution set and `p` keep their width whatever their text.
        if (info.id == El::re || info.id == El::p)
            labels_[i]->setFixedTextWidth(true);
        break;
    case ElementKind::PictureDelta:
    case ElementKind::PicturePlusMinus:
    case ElementKind::PictureRoot:
    // `ct` alone: its strokes stand clear of the status bar beneath it.
    case ElementKind::PictureStroke:
        widgets_[i] = pictures_[i] = rows::make<Picture>(boardRow(info, Kind::TransparentPicture), surface);
        break;
    case ElementKind::PictureStrokeScaled:
        widgets_[i] = pictures_[i] = rows::make<Picture>(boardRow(info, Kind::ScaledTransparentPicture), surface);
        break;
    case ElementKind::Rule: widgets_[i] = rules_[i] = rows::make<Shape>(boardRow(info, Kind::Outline), surface); break;
    case ElementKind::StepButton:
        widgets_[i] = buttons_[i] = rows::make<QPushButton>(boardRow(info, Kind::Button), surface);
        break;
    }
}

ResolutionView::ResolutionView(QWidget* surface, char separator) : separator_(separator)
{
    for (const ElementInfo& info : elementTable()) {
        create(info, surface);
        // Hidden until a state shows it.
        widgets_[index(info.id)]->hide();
        if (info.id == El::re)
            hitArea_ = rows::make<Picture>(kHitArea, surface);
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
