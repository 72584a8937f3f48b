// The reference program's main window, which the benchmark also draws in its own process: 968 × 627,
// a line edit and a label for the clock.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

class ReferenceWindow : public QMainWindow {
public:
    ReferenceWindow()
    {
        auto* central = new QWidget;
        edit = new QLineEdit(central);
        edit->setGeometry(20, 20, 120, 24);
        clock = new QLabel(central);
        clock->setGeometry(860, 600, 100, 20);
        setCentralWidget(central);
        setFixedSize(968, 627);
    }

    QLineEdit* edit;
    QLabel* clock;
};
