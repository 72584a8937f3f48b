/*
 * Builds and runs the main window of a calculator for quadratic equations. Tables of rows become
 * widgets on one fixed surface, found later by name or, in the resolution field, by element id. A
 * fast timer reads the three coefficient fields, works out a new refresh state and writes its
 * differences to the widgets. Button handlers pass the current resolution and the field texts to
 * the calculation functions and draw the state they return, compared with the one drawn last. A
 * filter on the whole application handles Enter, typing, caption colours and hover. The
 * constructor's build steps depend on each other and must keep their order.
 */
#include "unitMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTime>
#include <QTimer>

#include "desktop.h"
#include "elements.h"
#include "fieldfilter.h"
#include "fonts.h"
#include "numberlocale.h"
#include "pictures.h"
#include "secondary.h"
#include "settings.h"
#include "statusbar.h"
#include "untCoordenada.h"
#include "vertex.h"

using namespace velmora;

namespace {

// The surface is 1100 - 968 = 132 pixels wider than the view, so the date panel, which starts at x
// = 969, comes into sight only by scrolling sideways.
constexpr int kSurfaceWidth = 1100;
constexpr int kSurfaceHeight = 627;
constexpr int kViewWidth = 968;

QString qs(const std::string& text) { return QString::fromStdString(text); }
QString qs(const char* text) { return QString::fromUtf8(text); }

// QColor::fromRgb ignores the alpha byte, so a plain 0xRRGGBB value with a zero top byte still
// gives an opaque colour.
QColor rgb(std::uint32_t value) { return QColor::fromRgb(value); }

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = widget->palette();
    // The hover code calls this on every mouse move over a button. Leaving early spares a palette
    // change and a repaint when the colour is already right.
    if (p.color(role) == colour)
        return;
    p.setColor(role, colour);
    widget->setPalette(p);
}

// The kinds of element of the main window's areas, described as rows of a table.
enum class Kind { Filled, Line, Picture, TransparentPicture, MirroredPicture, HitArea, Text, Link, HiddenText,
                  HiddenEdit, Field, GlyphButton, Button, List };
enum class Face { Window, WindowBold, Title, Caption, FieldFace, Equation };

// One widget of the main surface. A width or height of 0 leaves the widget's own size alone and
// only places it. The hint must be an empty string rather than null when there is no tooltip,
// because buildSurface reads its first character.
struct Row {
    const char* name;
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

// Siblings created later lie above earlier ones, so the order of rows is also the stacking order:
// background.jpg has to come before the lines and captions drawn on it. Names are the keys of
// elements_, so a name used twice would hide the first widget from element(). The names in the
// resolution field's table and "Image1", created in buildResolutionField, share the same map.
const Row kRows[] = {
    // Header band
    {"Shape9", Kind::Filled, -1, 0, 1102, 53, "", Face::Window, ""},
    {"Image5", Kind::Picture, 0, 0, 969, 52, "banner.jpg", Face::Window, ""},
    {"Label1", Kind::Text, 289, 4, 0, 0, "Velmora", Face::Title, ""},
    {"Image3", Kind::TransparentPicture, -359, -4, 649, 57, "strip.png", Face::Window, ""},
    {"Image4", Kind::MirroredPicture, 665, -4, 649, 57, "strip.png", Face::Window, ""},
    {"LG", Kind::HiddenText, 384, 8, 0, 0, "LG", Face::Window, ""},
    {"lg2", Kind::HiddenText, 406, 8, 0, 0, "LG", Face::Window, ""},
    {"Edit1", Kind::HiddenEdit, 384, 24, 41, 23, " ", Face::Window, ""},
    // Input area
    {"Image6", Kind::Picture, -1, 53, 971, 187, "background.jpg", Face::Window, ""},
    {"Image2", Kind::HitArea, -1, 52, 122, 189, "", Face::Window, ""},
    {"Image10", Kind::HitArea, 120, 52, 298, 189, "", Face::Window, ""},
    {"Shape3", Kind::Line, 120, 53, 1, 187, "", Face::Window, ""},
    {"Shape4", Kind::Line, 0, 240, 121, 1, "", Face::Window, ""},
    {"Shape5", Kind::Line, 8, 240, 410, 1, "", Face::Window, ""},
    {"Shape7", Kind::Line, 344, 240, 624, 1, "", Face::Window, ""},
    {"l1", Kind::Text, 6, 68, 0, 0, "a:", Face::Caption, ""},
    {"l2", Kind::Text, 6, 128, 0, 0, "b:", Face::Caption, ""},
    {"l3", Kind::Text, 6, 184, 0, 0, "c:", Face::Caption, ""},
    {"e1", Kind::Field, 34, 71, 78, 40, "", Face::FieldFace, ""},
    {"e2", Kind::Field, 34, 130, 78, 40, "", Face::FieldFace, ""},
    {"e3", Kind::Field, 34, 188, 78, 40, "", Face::FieldFace, ""},
    {"equacao", Kind::Text, 138, 67, 262, 0, "ax²  +  bx  +  c = 0", Face::Equation, "Equação de 2º Grau"},
    {"Button1", Kind::GlyphButton, 133, 108, 270, 30, "&Calcular !", Face::WindowBold, ""},
    {"Button2", Kind::GlyphButton, 133, 153, 270, 30, "Li&mpar / Nova Equação", Face::WindowBold,
     "Permite alterar os números de a,b e c, para que possa começar uma nova equação"},
    {"Button3", Kind::GlyphButton, 133, 199, 270, 30, "Sa&ir ", Face::WindowBold, "Sai do Aplicativo"},
    // Utilities area
    {"Image8", Kind::HitArea, 417, 52, 365, 130, "", Face::Window, ""},
    {"Shape6", Kind::Line, 417, 52, 1, 189, "", Face::Window, ""},
    {"Label2", Kind::Text, 424, 56, 0, 0, "Utilitários", Face::WindowBold, ""},
    {"Button10", Kind::Button, 432, 80, 337, 25, "Calculadora Tradicional", Face::Window,
     "Abre uma calculadora tradicional"},
    {"Button11", Kind::Button, 432, 112, 337, 25, "Calculadora do Windows", Face::Window,
     "Abre a calculadora do windows apenas se existir !"},
    {"bc", Kind::Button, 432, 144, 337, 25, "Coordenadas do Vértice", Face::Window,
     "Mostra as Coordenadas do Vértice de X e Y da Equação de 2º Grau"},
    // Developer area
    {"Image9", Kind::HitArea, 417, 181, 365, 60, "", Face::Window, ""},
    {"Shape13", Kind::Line, 417, 181, 365, 1, "", Face::Window, ""},
    {"Label3", Kind::Text, 423, 183, 0, 0, "Desenvolvedor", Face::WindowBold, ""},
    {"Label10", Kind::Text, 439, 202, 0, 0, "Site: ", Face::Window, ""},
    {"Label11", Kind::Link, 479, 202, 0, 0, settings::kWebSite, Face::Window, "Direciona ao site do criador da Velmora"},
    {"Label12", Kind::Text, 439, 220, 0, 0, "E-mail: ", Face::Window, ""},
    {"Label13", Kind::Link, 479, 220, 0, 0, settings::kEmail, Face::Window,
     "Direciona à uma janela a qual permite o envio de mensagem para o desenvolvedor"},
    // Options area
    {"Image7", Kind::HitArea, 781, 52, 188, 189, "", Face::Window, ""},
    {"Shape8", Kind::Line, 781, 52, 1, 189, "", Face::Window, ""},
    {"Label14", Kind::Text, 791, 59, 0, 0, "Opções", Face::WindowBold, ""},
    {"Button4", Kind::Button, 795, 98, 161, 33, "Cor do Fundo", Face::Window, "Altera a Cor de Fundo do Campo de Resolução"},
    {"Button6", Kind::Button, 795, 130, 161, 33, "Sobre o Desenvolvedor", Face::Window,
     "Mostra informações sobre o criador da Velmora"},
    {"Button7", Kind::Button, 795, 162, 161, 33, "Exemplo de Resolução", Face::Window,
     "Abre um exemplo de resolução de uma equação de 2º Grau, em Bhaskara"},
    {"ComboBox1", Kind::List, 795, 201, 162, 22, "", Face::WindowBold,
     "Permite alterar o modo de exibição do Campo de Resolução, mostrando ou passo a passo, que o usuário tem "
     "direito de assistir como é feito cada etapa da resolução ou mostrar tudo de uma vez, sem etapas."},
    // Date panel
    {"Shape1", Kind::Line, 969, -4, 1, 245, "", Face::Window, ""},
    {"Shape14", Kind::Filled, 969, 0, 148, 53, "", Face::Window, ""},
    {"Shape2", Kind::Filled, 969, 52, 150, 189, "", Face::Window, ""},
    {"Label4", Kind::Text, 1023, 8, 0, 0, "Data", Face::WindowBold, ""},
    {"ly", Kind::Text, 1010, 30, 0, 0, "", Face::Window, ""},
    {"Image11", Kind::Picture, 970, 53, 128, 185, "parabola.png", Face::Window, ""},
    {"Label5", Kind::Text, 1018, 592, 0, 0, "Relógio", Face::WindowBold, ""},
};

QFont resolutionFont(ElementKind kind)
{
    switch (kind) {
    case ElementKind::SmallLabel: return fonts::comic(27);
    case ElementKind::SolutionLabel: return fonts::comic(33, false, true);
    default: return fonts::comic(33);
    }
}

// The locale's long time format, hours, minutes and seconds, without the time zone.
QString longTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removes each run of "t", the zone marker in Qt's time formats, together with the blanks
    // around it: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return format.trimmed();
}

}  // namespace

