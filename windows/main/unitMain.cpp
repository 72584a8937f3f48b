#include "main/unitMain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "core/contentframe.h"
#include "core/graph.h"
#include "core/notices.h"
#include "core/vertex.h"
#include "core/windowplace.h"
#include "elements/coefficientfield.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/numberlocale.h"
#include "elements/palettes.h"
#include "elements/pictures.h"
#include "elements/rows.h"
#include "elements/statusbar.h"
#include "main/contentview.h"
#include "main/fieldreading.h"
#include "main/mainground.h"
#include "main/maininput.h"
#include "main/mainsurface.h"
#include "main/resolutionview.h"
#include "platform/desktop.h"
#include "platform/refreshscheduler.h"
#include "windows/secondary.h"
#include "windows/untCoordenada.h"
#include "windows/untExatas.h"
#include "windows/untGrafico.h"

using namespace velmora;

Tmain::Tmain(Desktop& desktop, const QLocale& locale)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desktop_(desktop), locale_(locale), separator_(decimalSeparator(locale))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(qs(refresh_.title));
    setAccessibleName(spokenTitle(refresh_.title));
    setWindowIcon(pictures::applicationIcon());
    setFont(fonts::comic(11));
    setAttribute(Qt::WA_QuitOnClose, true);

    // The ground is there from the start, for the colour the secondary windows follow; what lies on
    // it is built by buildContent.
    surface_ = new MainGround;
    surface_->setObjectName(QStringLiteral("surface"));
    surface_->setFixedSize(kSurfaceWidth, kSurfaceHeight);
    surface_->setMouseTracking(true);
    auto* scroll = scroll_ = new ContentView(this);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(surface_);
    scroll->setWidgetResizable(false);
    scroll->horizontalScrollBar()->setValue(0);
    scroll->horizontalScrollBar()->setTracking(true);
    setCentralWidget(scroll);
    const int scrollBarHeight = scroll->horizontalScrollBar()->sizeHint().height();
    scroll->setFixedSize(viewWidth_, kSurfaceHeight + scrollBarHeight);

    // The refresh tick runs from now on, also under the introduction and every modal box, as long
    // as something it reads can change.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &Tmain::Timer1Timer);
    scheduler_ = new RefreshScheduler(
        timer_,
        [this] {
            if (statusBar_)
                statusBar_->setPanelText(1, clockText());
        },
        this);
    input_ = std::make_unique<MainInput>(this);
    connect(input_.get(), &MainInput::calcular, this, &Tmain::Button1Click);
    connect(input_.get(), &MainInput::listDoubleClicked, this, &Tmain::ComboBox1DblClick);
    // The whole surface scrolls, header included: a field the user is to type in comes back into
    // view with its caption, from the surface's left edge.
    connect(input_.get(), &MainInput::fieldFocused, this,
            [this](QWidget* field) { scrollToShow(0, field->geometry().right() + 1); });
}

void Tmain::buildContent()
{
    fonts::registerRemaining();
    if (built_)
        return;
    built_ = true;
    buildSurface();
    input_->attach(elements_, surface_);
    buildResolutionField();
    // Decoration and hit areas: the banner, the strips, the background band and the areas that only
    // catch clicks and popups. The field's own area is read through its text element.
    std::vector<QWidget*> leftOut = {view_->hitArea(), elements_.Image2, elements_.Image3, elements_.Image4,
                                     elements_.Image5, elements_.Image6, elements_.Image7, elements_.Image8,
                                     elements_.Image9, elements_.Image10};
    for (QWidget* w : view_->drawing())
        leftOut.push_back(w);
    surface_->leaveOut(leftOut);
    menus_ = buildMenus();
    connectHandlers();
    connectNotices();
    applyResolution(res_);

    setFixedSize(viewWidth_, menuBar()->sizeHint().height() + centralWidget()->height());

    for (QLineEdit* f : fields_)
        scheduler_->watch(f);
    for (QWidget* w : surface_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        input_->passPointerWhenDisabled(w);
    describeElements();
    scheduler_->wake();
}

// The elements a reader meets whose texts do not name them or that label another.
void Tmain::describeElements()
{
    QWidget* firstStep = view_->widget(El::Button5);
    QWidget* lastStep = view_->widget(El::ultimobotao);
    firstStep->setAccessibleName(QStringLiteral("Próximo Passo"));
    firstStep->setAccessibleDescription(QStringLiteral("Próximo passo: fórmula de Bhaskara"));
    lastStep->setAccessibleName(QStringLiteral("Próximo Passo"));
    lastStep->setAccessibleDescription(QStringLiteral("Próximo passo: raízes e conjunto solução"));
    elements_.Image11->setAccessibleName(QStringLiteral("Parábola"));
    elements_.Image11->setAccessibleDescription(
        QStringLiteral("Gráfico de uma parábola com a concavidade para baixo, que corta o eixo x em -3 e 1, tem o "
                       "vértice em (-1, 8) e corta o eixo y em 6"));
    // The captions "a:", "b:" and "c:" label their fields.
    const std::array<Label*, 3> captions{elements_.l1, elements_.l2, elements_.l3};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i]->setBuddy(fields_[i]);
}

