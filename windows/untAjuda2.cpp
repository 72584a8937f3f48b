/*
 * Builds the introduction dialog and gives it its pointer behaviour. The constructor lays out the
 * table first, then reads the finished elements back through content() to wire the button, the
 * labels and the popup. Mouse moves come in through the button's event filter, the mouseMoved
 * signal of the last labels and the window's own mouseMoveEvent, and meet in buttonHighlight,
 * which sets the button's font. The popup either closes the dialog or also ends the program
 * through the desktop.
 */
#include "windows/untAjuda2.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <span>

#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/pictures.h"
#include "platform/desktop.h"

Tintro::Tintro(Desktop& desktop)
    : HelpWindow(QStringLiteral("intro"), QStringLiteral("Introdução"), QSize(817, 345), fonts::comic(11),
                 faceGrey(), Background::FollowsMain),
      desktop_(desktop)
{
    setWindowIcon(pictures::applicationIcon());
    drawnInFirstFaces();
    // What the picture shows, in words, as a reader hears it.
    readPictureAsText("Os coeficientes da equação",
                      "Figura: a x ao quadrado mais b x mais c igual a 0. Uma seta do b diz: b está sempre junto do x. Uma seta do a "
                      "diz: a não pode ser menor ou igual a zero.");
    // The order of the rows matters: the code below picks the first button and the last three
    // labels by position, so a label added after Label11 would push Label9 out of the highlight's
    // reset.
    build({
        {"Label1", &HelpElements::labels, Kind::Text, 8, 1, 0, 0, "Introdução", Face::Comic11Bold},
        {"Label2", &HelpElements::labels, Kind::Text, 16, 24, 0, 0,
         "Esta calculadora funciona basicamente resolucionando uma equação de 2º Grau resolvida pelo fórmula de "
         "Bhaskara, mostrando passo a passo como resolver", Face::Comic11},
        {"Label3", &HelpElements::labels, Kind::Text, 8, 40, 0, 0, "a equação.", Face::Comic11},
        {"Shape1", &HelpElements::shapes, Kind::Outline, -1, 57, 822, 1, "", Face::Window},
        {"Label4", &HelpElements::labels, Kind::Text, 8, 65, 0, 0, "Valores", Face::Comic11Bold},
        {"Label5", &HelpElements::labels, Kind::Text, 16, 88, 0, 0,
         "Os valores de a,b e c são pertencentes á equação de 2º Grau. ou seja, o valor de a, sempre está junto, "
         "ligado, ao \" x² \", o valor de b sempre está ao lado do \"x\"", Face::Comic11},
        {"Label6", &HelpElements::labels, Kind::Text, 8, 104, 0, 0,
         ", e, o valor de c sempre está sozinho, o valor de b e c, podem ser números negativos, e podem ser zeros, já o "
         "valor de a, não pode ser negativo e não pode ser 0", Face::Comic11},
        {"Label7", &HelpElements::labels, Kind::Text, 8, 120, 0, 0, "(zero). Veja na figura abaixo:", Face::Comic11},
        {"Image1", &HelpElements::picture, Kind::TransparentPicture, 256, 144, 305, 65, "coefficients.png",
         Face::Window},
        {"Shape2", &HelpElements::shapes, Kind::Outline, 1, 216, 822, 1, "", Face::Window},
        {"Label8", &HelpElements::labels, Kind::Text, 8, 217, 0, 0, "Observações", Face::Comic11Bold},
        {"Label9", &HelpElements::labels, Kind::Text, 16, 240, 0, 0,
         "A Velmora projetada e desenvolvida por Dalvenor, não aceita números fracionários e decimais, isto é, as "
         "caixas de texto onde", Face::Comic11},
        {"Label10", &HelpElements::labels, Kind::Text, 8, 256, 0, 0,
         "são digitados os valores de a,b e c não permitem caracteres, pontos(.), vírgulas(,), barras(/), etc. A "
         "Velmora contém utilitários: uma simples", Face::Comic11},
        {"Label11", &HelpElements::labels, Kind::Text, 8, 272, 0, 0,
         "calculadora e as Coordenadas do Vértice o qual após o usuário digitar os valores de a,b e c esta função "
         "estará liberada para calcular a fórmula o qual pertence.", Face::Comic11},
        {"Shape3", &HelpElements::shapes, Kind::Outline, -7, 303, 822, 1, "", Face::Window},
        {"Button1", &HelpElements::buttons, Kind::DialogButton, 256, 312, 297, 25, "Fechar Introdução", Face::Comic11},
    });
    // Read only after build has filled the lists; front() needs at least one button row, here
    // Button1.
    const HelpElements& shown = content();
    button_ = shown.buttons.front();
    button_->setDefault(true);
    // Without tracking, Qt delivers moves only while a mouse button is held, and the highlight
    // would not follow a plain hover.
    button_->setMouseTracking(true);
    // Moves over the button go to the button first, so the window watches them through
    // eventFilter.
    button_->installEventFilter(this);
    setMouseTracking(true);
    // The pointer over the observations' three lines, the table's last labels, sets the button back.
    for (Label* label : std::span(shown.labels).last(3)) {
        label->setMouseTracking(true);
        connect(label, &Label::mouseMoved, this, [this] { buttonHighlight(false); });
    }

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* close = popup_->addAction(QStringLiteral("Fechar Introdução"));
    close->setObjectName(QStringLiteral("FecharIntroduo1"));
    // Ends the dialog with Accepted, while "Fechar Tudo" goes through reject, so the dialog's
    // result differs between the two.
    connect(close, &QAction::triggered, this, &QDialog::accept);
    popup_->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* all = popup_->addAction(QStringLiteral("Fechar Tudo"));
    all->setObjectName(QStringLiteral("FecharAplicao1"));
    connect(all, &QAction::triggered, this, &Tintro::FecharAplicao1Click);
    // Right-clicking anywhere in the window opens the popup, labels and pictures included.
    for (Label* label : shown.labels)
        label->setPopup(popup_);
    shown.picture->setPopup(popup_);
    for (Shape* shape : shown.shapes)
        shape->setPopup(popup_);
}

// "Fechar Tudo" (FecharAplicao1), in the introduction's popup
void Tintro::FecharAplicao1Click()
{
    // The dialog is closed before the desktop is asked to end the program.
    reject();
    desktop_.endProgram();
}

// Serves right-clicks that reach the window itself. popup() returns at once, without waiting for a
// choice; the actions' signals do the rest.
void Tintro::contextMenuEvent(QContextMenuEvent* event)
{
    popup_->popup(event->globalPos());
}

// Switches the button between bold at 13 pixels and regular at 11. Mouse moves call it over and
// over, so it returns early when weight and size both match: with on true, bold at 13 changes
// nothing, while bold at 11 still goes on to setFont.
void Tintro::buttonHighlight(bool on)
{
    QFont f = button_->font();
    if (f.bold() == on && f.pixelSize() == (on ? 13 : 11))
        return;
    f.setBold(on);
    f.setPixelSize(on ? 13 : 11);
    button_->setFont(f);
}

// Moves the button ignores travel on to the window; only those over its own background reset.
void Tintro::mouseMoveEvent(QMouseEvent* event)
{
    if (childAt(event->position().toPoint()) == nullptr)
        buttonHighlight(false);
    HelpWindow::mouseMoveEvent(event);
}

bool Tintro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button_ && event->type() == QEvent::MouseMove)
        buttonHighlight(true);
    // The highlight consumes nothing: the base's answer decides whether the button still gets the
    // event.
    return HelpWindow::eventFilter(watched, event);
}