// The cast is unchecked: T must be the type the widget was created with. An unknown name gives a
// null pointer, which most callers use directly, so renaming a row means changing each lookup of
// it too.
template <typename T> T* Tmain::element(const char* name) const
{
    return static_cast<T*>(elements_.value(QString::fromLatin1(name)));
}

// The window flags ask for a minimise and a close button but no maximise button, in keeping with
// the fixed size set below. The decimal separator is taken from the locale once and handed to each
// calculation stage.
Tmain::Tmain(Desktop& desktop, const QLocale& locale)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desktop_(desktop), locale_(locale), separator_(decimalSeparator(locale))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(qs(refresh_.title));
    setWindowIcon(pictures::applicationIcon());
    setFont(fonts::comic(11));
    setAttribute(Qt::WA_QuitOnClose, true);

    buildSurface();
    buildResolutionField();
    buildMenus();
    connectHandlers();
    // Draws the starting state. It needs res_ and field_ from buildResolutionField and also the
    // "Copiarresultadofinal1" action from buildMenus, so it cannot move further up.
    applyResolution(res_);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The surface was created without a parent; from here on the scroll area owns it and deletes
    // it.
    scroll->setWidget(surface_);
    scroll->setWidgetResizable(false);
    scroll->horizontalScrollBar()->setValue(0);
    scroll->horizontalScrollBar()->setTracking(true);
    setCentralWidget(scroll);
    const int scrollBarHeight = scroll->horizontalScrollBar()->sizeHint().height();
    // The scroll bar's height is added to the surface's 627 pixels. Without it the bar would cover
    // the bottom rows, which could not be reached because vertical scrolling is off.
    scroll->setFixedSize(kViewWidth, kSurfaceHeight + scrollBarHeight);
    setFixedSize(kViewWidth, menuBar()->sizeHint().height() + kSurfaceHeight + scrollBarHeight);

    // The refresh tick runs from now on, also under the introduction and every modal box.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // One millisecond between ticks means up to about a thousand calls of Timer1Timer a second.
    // That is why the handler compares before it writes and caches what is costly to format.
    timer_->setInterval(1);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Tmain::Timer1Timer);
    timer_->start();

    // Installed last, when the pointers that eventFilter compares against and dereferences have
    // been set.
    qApp->installEventFilter(this);
}

Tmain::~Tmain()
{
    // qApp is null once the application object is gone, which can happen if this window outlives
    // it.
    if (qApp)
        qApp->removeEventFilter(this);
}