Tmain::~Tmain()
{
    // Before the timer and the widgets they watch go.
    delete scheduler_;
    input_.reset();
}

void Tmain::buildSurface()
{
    elements_ = mainsurface::build(surface_);
    fields_ = elements_.fields();
    elements_.Button1->setToolTip(qs(refresh_.calcularHint));
    elements_.Button1->setAccessibleDescription(spokenHint());

    statusBar_ = new StatusBar(surface_, {kSurfaceWidth - kClockPanelWidth},
                               {qs(refresh_.statusTitle), QStringLiteral("Bhaskara")});
    statusBar_->setPanelText(0, qs(refresh_.statusTitle), spokenTitle(refresh_.statusTitle));
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setGeometry(0, 608, kSurfaceWidth, 19);
    clockCaptionOffset_ = elements_.Label5->x() - (kSurfaceWidth - kClockPanelWidth);
    // The header ends at the first surface's edge: what its pictures hold beyond it (the banner's
    // mirrored caption) is never shown, however wide the surface grows.
    for (QWidget* w : std::initializer_list<QWidget*>{elements_.Image3, elements_.Image4, elements_.Image5,
                                                      elements_.Image6, elements_.Shape14, elements_.Shape2,
                                                      elements_.Image11})
        if (w->geometry().right() + 1 > kSurfaceWidth)
            w->resize(kSurfaceWidth - w->x(), w->height());
}

namespace {

// "Remover" and "Adicionar" stand for two operations of the field and are never shown.
const rows::Row<FieldOperations> kFieldOperations[] = {
    {"Button8", &FieldOperations::Button8, rows::Kind::Hidden, 176, 552, 75, 65, "Remover", fonts::Face::Window},
    {"Button9", &FieldOperations::Button9, rows::Kind::Hidden, 256, 552, 75, 65, "Adicionar", fonts::Face::Window},
};

}  // namespace

void Tmain::buildResolutionField()
{
    view_ = std::make_unique<ResolutionView>(surface_, separator_);
    rows::build(kFieldOperations, surface_, fieldOperations_);

    res_ = initialResolution(&ResolutionView::measure);

    // Fields, buttons, the list and the status bar lie above all labels, pictures and shapes;
    // the step buttons lie above everything.
    for (QWidget* w : surface_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w))
            w->raise();
    statusBar_->raise();
    for (El e : {El::Button5, El::ultimobotao})
        view_->widget(e)->raise();

    QWidget* order[] = {fields_[0], fields_[1], fields_[2], elements_.Button1, elements_.Button2, elements_.Button3,
                        elements_.Button4, elements_.Button6, elements_.Button7, elements_.ComboBox1,
                        view_->widget(El::Button5), view_->widget(El::ultimobotao), view_->reading(),
                        fieldOperations_.Button8, fieldOperations_.Button9, elements_.Button10, elements_.bc,
                        elements_.Button11};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    elements_.Edit1->setFocusPolicy(Qt::NoFocus);
}

