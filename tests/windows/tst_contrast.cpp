// Every text the windows show stands out on the ground behind it, as a reader sees it: on the
// platform's palette (light, or the dark scheme the suite runs this test under once more), on the
// grounds the program paints, and on each of the colour dialog's 48 basic colours in the
// resolution field. The ratio is the WCAG 2 contrast, measured on grabbed pixels: the same place
// is grabbed with and without the text, the pixels that differ are its strokes, and the
// strongest stroke is held against the ground under the strokes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/contrast.h"
#include "core/resolution.h"
#include "elements/elements.h"
#include "elements/statusbar.h"
#include "support.h"

namespace {

using velmora::contrastRatio;

// How an element's own drawing is taken away for the second grab, and put back.
struct Eraser {
    std::function<void()> erase, restore;
};

std::optional<Eraser> eraserOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty())
            return std::nullopt;
        return Eraser{[w] { w->hide(); }, [w] { w->show(); }};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = button->text();
        if (text.trimmed().isEmpty() || !button->isEnabled())
            return std::nullopt;  // a disabled control's grey is the platform's sign of it
        return Eraser{[button] { button->setText(QString()); }, [button, text] { button->setText(text); }};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString text = edit->text();
        if (text.isEmpty() || !edit->isEnabled())
            return std::nullopt;
        // Quietly: the window reads its fields on its next refresh, after the text is back.
        const auto quietly = [edit](const QString& t) {
            const bool was = edit->blockSignals(true);
            edit->setText(t);
            edit->blockSignals(was);
        };
        return Eraser{[quietly] { quietly(QString()); }, [quietly, text] { quietly(text); }};
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        const int index = list->currentIndex();
        const QString text = list->currentText();
        if (text.isEmpty() || !list->isEnabled())
            return std::nullopt;
        return Eraser{[list, index] {
                          const bool was = list->blockSignals(true);
                          list->setItemText(index, QString());
                          list->blockSignals(was);
                      },
                      [list, index, text] {
                          const bool was = list->blockSignals(true);
                          list->setItemText(index, text);
                          list->blockSignals(was);
                      }};
    }
    if (auto* bar = qobject_cast<StatusBar*>(w)) {
        QStringList texts;
        for (int i = 0; i < bar->panelCount(); ++i)
            texts << bar->panelText(i);
        return Eraser{[bar, texts] {
                          for (int i = 0; i < texts.size(); ++i)
                              bar->setPanelText(i, QString());
                      },
                      [bar, texts] {
                          for (int i = 0; i < texts.size(); ++i)
                              bar->setPanelText(i, texts[i]);
                      }};
    }
    return std::nullopt;
}

// Pictures and shapes of the resolution field: strokes, bars and rules.
std::optional<Eraser> strokeEraserOf(QWidget* w)
{
    if (!qobject_cast<Picture*>(w) && !qobject_cast<Shape*>(w))
        return std::nullopt;
    return Eraser{[w] { w->hide(); }, [w] { w->show(); }};
}

struct Reading {
    double ratio = 0;
    int strokes = 0;  // pixels that the drawing changes
};

// Grabs `area` of `canvas` with and without the element's drawing; the strongest stroke against the
// median ground under all strokes.
Reading measure(QWidget* canvas, const QRect& area, const Eraser& eraser)
{
    Reading r;
    if (area.isEmpty())
        return r;
    const QImage with = canvas->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    eraser.erase();
    const QImage without = canvas->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    eraser.restore();
    std::vector<QRgb> grounds;
    QRgb strongest = 0;
    double best = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb ink = with.pixel(x, y) & 0xFFFFFF, ground = without.pixel(x, y) & 0xFFFFFF;
            if (ink == ground)
                continue;
            grounds.push_back(ground);
            const double c = contrastRatio(ink, ground);
            if (c > best) {
                best = c;
                strongest = ink;
            }
        }
    r.strokes = static_cast<int>(grounds.size());
    if (grounds.empty())
        return r;
    std::nth_element(grounds.begin(), grounds.begin() + grounds.size() / 2, grounds.end(), [](QRgb a, QRgb b) {
        return velmora::relativeLuminance(a) < velmora::relativeLuminance(b);
    });
    r.ratio = contrastRatio(strongest, grounds[grounds.size() / 2]);
    return r;
}