// Turns each row of kRows into a widget, registers it by name, and then looks up the ones used
// often and gives them their special settings. It has to run first, since the other build steps
// add to this surface or connect its widgets.
void Tmain::buildSurface()
{
    surface_ = new QWidget;
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFixedSize(kSurfaceWidth, kSurfaceHeight);
    // setColor only changes the palette's Window colour; this flag makes the surface paint itself
    // with it.
    surface_->setAutoFillBackground(true);
    // Without tracking, Qt delivers mouse moves only while a button is held, and eventFilter could
    // not reset the hover colours over the bare surface.
    surface_->setMouseTracking(true);
    setColor(Qt::white);

    for (const Row& row : kRows) {
        const QString name = QString::fromLatin1(row.name);
        const QString text = qs(row.text);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::Filled: widget = new Shape(surface_, faceGrey()); break;
        case Kind::Line: widget = new Shape(surface_); break;
        case Kind::Picture: widget = new Picture(surface_, pictures::load(text), Picture::Fit::Scaled); break;
        case Kind::TransparentPicture: widget = new Picture(surface_, withoutBackground(pictures::load(text))); break;
        case Kind::MirroredPicture: {
            QPixmap pixmap = pictures::load(text);
            // The ratio is read before the flip and set again after it, so that the mirrored
            // picture keeps its logical size on a scaled display.
            const qreal ratio = pixmap.devicePixelRatio();
            pixmap = QPixmap::fromImage(pixmap.toImage().mirrored(true, false));
            pixmap.setDevicePixelRatio(ratio);
            widget = new Picture(surface_, withoutBackground(pixmap));
            break;
        }
        case Kind::HitArea: widget = new Picture(surface_); break;
        case Kind::Text:
        case Kind::Link:
        case Kind::HiddenText: {
            auto* label = new Label(surface_);
            label->setFont(fontOf(row.face));
            label->setText(labelCaption(text));
            if (row.kind == Kind::Link) {
                QFont f = label->font();
                f.setUnderline(true);
                label->setFont(f);
                label->resizeToText();
                label->setTextColour(Qt::blue);
                label->setCursor(Qt::PointingHandCursor);
            }
            label->setVisible(row.kind != Kind::HiddenText);
            widget = label;
            break;
        }
        case Kind::HiddenEdit:
        case Kind::Field: {
            auto* edit = new QLineEdit(text, surface_);
            edit->setFont(fontOf(row.face));
            // The limit holds for typed, pasted and programmatically set text alike.
            edit->setMaxLength(kFieldMaxLength);
            edit->setVisible(row.kind == Kind::Field);
            // Replaces Qt's built-in edit menu with the customContextMenuRequested signal, which
            // buildMenus connects to the popup menu of each coefficient field.
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            widget = edit;
            break;
        }
        case Kind::GlyphButton:
        case Kind::Button: {
            auto* button = new QPushButton(text, surface_);
            button->setFont(fontOf(row.face));
            button->setCursor(Qt::PointingHandCursor);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case Kind::List: {
            auto* list = new QComboBox(surface_);
            list->setFont(fontOf(row.face));
            // displayMode looks only at the index, so the step-by-step entry must stay first. The
            // captions themselves can change freely.
            list->addItems({QStringLiteral("Mostrar passo a passo"), QStringLiteral("Mostrar tudo")});
            list->setCurrentIndex(0);
            list->setCursor(Qt::PointingHandCursor);
            list->setContextMenuPolicy(Qt::CustomContextMenu);
            widget = list;
            break;
        }
        }
        widget->setObjectName(name);
        // Both sizes must be positive to be used. The row "equacao" has width 262 but height 0, so
        // it is only moved here and gets its width after the loop.
        if (row.w > 0 && row.h > 0)
            widget->setGeometry(row.x, row.y, row.w, row.h);
        else
            widget->move(row.x, row.y);
        if (*row.hint)
            widget->setToolTip(qs(row.hint));
        elements_.insert(name, widget);
    }

    for (int i = 0; i < 3; ++i) {
        // Index 0, 1 and 2 stand for the coefficients a, b and c throughout the class. Fields and
        // captions share the index, so captions_[i] always belongs to fields_[i].
        fields_[i] = element<QLineEdit>(i == 0 ? "e1" : i == 1 ? "e2" : "e3");
        captions_[i] = element<Label>(i == 0 ? "l1" : i == 1 ? "l2" : "l3");
    }
    button1_ = element<QPushButton>("Button1");
    button2_ = element<QPushButton>("Button2");
    button3_ = element<QPushButton>("Button3");
    bc_ = element<QPushButton>("bc");
    combo_ = element<QComboBox>("ComboBox1");
    edit1_ = element<QLineEdit>("Edit1");
    equacao_ = element<Label>("equacao");
    equacao_->setFixedTextWidth(true);
    // Sets the 262 pixels the loop skipped and keeps the height the label already has. The
    // equation is then centred in this box instead of shifting with its length.
    equacao_->resize(262, equacao_->height());
    equacao_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    element<Label>("Label1")->setTextColour(QColor(35, 35, 35));

    button1_->setIcon(pictures::glyph(QStringLiteral("check")));
    button1_->setLayoutDirection(Qt::RightToLeft);  // the glyph stands right of the caption
    // Timer1Timer writes a widget only when its value in refresh_ changes. What is set while
    // building must therefore agree with the starting values of refresh_, or the difference would
    // stay on screen until the next change.
    button1_->setEnabled(false);
    button1_->setToolTip(qs(refresh_.calcularHint));
    button2_->setIcon(pictures::glyph(QStringLiteral("cross")));
    button3_->setIcon(pictures::glyph(QStringLiteral("runner")));
    button3_->setLayoutDirection(Qt::RightToLeft);
    for (QPushButton* b : {button1_, button2_, button3_}) {
        b->setIconSize(QSize(18, 18));
        // Lets the hover highlight appear without a mouse button held down.
        b->setMouseTracking(true);
    }
    bc_->setEnabled(false);

    // "Bhaskara" stands in the second panel only until the first timer tick puts the clock there.
    statusBar_ = new StatusBar(surface_, {970}, {qs(refresh_.statusTitle), QStringLiteral("Bhaskara")});
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    // 608 + 19 = 627, so the bar ends exactly at the lower edge of the surface.
    statusBar_->setGeometry(0, 608, kSurfaceWidth, 19);
    elements_.insert(statusBar_->objectName(), statusBar_);
}

// Creates the hidden widgets in which the solution is later drawn, then settles stacking and tab
// order for the whole surface. It runs after buildSurface because it raises and links widgets made
// there.
void Tmain::buildResolutionField()
{
    // The order of the element table is also a stacking order. Entries up to and including `re`
    // end up beneath Image1, later ones above it.
    for (const ElementInfo& sp : elementTable()) {
        QWidget* widget = nullptr;
        switch (sp.kind) {
        case ElementKind::LargeLabel:
        case ElementKind::SmallLabel:
        case ElementKind::SolutionLabel: {
            auto* label = new Label(surface_, QString(), sp.h);
            label->setFont(resolutionFont(sp.kind));
            label->setFixedTextWidth(sp.id == El::re || sp.id == El::p);
            widget = label;
            break;
        }
        case ElementKind::PictureDelta: widget = new Picture(surface_, withoutBackground(pictures::load("delta.png"))); break;
        case ElementKind::PicturePlusMinus:
            widget = new Picture(surface_, withoutBackground(pictures::load("plusminus.png")));
            break;
        case ElementKind::PictureRoot: widget = new Picture(surface_, withoutBackground(pictures::load("root.png"))); break;
        case ElementKind::PictureStroke:
            widget = new Picture(surface_, withoutBackground(pictures::load("valuestroke.png")));
            break;
        case ElementKind::PictureStrokeScaled:
            widget = new Picture(surface_, withoutBackground(pictures::load("doublestroke.png")), Picture::Fit::Scaled);
            break;
        case ElementKind::Rule: widget = new Shape(surface_); break;
        case ElementKind::StepButton: {
            auto* button = new QPushButton(surface_);
            button->setFont(fonts::comic(11));
            button->setCursor(Qt::PointingHandCursor);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(sp.name));
        // Only a first position: applyElement sets the real x, width and height from the
        // resolution state and takes y from this same table.
        widget->move(sp.x, sp.y);
        if (*sp.hint)
            widget->setToolTip(qs(sp.hint));
        widget->hide();
        // The element id is the index into field_, so ids must be unique and smaller than the size
        // of the array. applyElement relies on each slot being filled.
        field_[static_cast<std::size_t>(sp.id)] = widget;
        elements_.insert(widget->objectName(), widget);

        if (sp.id == El::re) {
            // The field itself lies over `re` and under everything else it holds.
            auto* image1 = new Picture(surface_);
            image1->setObjectName(QStringLiteral("Image1"));
            image1->setGeometry(-1, 240, 1102, 396);
            image1->setToolTip(QStringLiteral("Campo de Resolução"));
            elements_.insert(image1->objectName(), image1);
        }
    }
    // "Remover" and "Adicionar" stand for two operations of the field and are never shown.
    for (const auto& [name, caption, x] : {std::tuple{"Button8", "Remover", 176}, std::tuple{"Button9", "Adicionar", 256}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), surface_);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 552, 75, 65);
        button->hide();
        elements_.insert(button->objectName(), button);
    }

    // The starting state is computed with measure as a callback, so the layout can use the real
    // widths of the label fonts without knowing about Qt.
    res_ = initialResolution(&Tmain::measure);

    // Fields, buttons, the list and the status bar lie above all labels, pictures and shapes;
    // the step buttons lie above everything.
    for (QWidget* w : surface_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w))
            w->raise();
    // raise() puts a widget on top of its siblings at the moment of the call, so these calls only
    // work in this order. The loop above also raises the two step buttons, but the status bar
    // would then cover them if they were not raised again afterwards.
    statusBar_->raise();
    for (El e : {El::Button5, El::ultimobotao})
        field_[static_cast<std::size_t>(e)]->raise();

    // The sequence in which Tab visits the controls. It starts with field a, which setVisible also
    // focuses first, and it includes hidden or disabled buttons, which Qt skips while they cannot
    // take the focus.
    QWidget* order[] = {fields_[0], fields_[1], fields_[2], button1_, button2_, button3_,
                        element<QWidget>("Button4"), element<QWidget>("Button6"), element<QWidget>("Button7"), combo_,
                        field_[static_cast<std::size_t>(El::Button5)], field_[static_cast<std::size_t>(El::ultimobotao)],
                        element<QWidget>("Button8"), element<QWidget>("Button9"), element<QWidget>("Button10"), bc_,
                        element<QWidget>("Button11")};
    // Each call links one neighbouring pair, so the 17 widgets need 16 calls.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    edit1_->setFocusPolicy(Qt::NoFocus);
}