void Tmain::connectHandlers()
{
    connect(elements_.Button1, &QPushButton::clicked, this, &Tmain::Button1Click);
    connect(elements_.Button2, &QPushButton::clicked, this, &Tmain::Button2Click);
    connect(elements_.Button3, &QPushButton::clicked, this, &Tmain::Button3Click);
    connect(elements_.Button4, &QPushButton::clicked, this, &Tmain::Button4Click);
    connect(elements_.Button6, &QPushButton::clicked, this, &Tmain::Button6Click);
    connect(elements_.Button7, &QPushButton::clicked, this, &Tmain::Button7Click);
    connect(elements_.Button10, &QPushButton::clicked, this, &Tmain::Button10Click);
    connect(elements_.Button11, &QPushButton::clicked, this, &Tmain::Button11Click);
    connect(elements_.bc, &QPushButton::clicked, this, &Tmain::bcClick);
    connect(view_->button(El::Button5), &QPushButton::clicked, this, &Tmain::Button5Click);
    connect(view_->button(El::ultimobotao), &QPushButton::clicked, this, &Tmain::ultimobotaoClick);
    connect(elements_.Label11, &Label::clicked, this, &Tmain::Label11Click);
    connect(elements_.Label13, &Label::clicked, this, &Tmain::Label13Click);

    const std::array<Label*, 3> captions = elements_.captions();
    for (int i = 0; i < 3; ++i)
        connect(captions[i], &Label::clicked, input_.get(), [this, i] { input_->captionHighlight(i); });
    // A mode chosen with the arrow keys on the closed list: a screen reader hears of it.
    connect(elements_.ComboBox1, &QComboBox::activated, this, [this] {
        if (!elements_.ComboBox1->view()->isVisible())
            view_->reading()->announce(elements_.ComboBox1->currentText());
    });

    // Hover reset over the background pictures and the date panel; caption reset on their clicks.
    for (Picture* picture : {elements_.Image6, elements_.Image10})
        connect(picture, &Picture::mouseMoved, input_.get(), &MainInput::hoverReset);
    for (Shape* shape : {elements_.Shape14, elements_.Shape2}) {
        connect(shape, &Shape::mouseMoved, input_.get(), &MainInput::hoverReset);
        connect(shape, &Shape::pressed, input_.get(), &MainInput::captionReset);
        shape->setMouseTracking(true);
    }
    for (Picture* picture : {elements_.Image6, elements_.Image10})
        picture->setMouseTracking(true);
    connect(elements_.Image6, &Picture::pressed, input_.get(), &MainInput::captionReset);
    connect(elements_.Image10, &Picture::clicked, input_.get(), &MainInput::captionReset);
    connect(view_->hitArea(), &Picture::clicked, input_.get(), &MainInput::captionReset);
}

QColor Tmain::Color() const { return surface_->colour(); }

void Tmain::setColor(const QColor& colour)
{
    surface_->setColour(colour);
    if (view_) {
        view_->setGround(colour);
        elements_.Label5->setGround(colour);  // the clock's caption lies on the field
    }
    scheduler_->wake();  // the colours of two result labels follow the background
}

QString Tmain::equationText() const { return elements_.equacao->text(); }

// Installed on the introduction while it is up at start: its first drawing is the moment to build.
bool Tmain::eventFilter(QObject* watched, QEvent* event)
{
    // The introduction has been drawn: the window's contents follow, after this drawing.
    if (!built_ && buildAfterIntroduction_ && event->type() == QEvent::Paint &&
        watched == windows_->modal(OpenedWindows::Modal::Intro)) {
        buildAfterIntroduction_ = false;
        QTimer::singleShot(0, this, &Tmain::buildContent);
    }
    return false;
}

