// The windows of the program, one instance each: twelve created in a fixed order at start, the exact
// roots' window on its first opening; all destroyed when the program ends.
#pragma once

#include <QLocale>
#include <memory>

#include "main/openedwindows.h"

class Desktop;
class Tmain;
class Texemplo;
class Tobs;
class Tgrafico;
class Texatas;
class Tcalc;
class TCoordenada;
class TajudaVisualizacao;
class Tintro;
class Tsobre;
class TOqe;
class Tcomo;
class Tdes;

struct WindowSet final : OpenedWindows {
    WindowSet(Desktop& desktop, const QLocale& locale);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // The windows the main window's commands open, read from the set when a command runs.
    SecondaryWindow* modal(Modal window) const override;
    TCoordenada* vertexWindow() const override { return coordenada.get(); }
    Tgrafico* graphWindow() const override { return grafico.get(); }
    Texatas* exactWindow() const override;

    std::unique_ptr<Tmain> main;
    std::unique_ptr<Texemplo> exemplo;
    std::unique_ptr<Tobs> obs;
    std::unique_ptr<Tgrafico> grafico;
    std::unique_ptr<Tcalc> calc;
    std::unique_ptr<TCoordenada> coordenada;
    std::unique_ptr<TajudaVisualizacao> ajudaVisualizacao;
    std::unique_ptr<Tintro> intro;
    std::unique_ptr<Tsobre> sobre;
    std::unique_ptr<TOqe> oqe;
    std::unique_ptr<Tcomo> como;
    std::unique_ptr<Tdes> des;
    // Created on its first opening, so that the start costs nothing.
    mutable std::unique_ptr<Texatas> exatas;

private:
    Desktop& desktop_;
    QLocale locale_;
};

// Application-wide set-up: title, fonts and their substitutes.
void prepareApplication();
