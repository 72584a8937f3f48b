/*
 * Fills a help window from one fixed table: two headed paragraphs, a line between them, and a
 * closing button under a second line. The constructor gives the base its name, title, size and
 * colour, then passes the rows to build; each row names the HelpElements list it belongs to, its
 * place, text and face.
 */
#include "windows/untAjuda1.h"

#include <QApplication>

#include "elements/fonts.h"

TajudaVisualizacao::TajudaVisualizacao()
    : HelpWindow(QStringLiteral("ajudaVisualizacao"), QStringLiteral("Modo de Visualização - Ajuda"), QSize(602, 255),
                 fonts::comic(11), faceGrey(), Background::FollowsMain)
{
    // Paragraphs are broken into lines by hand, one label each, 16 pixels apart, the first
    // indented to 16 and the rest at 8: Label2 to Label5 stand at 32, 48, 64 and 80, so longer
    // text has to be broken again. Shape1 runs from -8 to 665, past both sides of the 602 wide
    // window.
    build({
        {"Label1", &HelpElements::labels, Kind::Text, 8, 8, 0, 0, "Mostrar passo a passo", Face::Comic11Bold},
        {"Label2", &HelpElements::labels, Kind::Text, 16, 32, 0, 0,
         "A resolução para resolver uma equação de 2º grau na forma de Bhaskara, contém \"etapas\" onde na opção mostrar ",
         Face::Comic11},
        {"Label3", &HelpElements::labels, Kind::Text, 8, 48, 0, 0,
         "passo a passo, o usuário tem direito de aprender como funciona cada etapa do cálculo, o qual o primeiro passo é",
         Face::Comic11},
        {"Label4", &HelpElements::labels, Kind::Text, 8, 64, 0, 0,
         "achar o Delta, em seguida resolver a equação da fórmula de Bhaskara, e finalmente encontrar o Resultado de X' e",
         Face::Comic11},
        {"Label5", &HelpElements::labels, Kind::Text, 8, 80, 0, 0, "X\" dando como resultado final: S={X', X\"}.",
         Face::Comic11},
        {"Shape1", &HelpElements::shapes, Kind::Outline, -8, 106, 673, 1, "", Face::Window},
        {"Label6", &HelpElements::labels, Kind::Text, 8, 120, 0, 0, "Mostrar tudo", Face::Comic11Bold},
        {"Label7", &HelpElements::labels, Kind::Text, 16, 144, 0, 0,
         "Os passos, as etapas, cada fórmula, está de acordo com a resolução acima, porém não necessita ficar clicando em",
         Face::Comic11},
        {"Label8", &HelpElements::labels, Kind::Text, 8, 160, 0, 0,
         "\"passar para o próximo passo\", esta opção de mostrar tudo, calcula toda a resolução de forma mais prática, seguindo",
         Face::Comic11},
        {"Label9", &HelpElements::labels, Kind::Text, 8, 176, 0, 0,
         "passo a passo porém mostrando todos os passos de uma vez.", Face::Comic11},
        {"Shape2", &HelpElements::shapes, Kind::Outline, 0, 205, 602, 1, "", Face::Window},
        {"Button1", &HelpElements::buttons, Kind::DialogButton, 248, 224, 105, 25, "Fechar Ajuda", Face::Comic11},
    });
}
