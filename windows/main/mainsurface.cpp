#include "main/mainsurface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <type_traits>
#include <variant>

#include "elements/coefficientfield.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/pictures.h"
#include "elements/palettes.h"
#include "core/settings.h"

namespace mainsurface {

namespace {

// The kinds of element of the main window's areas, described as rows of a table.
enum class Kind { Filled, Line, Picture, TransparentPicture, MirroredPicture, HitArea, Text, Link, HiddenText,
                  HiddenEdit, Field, GlyphButton, Button, List };
enum class Face { Window, WindowBold, Title, Caption, FieldFace, Equation };

// The member a row's element is kept in; its type is the type of element the row makes.
using Slot = std::variant<Shape* MainSurface::*, Picture* MainSurface::*, Label* MainSurface::*,
                          QLineEdit* MainSurface::*, CoefficientField* MainSurface::*, Button* MainSurface::*,
                          QComboBox* MainSurface::*>;

struct Row {
    const char* name;
    Slot slot;
    Kind kind;
    int x, y, w, h;
    const char* text;  // caption, or the picture's file
    Face face;
    const char* hint;
};

QFont fontOf(Face face)
{
    switch (face) {
    case Face::Window: return fonts::comic(11);
    case Face::WindowBold: return fonts::comic(11, true);
    case Face::Title: return fonts::comic(33, true);
    case Face::Caption: return fonts::comic(27);
    case Face::FieldFace: return fonts::comic(27, true);
    case Face::Equation: return fonts::comic(16, true);
    }
    return fonts::comic(11);
}

const Row kRows[] = {
    // Header band
    {"Shape9", &MainSurface::Shape9, Kind::Filled, -1, 0, 1102, 53, "", Face::Window, ""},
    {"Image5", &MainSurface::Image5, Kind::Picture, 0, 0, 969, 52, "banner.jpg", Face::Window, ""},
    {"Label1", &MainSurface::Label1, Kind::Text, 289, 4, 0, 0, "Velmora", Face::Title, ""},
    {"Image3", &MainSurface::Image3, Kind::TransparentPicture, -359, -4, 649, 57, "strip.png", Face::Window, ""},
    {"Image4", &MainSurface::Image4, Kind::MirroredPicture, 665, -4, 649, 57, "strip.png", Face::Window, ""},
    {"LG", &MainSurface::LG, Kind::HiddenText, 384, 8, 0, 0, "LG", Face::Window, ""},
    {"lg2", &MainSurface::lg2, Kind::HiddenText, 406, 8, 0, 0, "LG", Face::Window, ""},
    {"Edit1", &MainSurface::Edit1, Kind::HiddenEdit, 384, 24, 41, 23, " ", Face::Window, ""},
    // Input area
    {"Image6", &MainSurface::Image6, Kind::Picture, -1, 53, 971, 187, "background.jpg", Face::Window, ""},
    {"Image2", &MainSurface::Image2, Kind::HitArea, -1, 52, 122, 189, "", Face::Window, ""},
    {"Image10", &MainSurface::Image10, Kind::HitArea, 120, 52, 298, 189, "", Face::Window, ""},
    {"Shape3", &MainSurface::Shape3, Kind::Line, 120, 53, 1, 187, "", Face::Window, ""},
    {"Shape4", &MainSurface::Shape4, Kind::Line, 0, 240, 121, 1, "", Face::Window, ""},
    {"Shape5", &MainSurface::Shape5, Kind::Line, 8, 240, 410, 1, "", Face::Window, ""},
    {"Shape7", &MainSurface::Shape7, Kind::Line, 344, 240, 624, 1, "", Face::Window, ""},
    {"l1", &MainSurface::l1, Kind::Text, 6, 68, 0, 0, "a:", Face::Caption, ""},
    {"l2", &MainSurface::l2, Kind::Text, 6, 128, 0, 0, "b:", Face::Caption, ""},
    {"l3", &MainSurface::l3, Kind::Text, 6, 184, 0, 0, "c:", Face::Caption, ""},
    {"e1", &MainSurface::e1, Kind::Field, 34, 71, 78, 40, "", Face::FieldFace, ""},
    {"e2", &MainSurface::e2, Kind::Field, 34, 130, 78, 40, "", Face::FieldFace, ""},
    {"e3", &MainSurface::e3, Kind::Field, 34, 188, 78, 40, "", Face::FieldFace, ""},
    {"equacao", &MainSurface::equacao, Kind::Text, 138, 67, 262, 0, "ax²  +  bx  +  c = 0", Face::Equation, "Equação de 2º Grau"},
    {"Button1", &MainSurface::Button1, Kind::GlyphButton, 133, 108, 270, 30, "&Calcular !", Face::WindowBold, ""},
    {"Button2", &MainSurface::Button2, Kind::GlyphButton, 133, 153, 270, 30, "Li&mpar / Nova Equação", Face::WindowBold,
     "Permite alterar os números de a,b e c, para que possa começar uma nova equação"},
    {"Button3", &MainSurface::Button3, Kind::GlyphButton, 133, 199, 270, 30, "Sa&ir ", Face::WindowBold, "Sai do Aplicativo"},
    // Utilities area
    {"Image8", &MainSurface::Image8, Kind::HitArea, 417, 52, 365, 130, "", Face::Window, ""},
    {"Shape6", &MainSurface::Shape6, Kind::Line, 417, 52, 1, 189, "", Face::Window, ""},
    {"Label2", &MainSurface::Label2, Kind::Text, 424, 56, 0, 0, "Utilitários", Face::WindowBold, ""},
    {"Button10", &MainSurface::Button10, Kind::Button, 432, 80, 337, 25, "Calculadora Tradicional", Face::Window,
     "Abre uma calculadora tradicional"},
    {"Button11", &MainSurface::Button11, Kind::Button, 432, 112, 337, 25, "Calculadora do Windows", Face::Window,
     "Abre a calculadora do windows apenas se existir !"},
    {"bc", &MainSurface::bc, Kind::Button, 432, 144, 337, 25, "Coordenadas do Vértice", Face::Window,
     "Mostra as Coordenadas do Vértice de X e Y da Equação de 2º Grau"},
    // Developer area
    {"Image9", &MainSurface::Image9, Kind::HitArea, 417, 181, 365, 60, "", Face::Window, ""},
    {"Shape13", &MainSurface::Shape13, Kind::Line, 417, 181, 365, 1, "", Face::Window, ""},
    {"Label3", &MainSurface::Label3, Kind::Text, 423, 183, 0, 0, "Desenvolvedor", Face::WindowBold, ""},
    {"Label10", &MainSurface::Label10, Kind::Text, 439, 202, 0, 0, "Site: ", Face::Window, ""},
    {"Label11", &MainSurface::Label11, Kind::Link, 479, 202, 0, 0, velmora::settings::kWebSite, Face::Window, "Direciona ao site do criador da Velmora"},
    {"Label12", &MainSurface::Label12, Kind::Text, 439, 220, 0, 0, "E-mail: ", Face::Window, ""},
    {"Label13", &MainSurface::Label13, Kind::Link, 479, 220, 0, 0, velmora::settings::kEmail, Face::Window,
     "Direciona à uma janela a qual permite o envio de mensagem para o desenvolvedor"},
    // Options area
    {"Image7", &MainSurface::Image7, Kind::HitArea, 781, 52, 188, 189, "", Face::Window, ""},
    {"Shape8", &MainSurface::Shape8, Kind::Line, 781, 52, 1, 189, "", Face::Window, ""},
    {"Label14", &MainSurface::Label14, Kind::Text, 791, 59, 0, 0, "Opções", Face::WindowBold, ""},
    {"Button4", &MainSurface::Button4, Kind::Button, 795, 98, 161, 33, "Cor do Fundo", Face::Window, "Altera a Cor de Fundo do Campo de Resolução"},
    {"Button6", &MainSurface::Button6, Kind::Button, 795, 130, 161, 33, "Sobre o Desenvolvedor", Face::Window,
     "Mostra informações sobre o criador da Velmora"},
    {"Button7", &MainSurface::Button7, Kind::Button, 795, 162, 161, 33, "Exemplo de Resolução", Face::Window,
     "Abre um exemplo de resolução de uma equação de 2º Grau, em Bhaskara"},
    {"ComboBox1", &MainSurface::ComboBox1, Kind::List, 795, 201, 162, 22, "", Face::WindowBold,
     "Permite alterar o modo de exibição do Campo de Resolução, mostrando ou passo a passo, que o usuário tem "
     "direito de assistir como é feito cada etapa da resolução ou mostrar tudo de uma vez, sem etapas."},
    // Date panel
    {"Shape1", &MainSurface::Shape1, Kind::Line, 969, -4, 1, 245, "", Face::Window, ""},
    {"Shape14", &MainSurface::Shape14, Kind::Filled, 969, 0, 148, 53, "", Face::Window, ""},
    {"Shape2", &MainSurface::Shape2, Kind::Filled, 969, 52, 150, 189, "", Face::Window, ""},
    {"Label4", &MainSurface::Label4, Kind::Text, 1023, 8, 0, 0, "Data", Face::WindowBold, ""},
    {"ly", &MainSurface::ly, Kind::Text, 1010, 30, 0, 0, "", Face::Window, ""},
    {"Image11", &MainSurface::Image11, Kind::Picture, 970, 53, 128, 185, "parabola.png", Face::Window, ""},
    {"Label5", &MainSurface::Label5, Kind::Text, 1018, 592, 0, 0, "Relógio", Face::WindowBold, ""},
};

template <typename T> T* create(const Row& row, QWidget* surface);

template <> Shape* create(const Row& row, QWidget* surface)
{
    return row.kind == Kind::Filled ? new Shape(surface, faceGrey()) : new Shape(surface);
}

template <> Picture* create(const Row& row, QWidget* surface)
{
    const QString file = qs(row.text);
    switch (row.kind) {
    case Kind::Picture: return new Picture(surface, pictures::later(file), Picture::Fit::Scaled);
    case Kind::TransparentPicture: return new Picture(surface, pictures::later(file, pictures::Look::Transparent));
    case Kind::MirroredPicture:
        return new Picture(surface, pictures::later(file, pictures::Look::MirroredTransparent));
    default: return new Picture(surface);  // a bare hit area
    }
}

template <> Label* create(const Row& row, QWidget* surface)
{
    auto* label = new Label(surface);
    label->setFont(fontOf(row.face));
    label->setText(labelCaption(qs(row.text)));
    if (row.kind == Kind::Link) {
        QFont f = label->font();
        f.setUnderline(true);
        label->setFont(f);
        label->resizeToText();
        label->setTextColour(Qt::blue);
        label->setCursor(Qt::PointingHandCursor);
    }
    label->setVisible(row.kind != Kind::HiddenText);
    return label;
}

template <> QLineEdit* create(const Row& row, QWidget* surface)
{
    // The copy buffer holds whole results, with no length limit.
    auto* edit = new QLineEdit(qs(row.text), surface);
    edit->setFont(fontOf(row.face));
    edit->hide();
    return edit;
}

template <> CoefficientField* create(const Row& row, QWidget* surface)
{
    const char field = row.name[1];
    auto* edit = new CoefficientField(field == '1'   ? velmora::Coefficient::A
                                      : field == '2' ? velmora::Coefficient::B
                                                     : velmora::Coefficient::C,
                                      surface);
    edit->setFont(fontOf(row.face));
    return edit;
}

template <> Button* create(const Row& row, QWidget* surface)
{
    auto* button = new Button(qs(row.text), surface);
    button->setFont(fontOf(row.face));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    return button;
}

template <> QComboBox* create(const Row& row, QWidget* surface)
{
    auto* list = new QComboBox(surface);
    list->setFont(fontOf(row.face));
    list->addItems({QStringLiteral("Mostrar passo a passo"), QStringLiteral("Mostrar tudo")});
    list->setCurrentIndex(0);
    list->setCursor(Qt::PointingHandCursor);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

}  // namespace

MainSurface build(QWidget* surface)
{
    MainSurface s;
    for (const Row& row : kRows) {
        QWidget* widget = std::visit(
            [&](auto slot) -> QWidget* {
                using Element = std::remove_pointer_t<std::remove_reference_t<decltype(s.*slot)>>;
                return s.*slot = create<Element>(row, surface);
            },
            row.slot);
        widget->setObjectName(QString::fromLatin1(row.name));
        if (row.w > 0 && row.h > 0)
            widget->setGeometry(row.x, row.y, row.w, row.h);
        else
            widget->move(row.x, row.y);
        if (*row.hint)
            widget->setToolTip(qs(row.hint));
    }

    s.equacao->setFixedTextWidth(true);
    s.equacao->resize(262, s.equacao->height());
    s.equacao->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    s.Label1->setTextColour(QColor(35, 35, 35));
    // The date panel is painted in the system's face grey, which a dark scheme darkens.
    for (Label* label : {s.Label4, s.ly})
        label->setGround(faceGrey());

    s.Button1->setIcon(pictures::glyph(QStringLiteral("check")));
    s.Button1->setLayoutDirection(Qt::RightToLeft);  // the glyph stands right of the caption
    s.Button1->setEnabled(false);
    s.Button2->setIcon(pictures::glyph(QStringLiteral("cross")));
    s.Button3->setIcon(pictures::glyph(QStringLiteral("runner")));
    s.Button3->setLayoutDirection(Qt::RightToLeft);
    for (Button* button : {s.Button1, s.Button2, s.Button3}) {
        button->setIconSize(QSize(18, 18));
        button->setMouseTracking(true);
    }
    s.bc->setEnabled(false);
    return s;
}

}  // namespace mainsurface