void Tmain::setVisible(bool visible)
{
    if (visible && !formShown_) {
        formShown_ = true;
        formShow();
        if (desktop_.ending())
            return;  // "Fechar Tudo" in the introduction: the main window is never used
        // The first control in the tab order has the focus when the window comes up.
        fields_[0]->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (visible)
        buildContent();
    QMainWindow::setVisible(visible);
}

// The window's first showing (OnShow).
void Tmain::formShow()
{
    move(27, 23);
    const QString date = locale_.toString(QDate::currentDate(), QLocale::ShortFormat);
    // The introduction comes up first; the window's own contents are built once it has been drawn,
    // while the user reads it.
    if (SecondaryWindow* intro = windows_ ? windows_->modal(OpenedWindows::Modal::Intro) : nullptr) {
        buildAfterIntroduction_ = true;
        intro->installEventFilter(this);
        showModal(OpenedWindows::Modal::Intro);
        intro->removeEventFilter(this);
        buildAfterIntroduction_ = false;
        if (desktop_.ending())
            return;  // "Fechar Tudo": nothing more to build
    }
    buildContent();
    elements_.ly->setText(date);
}

DisplayMode Tmain::displayMode() const
{
    return elements_.ComboBox1->currentIndex() == 0 ? DisplayMode::StepByStep : DisplayMode::ShowAll;
}

void Tmain::applyResolution(const Resolution& state, int drawnFrom)
{
    const bool changed = !(state == res_);
    res_ = state;
    view_->apply(res_);
    if (changed)
        fitSurface();
    if (drawnFrom >= 0)
        presentStage(drawnFrom);
    for (QLineEdit* f : fields_)
        f->setEnabled(res_.fieldsEnabled);
    const QString buffer = qs(res_.copyBuffer);
    if (elements_.Edit1->text() != buffer)
        elements_.Edit1->setText(buffer);
    menus_.Copiarresultadofinal1->setEnabled(res_.copyEnabled);
    if (changed && scheduler_)
        scheduler_->wake();  // the colours of re and raiz follow at the next tick
}

void Tmain::fitSurface()
{
    const int width = std::max(surfaceWidth(res_, &ResolutionView::measure), viewWidth_);
    if (width == surface_->width())
        return;
    surface_->setFixedWidth(width);
    // The status bar spans the surface, its clock panel at the right end under its caption.
    statusBar_->resize(width, statusBar_->height());
    statusBar_->setPanelEdges({width - kClockPanelWidth});
    elements_.Label5->move(width - kClockPanelWidth + clockCaptionOffset_, elements_.Label5->y());
    view_->setSurfaceWidth(width);
}

void Tmain::scrollToShow(int left, int right)
{
    QScrollBar* bar = scroll_->horizontalScrollBar();
    bar->setValue(velmora::scrollToShow(bar->value(), viewWidth_, surface_->width(), {left, right}));
}

void Tmain::showStage(bool fromTheFields)
{
    QScrollBar* bar = scroll_->horizontalScrollBar();
    const int from = fromTheFields ? 0 : bar->value();
    const auto column = newestColumn(res_, &ResolutionView::measure);
    bar->setValue(column ? velmora::scrollToShow(from, viewWidth_, surface_->width(), *column) : from);
}

namespace {

FrameMargins marginsOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

int Tmain::boardRoom() const
{
    if (!screen())
        return 0;
    const FrameMargins margins = marginsOf(this);
    return screen()->availableGeometry().width() - margins.left - margins.right;
}

void Tmain::holdBoard(int wanted)
{
    if (wanted <= viewWidth_ || !screen())
        return;
    const QRect frame = frameGeometry();
    const FrameMargins margins = marginsOf(this);
    const QRect area = screen()->availableGeometry();
    const WindowBox box =
        widenedWindow({area.x(), area.y(), area.width(), area.height()}, frame.x(), viewWidth_, wanted, margins);
    if (box.clientWidth == viewWidth_)
        return;
    setViewWidth(box.clientWidth);
    if (box.x != frame.x())
        move(box.x, frame.y());
}

void Tmain::setViewWidth(int width)
{
    if (width == viewWidth_)
        return;
    viewWidth_ = width;
    scroll_->setFixedWidth(width);
    setFixedSize(width, height());
    fitSurface();
}

// A stage has drawn its columns from `drawnFrom` on: a screen reader says them, and in step-by-step
// mode the focus goes on to the step button the stage leaves ready, so that Enter goes on. The
// fields are still enabled here: a field that had the focus gives it straight to the button.
void Tmain::presentStage(int drawnFrom)
{
    view_->reading()->announceFrom(drawnFrom);
    QWidget* next = drawnFrom == 0   ? view_->widget(El::Button5)
                    : drawnFrom == 1 ? view_->widget(El::ultimobotao)
                                     : nullptr;
    if (next && !next->isHidden() && next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
}

void Tmain::applyStage(const StageResult& result, int drawnFrom)
{
    // A stage that drew is said, also when it drew again what the field showed already: the
    // learner asked for it.
    applyResolution(result.state, result.drawn ? drawnFrom : -1);
    // What the stage has drawn comes into view, also when it stood there already; a new
    // resolution starts from the fields.
    if (result.drawn)
        showStage(drawnFrom == 0);
    if (result.message) {
        desktop_.showMessage(this, result.message->kind, qs(result.message->text));
        if (result.afterMessage)
            applyResolution(*result.afterMessage);
    }
    // The focus before the fields are emptied: a screen reader that hears of an emptied field's
    // caret first would take the field for focused already and not announce it.
    if (result.actions.focusA)
        input_->focusField(0);
    if (result.actions.emptyFields)
        for (QLineEdit* f : fields_)
            f->clear();
    if (result.actions.captionARed)
        elements_.l1->setTextColour(Qt::red);
}

std::array<std::string, 3> Tmain::coefficientTexts() const
{
    return {fields_[0]->text().toStdString(), fields_[1]->text().toStdString(), fields_[2]->text().toStdString()};
}

// "&Calcular !" (Button1), "Calcular !" in the menu and "Calcular" in the input area's popup.
void Tmain::Button1Click()
{
    setCaptionColour(elements_.Button1, Qt::black);
    const auto [a, b, c] = coefficientTexts();
    // The room is the same for every stage of a resolution: the window widens once, at Calcular.
    room_ = boardRoom();
    const StageResult result = calcular(res_, a, b, c, displayMode(), separator_, &ResolutionView::measure, room_);
    // The window takes the whole board this resolution ends on at once, before its first column.
    if (result.drawn)
        holdBoard(boardWidth(
            resolvedBoard(result.final(), a, b, displayMode(), separator_, &ResolutionView::measure, room_),
            &ResolutionView::measure));
    applyStage(result, 0);
}

// "Próximo Passo  >>" (Button5), the first step button: the formula column.
void Tmain::Button5Click()
{
    const auto [a, b, c] = coefficientTexts();
    applyStage(secondStage(res_, a, b, displayMode(), separator_, &ResolutionView::measure, room_), 1);
}

// "Próximo Passo  >>" (ultimobotao), the second step button: the roots column.
void Tmain::ultimobotaoClick()
{
    applyStage(finalStage(res_, separator_, &ResolutionView::measure, room_), 2);
}

// "Li&mpar / Nova Equação" (Button2), and "Limpar / Novo" (Esc) in the menu.
void Tmain::Button2Click()
{
    setCaptionColour(elements_.Button2, Qt::black);
    setViewWidth(kViewWidth);  // the window's own width again, at the same left edge
    applyStage(limpar(res_));
}

void Tmain::dropEquation() { applyStage(velmora::dropEquation(res_)); }

// "Copiar resultado final" (Copiarresultadofinal1), in the resolution field's popup.
void Tmain::Copiarresultadofinal1Click()
{
    const std::vector<std::string> copied = copyFinalResult(res_);
    for (const std::string& text : copied)
        desktop_.setClipboardText(qs(text));
    applyResolution(res_);
    if (!copied.empty())
        say(velmora::copiedWords(copied.back(), separator_));
}

// "Sa&ir " (Button3), and "Sair" in the menu and the input area's popup.
void Tmain::Button3Click()
{
    setCaptionColour(elements_.Button3, Qt::black);
    desktop_.endProgram();
}

// "Cor do Fundo" (Button4), and its entries in the menu and the popups.
void Tmain::Button4Click()
{
    if (const auto chosen = desktop_.chooseColour(this, lastChosenColour_)) {
        lastChosenColour_ = *chosen;
        setColor(*chosen);
    }
}

void Tmain::showModal(OpenedWindows::Modal window)
{
    if (SecondaryWindow* w = windows_ ? windows_->modal(window) : nullptr)
        w->showModal();
}

// "Sobre o Desenvolvedor" (Button6)
void Tmain::Button6Click() { showModal(OpenedWindows::Modal::Des); }
// "Exemplo de Resolução" (Button7)
void Tmain::Button7Click() { showModal(OpenedWindows::Modal::Exemplo); }
// "Regras & Observações" (RegrasObservaes1), in the menu "Utilitários |" › "Resolução"
void Tmain::RegrasObservaes1Click() { showModal(OpenedWindows::Modal::Obs); }
// "Calculadora Tradicional" (Button10)
void Tmain::Button10Click() { showModal(OpenedWindows::Modal::Calc); }
// A double click on the display-mode list (ComboBox1), and "Ajuda" in its popup
void Tmain::ComboBox1DblClick() { showModal(OpenedWindows::Modal::AjudaVisualizacao); }
// "Sobre a Velmora" (SobreaCalculadora1), in the menu "Ajuda"
void Tmain::SobreaCalculadora1Click() { showModal(OpenedWindows::Modal::Sobre); }
// "O que é Bhaskara ?" (OqueBhaskara1), in the menu "Ajuda"
void Tmain::OqueBhaskara1Click() { showModal(OpenedWindows::Modal::Oqe); }
// "Como calcular ?" (Comocalcular1), in the menu "Ajuda"
void Tmain::Comocalcular1Click() { showModal(OpenedWindows::Modal::Como); }

// "Calculadora do Windows" (Button11)
void Tmain::Button11Click() { desktop_.startCalculator(); }

// The web site's link (Label11), and "Blog do Desenvolvedor" in the menu and the developer's popup
void Tmain::Label11Click() { desktop_.openAddress(elements_.Label11->text()); }

// The e-mail link (Label13), and "E-mail do Desenvolvedor" in the menu and the developer's popup
void Tmain::Label13Click()
{
    desktop_.openAddress(QStringLiteral("mailto:") + elements_.Label13->text());
}

// "Coordenadas do Vértice" (bc), and its entries in the menu and the utilities' popup.
void Tmain::bcClick()
{
    const auto [a, b, c] = coefficientTexts();
    const VertexCheck check = checkVertexFields(a, b, c);
    if (check.valorA)
        res_.valorA = *check.valorA;
    if (check.message)
        desktop_.showMessage(this, check.message->kind, qs(check.message->text));
    if (check.focusA)
        input_->focusField(0);
    if (TCoordenada* coordenada = windows_ ? windows_->vertexWindow() : nullptr; check.show && coordenada)
        coordenada->showFor(check.a, check.b, check.c, equationText());
}

// "Gráfico da Parábola" (GraficodaParabola1 in the menu, GraficodaParabola2 in the utilities' popup).
// Draws the equation of the fields; like "Calcular !" it refuses what it cannot read, with the same
// boxes, but it changes nothing of the main window.
void Tmain::GraficodaParabola1Click()
{
    const auto [a, b, c] = coefficientTexts();
    const GraphCheck check = checkGraphFields(a, b, c);
    if (check.message)
        desktop_.showMessage(this, check.message->kind, qs(check.message->text));
    else if (Tgrafico* grafico = windows_ ? windows_->graphWindow() : nullptr)
        grafico->showFor(check.a, check.b, check.c);
}

// "Raízes Exatas" (RaizesExatas1 in the menu, RaizesExatas2 in the utilities' popup). The exact roots
// of the equation of the fields, read and refused as the graph reads them: the boxes of "Calcular !",
// and nothing of the main window changes.
void Tmain::RaizesExatas1Click()
{
    const auto [a, b, c] = coefficientTexts();
    const GraphCheck check = checkGraphFields(a, b, c);
    if (check.message)
        desktop_.showMessage(this, check.message->kind, qs(check.message->text));
    else if (Texatas* exatas = windows_ ? windows_->exactWindow() : nullptr)
        exatas->showFor(check.a, check.b, check.c);
}

void Tmain::deleteField(int field) { fields_[field]->clear(); }

void Tmain::cutField(int field)
{
    QLineEdit* f = fields_[field];
    f->selectAll();
    if (f->text().isEmpty())
        return;
    desktop_.setClipboardText(f->text());
    f->del();
}

void Tmain::copyField(int field)
{
    QLineEdit* f = fields_[field];
    f->selectAll();
    if (!f->text().isEmpty())
        desktop_.setClipboardText(f->text());
}

void Tmain::pasteField(int field)
{
    fields_[field]->selectAll();
    // The clipboard's text replaces the whole field, cut to four characters, unfiltered.
    if (const auto text = desktop_.clipboardText())
        fields_[field]->replaceAll(*text);
}

