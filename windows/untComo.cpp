/*
 * Builds a help window that pairs a picture of a derivation with the same steps written out in
 * words. The constructor does all the work: it fixes the title, size and face, hands over the
 * reading text, then lays out the rows.
 */
#include "windows/untComo.h"

#include "elements/fonts.h"

// The text repeats the picture's steps, so a change to one needs the same change in the other.
// With a = 1, b = -5, c = 6 the steps give (2x - 5)² = 1, hence x = 3 or x = 2.
Tcomo::Tcomo()
    : HelpWindow(QStringLiteral("como"), QStringLiteral("Como chegar na fórmula de resolução da equação de 2º ?"),
                 QSize(578, 333), fonts::comic(11), Qt::white, Background::Own)
{
    // What the picture shows, in words, as a reader hears it.
    readPictureAsText("Dedução da fórmula",
                      "A ideia é completar o trinômio a x ao quadrado mais b x mais c para fatorá-lo como um quadrado perfeito.\n"
                      "Partindo de a x ao quadrado mais b x mais c igual a 0, multiplicamos os dois membros por 4 a;\n"
                      "de 4 a ao quadrado x ao quadrado mais 4 a b x mais 4 a c igual a 0, somamos b ao quadrado aos dois membros;\n"
                      "obtemos 4 a ao quadrado x ao quadrado mais 4 a b x mais b ao quadrado igual a b ao quadrado menos 4 a c, isto é, "
                      "abre parênteses 2 a x mais b fecha parênteses ao quadrado igual a b ao quadrado menos 4 a c;\n"
                      "então 2 a x mais b igual a mais ou menos raiz quadrada de b ao quadrado menos 4 a c, e 2 a x igual a menos b mais "
                      "ou menos raiz quadrada de b ao quadrado menos 4 a c;\n"
                      "x igual a menos b mais ou menos raiz quadrada de b ao quadrado menos 4 a c, sobre 2 a.");
    // The button is centred by hand: (578 - 177) / 2 is 200.5, hence x = 200.
    build({
        {"Label1", &HelpElements::labels, Kind::Text, 8, 2, 0, 0,
         "Como chegar na fórmula de resolução da equação de 2º ?", Face::Comic11Bold},
        {"Image1", &HelpElements::picture, Kind::Picture, 8, 24, 561, 265, "derivation.png", Face::Window},
        {"Button1", &HelpElements::buttons, Kind::DialogButton, 200, 301, 177, 25, "Fechar Explicação", Face::Comic11},
    });
}
