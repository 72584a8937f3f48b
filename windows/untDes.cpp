#include "windows/untDes.h"

#include <QApplication>

#include "elements/fonts.h"
#include "core/settings.h"

Tdes::Tdes(Desktop& desktop)
    : HelpWindow(QStringLiteral("des"), QStringLiteral("Sobre o Desenvolvedor"), QSize(351, 155), fonts::comic(11),
                 faceGrey(), Background::Own)
{
    build({
        {"Shape1", HelpKind::Frame, 11, 22, 326, 123, ""},
        {"Label1", HelpKind::Bold, 8, 2, 0, 0, "Desenvolvedor"},
        {"Label2", HelpKind::Text, 16, 24, 0, 0, "Nome: "},
        {"Label3", HelpKind::Text, 56, 24, 0, 0, "Dalvenor"},
        {"Label4", HelpKind::Text, 16, 48, 0, 0, "Blog/Site: "},
        {"Label11", HelpKind::Link, 74, 48, 0, 0, velmora::settings::kWebSite},
        {"Label5", HelpKind::Text, 16, 72, 0, 0, "E-mail:"},
        {"Label7", HelpKind::Text, 56, 72, 0, 0, velmora::settings::kEmail},
        {"Label6", HelpKind::Text, 16, 96, 0, 0, "Msn: "},
        {"Label8", HelpKind::Text, 48, 96, 0, 0, velmora::settings::kMessenger},
        {"Label9", HelpKind::Underlined, 80, 120, 0, 0, "Obrigado por utilizar este software !"},
    }, [this, &desktop] { connectWebLink(desktop); });
}
