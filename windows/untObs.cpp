#include "windows/untObs.h"

#include <QApplication>

#include "elements/fonts.h"

Tobs::Tobs()
    : HelpWindow(QStringLiteral("obs"), QStringLiteral("Regras & Observações"), QSize(533, 178), fonts::sans(11),
                 faceGrey(), Background::FollowsMain)
{
    build({
        {"Label2", HelpKind::Bold, 8, 7, 0, 0, "Regras && Observações: ", 11, fonts::kComic},
        {"Label3", HelpKind::Text, 13, 33, 0, 0, "*Digite os Valores a, b e c nos campos de texto que as repesentam;"},
        {"Label4", HelpKind::Text, 12, 49, 0, 0, "*O valor da letra 'a' não contém números negativos, b e c poderão conter;"},
        {"Label5", HelpKind::Text, 12, 65, 0, 0, "*A Resolução geralmente termina no resultado de X' e X'', mas poderá"},
        {"Label6", HelpKind::Text, 11, 81, 0, 0, "também acabar caso a raiz seja negativa !;"},
        {"Label7", HelpKind::Text, 12, 97, 0, 0, "*Os valores permitem no máximo 4 números !;"},
        {"Label1", HelpKind::Text, 12, 113, 0, 0, "*Os resultados errados sairão de fonte vermelha, e os finais de cor azul !"},
        {"Label8", HelpKind::Text, 12, 129, 0, 0,
         "*Este é um software desenvolvido por Dalvenor, e está disponível na Vurd Downloads !"},
        {"Button1", HelpKind::HandButton, 422, 150, 107, 25, "Fechar Obs", 11, fonts::kComic},
    });
}
