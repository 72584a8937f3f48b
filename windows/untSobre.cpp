/*
 * Builds a small page about the program: captions and values in an outlined frame, plus a web
 * link. The link's address is the same settings constant that Tdes uses, so one change there
 * reaches both pages.
 */
#include "windows/untSobre.h"

#include <QApplication>

#include "core/settings.h"
#include "elements/fonts.h"

Tsobre::Tsobre(Desktop& desktop)
    : HelpWindow(QStringLiteral("sobre"), QStringLiteral("Sobre a Calculadora"), QSize(307, 131), fonts::comic(11),
                 faceGrey(), Background::FollowsMain)
{
    // The frame spans y = 29 to 98 and the last row starts at 80, so another row at the same step
    // of 24 would need a taller frame. The lambda goes with the Link row: it connects the link to
    // the Desktop.
    build({
        {"Shape1", &HelpElements::shapes, Kind::Outline, 8, 29, 295, 69, "", Face::Window},
        {"Label1", &HelpElements::labels, Kind::Text, 80, 8, 0, 0, "Velmora", Face::Comic11Bold},
        {"Label2", &HelpElements::labels, Kind::Text, 16, 32, 0, 0, "Empresa: ", Face::Comic11},
        {"Label3", &HelpElements::labels, Kind::Text, 72, 32, 0, 0, "Quorvanta", Face::Comic11},
        {"Label4", &HelpElements::labels, Kind::Text, 16, 56, 0, 0, "Site: ", Face::Comic11},
        {"Label11", &HelpElements::link, Kind::Link, 45, 55, 0, 0, velmora::settings::kWebSite,
         Face::Comic11Underlined},
        {"Label5", &HelpElements::labels, Kind::Text, 16, 80, 0, 0, "Data de Fabricação: ", Face::Comic11},
        {"Label6", &HelpElements::labels, Kind::Text, 128, 80, 0, 0, "5 de Maio de 2009", Face::Comic11},
    }, [this, &desktop] { connectWebLink(desktop); });
}
