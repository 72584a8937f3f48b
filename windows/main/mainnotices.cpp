// What the main window has a screen reader say where a key shows nothing on screen: a character a
// field refuses, and Enter in the last field while Calcular cannot run. The words come from core.
#include "core/notices.h"
#include "elements/coefficientfield.h"
#include "elements/coretext.h"
#include "main/fieldreading.h"
#include "main/maininput.h"
#include "main/resolutionview.h"
#include "main/unitMain.h"

void Tmain::say(const std::string& text)
{
    if (!text.empty())
        view_->reading()->announce(qs(text));
}

void Tmain::connectNotices()
{
    for (CoefficientField* field : fields_)
        connect(field, &CoefficientField::refused, this,
                [this](velmora::Refusal why) { say(velmora::refusalWords(why)); });
    connect(input_.get(), &MainInput::calcularUnavailable, this, [this] {
        say(velmora::calcularUnavailable(fields_[0]->text().toStdString(), fields_[1]->text().toStdString(),
                                         fields_[2]->text().toStdString()));
    });
}
