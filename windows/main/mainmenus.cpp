// The main menu and the popup menus; their entries raise the window's named handlers.
#include "main/mainmenus.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "elements/coefficientfield.h"
#include "elements/elements.h"
#include "elements/menubarkey.h"
#include "elements/popupkey.h"
#include "main/fieldreading.h"
#include "main/mainsurface.h"
#include "main/resolutionview.h"
#include "main/unitMain.h"

namespace {

// Gives the separator an object name like any other entry and hands it back for its MainMenus
// member. The menu owns the action it creates here. PopupMenu4 and PopupMenu5 call addSeparator
// directly, so their separators carry no name and have no member.
QAction* separator(QMenu* menu, const char* name)
{
    QAction* s = menu->addSeparator();
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

// A submenu is found by its name both as a menu and as its entry in the menu above.
QMenu* named(QMenu* menu, const char* name)
{
    // Returns the menu it was given, so a call can wrap addMenu and still be assigned to a member
    // and a local in one statement. The name goes through fromLatin1 and is plain ASCII, while
    // captions use QStringLiteral and may hold accents.
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// Builds one entry, owned by the window, and appends it to the menu, so the order of the calls is
// the order on screen. Several entries may share a handler: CordoFundo1, CordoFundo2 and
// CordeFundo1 all run Button4Click. The name must be typed exactly like the MainMenus member, as
// the compiler does not compare the two.
QAction* Tmain::addAction(QMenu* menu, const char* name, const QString& caption, void (Tmain::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // A null handler leaves the entry unconnected; buildFieldPopups relies on this, because its
    // commands take a field index and do not fit this signature.
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    return action;
}

// The window is the parent and deletes the menu with itself. The popup is tied to no element yet:
// buildFieldPopups connects its own, and attachPopups does so for the others.
QMenu* Tmain::popup(const char* name)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The order matters: buildAreaPopups disables GraficodaParabola1 and RaizesExatas1, which
// buildMenuBar creates, and attachPopups reads the popups made before it. The fields, the surface
// elements and the view must already exist, since signals are connected to them here. The result
// is a set of plain pointers, so a copy refers to the same menus.
MainMenus Tmain::buildMenus()
{
    MainMenus m;
    buildMenuBar(m);
    buildFieldPopups(m);
    buildAreaPopups(m);
    attachPopups(m);
    return m;
}

void Tmain::buildMenuBar(MainMenus& m)
{
    QMenuBar* bar = menuBar();
    menubarkey::install(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // The same menu is kept twice: in m for the rest of the window, and in a short local for the
    // entries added below.
    QMenu* arquivo = m.Arquivo1 = named(bar->addMenu(QStringLiteral("Arquivo |")), "Arquivo1");
    m.Calcular1 = addAction(arquivo, "Calcular1", QStringLiteral("Calcular !"), &Tmain::Button1Click);
    m.Limpar1 = addAction(arquivo, "Limpar1", QStringLiteral("Limpar / Novo"), &Tmain::Button2Click);
    // The shortcut belongs to the window, so Escape clears whichever control has the focus.
    // LimparNovaEquao1 runs the same handler without a key; giving it Escape too would make the
    // key ambiguous, and Qt would then trigger neither.
    m.Limpar1->setShortcut(QKeySequence(Qt::Key_Escape));
    m.N2 = separator(arquivo, "N2");
    m.Sair1 = addAction(arquivo, "Sair1", QStringLiteral("Sair"), &Tmain::Button3Click);

    QMenu* editar = m.Editar1 = named(bar->addMenu(QStringLiteral("Opções |")), "Editar1");
    m.CordoFundo1 = addAction(editar, "CordoFundo1", QStringLiteral("Cor do Fundo"), &Tmain::Button4Click);
    m.N4 = separator(editar, "N4");
    m.SobreoDesenvolvedor1 =
        addAction(editar, "SobreoDesenvolvedor1", QStringLiteral("Sobre o Desenvolvedor"), &Tmain::Button6Click);
    m.ExemplodeResoluo1 =
        addAction(editar, "ExemplodeResoluo1", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);

    QMenu* exibir = m.Exibir1 = named(bar->addMenu(QStringLiteral("Utilitários |")), "Exibir1");
    QMenu* resolucao = m.Resoluo1 = named(exibir->addMenu(QStringLiteral("Resolução")), "Resoluo1");
    m.CalculadoraTradicional1 = addAction(resolucao, "CalculadoraTradicional1",
                                          QStringLiteral("Calculadora Tradicional"), &Tmain::Button10Click);
    m.CalculadoradoWindows1 = addAction(resolucao, "CalculadoradoWindows1", QStringLiteral("Calculadora do Windows"),
                                        &Tmain::Button11Click);
    m.CoordenadasdoVrtice1 =
        addAction(resolucao, "CoordenadasdoVrtice1", QStringLiteral("Coordenadas do Vértice"), &Tmain::bcClick);
    m.GraficodaParabola1 = addAction(resolucao, "GraficodaParabola1", QStringLiteral("Gráfico da Parábola"),
                                     &Tmain::GraficodaParabola1Click);
    m.RaizesExatas1 =
        addAction(resolucao, "RaizesExatas1", QStringLiteral("Raízes Exatas"), &Tmain::RaizesExatas1Click);
    m.N8 = separator(resolucao, "N8");
    // "&&" in a menu caption shows one "&".
    m.RegrasObservaes1 = addAction(resolucao, "RegrasObservaes1", QStringLiteral("Regras && Observações"),
                                   &Tmain::RegrasObservaes1Click);
    // Entries stand in the order they are added to exibir itself, so filling the Resolução submenu
    // in between does not move this line: it falls between the two submenus.
    m.N3 = separator(exibir, "N3");
    QMenu* desenvolvedor = m.Desenvolvedor1 = named(exibir->addMenu(QStringLiteral("Desenvolvedor")), "Desenvolvedor1");
    m.BlogdoDesenvolvedor1 =
        addAction(desenvolvedor, "BlogdoDesenvolvedor1", QStringLiteral("Blog do Desenvolvedor"), &Tmain::Label11Click);
    m.EmaildoDesenvolvedor1 = addAction(desenvolvedor, "EmaildoDesenvolvedor1", QStringLiteral("E-mail do Desenvolvedor"),
                                        &Tmain::Label13Click);

    QMenu* ajuda = m.Ajuda1 = named(bar->addMenu(QStringLiteral("Ajuda")), "Ajuda1");
    m.SobreaCalculadora1 =
        addAction(ajuda, "SobreaCalculadora1", QStringLiteral("Sobre a Velmora"), &Tmain::SobreaCalculadora1Click);
    m.OqueBhaskara1 =
        addAction(ajuda, "OqueBhaskara1", QStringLiteral("O que é Bhaskara ?"), &Tmain::OqueBhaskara1Click);
    m.N1 = separator(ajuda, "N1");
    m.Comocalcular1 = addAction(ajuda, "Comocalcular1", QStringLiteral("Como calcular ?"), &Tmain::Comocalcular1Click);
}

// The coefficient fields' popups, each entry acting on its own field.
void Tmain::buildFieldPopups(MainMenus& m)
{
    const char* const fieldPopups[3] = {"PopupMenu1", "PopupMenu2", "PopupMenu3"};
    // The first index is the field, the second the command, in the order of the captions and
    // commands arrays below. With f = 1 and i = 2 the entry is "MenuItem2", shows "Copiar" and
    // runs copyField(1). A new command needs a place in all three arrays, in the inner loop's
    // bound and in the size of MainMenus::fieldItems.
    const char* const fieldItems[3][4] = {{"Deletar1", "Cortar1", "Copiar1", "Colar1"},
                                          {"MenuItem1", "Cortar2", "MenuItem2", "MenuItem3"},
                                          {"MenuItem4", "Cortar3", "MenuItem5", "MenuItem6"}};
    for (int f = 0; f < 3; ++f) {
        QMenu* p = m.fieldPopups[f] = popup(fieldPopups[f]);
        const QString captions[] = {QStringLiteral("Excluir"), QStringLiteral("Cortar"), QStringLiteral("Copiar"),
                                    QStringLiteral("Colar")};
        void (Tmain::*commands[])(int) = {&Tmain::deleteField, &Tmain::cutField, &Tmain::copyField, &Tmain::pasteField};
        for (int i = 0; i < 4; ++i) {
            QAction* a = m.fieldItems[f][i] = addAction(p, fieldItems[f][i], captions[i], nullptr);
            // The field index and the command are captured by value, because both loop variables
            // are gone by the time the entry is chosen.
            connect(a, &QAction::triggered, this, [this, f, command = commands[i]] { (this->*command)(f); });
        }
        // The signal gives the position in the field's own coordinates, while a popup is placed on
        // the screen, hence mapToGlobal.
        connect(fields_[f], &QWidget::customContextMenuRequested, this,
                [this, f, p](const QPoint& pos) { popupkey::open(p, fields_[f]->mapToGlobal(pos)); });
    }
}

// The popups of the resolution field, the input area, the display-mode list and the three areas.
void Tmain::buildAreaPopups(MainMenus& m)
{
    QMenu* p4 = m.PopupMenu4 = popup("PopupMenu4");
    m.CordoFundo2 = addAction(p4, "CordoFundo2", QStringLiteral("Cor do Fundo"), &Tmain::Button4Click);
    p4->addSeparator();
    // Shows the worked example, like its twins in the main menu and the options area.
    m.ExemplodeResoluo2 = addAction(p4, "ExemplodeResoluo2", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);
    p4->addSeparator();
    m.Copiarresultadofinal1 = addAction(p4, "Copiarresultadofinal1", QStringLiteral("Copiar resultado final"),
                                        &Tmain::Copiarresultadofinal1Click);
    // Starts greyed out. Timer1Timer does not set this entry itself, so other code has to enable
    // it through the MainMenus member.
    m.Copiarresultadofinal1->setEnabled(false);

    QMenu* p5 = m.PopupMenu5 = popup("PopupMenu5");
    // Timer1Timer switches this entry together with Calcular1, so the two always need the same
    // starting state.
    m.Calcular2 = addAction(p5, "Calcular2", QStringLiteral("Calcular"), &Tmain::Button1Click);
    m.LimparNovaEquao1 = addAction(p5, "LimparNovaEquao1", QStringLiteral("Limpar / Nova Equação"), &Tmain::Button2Click);
    p5->addSeparator();
    m.Sair2 = addAction(p5, "Sair2", QStringLiteral("Sair"), &Tmain::Button3Click);

    QMenu* p6 = m.PopupMenu6 = popup("PopupMenu6");
    // Runs the list's double-click handler, so a change to ComboBox1DblClick changes this entry as
    // well.
    m.Ajuda2 = addAction(p6, "Ajuda2", QStringLiteral("Ajuda"), &Tmain::ComboBox1DblClick);

    QMenu* p7 = m.PopupMenu7 = popup("PopupMenu7");
    m.CordeFundo1 = addAction(p7, "CordeFundo1", QStringLiteral("Cor de Fundo"), &Tmain::Button4Click);
    m.SobreoDesenvolvedor2 =
        addAction(p7, "SobreoDesenvolvedor2", QStringLiteral("Sobre o Desenvolvedor"), &Tmain::Button6Click);
    m.ExemplodeResoluo3 = addAction(p7, "ExemplodeResoluo3", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);

    QMenu* p8 = m.PopupMenu8 = popup("PopupMenu8");
    m.BlogdoDesenvolvedor2 =
        addAction(p8, "BlogdoDesenvolvedor2", QStringLiteral("Blog do Desenvolvedor"), &Tmain::Label11Click);
    m.EmaildoDesenvolvedor2 =
        addAction(p8, "EmaildoDesenvolvedor2", QStringLiteral("E-mail do Desenvolvedor"), &Tmain::Label13Click);

    QMenu* p9 = m.PopupMenu9 = popup("PopupMenu9");
    m.CalculadoraTradicional2 =
        addAction(p9, "CalculadoraTradicional2", QStringLiteral("Calculadora Tradicional"), &Tmain::Button10Click);
    m.CoordenadasdoVrtice2 =
        addAction(p9, "CoordenadasdoVrtice2", QStringLiteral("Coordenadas do Vértice"), &Tmain::bcClick);
    // This entry and RaizesExatas2 follow the same refresh value as their twins in the main menu.
    // The tick calls setEnabled only when that value changes, so the starting state has to be set
    // by hand below.
    m.GraficodaParabola2 = addAction(p9, "GraficodaParabola2", QStringLiteral("Gráfico da Parábola"),
                                     &Tmain::GraficodaParabola1Click);
    m.RaizesExatas2 = addAction(p9, "RaizesExatas2", QStringLiteral("Raízes Exatas"), &Tmain::RaizesExatas1Click);
    // Disabled, like bc, until the refresh enables them together.
    for (QAction* entry : {m.GraficodaParabola1, m.GraficodaParabola2, m.RaizesExatas1, m.RaizesExatas2})
        entry->setEnabled(false);
}

// Each popup on the elements whose right click opens it.
void Tmain::attachPopups(const MainMenus& m)
{
    // Two kinds of element are served: a PointerSink takes its popup through setPopup, while
    // ordinary widgets have the popup opened from their context menu signal.
    QMenu* p5 = m.PopupMenu5;
    // Spelling out the element type lets pointers to different classes derived from PointerSink
    // stand in one list.
    for (PointerSink* area : std::initializer_list<PointerSink*>{elements_.Image2, elements_.Image10, elements_.equacao})
        area->setPopup(p5);
    for (QPushButton* button : std::initializer_list<QPushButton*>{elements_.Button1, elements_.Button2, elements_.Button3}) {
        // Without this policy Qt would not emit customContextMenuRequested, and the connection
        // below would never run.
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [button, p5](const QPoint& pos) { popupkey::open(p5, button->mapToGlobal(pos)); });
    }
    view_->hitArea()->setPopup(m.PopupMenu4);
    view_->reading()->setPopup(m.PopupMenu4);
    QComboBox* list = elements_.ComboBox1;
    // The menu pointer is copied into the lambda. Capturing m itself by reference would dangle, as
    // buildMenus passes in a local that is gone when the signal arrives.
    connect(list, &QWidget::customContextMenuRequested, this,
            [list, p6 = m.PopupMenu6](const QPoint& pos) { popupkey::open(p6, list->mapToGlobal(pos)); });
    elements_.Image7->setPopup(m.PopupMenu7);
    // The numbers cross here: Image9, the developer area, opens PopupMenu8, and Image8, the
    // utilities area, opens PopupMenu9.
    elements_.Image9->setPopup(m.PopupMenu8);
    elements_.Image8->setPopup(m.PopupMenu9);
}
