#include "unitExemplo.h"

#include <QApplication>
#include <QKeyEvent>

#include "fonts.h"

Texemplo::Texemplo()
    : HelpWindow(QStringLiteral("exemplo"), QStringLiteral("Exemplo de Resolução"), QSize(404, 617), fonts::sans(11),
                 faceGrey(), Background::FollowsMain)
{
    build({
        {"Shape1", HelpKind::Frame, 17, 5, 368, 605, ""},
        {"Image1", HelpKind::Picture, 40, 16, 321, 585, "example.jpg"},
        {"Button1", HelpKind::Button, 276, 584, 107, 25, "Fechar Exemplo", 11, fonts::kComic},
    });
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Texemplo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        HelpWindow::keyPressEvent(event);
}

// The window sees the keys before its button does.
bool Texemplo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return HelpWindow::eventFilter(watched, event);
}
