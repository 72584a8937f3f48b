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

// The table's elements, each under the name it carries as its object name.
struct MainSurface {
    // Header band
    Shape* Shape9 = nullptr;
    Picture* Image5 = nullptr;
    Label* Label1 = nullptr;
    Picture* Image3 = nullptr;
    Picture* Image4 = nullptr;
    Label* LG = nullptr;
    Label* lg2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    // Input area
    Picture* Image6 = nullptr;
    Picture* Image2 = nullptr;
    Picture* Image10 = nullptr;
    Shape* Shape3 = nullptr;
    Shape* Shape4 = nullptr;
    Shape* Shape5 = nullptr;
    Shape* Shape7 = nullptr;
    Label* l1 = nullptr;
    Label* l2 = nullptr;
    Label* l3 = nullptr;
    CoefficientField* e1 = nullptr;
    CoefficientField* e2 = nullptr;
    CoefficientField* e3 = nullptr;
    Label* equacao = nullptr;
    Button* Button1 = nullptr;
    Button* Button2 = nullptr;
    Button* Button3 = nullptr;
    // Utilities area
    Picture* Image8 = nullptr;
    Shape* Shape6 = nullptr;
    Label* Label2 = nullptr;
    Button* Button10 = nullptr;
    Button* Button11 = nullptr;
    Button* bc = nullptr;
    // Developer area
    Picture* Image9 = nullptr;
    Shape* Shape13 = nullptr;
    Label* Label3 = nullptr;
    Label* Label10 = nullptr;
    Label* Label11 = nullptr;
    Label* Label12 = nullptr;
    Label* Label13 = nullptr;
    // Options area
    Picture* Image7 = nullptr;
    Shape* Shape8 = nullptr;
    Label* Label14 = nullptr;
    Button* Button4 = nullptr;
    Button* Button6 = nullptr;
    Button* Button7 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    // Date panel
    Shape* Shape1 = nullptr;
    Shape* Shape14 = nullptr;
    Shape* Shape2 = nullptr;
    Label* Label4 = nullptr;
    Label* ly = nullptr;
    Picture* Image11 = nullptr;
    Label* Label5 = nullptr;

    // The coefficient fields a, b and c, and their captions.
    std::array<CoefficientField*, 3> fields() const { return {e1, e2, e3}; }
    std::array<Label*, 3> captions() const { return {l1, l2, l3}; }
};

namespace mainsurface {

// Creates the table's elements on `surface`, in drawing order, with their looks.
MainSurface build(QWidget* surface);

}  // namespace mainsurface
