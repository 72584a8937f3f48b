#pragma once

#include "windows/helpwindow.h"

class Desktop;

// "Sobre a Calculadora": about the program, with the web-site link.
class Tsobre : public HelpWindow {
    Q_OBJECT
public:
    explicit Tsobre(Desktop& desktop);
};
