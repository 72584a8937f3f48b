#include "windows/untGrafico.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/graph.h"
#include "core/notices.h"
#include "elements/announcement.h"
#include "elements/fonts.h"
#include "elements/numberlocale.h"
#include "elements/rows.h"
#include "platform/desktop.h"
#include "windows/graphview.h"

namespace {

using Row = rows::Row<GraphSurface, GraphView>;
using rows::Kind;
using fonts::Face;

const Row kRows[] = {
    {"PaintBox1", &GraphSurface::plot, Kind::Drawing, 8, 8, 672, 396, "", Face::Window, "", "Gráfico da Parábola"},
    {"BitBtn1", &GraphSurface::BitBtn1, Kind::DialogButton, 680 - 120, 413, 120, 25, "&Fechar", Face::Window},
};

}  // namespace

Tgrafico::Tgrafico(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("grafico"), QStringLiteral("Gráfico da Parábola"), QSize(688, 446),
                      fonts::comic(11), faceGrey(), Background::Own),
      desktop_(desktop), separator_(decimalSeparator(locale))
{
    rows::build(kRows, this, elements_);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    copiar_ = new QAction(QStringLiteral("Copiar gráfico"), this);
    copiar_->setObjectName(QStringLiteral("Copiargrafico1"));
    connect(copiar_, &QAction::triggered, this, &Tgrafico::Copiargrafico1Click);
    popup_->addAction(copiar_);
    elements_.plot->setPopup(popup_);
    announcement_ = new Announcement(this);
    announcement_->stackUnder(elements_.BitBtn1);

    setCloseButton(elements_.BitBtn1);
    connect(elements_.BitBtn1, &QPushButton::clicked, this, &Tgrafico::BitBtn1Click);
}

void Tgrafico::showFor(std::int32_t a, std::int32_t b, std::int32_t c)
{
    GraphView* plot = elements_.plot;
    plot->setEquation(a, b, c, velmora::graphTitle(a, b, c), separator_);
    plot->setAccessibleDescription(QString::fromStdString(velmora::readGraph(plot->graph()->p, separator_)));
    showModal();
}

// Every opening starts on the picture, as the first does, so that a screen reader says its
// description: a dialog hidden and shown again would give the focus back to where it was left,
// Fechar for a learner who closed it with that button.
void Tgrafico::formShow() { elements_.plot->setFocus(Qt::OtherFocusReason); }

// "&Fechar" (BitBtn1)
void Tgrafico::BitBtn1Click() { reject(); }

// "Copiar gráfico" (Copiargrafico1), in the picture's popup
void Tgrafico::Copiargrafico1Click()
{
    desktop_.setClipboardImage(elements_.plot->image());
    announcement_->say(QString::fromStdString(velmora::kGraphCopied));
}
