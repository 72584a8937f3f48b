#pragma once

#include "windows/helpwindow.h"

// "Como chegar na fórmula de resolução da equação de 2º ?": the derivation.
class Tcomo : public HelpWindow {
    Q_OBJECT
public:
    Tcomo();
};