// Gives the width in pixels of a text in the font its kind of label uses. The fonts come from
// resolutionFont, the same source as the labels' own, so the computed positions match what is
// drawn. Kinds that are not labels are measured in the large font.
int Tmain::measure(ElementKind kind, std::string_view text)
{
    // The metrics are made at the first call and then kept. QFontMetrics needs a running
    // QApplication, so measure must not be called before there is one.
    static const QFontMetrics large(resolutionFont(ElementKind::LargeLabel));
    static const QFontMetrics small(resolutionFont(ElementKind::SmallLabel));
    static const QFontMetrics italic(resolutionFont(ElementKind::SolutionLabel));
    // A string_view need not end in a zero byte, so its length is passed along.
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (kind) {
    case ElementKind::SmallLabel: return small.horizontalAdvance(s);
    case ElementKind::SolutionLabel: return italic.horizontalAdvance(s);
    default: return large.horizontalAdvance(s);
    }
}

// Creates an action that belongs to the window, adds it to the menu and registers it under its
// name. Timer1Timer and applyResolution later find actions by that name, so names have to be
// unique and must not be changed here alone.
QAction* Tmain::addAction(QMenu* menu, const char* name, const QString& caption, void (Tmain::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // The menus of the three fields pass a null handler, because their commands need a field index
    // and are connected separately.
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    actions_.insert(action->objectName(), action);
    return action;
}

// The window owns the popup menus, so they live as long as the handlers that open them.
QMenu* Tmain::popup(const char* name)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    popups_.insert(menu->objectName(), menu);
    return menu;
}

