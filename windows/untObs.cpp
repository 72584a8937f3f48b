/*
 * Builds a help page of short usage rules, one under another, with a closing button below. All of
 * it is fixed text placed by coordinates.
 */
#include "windows/untObs.h"

#include <QApplication>

#include "elements/fonts.h"

Tobs::Tobs()
    : HelpWindow(QStringLiteral("obs"), QStringLiteral("Regras & Observações"), QSize(533, 178), fonts::sans(11),
                 faceGrey(), Background::FollowsMain)
{
    // The rule lines step by 16 pixels from y = 33 to 129, so inserting one means moving those
    // below it. Label5 and Label6 are one sentence split over two rows and have to stay adjacent.
    // The heading writes && because a single & marks a shortcut letter in Qt's notation; the
    // window title needs no doubling.
    build({
        {"Label2", &HelpElements::labels, Kind::Text, 8, 7, 0, 0, "Regras && Observações: ", Face::Comic11Bold},
        {"Label3", &HelpElements::labels, Kind::Text, 13, 33, 0, 0,
         "*Digite os Valores a, b e c nos campos de texto que as repesentam;", Face::Sans11},
        {"Label4", &HelpElements::labels, Kind::Text, 12, 49, 0, 0,
         "*O valor da letra 'a' não contém números negativos, b e c poderão conter;", Face::Sans11},
        {"Label5", &HelpElements::labels, Kind::Text, 12, 65, 0, 0,
         "*A Resolução geralmente termina no resultado de X' e X'', mas poderá", Face::Sans11},
        {"Label6", &HelpElements::labels, Kind::Text, 11, 81, 0, 0, "também acabar caso a raiz seja negativa !;",
         Face::Sans11},
        {"Label7", &HelpElements::labels, Kind::Text, 12, 97, 0, 0, "*Os valores permitem no máximo 4 números !;",
         Face::Sans11},
        {"Label1", &HelpElements::labels, Kind::Text, 12, 113, 0, 0,
         "*Os resultados errados sairão de fonte vermelha, e os finais de cor azul !", Face::Sans11},
        {"Label8", &HelpElements::labels, Kind::Text, 12, 129, 0, 0,
         "*Este é um software desenvolvido por Dalvenor, e está disponível na Vurd Downloads !", Face::Sans11},
        {"Button1", &HelpElements::buttons, Kind::DialogButton, 422, 150, 107, 25, "Fechar Obs", Face::Comic11},
    });
}
