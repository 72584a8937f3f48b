// The main menu and the popup menus; their entries raise the window's named handlers.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>

#include "coefficientfield.h"
#include "coretext.h"
#include "elements.h"
#include "unitMain.h"

// Builds the menu bar and nine popup menus, then ties each popup to the fields, pictures, buttons
// or list that open it. Entries go through one helper that creates the action, connects its
// handler and files it by object name, and popups are filed the same way in their own registry.
// The same command often appears in several menus as separate actions sharing one handler, so
// enabling or disabling one leaves its twins as they are. The fields, buttons, list and pictures
// must exist before the menus are built, because the popups are attached to them directly.
QAction* Tmain::addAction(QMenu* menu, const char* name, const QString& caption, void (Tmain::*handler)())
{
    // The window is the parent because QMenu::addAction(QAction*) takes no ownership; the action
    // lives until the window is destroyed.
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // A null handler leaves the action unconnected, for callers whose command needs an argument
    // and who connect it themselves.
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    // The object name is the key, so a name must not be used twice across the menus.
    actions_.insert(action->objectName(), action);
    return action;
}

// Creates an empty popup owned by the window and files it under its name. Nothing opens it until
// the caller attaches it to an element.
QMenu* Tmain::popup(const char* name)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    popups_.insert(menu->objectName(), menu);
    return menu;
}

void Tmain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Separators made here are named and registered like entries; the popup menus further down use
    // plain, unnamed ones.
    auto separator = [this](QMenu* menu, const char* name) {
        QAction* s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        actions_.insert(s->objectName(), s);
    };
    // Adds a top-level menu. The menu and its menuAction share one name, but the registry holds
    // the menuAction, which is the entry seen in the bar.
    auto menu = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(qs(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        actions_.insert(m->objectName(), m->menuAction());
        return m;
    };

    QMenu* arquivo = menu("Arquivo1", "Arquivo |");
    addAction(arquivo, "Calcular1", QStringLiteral("Calcular !"), &Tmain::Button1Click);
    // Escape belongs to this entry alone. The popup twin runs the same handler without a shortcut,
    // since Qt treats one key on two active actions as ambiguous and triggers neither.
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
    // A submenu is named by hand because the helper above adds only to the bar; its menuAction is
    // not put in the registry.
    QMenu* resolucao = exibir->addMenu(QStringLiteral("Resolução"));
    resolucao->setObjectName(QStringLiteral("Resoluo1"));
    resolucao->menuAction()->setObjectName(QStringLiteral("Resoluo1"));
    addAction(resolucao, "CalculadoraTradicional1", QStringLiteral("Calculadora Tradicional"), &Tmain::Button10Click);
    addAction(resolucao, "CalculadoradoWindows1", QStringLiteral("Calculadora do Windows"), &Tmain::Button11Click);
    addAction(resolucao, "CoordenadasdoVrtice1", QStringLiteral("Coordenadas do Vértice"), &Tmain::bcClick);
    // Kept in a member so that its enabled state can be changed later together with its popup
    // twin.
    grafico1_ = addAction(resolucao, "GraficodaParabola1", QStringLiteral("Gráfico da Parábola"),
                          &Tmain::GraficodaParabola1Click);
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

    // Rows are fields and columns are commands, in the same order as the captions and commands
    // arrays below. Row 1, column 2 gives "MenuItem2", captioned "Copiar", which runs
    // copyField(1). Reordering one array means reordering all three.
    const char* const fieldItems[3][4] = {{"Deletar1", "Cortar1", "Copiar1", "Colar1"},
                                          {"MenuItem1", "Cortar2", "MenuItem2", "MenuItem3"},
                                          {"MenuItem4", "Cortar3", "MenuItem5", "MenuItem6"}};
    for (int f = 0; f < 3; ++f) {
        QMenu* m = popup(f == 0 ? "PopupMenu1" : f == 1 ? "PopupMenu2" : "PopupMenu3");
        const QString captions[] = {QStringLiteral("Excluir"), QStringLiteral("Cortar"), QStringLiteral("Copiar"),
                                    QStringLiteral("Colar")};
        void (Tmain::*commands[])(int) = {&Tmain::deleteField, &Tmain::cutField, &Tmain::copyField, &Tmain::pasteField};
        for (int i = 0; i < 4; ++i) {
            // No handler is passed because these commands take a field index, which the helper's
            // parameterless handler type cannot carry.
            QAction* a = addAction(m, fieldItems[f][i], captions[i], nullptr);
            // The field index and the command are captured by value: the loop variables are gone
            // by the time the entry is chosen.
            connect(a, &QAction::triggered, this, [this, f, command = commands[i]] { (this->*command)(f); });
        }
        // The signal gives a position inside the field, while QMenu::popup expects screen
        // coordinates, hence the mapping.
        connect(fields_[f], &QWidget::customContextMenuRequested, this,
                [this, f, m](const QPoint& pos) { m->popup(fields_[f]->mapToGlobal(pos)); });
    }

    QMenu* p4 = popup("PopupMenu4");
    addAction(p4, "CordoFundo2", QStringLiteral("Cor do Fundo"), &Tmain::Button4Click);
    p4->addSeparator();
    // Shows the worked example, like its twins in the main menu and the options area.
    addAction(p4, "ExemplodeResoluo2", QStringLiteral("Exemplo de Resolução"), &Tmain::Button7Click);
    p4->addSeparator();
    // Starts disabled, so the command cannot be raised from here until the entry is enabled.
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
    grafico2_ = addAction(p9, "GraficodaParabola2", QStringLiteral("Gráfico da Parábola"),
                          &Tmain::GraficodaParabola1Click);
    // Disabled, like bc, until the refresh enables them together.
    grafico1_->setEnabled(false);
    grafico2_->setEnabled(false);

    // These elements take their popup through PointerSink. Each name must be a registered element
    // that implements it, as the cast result is used at once.
    for (const char* name : {"Image2", "Image10", "equacao"})
        dynamic_cast<PointerSink*>(elements_.value(QString::fromLatin1(name)))->setPopup(p5);
    for (QPushButton* b : {button1_, button2_, button3_}) {
        // Qt emits customContextMenuRequested only under this policy; with the default one the
        // button would get a context menu event instead.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [b, p5](const QPoint& pos) { p5->popup(b->mapToGlobal(pos)); });
    }
    element<Picture>("Image1")->setPopup(p4);
    // The list's popup has a single entry, which runs the same handler as a double click on the
    // list.
    connect(combo_, &QWidget::customContextMenuRequested, this,
            [this, p6](const QPoint& pos) { p6->popup(combo_->mapToGlobal(pos)); });
    element<Picture>("Image7")->setPopup(p7);
    element<Picture>("Image9")->setPopup(p8);
    element<Picture>("Image8")->setPopup(p9);
}