// Builds the menu bar and the popup menus and attaches each popup to its widgets. Commands offered
// in several places share one handler, so a change to Button4Click, for instance, affects the
// button and its menu entries alike. The fields, buttons and Image1 must already exist.
void Tmain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto separator = [this](QMenu* menu, const char* name) {
        QAction* s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        actions_.insert(s->objectName(), s);
    };
    // A menu is shown through an action of its own, so that action gets the menu's name and is the
    // one registered in actions_.
    auto menu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(qs(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        actions_.insert(m->objectName(), m->menuAction());
        return m;
    };

    QMenu* arquivo = menu("Arquivo1", "Arquivo |");
    addAction(arquivo, "Calcular1", QStringLiteral("Calcular !"), &Tmain::Button1Click);
    // Escape clears the equation while this window is active. The same command in PopupMenu5 has
    // no key, since Qt triggers neither action when two claim one shortcut.
    addAction(arquivo, "Limpar1", QStringLiteral("Limpar / Novo"), &Tmain::Button2Click)
        ->setShortcut(QKeySequence(Qt::Key_Escape));
    separator(arquivo, "N2");
    addAction(arquivo, "Sair1", QStringLiteral("Sair"), &Tmain::Button3Click);

    QMenu* editar = menu("Editar1", "Opções |");
    addAction(editar, "CordoFundo1", QStringLiteral("Cor do Fundo"), &Tmain::Button4Click);
    separator(editar, "N4");
    addAction(editar, "SobreoDesenvolvedor1", QStringLiteral("Sobre o Desenvolvedor"), &Tmain::Button6Click);
    addAction(editar, "ExemplodeResoluo1", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);

    QMenu* exibir = menu("Exibir1", "Utilitários |");
    QMenu* resolucao = exibir->addMenu(QStringLiteral("Resolução"));
    resolucao->setObjectName(QStringLiteral("Resoluo1"));
    resolucao->menuAction()->setObjectName(QStringLiteral("Resoluo1"));
    addAction(resolucao, "CalculadoraTradicional1", QStringLiteral("Calculadora Tradicional"), &Tmain::Button10Click);
    addAction(resolucao, "CalculadoradoWindows1", QStringLiteral("Calculadora do Windows"), &Tmain::Button11Click);
    addAction(resolucao, "CoordenadasdoVrtice1", QStringLiteral("Coordenadas do Vértice"), &Tmain::bcClick);
    separator(resolucao, "N8");
    // "&&" in a menu caption shows one "&".
    addAction(resolucao, "RegrasObservaes1", QStringLiteral("Regras && Observações"), &Tmain::RegrasObservaes1Click);
    separator(exibir, "N3");
    QMenu* desenvolvedor = exibir->addMenu(QStringLiteral("Desenvolvedor"));
    desenvolvedor->setObjectName(QStringLiteral("Desenvolvedor1"));
    desenvolvedor->menuAction()->setObjectName(QStringLiteral("Desenvolvedor1"));
    addAction(desenvolvedor, "BlogdoDesenvolvedor1", QStringLiteral("Blog do Desenvolvedor"), &Tmain::Label11Click);
    addAction(desenvolvedor, "EmaildoDesenvolvedor1", QStringLiteral("E-mail do Desenvolvedor"), &Tmain::Label13Click);

    QMenu* ajuda = menu("Ajuda1", "Ajuda");
    addAction(ajuda, "SobreaCalculadora1", QStringLiteral("Sobre a Velmora"), &Tmain::SobreaCalculadora1Click);
    addAction(ajuda, "OqueBhaskara1", QStringLiteral("O que é Bhaskara ?"), &Tmain::OqueBhaskara1Click);
    separator(ajuda, "N1");
    addAction(ajuda, "Comocalcular1", QStringLiteral("Como calcular ?"), &Tmain::Comocalcular1Click);

    // Rows are the fields a, b and c; columns are the commands in the order of the captions and
    // commands arrays below. The three orders must stay in step: column 1, for example, is
    // "Cortar" and calls cutField.
    const char* const fieldItems[3][4] = {{"Deletar1", "Cortar1", "Copiar1", "Colar1"},
                                          {"MenuItem1", "Cortar2", "MenuItem2", "MenuItem3"},
                                          {"MenuItem4", "Cortar3", "MenuItem5", "MenuItem6"}};
    for (int f = 0; f < 3; ++f) {
        QMenu* m = popup(f == 0 ? "PopupMenu1" : f == 1 ? "PopupMenu2" : "PopupMenu3");
        const QString captions[] = {QStringLiteral("Excluir"), QStringLiteral("Cortar"), QStringLiteral("Copiar"),
                                    QStringLiteral("Colar")};
        void (Tmain::*commands[])(int) = {&Tmain::deleteField, &Tmain::cutField, &Tmain::copyField, &Tmain::pasteField};
        for (int i = 0; i < 4; ++i) {
            QAction* a = addAction(m, fieldItems[f][i], captions[i], nullptr);
            // The field index and the command are copied into the lambda, because f, i and the
            // array are gone when the action is triggered.
            connect(a, &QAction::triggered, this, [this, f, command = commands[i]] { (this->*command)(f); });
        }
        // The signal gives a position relative to the field, while a menu opens at screen
        // coordinates.
        connect(fields_[f], &QWidget::customContextMenuRequested, this,
                [this, f, m](const QPoint& pos) { m->popup(fields_[f]->mapToGlobal(pos)); });
    }

    QMenu* p4 = popup("PopupMenu4");
    addAction(p4, "CordoFundo2", QStringLiteral("Cor do Fundo"), &Tmain::Button4Click);
    p4->addSeparator();
    // Shows the worked example, like its twins in the main menu and the options area.
    addAction(p4, "ExemplodeResoluo2", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);
    p4->addSeparator();
    // Starts disabled; from then on applyResolution sets it from copyEnabled with each state it
    // draws.
    addAction(p4, "Copiarresultadofinal1", QStringLiteral("Copiar resultado final"), &Tmain::Copiarresultadofinal1Click)
        ->setEnabled(false);

    QMenu* p5 = popup("PopupMenu5");
    addAction(p5, "Calcular2", QStringLiteral("Calcular"), &Tmain::Button1Click);
    addAction(p5, "LimparNovaEquao1", QStringLiteral("Limpar / Nova Equação"), &Tmain::Button2Click);
    p5->addSeparator();
    addAction(p5, "Sair2", QStringLiteral("Sair"), &Tmain::Button3Click);

    QMenu* p6 = popup("PopupMenu6");
    addAction(p6, "Ajuda2", QStringLiteral("Ajuda"), &Tmain::ComboBox1DblClick);

    QMenu* p7 = popup("PopupMenu7");
    addAction(p7, "CordeFundo1", QStringLiteral("Cor de Fundo"), &Tmain::Button4Click);
    addAction(p7, "SobreoDesenvolvedor2", QStringLiteral("Sobre o Desenvolvedor"), &Tmain::Button6Click);
    addAction(p7, "ExemplodeResoluo3", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);

    QMenu* p8 = popup("PopupMenu8");
    addAction(p8, "BlogdoDesenvolvedor2", QStringLiteral("Blog do Desenvolvedor"), &Tmain::Label11Click);
    addAction(p8, "EmaildoDesenvolvedor2", QStringLiteral("E-mail do Desenvolvedor"), &Tmain::Label13Click);

    QMenu* p9 = popup("PopupMenu9");
    addAction(p9, "CalculadoraTradicional2", QStringLiteral("Calculadora Tradicional"), &Tmain::Button10Click);
    addAction(p9, "CoordenadasdoVrtice2", QStringLiteral("Coordenadas do Vértice"), &Tmain::bcClick);

    // The map holds plain widgets, and these three are pictures and a label that share the
    // PointerSink interface, hence the dynamic_cast. Its result is not tested, so a widget without
    // that interface must not be added to this list.
    for (const char* name : {"Image2", "Image10", "equacao"})
        dynamic_cast<PointerSink*>(elements_.value(QString::fromLatin1(name)))->setPopup(p5);
    // Push buttons open the same menu as the pictures around them, but through Qt's context menu
    // signal.
    for (QPushButton* b : {button1_, button2_, button3_}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [b, p5](const QPoint& pos) { p5->popup(b->mapToGlobal(pos)); });
    }
    element<Picture>("Image1")->setPopup(p4);
    connect(combo_, &QWidget::customContextMenuRequested, this,
            [this, p6](const QPoint& pos) { p6->popup(combo_->mapToGlobal(pos)); });
    element<Picture>("Image7")->setPopup(p7);
    element<Picture>("Image9")->setPopup(p8);
    element<Picture>("Image8")->setPopup(p9);
}

// Connects the clicks and the mouse signals of the surface. "Button5" and "ultimobotao" come from
// the resolution field's table, so this has to follow buildResolutionField.
void Tmain::connectHandlers()
{
    connect(button1_, &QPushButton::clicked, this, &Tmain::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &Tmain::Button2Click);
    connect(button3_, &QPushButton::clicked, this, &Tmain::Button3Click);
    connect(element<QPushButton>("Button4"), &QPushButton::clicked, this, &Tmain::Button4Click);
    connect(element<QPushButton>("Button6"), &QPushButton::clicked, this, &Tmain::Button6Click);
    connect(element<QPushButton>("Button7"), &QPushButton::clicked, this, &Tmain::Button7Click);
    connect(element<QPushButton>("Button10"), &QPushButton::clicked, this, &Tmain::Button10Click);
    connect(element<QPushButton>("Button11"), &QPushButton::clicked, this, &Tmain::Button11Click);
    connect(bc_, &QPushButton::clicked, this, &Tmain::bcClick);
    connect(element<QPushButton>("Button5"), &QPushButton::clicked, this, &Tmain::Button5Click);
    connect(element<QPushButton>("ultimobotao"), &QPushButton::clicked, this, &Tmain::ultimobotaoClick);
    connect(element<Label>("Label11"), &Label::clicked, this, &Tmain::Label11Click);
    connect(element<Label>("Label13"), &Label::clicked, this, &Tmain::Label13Click);

    // Clicking a caption only marks it red; the keyboard focus stays where it was.
    for (int i = 0; i < 3; ++i)
        connect(captions_[i], &Label::clicked, this, [this, i] { captionHighlight(i); });

    // Hover reset over the background pictures and the date panel; caption reset on their clicks.
    for (const char* name : {"Image6", "Image10"})
        connect(element<Picture>(name), &Picture::mouseMoved, this, &Tmain::hoverReset);
    for (const char* name : {"Shape14", "Shape2"}) {
        connect(element<Shape>(name), &Shape::mouseMoved, this, &Tmain::hoverReset);
        connect(element<Shape>(name), &Shape::pressed, this, &Tmain::captionReset);
        element<Shape>(name)->setMouseTracking(true);
    }
    for (const char* name : {"Image6", "Image10"})
        element<Picture>(name)->setMouseTracking(true);
    // Image6 resets the captions as soon as the mouse button goes down, Image10 and Image1 on
    // their clicked signal.
    connect(element<Picture>("Image6"), &Picture::pressed, this, &Tmain::captionReset);
    connect(element<Picture>("Image10"), &Picture::clicked, this, &Tmain::captionReset);
    connect(element<Picture>("Image1"), &Picture::clicked, this, &Tmain::captionReset);
}

