// The main window's menu bar and popup menus, each entry under the name it carries as its object
// name.
#pragma once

#include <array>

class QAction;
class QMenu;

struct MainMenus {
    // "Arquivo |"
    QMenu* Arquivo1 = nullptr;
    QAction* Calcular1 = nullptr;
    QAction* Limpar1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Sair1 = nullptr;
    // "Opções |"
    QMenu* Editar1 = nullptr;
    QAction* CordoFundo1 = nullptr;
    QAction* N4 = nullptr;
    QAction* SobreoDesenvolvedor1 = nullptr;
    QAction* ExemplodeResoluo1 = nullptr;
    // "Utilitários |", with its submenus "Resolução" and "Desenvolvedor"
    QMenu* Exibir1 = nullptr;
    QMenu* Resoluo1 = nullptr;
    QAction* CalculadoraTradicional1 = nullptr;
    QAction* CalculadoradoWindows1 = nullptr;
    QAction* CoordenadasdoVrtice1 = nullptr;
    QAction* GraficodaParabola1 = nullptr;
    QAction* RaizesExatas1 = nullptr;
    QAction* N8 = nullptr;
    QAction* RegrasObservaes1 = nullptr;
    QAction* N3 = nullptr;
    QMenu* Desenvolvedor1 = nullptr;
    QAction* BlogdoDesenvolvedor1 = nullptr;
    QAction* EmaildoDesenvolvedor1 = nullptr;
    // "Ajuda"
    QMenu* Ajuda1 = nullptr;
    QAction* SobreaCalculadora1 = nullptr;
    QAction* OqueBhaskara1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Comocalcular1 = nullptr;

    // The coefficient fields' popups, a, b and c, with their entries "Excluir", "Cortar",
    // "Copiar" and "Colar".
    std::array<QMenu*, 3> fieldPopups{};  // PopupMenu1, PopupMenu2, PopupMenu3
    std::array<std::array<QAction*, 4>, 3> fieldItems{};
    // The resolution field's popup.
    QMenu* PopupMenu4 = nullptr;
    QAction* CordoFundo2 = nullptr;
    QAction* ExemplodeResoluo2 = nullptr;
    QAction* Copiarresultadofinal1 = nullptr;
    // The input area's popup: its hit areas, the equation and the three buttons.
    QMenu* PopupMenu5 = nullptr;
    QAction* Calcular2 = nullptr;
    QAction* LimparNovaEquao1 = nullptr;
    QAction* Sair2 = nullptr;
    // The display-mode list's popup.
    QMenu* PopupMenu6 = nullptr;
    QAction* Ajuda2 = nullptr;
    // The options area's popup.
    QMenu* PopupMenu7 = nullptr;
    QAction* CordeFundo1 = nullptr;
    QAction* SobreoDesenvolvedor2 = nullptr;
    QAction* ExemplodeResoluo3 = nullptr;
    // The developer area's popup.
    QMenu* PopupMenu8 = nullptr;
    QAction* BlogdoDesenvolvedor2 = nullptr;
    QAction* EmaildoDesenvolvedor2 = nullptr;
    // The utilities area's popup.
    QMenu* PopupMenu9 = nullptr;
    QAction* CalculadoraTradicional2 = nullptr;
    QAction* CoordenadasdoVrtice2 = nullptr;
    QAction* GraficodaParabola2 = nullptr;
    QAction* RaizesExatas2 = nullptr;
};
