/*
 * Builds a help page of captions and values inside an outlined frame, with one web link. The
 * contact values come from the settings constants, so they are changed there and not here.
 */
#include "windows/untDes.h"

#include <QApplication>

#include "core/settings.h"
#include "elements/fonts.h"

// The Desktop is not kept in a member: the lambda given to build holds it by reference, so it must
// outlive any call of that lambda.
Tdes::Tdes(Desktop& desktop)
    : HelpWindow(QStringLiteral("des"), QStringLiteral("Sobre o Desenvolvedor"), QSize(351, 155), fonts::comic(11),
                 faceGrey(), Background::Own)
{
    // A caption and its value are separate rows on the same y, such as "Nome: " at x = 16 and its
    // value at 56. A longer caption therefore needs a larger x for the value.
    build({
        {"Shape1", &HelpElements::shapes, Kind::Outline, 11, 22, 326, 123, "", Face::Window},
        {"Label1", &HelpElements::labels, Kind::Text, 8, 2, 0, 0, "Desenvolvedor", Face::Comic11Bold},
        {"Label2", &HelpElements::labels, Kind::Text, 16, 24, 0, 0, "Nome: ", Face::Comic11},
        {"Label3", &HelpElements::labels, Kind::Text, 56, 24, 0, 0, "Dalvenor", Face::Comic11},
        {"Label4", &HelpElements::labels, Kind::Text, 16, 48, 0, 0, "Blog/Site: ", Face::Comic11},
        {"Label11", &HelpElements::link, Kind::Link, 74, 48, 0, 0, velmora::settings::kWebSite,
         Face::Comic11Underlined},
        {"Label5", &HelpElements::labels, Kind::Text, 16, 72, 0, 0, "E-mail:", Face::Comic11},
        {"Label7", &HelpElements::labels, Kind::Text, 56, 72, 0, 0, velmora::settings::kEmail, Face::Comic11},
        {"Label6", &HelpElements::labels, Kind::Text, 16, 96, 0, 0, "Msn: ", Face::Comic11},
        {"Label8", &HelpElements::labels, Kind::Text, 48, 96, 0, 0, velmora::settings::kMessenger, Face::Comic11},
        {"Label9", &HelpElements::labels, Kind::Text, 80, 120, 0, 0, "Obrigado por utilizar este software !",
         Face::Comic11Underlined},
    }, [this, &desktop] { connectWebLink(desktop); });
}
