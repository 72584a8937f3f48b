#include "untComo.h"

#include "fonts.h"

Tcomo::Tcomo()
    : HelpWindow(QStringLiteral("como"), QStringLiteral("Como chegar na fórmula de resolução da equação de 2º ?"),
                 QSize(578, 333), fonts::comic(11), Qt::white, Background::Own)
{
    readPictureAsText(accessibility::PictureText::Derivation);
    build({
        {"Label1", HelpKind::Bold, 8, 2, 0, 0, "Como chegar na fórmula de resolução da equação de 2º ?"},
        {"Image1", HelpKind::Picture, 8, 24, 561, 265, "derivation.png"},
        {"Button1", HelpKind::HandButton, 200, 301, 177, 25, "Fechar Explicação"},
    });
}