// The palette is the one place where the background colour is kept. The timer tick reads it from
// here to recolour the resolution field.
QColor Tmain::Color() const { return surface_->palette().color(QPalette::Window); }

// Nothing is told about the change; the next timer tick sees the new colour and lets the
// resolution adapt to it.
void Tmain::setColor(const QColor& colour)
{
    QPalette p = surface_->palette();
    p.setColor(QPalette::Window, colour);
    surface_->setPalette(p);
}

QString Tmain::equationText() const { return equacao_->text(); }

// The first request to show the window runs formShow beforehand, so the introduction appears
// before the main window does. Later calls go straight to the base class.
void Tmain::setVisible(bool visible)
{
    if (visible && !formShown_) {
        // Set before formShow runs, so that another call of setVisible made during the
        // introduction does not start it a second time.
        formShown_ = true;
        formShow();
        if (desktop_.ending())
            return;  // "Fechar Tudo" in the introduction: the main window is never used
        // The first control in the tab order has the focus when the window comes up.
        fields_[0]->setFocus(Qt::ActiveWindowFocusReason);
    }
    QMainWindow::setVisible(visible);
}

void Tmain::formShow()
{
    move(27, 23);
    // The date is written here, at the first show; the timer keeps only the clock up to date.
    element<Label>("ly")->setText(locale_.toString(QDate::currentDate(), QLocale::ShortFormat));
    // The pointers in windows_ may be unset. Like this line, the handlers that open a window test
    // the pointer first and do nothing if it is null.
    if (windows_.intro)
        windows_.intro->showModal();
}

QString Tmain::clockText() const
{
    // Worked out at the first call and then kept, so the regular expression does not run on every
    // tick.
    static const QString format = longTimeFormat(locale_);
    // Formatted once a second, not once a tick.
    const QTime now = QTime::currentTime();
    // The empty test covers the first call, when the stored second and minute could happen to
    // match the present time.
    if (now.second() != clockSecond_ || now.minute() != clockMinute_ || clock_.isEmpty()) {
        clockSecond_ = now.second();
        clockMinute_ = now.minute();
        clock_ = locale_.toString(now, format);
    }
    return clock_;
}

// One tick: renew the clock, take over changed field texts, compute the next refresh state and
// bring the widgets into line with it. Since it polls, it notices a field's new text however it
// got there, be it typed, pasted, cleared or set by a handler.
void Tmain::Timer1Timer()
{
    statusBar_->setPanelText(1, clockText());

    for (int i = 0; i < 3; ++i) {
        const QString text = fields_[i]->text();
        // lastTexts_ and fieldTexts_ hold the same text in two encodings and must change together.
        // The conversion is made only when a field really differs from the last tick.
        if (text != lastTexts_[i]) {
            lastTexts_[i] = text;
            fieldTexts_[i] = text.toStdString();
        }
    }
    // The old state is copied before tick replaces it; the comparisons below need both.
    const RefreshState before = refresh_;
    refresh_ = tick(refresh_, fieldTexts_[0], fieldTexts_[1], fieldTexts_[2]);

    // Setting properties a thousand times a second would cost repaints for nothing, so each one is
    // written only on a change.
    if (refresh_.vertexMenu != before.vertexMenu)
        actions_.value(QStringLiteral("CoordenadasdoVrtice1"))->setEnabled(refresh_.vertexMenu);
    if (refresh_.vertex != before.vertex)
        bc_->setEnabled(refresh_.vertex);
    if (refresh_.statusTitle != before.statusTitle)
        statusBar_->setPanelText(0, qs(refresh_.statusTitle));
    if (refresh_.calcularHint != before.calcularHint)
        button1_->setToolTip(qs(refresh_.calcularHint));

    // The mask drops the alpha byte: opaque white, 0xFFFFFFFF, becomes 0xFFFFFF. refreshColours
    // reports whether a redraw is needed, and applyResolution then writes just the elements that
    // differ.
    if (refreshColours(res_, Color().rgb() & 0xFFFFFF))
        applyResolution(res_);

    if (refresh_.calcularMenu != before.calcularMenu) {
        // The command stands in the menu bar and in PopupMenu5, and both entries follow the same
        // flag.
        actions_.value(QStringLiteral("Calcular1"))->setEnabled(refresh_.calcularMenu);
        actions_.value(QStringLiteral("Calcular2"))->setEnabled(refresh_.calcularMenu);
    }
    if (refresh_.equation != before.equation)
        equacao_->setText(qs(refresh_.equation));
    // This also decides what Enter does, because formKeyDown asks the button whether it is
    // enabled.
    if (refresh_.calcular != before.calcular)
        button1_->setEnabled(refresh_.calcular);
    if (refresh_.title != before.title)
        setWindowTitle(qs(refresh_.title));
}

// Read anew for each stage, so a change in the list made between two steps already counts for the
// next one.
DisplayMode Tmain::displayMode() const
{
    return combo_->currentIndex() == 0 ? DisplayMode::StepByStep : DisplayMode::ShowAll;
}

// Brings one widget of the resolution field up to the given state. Each property is compared with
// shown_, the state drawn last, and written only if it differs. With force set, all of them are
// written. Pictures and rules have neither text nor enabled state here, so only their geometry and
// visibility are handled.
void Tmain::applyElement(El e, const ElementState& st, bool force)
{
    const std::size_t i = static_cast<std::size_t>(e);
    QWidget* w = field_[i];
    const ElementState& old = shown_.el[i];
    const ElementKind kind = info(e).kind;
    const bool label = kind == ElementKind::LargeLabel || kind == ElementKind::SmallLabel ||
                       kind == ElementKind::SolutionLabel;
    if (label) {
        auto* l = static_cast<Label*>(w);
        if (force || old.text != st.text)
            l->setText(qs(st.text));
        if (force || old.colour != st.colour)
            l->setTextColour(rgb(st.colour));
    } else if (kind == ElementKind::StepButton) {
        if (force || old.text != st.text)
            static_cast<QPushButton*>(w)->setText(qs(st.text));
        if (force || old.enabled != st.enabled)
            w->setEnabled(st.enabled);
    }
    // The state moves and sizes an element but carries no y; the vertical position always comes
    // from the element table.
    if (force || old.x != st.x || old.w != st.w || old.h != st.h)
        w->setGeometry(st.x, info(e).y, st.w, st.h);
    if (force || old.visible != st.visible)
        w->setVisible(st.visible);
}

