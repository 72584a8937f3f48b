/*
 * Shows the worked solution of one quadratic equation as a picture, with the same steps spelled
 * out in words and a button to close it. The constructor hands its element table to the base
 * class, and formKeyDown closes the window on Enter.
 */
#include "windows/unitExemplo.h"

#include <QApplication>
#include <QKeyEvent>

#include "elements/fonts.h"

Texemplo::Texemplo()
    : HelpWindow(QStringLiteral("exemplo"), QStringLiteral("Exemplo de Resolução"), QSize(404, 617), fonts::sans(11),
                 faceGrey(), Background::FollowsMain)
{
    // What the picture shows, in words, as a reader hears it.
    readPictureAsText("Exemplo de resolução de x ao quadrado menos 2 x menos 24 igual a 0",
                      "x ao quadrado menos 2 x menos 24 igual a 0.\n"
                      "x igual a menos abre parênteses menos 2 fecha parênteses mais ou menos raiz quadrada de abre parênteses menos 2 "
                      "fecha parênteses ao quadrado menos 4 vezes 1 vezes abre parênteses menos 24 fecha parênteses, sobre 2 vezes 1.\n"
                      "x igual a 2 mais ou menos raiz quadrada de 100 sobre 2.\n"
                      "x igual a 2 mais ou menos 10 sobre 2.\n"
                      "x linha igual a 2 mais 10 sobre 2 igual a 12 sobre 2 igual a 6.\n"
                      "x duas linhas igual a 2 menos 10 sobre 2 igual a menos 8 sobre 2 igual a menos 4.\n"
                      "S igual a 6 e menos 4.");
    // The button starts at y 584, inside the picture, which ends at 16 + 585 = 601, so it has to
    // stay stacked above the picture.
    build({
        {"Shape1", &HelpElements::shapes, Kind::Outline, 17, 5, 368, 605, "", Face::Window},
        {"Image1", &HelpElements::picture, Kind::Picture, 40, 16, 321, 585, "example.jpg", Face::Window},
        {"Button1", &HelpElements::buttons, Kind::PlainDialogButton, 276, 584, 107, 25, "Fechar Exemplo",
         Face::Comic11},
    });
    setKeyPreview();
}

// Enter closes the window wherever the focus is.
bool Texemplo::formKeyDown(QKeyEvent* event)
{
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both
    // are tested.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}
