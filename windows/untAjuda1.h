#pragma once

#include "windows/helpwindow.h"

// "Modo de Visualização - Ajuda": the two display modes.
class TajudaVisualizacao : public HelpWindow {
    Q_OBJECT
public:
    TajudaVisualizacao();
};