// The single way by which a resolution reaches the screen. It makes the given state the current
// one, which callers may also do with res_ itself, then updates the elements, the fields, the copy
// buffer and the copy command. The first call is recognised by a zero height in shown_, so element
// 0 needs a height above zero in each state passed in.
void Tmain::applyResolution(const Resolution& state)
{
    // Until the first call every widget still has its creation defaults, whatever `shown_` says.
    const bool first = shown_.el[0].h == 0;
    res_ = state;
    for (const ElementInfo& sp : elementTable())
        applyElement(sp.id, res_[sp.id], first);
    for (QLineEdit* f : fields_)
        f->setEnabled(res_.fieldsEnabled);
    const QString buffer = qs(res_.copyBuffer);
    if (edit1_->text() != buffer)
        edit1_->setText(buffer);
    actions_.value(QStringLiteral("Copiarresultadofinal1"))->setEnabled(res_.copyEnabled);
    // Must come after the loop, since applyElement compares with the old shown_. Updated earlier,
    // it would make every difference vanish and nothing would be redrawn.
    shown_ = res_;
}

// Carries out what a calculation stage returns, in a fixed order: the new state, an optional
// message, the state meant to follow that message, and last the actions on the fields.
void Tmain::applyStage(const StageResult& result)
{
    applyResolution(result.state);
    // The first state is already applied when the message is shown, so the user sees it behind the
    // message; the second one waits until showMessage returns.
    if (result.message) {
        desktop_.showMessage(this, result.message->kind, qs(result.message->text));
        if (result.afterMessage)
            applyResolution(*result.afterMessage);
    }
    if (result.actions.emptyFields)
        for (QLineEdit* f : fields_)
            f->clear();
    // Focusing field a turns its caption red through eventFilter, but Qt sends no FocusIn to a
    // field that already has the focus. Setting the colour here covers that case.
    if (result.actions.captionARed)
        captions_[0]->setTextColour(Qt::red);
    if (result.actions.focusA)
        fields_[0]->setFocus(Qt::OtherFocusReason);
}

// Starts a calculation from the current resolution. The texts are read from the fields directly,
// because the copies made by the timer can be one tick old.
void Tmain::Button1Click()
{
    // Takes back the red of the hover highlight, which would otherwise stay until the mouse moves
    // over the background.
    setTextColour(button1_, QPalette::ButtonText, Qt::black);
    applyStage(calcular(res_, fields_[0]->text().toStdString(), fields_[1]->text().toStdString(),
                        fields_[2]->text().toStdString(), displayMode(), separator_, &Tmain::measure));
}

// The second step builds on res_ as the first one left it, so only the texts of a and b are needed
// again.
void Tmain::Button5Click()
{
    applyStage(secondStage(res_, fields_[0]->text().toStdString(), fields_[1]->text().toStdString(), displayMode(),
                           separator_, &Tmain::measure));
}

// The last step returns a bare state without message or actions, so it is drawn directly instead
// of through applyStage.
void Tmain::ultimobotaoClick()
{
    applyResolution(finalStage(res_, separator_, &Tmain::measure));
}

void Tmain::Button2Click()
{
    setTextColour(button2_, QPalette::ButtonText, Qt::black);
    applyStage(limpar(res_));
}

// The namespace has to be written out, because inside the class the member of the same name hides
// the free function.
void Tmain::dropEquation() { applyStage(velmora::dropEquation(res_)); }

void Tmain::Copiarresultadofinal1Click()
{
    // The texts are handed to the clipboard one by one, in the order returned.
    for (const std::string& text : copyFinalResult(res_))
        desktop_.setClipboardText(qs(text));
    // Redraws from res_ so that a change the copy made to it, such as to the copy buffer, shows up
    // at once.
    applyResolution(res_);
}

void Tmain::Button3Click()
{
    setTextColour(button3_, QPalette::ButtonText, Qt::black);
    desktop_.endProgram();
}

void Tmain::Button4Click()
{
    // An empty result means no colour was chosen, and the background stays as it is. Otherwise the
    // colour is also remembered as the starting value for the next time.
    if (const auto chosen = desktop_.chooseColour(this, lastChosenColour_)) {
        lastChosenColour_ = *chosen;
        setColor(*chosen);
    }
}

void Tmain::Button6Click()
{
    if (windows_.des)
        windows_.des->showModal();
}

void Tmain::Button7Click()
{
    if (windows_.exemplo)
        windows_.exemplo->showModal();
}

void Tmain::RegrasObservaes1Click()
{
    if (windows_.obs)
        windows_.obs->showModal();
}

void Tmain::Button10Click()
{
    if (windows_.calc)
        windows_.calc->showModal();
}

void Tmain::ComboBox1DblClick()
{
    if (windows_.ajudaVisualizacao)
        windows_.ajudaVisualizacao->showModal();
}

void Tmain::SobreaCalculadora1Click()
{
    if (windows_.sobre)
        windows_.sobre->showModal();
}

void Tmain::OqueBhaskara1Click()
{
    if (windows_.oqe)
        windows_.oqe->showModal();
}

void Tmain::Comocalcular1Click()
{
    if (windows_.como)
        windows_.como->showModal();
}

void Tmain::Button11Click() { desktop_.startCalculator(); }

// The label's visible text is itself the address that is opened, so changing the caption in kRows
// changes the target as well. The e-mail label works the same way, with "mailto:" put in front.
void Tmain::Label11Click() { desktop_.openAddress(element<Label>("Label11")->text()); }

void Tmain::Label13Click()
{
    desktop_.openAddress(QStringLiteral("mailto:") + element<Label>("Label13")->text());
}

// Checks the three fields and then follows the optional parts of the answer: store the value of a,
// show a message, focus field a, open the vertex window. The coefficients handed to that window
// come from the check, not from the fields a second time.
void Tmain::bcClick()
{
    const VertexCheck check = checkVertexFields(fields_[0]->text().toStdString(), fields_[1]->text().toStdString(),
                                                fields_[2]->text().toStdString());
    // Goes straight into res_ without a redraw; later stages start from res_ and so receive it.
    if (check.valorA)
        res_.valorA = *check.valorA;
    if (check.message)
        desktop_.showMessage(this, check.message->kind, qs(check.message->text));
    if (check.focusA)
        fields_[0]->setFocus(Qt::OtherFocusReason);
    if (check.show && windows_.coordenada)
        windows_.coordenada->showFor(check.a, check.b, check.c);
}

