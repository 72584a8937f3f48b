// Grabs the windows as a user sees them into PNG files, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen velmora-screenshots FOLDER
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/colourdialog.h"
#include "support.h"
#include "windows/unitExemplo.h"
#include "windows/untAjuda1.h"
#include "windows/untAjuda2.h"
#include "windows/untCalc.h"
#include "windows/untComo.h"
#include "windows/untCoordenada.h"
#include "windows/untDes.h"
#include "windows/untObs.h"
#include "windows/untOqe.h"
#include "windows/untSobre.h"

namespace {

// Enters three coefficients key by key instead of with setText, so they pass through the fields'
// own input handling. keyClicks inserts at the cursor and clears nothing itself, so each call
// relies on Button2Click coming first. Focus returns to e1 at the end, so that every grab starts
// from the same focus, and the ticks run before the caller solves or opens a window.
void type(Program& p, const char* a, const char* b, const char* c)
{
    p.main()->Button2Click();
    for (auto [name, text] : {std::pair{"e1", a}, std::pair{"e2", b}, std::pair{"e3", c}}) {
        auto* field = p.find<QLineEdit>(name);
        field->setFocus();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    p.find<QLineEdit>("e1")->setFocus();
    p.ticks(3);
}

// Renders the widget with its children but without the window manager's frame. The folder has to
// exist already, since saving creates none, and a file of the same name is replaced.
void save(QWidget* w, const QDir& out, const QString& name)
{
    w->grab().save(out.filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    prepareApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // An optional second argument names the locale, such as en_US; without it the windows come up
    // in Brazilian Portuguese. Every Program made below gets the same one.
    const QLocale locale = argc > 2 ? QLocale(QString::fromLatin1(argv[2])) : QLocale(QLocale::Portuguese, QLocale::Brazil);
    Program p(locale);
    p.start();
    p.holdTimer();
    p.ticks(3);
    save(p.main(), out, QStringLiteral("main"));
    auto* scroll = p.main()->findChild<QScrollArea*>();
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    // A tick runs between moving the scroll bar and the grab, so the picture shows the window
    // after its refresh at the new position.
    p.main()->Timer1Timer();
    save(p.main(), out, QStringLiteral("main-scrolled"));
    scroll->horizontalScrollBar()->setValue(0);

    auto* combo = p.find<QComboBox>("ComboBox1");
    type(p, "1", "-5", "6");
    p.main()->Button1Click();
    save(p.main(), out, QStringLiteral("step1"));
    p.find<QPushButton>("Button5")->click();
    save(p.main(), out, QStringLiteral("step2"));
    // The three stages must be clicked in this order, each grabbed before the next changes the
    // board; click() does nothing on a disabled button.
    p.find<QPushButton>("ultimobotao")->click();
    p.ticks(2);
    save(p.main(), out, QStringLiteral("step3"));

    // Index 1 shows the whole solution at once and stays chosen for the next equations. Their
    // discriminants are 25, 8 and -3: whole root, irrational root and no real root.
    combo->setCurrentIndex(1);
    type(p, "2", "3", "-2");
    p.main()->Button1Click();
    p.ticks(2);
    save(p.main(), out, QStringLiteral("showall"));
    type(p, "1", "2", "-1");
    p.main()->Button1Click();
    p.ticks(2);
    save(p.main(), out, QStringLiteral("irrational"));
    type(p, "1", "1", "1");
    p.main()->Button1Click();
    p.ticks(2);
    save(p.main(), out, QStringLiteral("negative"));

    // Equations with long numbers, each solved in a program just started, in each mode.
    const struct {
        const char *a, *b, *c;
    } wide[] = {{"1", "5", "-50"}, {"1", "-100", "0"}, {"1", "-1", "-12"}, {"1", "9998", "0"}, {"1", "-5", "6"},
                 {"3", "-299", "-100"}, {"3", "10", "-8"}, {"9999", "9998", "-1"}, {"9", "-27", "-22"}};
    for (int mode : {0, 1}) {
        for (const auto& q : wide) {
            // A new Program for each picture keeps places left by an earlier solution out of it.
            // Nine equations in two modes give 18 programs, and each saves two pictures.
            Program fresh(locale);
            fresh.start();
            fresh.holdTimer();
            fresh.find<QComboBox>("ComboBox1")->setCurrentIndex(mode);
            type(fresh, q.a, q.b, q.c);
            fresh.main()->Button1Click();
            for (const char* step : {"Button5", "ultimobotao"})
                if (auto* button = fresh.find<QPushButton>(step); button->isVisible() && button->isEnabled())
                    button->click();
            fresh.ticks(2);
            const QString name = QStringLiteral("%1-%2_%3_%4").arg(mode ? "all" : "step", q.a, q.b, q.c);
            save(fresh.main(), out, name);
            // The whole field, also what lies beyond the window's width.
            auto* surface = fresh.find<QWidget>("surface");
            // Cutting the image's rectangle to the surface keeps the grab within the widget.
            // Grabbing the surface itself, not the window, also draws the columns scrolled out of
            // sight.
            const QRect field = fresh.find<QWidget>("Image1")->geometry() & surface->rect();
            surface->grab(field).save(out.filePath(QStringLiteral("field-") + name + QStringLiteral(".png")));
        }
    }

    // The field on dark background colours, the worked example and a negative discriminant.
    for (const auto& [colour, name] : {std::pair{QColor(0, 0, 128), "navy"}, std::pair{QColor(Qt::black), "black"},
                                       std::pair{QColor(128, 0, 0), "maroon"}}) {
        // These grabs reuse the first program, so the colour has to be set anew in each round and
        // put back to white after the loop, before the other windows are grabbed.
        p.main()->setColor(colour);
        combo->setCurrentIndex(1);
        type(p, "1", "-5", "6");
        p.main()->Button1Click();
        p.ticks(2);
        save(p.main(), out, QStringLiteral("ground-") + QLatin1String(name));
        type(p, "1", "1", "1");
        p.main()->Button1Click();
        p.ticks(2);
        save(p.main(), out, QStringLiteral("ground-negative-") + QLatin1String(name));
    }
    p.main()->setColor(Qt::white);

    // The secondary windows, each grabbed while it is up.
    const std::pair<SecondaryWindow*, const char*> windows[] = {
        {p.windows->intro.get(), "intro"},          {p.windows->obs.get(), "obs"},
        {p.windows->ajudaVisualizacao.get(), "ajuda"}, {p.windows->exemplo.get(), "exemplo"},
        {p.windows->oqe.get(), "oqe"},              {p.windows->como.get(), "como"},
        {p.windows->sobre.get(), "sobre"},          {p.windows->des.get(), "des"},
        {p.windows->calc.get(), "calc"},
    };
    for (const auto& [window, name] : windows) {
        // The handler is set up before showModal, because the window is up only while that call
        // runs; closing it there lets the loop go on to the next one. The name is turned into a
        // QString held by the handler itself.
        whenModalShown([&out, name = QString::fromLatin1(name)](QWidget* w) {
            save(w, out, name);
            w->close();
        });
        window->showModal();
    }
    // The vertex of this parabola has whole coordinates: x = 4 / 2 = 2 and y = 4 - 8 + 3 = -1.
    type(p, "1", "-4", "3");
    whenModalShown([&out](QWidget* w) {
        save(w, out, QStringLiteral("vertex"));
        w->close();
    });
    p.main()->bcClick();

    // The graph of a few equations: two roots, one, none, and the largest numbers the fields take.
    const struct {
        const char *a, *b, *c;
    } graphs[] = {{"1", "-5", "6"},     {"1", "-2", "1"},       {"2", "3", "5"},        {"1", "0", "-4"},
                  {"3", "-299", "-100"}, {"1", "9998", "9999"}, {"9999", "9999", "9999"}, {"9999", "1", "0"},
                  {"1", "2", "-1"},      {"3", "10", "-8"},      {"1", "9999", "0"},     {"1", "2", "1"},
                  {"9999", "1", "9999"}, {"1", "0", "1"},        {"1", "-999", "0"},     {"1", "0", "0"}};
    // The first three have discriminants 1, 0 and -31, which gives the two roots, one and none.
    // The coefficients go into the file name, as in graph-2_3_5.png.
    for (const auto& q : graphs) {
        type(p, q.a, q.b, q.c);
        const QString name = QStringLiteral("graph-%1_%2_%3").arg(q.a, q.b, q.c);
        whenModalShown([&out, name](QWidget* w) {
            save(w, out, name);
            w->close();
        });
        p.main()->GraficodaParabola1Click();
    }

    // The exact roots: a radical without b, two irrational roots, two rational ones, complex roots, and
    // the largest numbers.
    const struct {
        const char *a, *b, *c;
    } exact[] = {{"1", "0", "-2"}, {"1", "-5", "3"}, {"3", "10", "-8"}, {"1", "1", "1"}, {"9999", "9998", "-1"},
                 {"9999", "-999", "-999"}, {"9997", "9999", "9998"}};
    // For 3, 10, -8 the discriminant is 100 + 96 = 196, whose root 14 gives 2/3 and -4. For 9999,
    // 9998, -1 it is exactly 100000000, so even these long numbers have rational roots, 1/9999 and
    // -1.
    for (const auto& q : exact) {
        type(p, q.a, q.b, q.c);
        const QString name = QStringLiteral("exact-%1_%2_%3").arg(q.a, q.b, q.c);
        whenModalShown([&out, name](QWidget* w) {
            save(w, out, name);
            w->close();
        });
        p.main()->RaizesExatas1Click();
    }

    ColourDialog colours(QColor(0, 0, 128), p.main());
    whenModalShown([&out](QWidget* w) {
        save(w, out, QStringLiteral("colour"));
        w->close();
    });
    // exec returns only once the dialog closes, so the handler above has to be in place first to
    // grab it and close it.
    colours.exec();
    return 0;
}
