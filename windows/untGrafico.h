#pragma once

#include "helpwindow.h"

// "grafico": created with the others; nothing shows it.
class Tgrafico : public HelpWindow {
    Q_OBJECT
public:
    Tgrafico();
};
