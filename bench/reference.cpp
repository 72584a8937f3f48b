// The plain Qt program Velmora is measured against: what its first screens show, written the
// ordinary way. A 968 × 627 main window with a focused line edit (its caret blinks) and a label
// that shows the time, updated once a second; before it, a modal 817 × 345 "Introdução" dialog.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimer>

#include "referencewindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    ReferenceWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    QLabel* clock = window.clock;

    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, clock, [clock] { clock->setText(QTime::currentTime().toString()); });
    ticking.start(1000);

    QDialog intro;
    intro.setWindowTitle(QStringLiteral("Introdução"));
    intro.setFixedSize(817, 345);
    auto* text = new QLabel(QStringLiteral("Esta calculadora resolve uma equação de 2º Grau passo a passo."), &intro);
    text->move(16, 24);
    auto* close = new QPushButton(QStringLiteral("Fechar Introdução"), &intro);
    close->setGeometry(256, 312, 297, 25);
    QObject::connect(close, &QPushButton::clicked, &intro, &QDialog::accept);

    QTimer::singleShot(0, &window, [&] {
        intro.exec();
        window.show();
        window.edit->setFocus();
    });
    return app.exec();
}
