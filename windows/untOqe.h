#pragma once

#include "windows/helpwindow.h"

// "O que é Bhaskara ?": one picture; closed with the title bar.
class TOqe : public HelpWindow {
    Q_OBJECT
public:
    TOqe();
};
