// The resolution as the window draws it, for the equations it was seen to draw wrong: solved with
// keys and clicks, and after every stage the labels, pictures, rules and buttons where the window
// put them, held to the same rules as the layout computed for every equation. What a widget
// adds of its own is checked here too: a label shows all of its text, and nothing leaves the
// surface.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "elements.h"
#include "layoutcheck.h"
#include "resolution.h"
#include "support.h"

namespace {

const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kStop(QLocale::English, QLocale::UnitedStates);

QWidget* element(const Program& p, std::string_view name)
{
    return p.find<QWidget>("surface")->findChild<QWidget*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), Qt::FindDirectChildrenOnly);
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

private slots:
    void initTestCase() { prepareApplication(); }

    void eachStageReadsRight_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("solution");
        // Known fault: the roots column runs past the surface's right edge once every row stands.
        QTest::addColumn<bool>("pastTheEdge");
        // The equations the field was seen to draw wrong, each in a program just started.
        QTest::newRow("minus twenty under the equals")
            << kComma << false << "1" << "5" << "-50" << "S = {5, -10}" << false;
        QTest::newRow("hundred plus hundred under the equals")
            << kComma << false << "1" << "-100" << "0" << "S = {100, 0}" << false;
        QTest::newRow("short bar in row four") << kComma << false << "1" << "-1" << "-12" << "S = {4, -3}" << false;
        QTest::newRow("products across the first rule")
            << kComma << false << "1" << "9998" << "0" << "S = {0, -9998}" << true;
        QTest::newRow("worked example") << kComma << false << "1" << "-5" << "6" << "S = {3, 2}" << false;
        QTest::newRow("wide formula showing all")
            << kComma << true << "1" << "-100" << "0" << "S = {100, 0}" << false;
        // The same in the other mode, and a root whose text holds the decimal separator.
        QTest::newRow("minus twenty showing all") << kComma << true << "1" << "5" << "-50" << "S = {5, -10}" << false;
        QTest::newRow("short bar showing all") << kComma << true << "1" << "-1" << "-12" << "S = {4, -3}" << false;
        QTest::newRow("largest numbers showing all")
            << kComma << true << "1" << "9998" << "0" << "S = {0, -9998}" << false;
        QTest::newRow("worked example showing all") << kComma << true << "1" << "-5" << "6" << "S = {3, 2}" << false;
        QTest::newRow("half root, comma") << kComma << false << "2" << "3" << "-2" << "S = {0,5, -2}" << false;
        QTest::newRow("half root, full stop") << kStop << false << "2" << "3" << "-2" << "S = {0.5, -2}" << false;
        // A root with fifteen digits after the separator.
        QTest::newRow("a third")
            << kComma << false << "3" << "-299" << "-100" << "S = {100, -0,333333333333333}" << true;
        QTest::newRow("a third showing all")
            << kComma << true << "3" << "-299" << "-100" << "S = {100, -0,333333333333333}" << true;
    }

    void eachStageReadsRight()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, showAll);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, solution);
        QFETCH(bool, pastTheEdge);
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

        // The roots column starts where the formula column ends and takes what its texts need;
        // nothing keeps it within the surface.
        const auto expectOnTheSurfaceAtTheEnd = [&](const std::string& stage) {
            if (pastTheEdge)
                QEXPECT_FAIL("", "the roots column runs past the surface's right edge", Continue);
            expectOnTheSurface(p, what + stage);
        };
        press(p, "Button1");
        expectLaidOut(p, what + ", after Calcular");
        if (showAll) {
            expectOnTheSurfaceAtTheEnd(", after Calcular");
        } else {
            expectOnTheSurface(p, what + ", after Calcular");
            press(p, "Button5");
            expectLaidOut(p, what + ", after the formula");
            expectOnTheSurface(p, what + ", after the formula");
            press(p, "ultimobotao");
            expectLaidOut(p, what + ", after the roots");
            expectOnTheSurfaceAtTheEnd(", after the roots");
        }
        QVERIFY(p.find<QWidget>("re")->isVisible());
        QCOMPARE(p.find<QLabel>("re")->text(), solution);
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
