// The main window's surface: the header band, the input, utilities, developer and options areas and
// the date panel, described as a table of rows and built in one loop.
#pragma once

#include <array>

class Button;
class CoefficientField;
class Label;
class Picture;
class QComboBox;
class QLineEdit;
class QWidget;
class Shape;

// The table's elements, each under the name it carries as its object name, area by area from the
// top left; the resolution field under them is ResolutionView's.
struct MainSurface {
    // Header band (y 0 to 52)
    Shape* Shape9 = nullptr;     // the band's grey ground
    Picture* Image5 = nullptr;   // the blue banner
    Label* Label1 = nullptr;     // the title "Velmora"
    Picture* Image3 = nullptr;   // the stone-circle strip at the left end
    Picture* Image4 = nullptr;   // the same strip mirrored, at the right end
    Label* LG = nullptr;         // LG and lg2: hidden texts "LG", never shown
    Label* lg2 = nullptr;
    QLineEdit* Edit1 = nullptr;  // hidden: the copy buffer's text
    // Input area (x 0 to 417): the fields, the equation and the three commands
    Picture* Image6 = nullptr;   // the blue ground under the four areas
    Picture* Image2 = nullptr;   // Image2 and Image10: hit areas for the input area's popup
    Picture* Image10 = nullptr;
    Shape* Shape3 = nullptr;     // the rule right of the fields; Shape4, 5 and 7 the rule under the band
    Shape* Shape4 = nullptr;
    Shape* Shape5 = nullptr;
    Shape* Shape7 = nullptr;
    Label* l1 = nullptr;         // l1, l2, l3: the captions "a:", "b:", "c:", red while their field is active
    Label* l2 = nullptr;
    Label* l3 = nullptr;
    CoefficientField* e1 = nullptr;  // e1, e2, e3: the fields a, b and c
    CoefficientField* e2 = nullptr;
    CoefficientField* e3 = nullptr;
    Label* equacao = nullptr;    // the equation as it is typed, "ax²  +  bx  +  c = 0" when empty
    Button* Button1 = nullptr;   // "&Calcular !"
    Button* Button2 = nullptr;   // "Li&mpar / Nova Equação"
    Button* Button3 = nullptr;   // "Sa&ir "
    // Utilities area (x 417 to 781, y 52 to 181)
    Picture* Image8 = nullptr;   // the hit area for the utilities' popup
    Shape* Shape6 = nullptr;     // the rule left of the utilities and the developer
    Label* Label2 = nullptr;     // "Utilitários"
    Button* Button10 = nullptr;  // "Calculadora Tradicional"
    Button* Button11 = nullptr;  // "Calculadora do Windows", the system's calculator
    Button* bc = nullptr;        // "Coordenadas do Vértice"
    // Developer area (x 417 to 781, y 181 to 240)
    Picture* Image9 = nullptr;   // the hit area for the developer's popup
    Shape* Shape13 = nullptr;    // the rule over the developer area
    Label* Label3 = nullptr;     // "Desenvolvedor"
    Label* Label10 = nullptr;    // "Site: "
    Label* Label11 = nullptr;    // the web site's link
    Label* Label12 = nullptr;    // "E-mail: "
    Label* Label13 = nullptr;    // the e-mail link
    // Options area (x 781 to 969)
    Picture* Image7 = nullptr;   // the hit area for the options' popup
    Shape* Shape8 = nullptr;     // the rule left of the options
    Label* Label14 = nullptr;    // "Opções"
    Button* Button4 = nullptr;   // "Cor do Fundo"
    Button* Button6 = nullptr;   // "Sobre o Desenvolvedor"
    Button* Button7 = nullptr;   // "Exemplo de Resolução"
    QComboBox* ComboBox1 = nullptr;  // the display mode: "Mostrar passo a passo" or "Mostrar tudo"
    // Date panel (x 969 on, outside the view at start)
    Shape* Shape1 = nullptr;     // the rule left of the panel; Shape14 and Shape2 its grey grounds
    Shape* Shape14 = nullptr;
    Shape* Shape2 = nullptr;
    Label* Label4 = nullptr;     // "Data"
    Label* ly = nullptr;         // today's date
    Picture* Image11 = nullptr;  // the picture of a parabola
    Label* Label5 = nullptr;     // "Relógio", over the status bar's clock

    // The coefficient fields a, b and c, and their captions.
    std::array<CoefficientField*, 3> fields() const { return {e1, e2, e3}; }
    std::array<Label*, 3> captions() const { return {l1, l2, l3}; }
};

namespace mainsurface {

// Creates the table's elements on `surface`, in drawing order, with their looks.
MainSurface build(QWidget* surface);

}  // namespace mainsurface