double neededFor(QWidget* w)
{
    // Text of 18 px and more is large text.
    return QFontInfo(w->font()).pixelSize() >= 18 ? velmora::kLargeTextContrast : velmora::kTextContrast;
}

QString describe(QWidget* w)
{
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(40));
}

bool shown(QWidget* w, QWidget* window)
{
    return w->isVisibleTo(window) && !w->visibleRegion().isEmpty();
}

// The text or stroke of `w` on `canvas` (the window, or the surface the element lies on, grabbed
// whole, also past the scrolled view), if it falls below `needed`.
QStringList illegible(QWidget* canvas, QWidget* w, const Eraser& eraser, double needed, const QString& where)
{
    const QRect area = canvas == w->window()
                           ? w->visibleRegion().boundingRect().translated(w->mapTo(canvas, QPoint(0, 0)))
                           : w->geometry() & canvas->rect();
    const Reading r = measure(canvas, area, eraser);
    if (r.strokes > 0 && r.ratio >= needed)
        return {};
    return {QStringLiteral("%1 in %2: %3:1, %4 needed (%5 stroke pixels)")
                .arg(describe(w), where)
                .arg(r.ratio, 0, 'f', 2)
                .arg(needed)
                .arg(r.strokes)};
}

// Every visible text of `window` below its ratio.
QStringList illegibleTexts(QWidget* window, const QString& where)
{
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window))
            continue;
        if (const auto eraser = eraserOf(w))
            faults << illegible(window, w, *eraser, neededFor(w), where);  // as the window shows it
    }
    return faults;
}

// Every visible element of the resolution field below its ratio: texts, and pictures, bars and
// rules at 3:1.
QStringList illegibleResolution(const Program& p, const QString& where)
{
    QStringList faults;
    QWidget* surface = p.find<QWidget>("surface");
    std::vector<QWidget*> shownRules;
    for (const velmora::ElementInfo& el : velmora::elementTable())
        if (auto* w = p.find<QWidget>(el.name); w && w->isVisible() && qobject_cast<Shape*>(w))
            shownRules.push_back(w);
    // A rule drawn along a longer one (the formula column's two rules showing all) adds nothing.
    const auto alongAnother = [&shownRules](QWidget* rule) {
        return std::any_of(shownRules.begin(), shownRules.end(), [rule](QWidget* other) {
            return other != rule && other->geometry().contains(rule->geometry());
        });
    };
    for (const velmora::ElementInfo& el : velmora::elementTable()) {
        auto* w = p.find<QWidget>(el.name);
        if (!w || !w->isVisible() || w->geometry().isEmpty() || (qobject_cast<Shape*>(w) && alongAnother(w)))
            continue;
        const bool stroke = qobject_cast<Picture*>(w) || qobject_cast<Shape*>(w);
        if (const auto eraser = stroke ? strokeEraserOf(w) : eraserOf(w))
            faults << illegible(surface, w, *eraser, stroke ? velmora::kStrokeContrast : neededFor(w), where);
    }
    // The clock's caption lies on the field too.
    auto* clock = p.find<QWidget>("Label5");
    faults << illegible(surface, clock, *eraserOf(clock), neededFor(clock), where);
    return faults;
}

// The secondary windows, in the order the program creates them.
const char* const kWindows[] = {"exemplo", "obs", "calc", "Coordenada", "ajudaVisualizacao", "intro",
                                "sobre", "Oqe", "como", "des"};

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

    static void chooseColour(Program& p, const QColor& colour)
    {
        p.desktop.nextColour = colour;
        click(p.find<QWidget>("Button4"));
        QTRY_COMPARE(p.main()->Color(), colour);
    }

    static void solve(Program& p, const QString& a, const QString& b, const QString& c, bool showAll)
    {
        auto* list = p.find<QComboBox>("ComboBox1");
        const int mode = showAll ? 1 : 0;
        if (list->currentIndex() != mode) {
            // A click opens the list, a click on the item closes it.
            click(list);
            QAbstractItemView* view = list->view();
            QTRY_VERIFY(view->isVisible());
            const QRect item = view->visualRect(view->model()->index(mode, 0));
            QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                              view->viewport()->mapTo(view->window(), item.center()));
            QTRY_VERIFY(!view->isVisible());
            QCOMPARE(list->currentIndex(), mode);
        }
        if (!p.find<QLineEdit>("e1")->isEnabled())
            click(p.find<QWidget>("Button2"));
        p.typeEquation(a, b, c);
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        click(p.find<QWidget>("Button1"));
        for (const char* step : {"Button5", "ultimobotao"}) {
            auto* button = p.find<QPushButton>(step);
            if (!showAll && button->isVisible() && button->isEnabled())
                click(button);
        }
        // A box the stage shows (the irrational root) is closed by the recording desktop.
    }

