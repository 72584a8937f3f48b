#pragma once

#include "windows/helpwindow.h"

// "Exemplo de Resolução": a worked example; Enter closes it wherever the focus is.
class Texemplo : public HelpWindow {
    Q_OBJECT
public:
    Texemplo();

protected:
    bool formKeyDown(QKeyEvent* event) override;
};
