#include "windows/untExatas.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "platform/desktop.h"
#include "core/exactroots.h"
#include "windows/exactview.h"
#include "elements/fonts.h"
#include "elements/numberlocale.h"
#include "elements/pictures.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 640;

}  // namespace

Texatas::Texatas(Desktop& desktop, const QLocale& locale)
    : SecondaryWindow(QStringLiteral("exatas"), QStringLiteral("Raízes Exatas"), QSize(kWidth, kHeight),
                      fonts::comic(11), faceGrey(), Background::Own),
      desktop_(desktop), separator_(decimalSeparator(locale))
{
    view_ = new ExactView(this);
    view_->setGeometry(8, 8, kWidth - 16, kHeight - 50);
    view_->setAccessibleName(QStringLiteral("Raízes Exatas"));

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    copiar_ = new QAction(QStringLiteral("Copiar"), this);
    copiar_->setObjectName(QStringLiteral("Copiar1"));
    connect(copiar_, &QAction::triggered, this, &Texatas::Copiar1Click);
    popup_->addAction(copiar_);
    view_->setPopup(popup_);

    fechar_ = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar_->setObjectName(QStringLiteral("BitBtn1"));
    fechar_->setGeometry(kWidth - 8 - 120, kHeight - 33, 120, 25);
    fechar_->setIcon(pictures::glyph(QStringLiteral("cross")));
    fechar_->setIconSize(QSize(18, 18));
    fechar_->setCursor(Qt::PointingHandCursor);
    fechar_->setDefault(true);
    setCancelButton(fechar_);
    connect(fechar_, &QPushButton::clicked, this, &Texatas::BitBtn1Click);
}

void Texatas::showFor(std::int32_t a, std::int32_t b, std::int32_t c)
{
    view_->setLines(velmora::exactLines(velmora::exactRoots(a, b, c), separator_));
    showModal();
}

// "&Fechar" (BitBtn1)
void Texatas::BitBtn1Click() { reject(); }

// "Copiar" (Copiar1), in the lines' popup
void Texatas::Copiar1Click()
{
    desktop_.setClipboardText(QString::fromStdString(velmora::exactPlainText(view_->lines())));
}