private slots:
    void initTestCase()
    {
        prepareApplication();
        // Under qt6ct the darker scheme must really be in force, or this run proves nothing more.
        if (qgetenv("QT_QPA_PLATFORMTHEME") == "qt6ct") {
            QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 100);
            QVERIFY(QApplication::palette().color(QPalette::Button).lightness() < 100);
        }
    }

    // The main window at rest and with a resolution on screen, in both modes and both endings.
    void mainWindowReads()
    {
        Program p;
        p.start();
        QStringList faults = illegibleTexts(p.main(), QStringLiteral("the main window at start"));
        solve(p, "1", "-5", "6", false);
        faults << illegibleTexts(p.main(), QStringLiteral("x² - 5x + 6 step by step"));
        solve(p, "1", "1", "1", true);
        faults << illegibleTexts(p.main(), QStringLiteral("x² + x + 1"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void secondaryWindowsRead_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QColor>("ground");
        for (const char* name : kWindows)
            for (const auto& [colourName, colour] :
                 {std::pair{"white", QColor(Qt::white)}, std::pair{"navy", QColor(0, 0, 128)},
                  std::pair{"black", QColor(Qt::black)}})
                QTest::addRow("%s on %s", name, colourName) << QString::fromLatin1(name) << colour;
    }

    // Each secondary window as its command opens it, after the main window's colour was chosen.
    void secondaryWindowsRead()
    {
        QFETCH(QString, window);
        QFETCH(QColor, ground);
        Program p;
        p.start();
        if (ground != Qt::white)
            chooseColour(p, ground);
        QStringList faults;
        bool looked = false;
        const auto look = [&](QWidget* w) {
            faults = illegibleTexts(w, window);
            looked = true;
            w->close();
        };
        if (window == QStringLiteral("Coordenada")) {
            // The vertex window shows an equation's vertex: it comes up from bc.
            p.typeEquation("1", "-4", "3");
            QTRY_VERIFY(p.find<QWidget>("bc")->isEnabled());
            whenModalShown(look);
            click(p.find<QWidget>("bc"));
        } else {
            whenModalShown(look);
            secondaryWindow(window)->showModal();
        }
        QTRY_VERIFY(looked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void resolutionReadsOnEveryBasicColour_data()
    {
        QTest::addColumn<QColor>("ground");
        for (int i = 0; i < 48; ++i) {
            const QColor c = QColorDialog::standardColor(i);
            QTest::addRow("%d %s", i, qPrintable(c.name())) << c;
        }
    }

    // The field's texts, symbols, bars and rules on each basic colour: the worked example in both
    // modes, a negative discriminant and an irrational root.
    void resolutionReadsOnEveryBasicColour()
    {
        QFETCH(QColor, ground);
        Program p;
        p.start();
        chooseColour(p, ground);
        QStringList faults;
        const struct {
            const char *a, *b, *c;
            bool showAll;
            const char* what;
        } cases[] = {{"1", "-5", "6", false, "x² - 5x + 6 step by step"},
                     {"1", "-5", "6", true, "x² - 5x + 6 showing all"},
                     {"1", "1", "1", true, "x² + x + 1"},
                     {"1", "2", "-1", true, "x² + 2x - 1"}};
        for (const auto& c : cases) {
            solve(p, c.a, c.b, c.c, c.showAll);
            faults << illegibleResolution(p, QString::fromUtf8(c.what) + QStringLiteral(" on ") + ground.name());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