// Empties the field and leaves the clipboard alone, unlike cutField.
void Tmain::deleteField(int field) { fields_[field]->clear(); }

void Tmain::cutField(int field)
{
    QLineEdit* f = fields_[field];
    // Cutting takes the whole field, whatever part of it was selected before.
    f->selectAll();
    // Without this test, cutting an empty field would replace the clipboard's content with an
    // empty text.
    if (f->text().isEmpty())
        return;
    desktop_.setClipboardText(f->text());
    f->del();
}

void Tmain::copyField(int field)
{
    QLineEdit* f = fields_[field];
    // The selection stays afterwards and shows what was copied. As in cutField, an empty field
    // leaves the clipboard unchanged.
    f->selectAll();
    if (!f->text().isEmpty())
        desktop_.setClipboardText(f->text());
}

void Tmain::pasteField(int field)
{
    QLineEdit* f = fields_[field];
    // QLineEdit::insert replaces the selection, so selecting everything first is what makes the
    // paste overwrite the field. If the clipboard has no text, the field keeps its content, now
    // selected.
    f->selectAll();
    // The clipboard's text replaces the whole field, cut to four characters, unfiltered.
    if (const auto text = desktop_.clipboardText())
        f->insert(text->left(kFieldMaxLength));
}

// Colours all three captions in one go, so that just the given one is red afterwards, whichever
// was marked before.
void Tmain::captionHighlight(int field)
{
    for (int i = 0; i < 3; ++i)
        captions_[i]->setTextColour(i == field ? Qt::red : Qt::black);
}

void Tmain::captionReset()
{
    for (Label* caption : captions_)
        caption->setTextColour(Qt::black);
}

// Called for each mouse move over one of the three main buttons. All of them turn red, but only
// the first also grows, from size 11 to 13.
void Tmain::hoverHighlight(QPushButton* button)
{
    setTextColour(button, QPalette::ButtonText, Qt::red);
    // The number tested must equal the size passed to fonts::comic. If they differed, the font
    // would be set again on every mouse move.
    if (button == button1_ && button->font().pixelSize() != 13)
        button->setFont(fonts::comic(13, true));
}

// Leaving a button is not watched for. Instead, moves over the pictures, the date panel or the
// bare surface around the buttons call this and undo the highlight.
void Tmain::hoverReset()
{
    for (QPushButton* b : {button1_, button2_, button3_})
        setTextColour(b, QPalette::ButtonText, Qt::black);
    if (button1_->font().pixelSize() != 11)
        button1_->setFont(fonts::comic(11, true));
}

// Gives Enter its meaning for the whole window before the focused control sees it; returning true
// keeps the key from that control. With a calculation possible, Enter in a coefficient field
// calculates instead of moving to the next field.
bool Tmain::formKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!button1_->isEnabled())
        return false;  // the focused control has Enter (the fields move the focus on)
    // Another push button of this window that has the focus is clicked in place of Calcular. With
    // the focus in a field, in the list or nowhere, the cast gives null and the calculation
    // starts.
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused && focused != button1_ && focused->window() == this)
        focused->click();
    else
        Button1Click();
    return true;
}

// Decides on a key pressed in a coefficient field. True swallows the key, false lets the line edit
// process it.
bool Tmain::fieldKeyPress(int field, QKeyEvent* event)
{
    QLineEdit* f = fields_[field];
    captions_[field]->setTextColour(Qt::red);

    const int key = event->key();
    // Enter gets this far only while Calcular is disabled, since formKeyDown takes it otherwise.
    // It moves from a to b and from b to c; in c it is swallowed without effect.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (field < 2)
            fields_[field + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Delete: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Backspace:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_Insert:
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
        return false;  // keys that type no character keep their editing effect; Tab moves on
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return false;
    // Ctrl with a letter types a control character, which the filter refuses: no clipboard
    // shortcuts inside the fields.
    if (event->modifiers() & Qt::ControlModifier)
        return true;
    const QString text = event->text();
    // Keys that produce no text go on to the line edit. The test also guarantees that typed has a
    // first character to pass to the filter below.
    if (text.isEmpty())
        return false;
    const std::u32string typed = text.toStdU32String();
    // A typed character replaces the selection and so lands at its start; without a selection it
    // goes in at the cursor.
    const int position = f->hasSelectedText() ? f->selectionStart() : f->cursorPosition();
    const Coefficient coefficient = field == 0 ? Coefficient::A : field == 1 ? Coefficient::B : Coefficient::C;
    // The filter answers whether the character may be typed, while this method answers whether to
    // swallow it, hence the negation.
    return !acceptsTyped(coefficient, f->text().toStdU32String(), position, typed.front());
}

// Installed on the application, so the window sees its keys before its controls (key preview)
// and the events of its elements without a filter on each.
bool Tmain::eventFilter(QObject* watched, QEvent* event)
{
    // The filter receives events for every object in the application, and the casts to QWidget
    // below are valid only for widgets.
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    // Keys pressed in other windows of the program, such as the help windows, must not trigger a
    // calculation here.
    if (type == QEvent::KeyPress && static_cast<QWidget*>(watched)->window() == this) {
        if (formKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }

    for (int i = 0; i < 3; ++i) {
        if (watched != fields_[i])
            continue;
        // Apart from key presses, these cases only recolour captions. The event then goes on to
        // the field, so clicking, selecting and focusing work as usual.
        switch (type) {
        case QEvent::FocusIn: captionHighlight(i); break;
        case QEvent::FocusOut: captions_[i]->setTextColour(Qt::black); break;
        // Only here can a field's event be swallowed, as fieldKeyPress decides.
        case QEvent::KeyPress: return fieldKeyPress(i, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress: captionHighlight(i); break;
        case QEvent::MouseButtonDblClick: captions_[i]->setTextColour(Qt::red); break;
        default: break;
        }
        return false;
    }
    // Events that a control ignores travel on to the surface; only those over its bare background
    // belong to the window itself.
    const auto onBackground = [this, event] {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The position is relative to the watched widget, so this is right only when that widget
        // is the surface. The conditions below test that first, and the event type as well, before
        // calling it.
        return surface_->childAt(pos) == nullptr;
    };
    if (type == QEvent::MouseMove) {
        if (watched == button1_ || watched == button2_ || watched == button3_)
            hoverHighlight(static_cast<QPushButton*>(watched));
        else if (watched == surface_ && onBackground())
            hoverReset();
    } else if (watched == surface_ && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        // A release or double click over bare background clears the red caption, matching what the
        // clicks on the background pictures do.
        if (onBackground())
            captionReset();
    } else if (watched == combo_ && type == QEvent::MouseButtonDblClick) {
        // A double click on the list opens its help window. Returning true keeps the event from
        // the list, which would otherwise react to it as well.
        ComboBox1DblClick();
        return true;
    }
    return false;
}
