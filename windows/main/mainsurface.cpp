/*
 * Lays out the main window from a table and hands the finished elements back in one struct. Each
 * row ties a MainSurface member to a kind of element, its place, text, face and hint; rows::build
 * turns the rows into elements on the given widget and fills the struct. What the rows do not
 * state, such as glyphs, special colours and disabled starts, is then set element by element. The
 * rest of the window reaches the elements through that struct, for example to attach popups or to
 * update texts and enabled states on the refresh tick.
 */
#include "main/mainsurface.h"

#include "core/settings.h"
#include "elements/palettes.h"
#include "elements/pictures.h"
#include "elements/rows.h"

namespace mainsurface {

namespace {

using Row = rows::Row<MainSurface>;
using rows::Kind;
using fonts::Face;
// Short names for the last column, which only the three field rows fill: it ties e1, e2 and e3 to
// their coefficients.
constexpr auto A = velmora::Coefficient::A, B = velmora::Coefficient::B, C = velmora::Coefficient::C;

const Row kRows[] = {
    // Header band
    {"Shape9", &MainSurface::Shape9, Kind::Filled, -1, 0, 1102, 53, "", Face::Window, ""},
    {"Image5", &MainSurface::Image5, Kind::ScaledPicture, 0, 0, 969, 52, "banner.jpg", Face::Window, ""},
    {"Label1", &MainSurface::Label1, Kind::Text, 289, 4, 0, 0, "Velmora", Face::Comic33Bold, ""},
    {"Image3", &MainSurface::Image3, Kind::TransparentPicture, -359, -4, 649, 57, "strip.png", Face::Window, ""},
    {"Image4", &MainSurface::Image4, Kind::MirroredPicture, 665, -4, 649, 57, "strip.png", Face::Window, ""},
    {"LG", &MainSurface::LG, Kind::Hidden, 384, 8, 0, 0, "LG", Face::Comic11, ""},
    {"lg2", &MainSurface::lg2, Kind::Hidden, 406, 8, 0, 0, "LG", Face::Comic11, ""},
    {"Edit1", &MainSurface::Edit1, Kind::Hidden, 384, 24, 41, 23, " ", Face::Comic11, ""},
    // Input area
    {"Image6", &MainSurface::Image6, Kind::ScaledPicture, -1, 53, 971, 187, "background.jpg", Face::Window, ""},
    {"Image2", &MainSurface::Image2, Kind::HitArea, -1, 52, 122, 189, "", Face::Window, ""},
    {"Image10", &MainSurface::Image10, Kind::HitArea, 120, 52, 298, 189, "", Face::Window, ""},
    {"Shape3", &MainSurface::Shape3, Kind::Outline, 120, 53, 1, 187, "", Face::Window, ""},
    {"Shape4", &MainSurface::Shape4, Kind::Outline, 0, 240, 121, 1, "", Face::Window, ""},
    {"Shape5", &MainSurface::Shape5, Kind::Outline, 8, 240, 410, 1, "", Face::Window, ""},
    {"Shape7", &MainSurface::Shape7, Kind::Outline, 344, 240, 624, 1, "", Face::Window, ""},
    {"l1", &MainSurface::l1, Kind::Text, 6, 68, 0, 0, "a:", Face::Comic27, ""},
    {"l2", &MainSurface::l2, Kind::Text, 6, 128, 0, 0, "b:", Face::Comic27, ""},
    {"l3", &MainSurface::l3, Kind::Text, 6, 184, 0, 0, "c:", Face::Comic27, ""},
    {"e1", &MainSurface::e1, Kind::Field, 34, 71, 78, 40, "", Face::Comic27Bold, "", "", A},
    {"e2", &MainSurface::e2, Kind::Field, 34, 130, 78, 40, "", Face::Comic27Bold, "", "", B},
    {"e3", &MainSurface::e3, Kind::Field, 34, 188, 78, 40, "", Face::Comic27Bold, "", "", C},
    {"equacao", &MainSurface::equacao, Kind::CentredText, 138, 67, 262, 0, "ax²  +  bx  +  c = 0",
     Face::Comic16Bold, "Equação de 2º Grau"},
    {"Button1", &MainSurface::Button1, Kind::Button, 133, 108, 270, 30, "&Calcular !", Face::Comic11Bold, ""},
    {"Button2", &MainSurface::Button2, Kind::Button, 133, 153, 270, 30, "Li&mpar / Nova Equação", Face::Comic11Bold,
     "Permite alterar os números de a,b e c, para que possa começar uma nova equação"},
    {"Button3", &MainSurface::Button3, Kind::Button, 133, 199, 270, 30, "Sa&ir ",
     Face::Comic11Bold, "Sai do Aplicativo"},
    // Utilities area
    {"Image8", &MainSurface::Image8, Kind::HitArea, 417, 52, 365, 130, "", Face::Window, ""},
    {"Shape6", &MainSurface::Shape6, Kind::Outline, 417, 52, 1, 189, "", Face::Window, ""},
    {"Label2", &MainSurface::Label2, Kind::Text, 424, 56, 0, 0, "Utilitários", Face::Comic11Bold, ""},
    {"Button10", &MainSurface::Button10, Kind::Button, 432, 80, 337, 25, "Calculadora Tradicional", Face::Comic11,
     "Abre uma calculadora tradicional"},
    {"Button11", &MainSurface::Button11, Kind::Button, 432, 112, 337, 25, "Calculadora do Windows", Face::Comic11,
     "Abre a calculadora do windows apenas se existir !"},
    {"bc", &MainSurface::bc, Kind::Button, 432, 144, 337, 25, "Coordenadas do Vértice", Face::Comic11,
     "Mostra as Coordenadas do Vértice de X e Y da Equação de 2º Grau"},
    // Developer area
    {"Image9", &MainSurface::Image9, Kind::HitArea, 417, 181, 365, 60, "", Face::Window, ""},
    {"Shape13", &MainSurface::Shape13, Kind::Outline, 417, 181, 365, 1, "", Face::Window, ""},
    {"Label3", &MainSurface::Label3, Kind::Text, 423, 183, 0, 0, "Desenvolvedor", Face::Comic11Bold, ""},
    {"Label10", &MainSurface::Label10, Kind::Text, 439, 202, 0, 0, "Site: ", Face::Comic11, ""},
    {"Label11", &MainSurface::Label11, Kind::Link, 479, 202, 0, 0, velmora::settings::kWebSite,
     Face::Comic11Underlined, "Direciona ao site do criador da Velmora"},
    {"Label12", &MainSurface::Label12, Kind::Text, 439, 220, 0, 0, "E-mail: ", Face::Comic11, ""},
    {"Label13", &MainSurface::Label13, Kind::Link, 479, 220, 0, 0, velmora::settings::kEmail, Face::Comic11Underlined,
     "Direciona à uma janela a qual permite o envio de mensagem para o desenvolvedor"},
    // Options area
    {"Image7", &MainSurface::Image7, Kind::HitArea, 781, 52, 188, 189, "", Face::Window, ""},
    {"Shape8", &MainSurface::Shape8, Kind::Outline, 781, 52, 1, 189, "", Face::Window, ""},
    {"Label14", &MainSurface::Label14, Kind::Text, 791, 59, 0, 0, "Opções", Face::Comic11Bold, ""},
    {"Button4", &MainSurface::Button4, Kind::Button, 795, 98, 161, 33, "Cor do Fundo",
     Face::Comic11, "Altera a Cor de Fundo do Campo de Resolução"},
    {"Button6", &MainSurface::Button6, Kind::Button, 795, 130, 161, 33, "Sobre o Desenvolvedor", Face::Comic11,
     "Mostra informações sobre o criador da Velmora"},
    {"Button7", &MainSurface::Button7, Kind::Button, 795, 162, 161, 33, "Exemplo de Resolução", Face::Comic11,
     "Abre um exemplo de resolução de uma equação de 2º Grau, em Bhaskara"},
    {"ComboBox1", &MainSurface::ComboBox1, Kind::List, 795, 201, 162, 22, "Mostrar passo a passo\nMostrar tudo",
     Face::Comic11Bold,
     "Permite alterar o modo de exibição do Campo de Resolução, mostrando ou passo a passo, que o usuário tem "
     "direito de assistir como é feito cada etapa da resolução ou mostrar tudo de uma vez, sem etapas."},
    // Date panel
    {"Shape1", &MainSurface::Shape1, Kind::Outline, 969, -4, 1, 245, "", Face::Window, ""},
    {"Shape14", &MainSurface::Shape14, Kind::Filled, 969, 0, 148, 53, "", Face::Window, ""},
    {"Shape2", &MainSurface::Shape2, Kind::Filled, 969, 52, 150, 189, "", Face::Window, ""},
    {"Label4", &MainSurface::Label4, Kind::Text, 1023, 8, 0, 0, "Data", Face::Comic11Bold, ""},
    {"ly", &MainSurface::ly, Kind::Text, 1010, 30, 0, 0, "", Face::Comic11, ""},
    {"Image11", &MainSurface::Image11, Kind::ScaledPicture, 970, 53, 128, 185, "parabola.png", Face::Window, ""},
    {"Label5", &MainSurface::Label5, Kind::Text, 1018, 592, 0, 0, "Relógio", Face::Comic11Bold, ""},
};

}  // namespace

// The result holds plain pointers to elements lying on `surface`, so it is of use only while that
// widget lives. Call it before the menus are built, since attachPopups dereferences these members.
MainSurface build(QWidget* surface)
{
    MainSurface s;
    // Everything below dereferences members that this call fills, so an element used there must
    // keep its row in the table.
    rows::build(kRows, surface, s);

    // The title lies over the banner picture, so it gets a fixed near-black instead of a colour
    // that follows the system's scheme.
    s.Label1->setTextColour(QColor(35, 35, 35));
    // The date panel is painted in the system's face grey, which a dark scheme darkens.
    for (Label* label : {s.Label4, s.ly})
        label->setGround(faceGrey());

    s.Button1->setIcon(pictures::glyph(QStringLiteral("check")));
    s.Button1->setLayoutDirection(Qt::RightToLeft);  // the glyph stands right of the caption
    // Timer1Timer calls setEnabled only when its calcular value differs from the tick before, so
    // the button has to start in the state that the first comparison assumes.
    s.Button1->setEnabled(false);
    // Button2 keeps the default direction, so its cross stands left of the caption, unlike the
    // glyphs of the other two.
    s.Button2->setIcon(pictures::glyph(QStringLiteral("cross")));
    s.Button3->setIcon(pictures::glyph(QStringLiteral("runner")));
    s.Button3->setLayoutDirection(Qt::RightToLeft);
    for (Button* button : {s.Button1, s.Button2, s.Button3}) {
        // An 18 pixel glyph in a button 30 high leaves 6 pixels above and below.
        button->setIconSize(QSize(18, 18));
        // Without tracking, Qt sends move events only while a mouse button is held down. These are
        // the three buttons MainInput follows for its hover highlight.
        button->setMouseTracking(true);
    }
    // Follows the refresh tick's vertex value, as do the parabola and exact-roots entries that
    // buildAreaPopups disables. All of them must start alike, because the tick switches them
    // together and only on a change.
    s.bc->setEnabled(false);
    return s;
}

}  // namespace mainsurface
