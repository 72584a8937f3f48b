/*
 * A help window whose constructor takes no arguments and sets its content.
 */
#pragma once

#include "windows/helpwindow.h"

// "Regras & Observações".
class Tobs : public HelpWindow {
    Q_OBJECT
public:
    Tobs();
};
