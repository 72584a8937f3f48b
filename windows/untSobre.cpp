#include "windows/untSobre.h"

#include <QApplication>

#include "elements/fonts.h"
#include "core/settings.h"

Tsobre::Tsobre(Desktop& desktop)
    : HelpWindow(QStringLiteral("sobre"), QStringLiteral("Sobre a Calculadora"), QSize(307, 131), fonts::comic(11),
                 faceGrey(), Background::FollowsMain)
{
    build({
        {"Shape1", HelpKind::Frame, 8, 29, 295, 69, ""},
        {"Label1", HelpKind::Bold, 80, 8, 0, 0, "Velmora"},
        {"Label2", HelpKind::Text, 16, 32, 0, 0, "Empresa: "},
        {"Label3", HelpKind::Text, 72, 32, 0, 0, "Quorvanta"},
        {"Label4", HelpKind::Text, 16, 56, 0, 0, "Site: "},
        {"Label11", HelpKind::Link, 45, 55, 0, 0, velmora::settings::kWebSite},
        {"Label5", HelpKind::Text, 16, 80, 0, 0, "Data de Fabricação: "},
        {"Label6", HelpKind::Text, 128, 80, 0, 0, "5 de Maio de 2009"},
    }, [this, &desktop] { connectWebLink(desktop); });
}
