#include "untGrafico.h"

#include <QApplication>

#include "fonts.h"

Tgrafico::Tgrafico()
    : HelpWindow(QStringLiteral("grafico"), QStringLiteral("grafico"), QSize(688, 446), fonts::comic(11),
                 faceGrey(), Background::Own)
{
}
