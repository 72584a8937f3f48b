/*
 * Shows the exact solution of one equation as lines and lets the user copy them as text. The
 * constructor makes the view, popup and button once; each showFor then replaces the lines and
 * opens the window modally.
 */
#include "windows/untExatas.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "core/exactroots.h"
#include "elements/fonts.h"
#include "elements/numberlocale.h"
#include "elements/rows.h"
#include "platform/desktop.h"
#include "windows/exactview.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 640;

using Row = rows::Row<ExactSurface, ExactView>;
using rows::Kind;
using fonts::Face;

// The drawing ends at y = 8 + 590 = 598 and the button starts at 640 - 33 = 607, so a new kHeight
// moves both and keeps the gap of 9.
const Row kRows[] = {
    {"PaintBox1", &ExactSurface::view, Kind::Drawing, 8, 8, kWidth - 16, kHeight - 50, "", Face::Window, "", "Raízes Exatas"},
    {"BitBtn1", &ExactSurface::BitBtn1, Kind::DialogButton, kWidth - 8 - 120, kHeight - 33, 120, 25, "&Fechar", Face::Window},
};

}  // namespace

Texatas::Texatas(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("exatas"), QStringLiteral("Raízes Exatas"), QSize(kWidth, kHeight),
                      fonts::comic(11), faceGrey(), Background::Own),
      desktop_(desktop), separator_(decimalSeparator(locale))
{
    // Has to come first: the pointers in elements_ are null until the rows are built, and the
    // lines below use them.
    rows::build(kRows, this, elements_);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    // The window is the parent because QMenu::addAction does not take ownership of the action.
    copiar_ = new QAction(QStringLiteral("Copiar"), this);
    copiar_->setObjectName(QStringLiteral("Copiar1"));
    connect(copiar_, &QAction::triggered, this, &Texatas::Copiar1Click);
    popup_->addAction(copiar_);
    elements_.view->setPopup(popup_);

    setCloseButton(elements_.BitBtn1);
    connect(elements_.BitBtn1, &QPushButton::clicked, this, &Texatas::BitBtn1Click);
}

void Texatas::showFor(std::int32_t a, std::int32_t b, std::int32_t c)
{
    elements_.view->setLines(velmora::exactLines(velmora::exactRoots(a, b, c), separator_));
    showModal();
}

// "&Fechar" (BitBtn1)
void Texatas::BitBtn1Click() { reject(); }

// "Copiar" (Copiar1), in the lines' popup
void Texatas::Copiar1Click()
{
    // Reads the lines back from the view, so the copy matches what showFor last set without
    // solving again.
    desktop_.setClipboardText(QString::fromStdString(velmora::exactPlainText(elements_.view->lines())));
}
