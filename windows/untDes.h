#pragma once

#include "windows/helpwindow.h"

class Desktop;

// "Sobre o Desenvolvedor": who made Velmora.
class Tdes : public HelpWindow {
    Q_OBJECT
public:
    explicit Tdes(Desktop& desktop);
};
