/*
 * Creates the program's windows, connects them to the main one and destroys them in a set order.
 * prepareApplication does the set-up that belongs to the whole application and runs before a
 * WindowSet is built. The set owns the windows; the accessors hand out plain pointers that are
 * valid while it lives. The secondary windows reach the main window through callbacks holding a
 * raw pointer, which is why the main window is created first and destroyed last.
 */
#include "app/windowset.h"

#include <QApplication>

#include "elements/fonts.h"
#include "elements/pictures.h"
#include "main/unitMain.h"
#include "platform/accessibility.h"
#include "windows/unitExemplo.h"
#include "windows/untAjuda1.h"
#include "windows/untAjuda2.h"
#include "windows/untCalc.h"
#include "windows/untComo.h"
#include "windows/untCoordenada.h"
#include "windows/untDes.h"
#include "windows/untExatas.h"
#include "windows/untGrafico.h"
#include "windows/untObs.h"
#include "windows/untOqe.h"
#include "windows/untSobre.h"

void prepareApplication()
{
    // Registers the embedded resources explicitly, ahead of the icon and font calls below.
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(fonts);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.velmora"));
    QApplication::setWindowIcon(pictures::applicationIcon());
    fonts::registerEmbedded();
    accessibility::install();
}

// The set keeps a reference to desktop, which must outlive it because exactWindow() uses it later.
WindowSet::WindowSet(Desktop& desktop, const QLocale& locale) : desktop_(desktop), locale_(locale)
{
    main = std::make_unique<Tmain>(desktop, locale);
    exemplo = std::make_unique<Texemplo>();
    obs = std::make_unique<Tobs>();
    grafico = std::make_unique<Tgrafico>(desktop, locale);
    calc = std::make_unique<Tcalc>(desktop, locale);
    coordenada = std::make_unique<TCoordenada>(desktop, locale);
    ajudaVisualizacao = std::make_unique<TajudaVisualizacao>();
    intro = std::make_unique<Tintro>(desktop);
    sobre = std::make_unique<Tsobre>(desktop);
    oqe = std::make_unique<TOqe>();
    como = std::make_unique<Tcomo>();
    des = std::make_unique<Tdes>(desktop);

    // Done once the twelve windows exist, since the main window can ask the set for them from here
    // on.
    main->setWindows(*this);

    Tmain* m = main.get();
    coordenada->setDropEquation([m] { m->dropEquation(); });
    for (SecondaryWindow* w : std::initializer_list<SecondaryWindow*>{exemplo.get(), obs.get(), grafico.get(), calc.get(),
                                                                      coordenada.get(), ajudaVisualizacao.get(),
                                                                      intro.get(), sobre.get(), oqe.get(), como.get(),
                                                                      des.get()})
    {
        // A callback rather than a colour, so that asking again gives the main window's colour at
        // that moment.
        w->setMainColour([m] { return m->Color(); });
        w->setOwner(m);
    }
}

// The caller does not own the result. A value outside the cases gives a null pointer.
SecondaryWindow* WindowSet::modal(Modal window) const
{
    switch (window) {
    case Modal::Exemplo: return exemplo.get();
    case Modal::Obs: return obs.get();
    case Modal::Calc: return calc.get();
    case Modal::AjudaVisualizacao: return ajudaVisualizacao.get();
    case Modal::Intro: return intro.get();
    case Modal::Sobre: return sobre.get();
    case Modal::Oqe: return oqe.get();
    case Modal::Como: return como.get();
    case Modal::Des: return des.get();
    }
    return nullptr;
}

// The first call creates the window and later calls return the same one. The member is mutable
// because this happens in a const method.
Texatas* WindowSet::exactWindow() const
{
    if (!exatas) {
        exatas = std::make_unique<Texatas>(desktop_, locale_);
        Tmain* m = main.get();
        exatas->setMainColour([m] { return m->Color(); });
    }
    return exatas.get();
}

WindowSet::~WindowSet()
{
    // The secondary windows go first: they hold callbacks into the main window.
    exatas.reset();
    // From here the order is the constructor's reversed, ending with the main window.
    des.reset();
    como.reset();
    oqe.reset();
    sobre.reset();
    intro.reset();
    ajudaVisualizacao.reset();
    coordenada.reset();
    calc.reset();
    grafico.reset();
    obs.reset();
    exemplo.reset();
    main.reset();
}
