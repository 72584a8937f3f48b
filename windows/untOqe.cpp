/*
 * Builds a help window filled by a single picture, and gives the same content as text for a screen
 * reader. The constructor lays out the picture row first and then attaches the words.
 */
#include "windows/untOqe.h"

#include <QApplication>

#include "elements/fonts.h"

// The window has no button row, so nothing inside the picture's area has to be kept free.
TOqe::TOqe()
    : HelpWindow(QStringLiteral("Oqe"), QStringLiteral("O que é Bhaskara ?"), QSize(960, 309), fonts::sans(11),
                 faceGrey(), Background::Own)
{
    // At 961 by 311 from the corner, the picture passes the 960 by 309 window by one pixel on the
    // right and two at the bottom, leaving no strip of background. The text is separate from
    // history.png, so both have to be updated when the wording changes.
    build({{"Image1", &HelpElements::picture, Kind::Picture, 0, 0, 961, 311, "history.png", Face::Window}});
    // What the picture shows, in words, as a reader hears it.
    readPictureAsText("O que é Bhaskara ?",
                      "Chamar de \"fórmula de Bhaskara\" a fórmula que resolve a equação do 2º grau é um costume que se firmou no "
                      "Brasil por volta de 1960. Esse nome não aparece na literatura internacional, e não é adequado:\n"
                      "Problemas que recaem em equações do 2º grau já aparecem em textos babilônicos de quase 4 000 anos atrás, "
                      "resolvidos por receitas em prosa para casos numéricos concretos.\n"
                      "Bhaskara (nascido na Índia em 1114, viveu até cerca de 1185) foi um dos grandes matemáticos do século XII. Suas "
                      "obras mais conhecidas tratam de aritmética e álgebra e trazem muitos problemas de equações do 1º e do 2º grau, "
                      "ainda resolvidos por receitas em prosa.\n"
                      "Até o fim do século XVI não se usava fórmula alguma, porque os coeficientes não eram escritos com letras; isso "
                      "começou com François Viète (1540 a 1603).\n"
                      "Sem negar o valor da obra de Bhaskara, não é correto atribuir a ele a fórmula.");
}
