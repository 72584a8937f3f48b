// The resolution as the window draws it, for the equations it was seen to draw wrong: solved with
// keys and clicks, and after every stage the labels, pictures, rules and buttons where the window
// put them, held to the same rules as the layout computed for every equation. What a widget
// adds of its own is checked here too: a label shows all of its text, and nothing leaves the
// surface.
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "core/resolution.h"
#include "elements/elements.h"
#include "layoutcheck.h"
#include "support.h"

namespace {

const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

QWidget* element(const Program& p, std::string_view name)
{
    return element<QWidget>(p.find<QWidget>("surface"),
                            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                            Qt::FindDirectChildrenOnly);
}

// The columns of a picture that hold strokes, from its left end, as it paints itself onto a clear
// ground (a grab would fill in the ground it lies on).
std::pair<int, int> strokes(QWidget* picture)
{
    QImage image(picture->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    picture->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = picture->width(), right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    return {left, right};
}

// The box of an element as the window shows it: where the widget stands, a label's text as its
// font measures it, a picture's strokes as it paints them.
layoutcheck::Box onScreen(QWidget* w)
{
    if (!w || !w->isVisible())
        return {};
    const QRect g = w->geometry();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QFontMetrics metrics = label->fontMetrics();
        return layoutcheck::text(g.x(), metrics.horizontalAdvance(label->text()),
                                 metrics.boundingRect(label->text()).left());
    }
    if (qobject_cast<Picture*>(w)) {
        const auto [left, right] = strokes(w);
        return layoutcheck::picture(g.x(), left, right);
    }
    return layoutcheck::solid(g.x(), g.width());
}

// Every fault of the three rules.
QStringList layoutFaults(const Program& p, const std::string& what)
{
    QStringList faults;
    const layoutcheck::Boxes boxes = [&p, &faults](std::string_view name) {
        QWidget* w = element(p, name);
        if (!w)
            faults << QStringLiteral("no element named %1").arg(QString::fromLatin1(name.data(), name.size()));
        return onScreen(w);
    };
    for (const layoutcheck::Fault& f : layoutcheck::layoutFaults(boxes, what))
        faults << QString::fromStdString(f.pair + ", " + f.where);
    return faults;
}

// What a widget adds of its own: a label narrower than its text cuts its last strokes, and what
// stands past the surface's edges is never seen.
enum class Seen { WholeTexts, OnTheSurface };

QStringList unseen(const Program& p, Seen rule, const std::string& what)
{
    QStringList faults;
    const int surfaceWidth = p.find<QWidget>("surface")->width();
    for (const velmora::ElementInfo& el : velmora::elementTable()) {
        QWidget* w = element(p, el.name);
        const layoutcheck::Box b = onScreen(w);
        if (!b.shown)
            continue;
        const QString name = QString::fromLatin1(el.name);
        auto* label = qobject_cast<QLabel*>(w);
        if (rule == Seen::WholeTexts && label && label->width() < b.width)
            faults << QStringLiteral("%1 shows %2 of the %3 px of \"%4\", %5")
                          .arg(name)
                          .arg(label->width())
                          .arg(b.width)
                          .arg(label->text(), QString::fromStdString(what));
        if (rule == Seen::OnTheSurface && (b.x < 0 || b.x + b.width > surfaceWidth))
            faults << QStringLiteral("%1 stands at [%2, %3), past the surface's %4 px, %5")
                          .arg(name)
                          .arg(b.x)
                          .arg(b.x + b.width)
                          .arg(surfaceWidth)
                          .arg(QString::fromStdString(what));
    }
    return faults;
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    // "Mostrar tudo" chosen in the list: a click opens it, a click on the item closes it.
    static void chooseShowAll(const Program& p)
    {
        auto* list = p.find<QComboBox>("ComboBox1");
        click(list);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, {},
                          view->viewport()->mapTo(view->window(), item.center()));
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentIndex(), 1);
    }

    static void press(const Program& p, const char* name)
    {
        auto* button = p.find<QPushButton>(name);
        QVERIFY2(button->isVisible() && button->isEnabled(), name);
        click(button);
    }

    static void expectLaidOut(const Program& p, const std::string& what)
    {
        const QStringList faults = layoutFaults(p, what);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        const QStringList cut = unseen(p, Seen::WholeTexts, what);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    static void expectOnTheSurface(const Program& p, const std::string& what)
    {
        const QStringList off = unseen(p, Seen::OnTheSurface, what);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
    }

    // The whole text of `name` lies inside the scrolled view.
    static void expectInView(const Program& p, const char* name, const std::string& what)
    {
        auto* label = p.find<QLabel>(name);
        auto* viewport = p.find<QWidget>("surface")->parentWidget();
        const QPoint left = label->mapTo(viewport, QPoint(0, 0));
        const int right = left.x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(left.x() >= 0 && right <= viewport->width(),
                 qPrintable(QStringLiteral("%1 shows [%2, %3) of a view %4 px wide, %5")
                                .arg(QString::fromLatin1(name))
                                .arg(left.x())
                                .arg(right)
                                .arg(viewport->width())
                                .arg(QString::fromStdString(what))));
    }

    // The whole box of `name` lies inside the scrolled view.
    static void expectBoxInView(const Program& p, const char* name, const std::string& what)
    {
        auto* widget = p.find<QWidget>(name);
        auto* viewport = p.find<QWidget>("surface")->parentWidget();
        const QPoint left = widget->mapTo(viewport, QPoint(0, 0));
        QVERIFY2(left.x() >= 0 && left.x() + widget->width() <= viewport->width(),
                 qPrintable(QStringLiteral("%1 stands at [%2, %3) of a view %4 px wide, %5")
                                .arg(QString::fromLatin1(name))
                                .arg(left.x())
                                .arg(left.x() + widget->width())
                                .arg(viewport->width())
                                .arg(QString::fromStdString(what))));
    }

private slots:
    void initTestCase() { prepareApplication(); }

    // Showing all, with the focus in c, Calcular as users start it: Enter, the menu, the popup. The
    // fields are disabled under the focus, which goes on to a button; the view stays on the answer.
    void theAnswerStaysInViewHoweverCalcularStarts_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        for (const char* way : {"enter", "menu", "popup"}) {
            QTest::addRow("two thirds, %s", way) << way << "3" << "10" << "-8";
            QTest::addRow("widest board, %s", way) << way << "9999" << "9998" << "-1";
            QTest::addRow("largest b with a of seven, %s", way) << way << "7" << "9999" << "0";
        }
    }

    void theAnswerStaysInViewHoweverCalcularStarts()
    {
        QFETCH(QString, way);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Program p;
        p.start();
        chooseShowAll(p);
        p.typeEquation(a, b, c);
        QTRY_VERIFY(p.find<QWidget>("e3")->hasFocus());
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        if (way == QLatin1String("enter"))
            key(p.main(), Qt::Key_Return);
        else if (way == QLatin1String("menu"))
            chooseFromMenuBar(p.main(), "Arquivo1", "Calcular1");
        else
            chooseFromPopupByKeys(p.find<QWidget>("Button2"), "Calcular2");
        QTRY_VERIFY(p.find<QWidget>("re")->isVisible());
        QVERIFY(!p.find<QWidget>("e3")->isEnabled());
        const std::string what = (a + ", " + b + ", " + c + " by " + way).toStdString();
        expectInView(p, "re", what);
        expectInView(p, "x2", what);
    }

    // Limpar, the same equation again and Calcular: the same drawing, drawn again, comes into view.
    void theSameEquationAgainComesIntoView()
    {
        Program p;
        p.start();
        chooseShowAll(p);
        for (int round = 0; round < 2; ++round) {
            p.typeEquation("3", "10", "-8");
            QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
            press(p, "Button1");
            QTRY_VERIFY(p.find<QWidget>("re")->isVisible());
            expectInView(p, "re", round == 0 ? "first time" : "after Limpar");
            press(p, "Button2");
            QTRY_VERIFY(p.find<QWidget>("e1")->hasFocus());
            expectBoxInView(p, "e1", "after Limpar");
        }
    }

    // A new Calcular after a long result starts from the fields: the captions, the fields and the
    // discriminant column are in view, and each step brings its own column.
    void aNewCalcularStartsFromTheFields_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("two thirds") << "3" << "-1" << "-2";
        QTest::newRow("widest board") << "9999" << "9998" << "-1";
    }

    void aNewCalcularStartsFromTheFields()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Program p;
        p.start();
        p.typeEquation(a, b, c);
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        press(p, "Button1");
        press(p, "Button5");
        press(p, "ultimobotao");
        expectInView(p, "re", "first resolution");
        // Calcular itself may lie out of view now: the menu starts it.
        chooseFromMenuBar(p.main(), "Arquivo1", "Calcular1");
        for (const char* name : {"e1", "e2", "e3", "l1", "Button5"})
            expectBoxInView(p, name, "after a new Calcular");
        for (const char* name : {"eq1", "eq2", "eq3", "eq4"})
            expectInView(p, name, "after a new Calcular");
        press(p, "Button5");
        for (const char* name : {"eq5", "raiz", "a3"})
            expectInView(p, name, "after the formula");
        expectBoxInView(p, "ultimobotao", "after the formula");
        press(p, "ultimobotao");
        expectInView(p, "re", "after the roots");
        expectInView(p, "x2", "after the roots");
    }

    // The roots of a long result run past the first view: the view follows them as they are drawn,
    // and whenever a field takes the focus the view comes back to the fields.
    void longRootsComeIntoViewAndTheFieldsComeBack()
    {
        Program p;
        p.start();
        p.typeEquation("3", "10", "-8");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        auto* bar = p.find<QScrollArea>("ScrollBox")->horizontalScrollBar();
        press(p, "Button1");
        press(p, "Button5");
        QCOMPARE(bar->value(), 0);  // the formula column fits the first view
        press(p, "ultimobotao");
        QVERIFY(bar->value() > 0);
        expectInView(p, "re", "two thirds");
        QCOMPARE(bar->maximum(), p.find<QWidget>("surface")->width() - 968);

        // Limpar by its accelerator: a takes the focus, and the view is back at the fields.
        key(p.main(), Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(p.find<QWidget>("e1")->hasFocus());
        QCOMPARE(bar->value(), 0);

        // Scrolled by hand with the scroll bar, then Tab into b.
        click(bar, Qt::LeftButton, QPoint(bar->width() - 40, bar->height() / 2));
        QTRY_VERIFY(bar->value() > 0);
        key(p.main(), Qt::Key_Tab);
        QVERIFY(p.find<QWidget>("e2")->hasFocus());
        QCOMPARE(bar->value(), 0);

        // A scroll by hand with nothing new drawn stays where the user left it.
        click(bar, Qt::LeftButton, QPoint(bar->width() - 40, bar->height() / 2));
        QTRY_VERIFY(bar->value() > 0);
        const int left = bar->value();
        QTest::qWait(50);  // refresh ticks run
        QCOMPARE(bar->value(), left);
    }

    void eachStageReadsRight_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("solution");
        // The equations the field was seen to draw wrong, each in a program just started.
        QTest::newRow("minus twenty under the equals")
            << kComma << false << "1" << "5" << "-50" << "S = {5, -10}";
        QTest::newRow("hundred plus hundred under the equals")
            << kComma << false << "1" << "-100" << "0" << "S = {100, 0}";
        QTest::newRow("short bar in row four") << kComma << false << "1" << "-1" << "-12" << "S = {4, -3}";
        QTest::newRow("products across the first rule")
            << kComma << false << "1" << "9998" << "0" << "S = {0, -9998}";
        QTest::newRow("worked example") << kComma << false << "1" << "-5" << "6" << "S = {3, 2}";
        QTest::newRow("wide formula showing all")
            << kComma << true << "1" << "-100" << "0" << "S = {100, 0}";
        // The same in the other mode, and a root whose text holds the decimal separator.
        QTest::newRow("minus twenty showing all") << kComma << true << "1" << "5" << "-50" << "S = {5, -10}";
        QTest::newRow("short bar showing all") << kComma << true << "1" << "-1" << "-12" << "S = {4, -3}";
        QTest::newRow("largest numbers showing all")
            << kComma << true << "1" << "9998" << "0" << "S = {0, -9998}";
        QTest::newRow("worked example showing all") << kComma << true << "1" << "-5" << "6" << "S = {3, 2}";
        QTest::newRow("half root, comma") << kComma << false << "2" << "3" << "-2" << "S = {0,5, -2}";
        QTest::newRow("half root, full stop") << kStop << false << "2" << "3" << "-2" << "S = {0.5, -2}";
        // A root with fifteen digits after the separator.
        QTest::newRow("a third")
            << kComma << false << "3" << "-299" << "-100" << "S = {100, -0,333333333333333}";
        QTest::newRow("a third showing all")
            << kComma << true << "3" << "-299" << "-100" << "S = {100, -0,333333333333333}";
        // Textbook equations whose repeating decimals run far past the first view.
        QTest::newRow("two thirds") << kComma << false << "3" << "10" << "-8" << "S = {0,666666666666667, -4}";
        QTest::newRow("two thirds, full stop")
            << kStop << true << "3" << "10" << "-8" << "S = {0.666666666666667, -4}";
        QTest::newRow("largest b with a of seven")
            << kComma << false << "7" << "9999" << "0" << "S = {0, -1428,42857142857}";
    }

    void eachStageReadsRight()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, showAll);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, solution);
        Program p(locale);
        p.start();
        if (showAll)
            chooseShowAll(p);
        p.type("e1", a);
        p.type("e2", b);
        p.type("e3", c);
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        const std::string what = "a " + a.toStdString() + ", b " + b.toStdString() + ", c " + c.toStdString() +
                                 (showAll ? ", showing all" : ", step by step");

        // The roots column starts where the formula column ends and takes what its texts need; the
        // surface grows to hold it, and the view moves to show the result.
        press(p, "Button1");
        expectLaidOut(p, what + ", after Calcular");
        if (showAll) {
            expectOnTheSurface(p, what + ", after Calcular");
        } else {
            expectOnTheSurface(p, what + ", after Calcular");
            press(p, "Button5");
            expectLaidOut(p, what + ", after the formula");
            expectOnTheSurface(p, what + ", after the formula");
            press(p, "ultimobotao");
            expectLaidOut(p, what + ", after the roots");
            expectOnTheSurface(p, what + ", after the roots");
        }
        QVERIFY(p.find<QWidget>("re")->isVisible());
        QCOMPARE(p.find<QLabel>("re")->text(), solution);
        expectInView(p, "re", what);
        expectInView(p, "x2", what);
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
