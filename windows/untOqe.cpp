#include "untOqe.h"

#include <QApplication>

#include "fonts.h"

TOqe::TOqe()
    : HelpWindow(QStringLiteral("Oqe"), QStringLiteral("O que é Bhaskara ?"), QSize(960, 309), fonts::sans(11),
                 faceGrey(), Background::Own)
{
    build({{"Image1", HelpKind::Picture, 0, 0, 961, 311, "history.png"}});
    readPictureAsText(accessibility::PictureText::History);
}
