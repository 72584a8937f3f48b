// The windows the main window's commands open, as the program holds them: the main window asks for
// the one a command shows, and the program decides which windows exist.
#pragma once

class SecondaryWindow;
class TCoordenada;
class Tgrafico;
class Texatas;

class OpenedWindows {
public:
    // The windows a command just shows modally.
    enum class Modal { Exemplo, Obs, Calc, AjudaVisualizacao, Intro, Sobre, Oqe, Como, Des };

    // Null for a window the program does not have.
    virtual SecondaryWindow* modal(Modal window) const = 0;
    // The two windows shown for the equation of the fields: the vertex and the graph.
    virtual TCoordenada* vertexWindow() const = 0;
    virtual Tgrafico* graphWindow() const = 0;
    // The exact roots' window, created on its first opening.
    virtual Texatas* exactWindow() const = 0;

protected:
    ~OpenedWindows() = default;
};
