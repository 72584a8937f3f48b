// The refresh tick: title, status bar, Calcular's hint, the enabled states of the commands and the
// colours of two result labels follow the fields and the background colour.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>

#include "core/reading.h"
#include "elements/coefficientfield.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "elements/statusbar.h"
#include "main/unitMain.h"
#include "platform/refreshscheduler.h"

using namespace velmora;

namespace {

// The locale's long time format, hours, minutes and seconds, without the time zone.
QString longTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return format.trimmed();
}

}  // namespace

QString Tmain::spokenTitle(const std::string& title) const
{
    return qs(velmora::readTitle(title, separator_));
}

QString Tmain::spokenHint() const
{
    return qs(velmora::kCalcularHintPrefix + velmora::readWords(refresh_.equation, separator_));
}

QString Tmain::clockText() const
{
    if (clockFormat_.isEmpty())
        clockFormat_ = longTimeFormat(locale_);  // this window's locale, read once
    // Formatted once a second, not once a tick.
    const QTime now = QTime::currentTime();
    if (now.second() != clockSecond_ || now.minute() != clockMinute_ || clock_.isEmpty()) {
        clockSecond_ = now.second();
        clockMinute_ = now.minute();
        clock_ = locale_.toString(now, clockFormat_);
    }
    return clock_;
}

// The refresh tick (Timer1): title, status bar and enabled states.
void Tmain::Timer1Timer()
{
    if (!built_) {
        scheduler_->ticked(false);  // nothing to follow yet
        return;
    }
    statusBar_->setPanelText(1, clockText());

    for (int i = 0; i < 3; ++i) {
        const QString text = fields_[i]->text();
        if (text != lastTexts_[i]) {
            lastTexts_[i] = text;
            fieldTexts_[i] = text.toStdString();
        }
    }
    const RefreshState before = refresh_;
    refresh_ = tick(refresh_, fieldTexts_[0], fieldTexts_[1], fieldTexts_[2]);

    if (refresh_.vertexMenu != before.vertexMenu)
        menus_.CoordenadasdoVrtice1->setEnabled(refresh_.vertexMenu);
    if (refresh_.vertex != before.vertex) {
        elements_.bc->setEnabled(refresh_.vertex);
        menus_.GraficodaParabola1->setEnabled(refresh_.vertex);
        menus_.GraficodaParabola2->setEnabled(refresh_.vertex);
        menus_.RaizesExatas1->setEnabled(refresh_.vertex);
        menus_.RaizesExatas2->setEnabled(refresh_.vertex);
    }
    if (refresh_.statusTitle != before.statusTitle)
        statusBar_->setPanelText(0, qs(refresh_.statusTitle), spokenTitle(refresh_.statusTitle));
    if (refresh_.calcularHint != before.calcularHint) {
        elements_.Button1->setToolTip(qs(refresh_.calcularHint));
        elements_.Button1->setAccessibleDescription(spokenHint());
    }

    const bool coloursChanged = refreshColours(res_, Color().rgb() & 0xFFFFFF);
    if (coloursChanged)
        applyResolution(res_);

    if (refresh_.calcularMenu != before.calcularMenu) {
        menus_.Calcular1->setEnabled(refresh_.calcularMenu);
        menus_.Calcular2->setEnabled(refresh_.calcularMenu);
    }
    if (refresh_.equation != before.equation)
        elements_.equacao->setText(qs(refresh_.equation));
    if (refresh_.calcular != before.calcular)
        elements_.Button1->setEnabled(refresh_.calcular);
    if (refresh_.title != before.title) {
        setWindowTitle(qs(refresh_.title));
        setAccessibleName(spokenTitle(refresh_.title));
    }

    scheduler_->ticked(coloursChanged || !(refresh_ == before));
}

