#include "unitExemplo.h"

#include <QApplication>
#include <QKeyEvent>

#include "fonts.h"

Texemplo::Texemplo()
    : HelpWindow(QStringLiteral("exemplo"), QStringLiteral("Exemplo de Resolução"), QSize(404, 617), fonts::sans(11),
                 faceGrey(), Background::FollowsMain)
{
    readPictureAsText(accessibility::PictureText::Example);
    build({
        {"Shape1", HelpKind::Frame, 17, 5, 368, 605, ""},
        {"Image1", HelpKind::Picture, 40, 16, 321, 585, "example.jpg"},
        {"Button1", HelpKind::Button, 276, 584, 107, 25, "Fechar Exemplo", 11, fonts::kComic},
    });
    setKeyPreview();
}

// Enter closes the window wherever the focus is.
bool Texemplo::formKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    accept();
    return true;
}
