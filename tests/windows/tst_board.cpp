// The whole board in sight: solved with keys and clicks on a screen of a given width, the window
// widens to hold what the resolution draws, inside the screen, and Limpar gives its own size back.
// Nothing left over from the header shows past the first surface's edge.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/contentframe.h"
#include "core/resolution.h"
#include "elements/statusbar.h"
#include "support.h"

namespace {

QWidget* element(const Program& p, const char* name)
{
    QWidget* w = p.find<QWidget>(name);
    if (!w)
        qFatal("no element named %s", name);
    return w;
}

// Where the drawing of `w` stands in the view: a label to the end of its text.
std::pair<int, int> inView(const Program& p, QWidget* w)
{
    auto* viewport = element(p, "surface")->parentWidget();
    const int left = w->mapTo(viewport, QPoint(0, 0)).x();
    if (auto* label = qobject_cast<QLabel*>(w))
        return {left, left + std::max(label->fontMetrics().horizontalAdvance(label->text()), 0)};
    return {left, left + w->width()};
}

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT

    static void press(const Program& p, const char* name)
    {
        auto* button = qobject_cast<QPushButton*>(element(p, name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        click(button);
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void theWholeBoardIsInView_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        for (bool showAll : {false, true}) {
            const char* mode = showAll ? "showing all" : "step by step";
            QTest::addRow("worked example, %s", mode) << showAll << "1" << "-5" << "6";
            QTest::addRow("two thirds, %s", mode) << showAll << "3" << "10" << "-8";
            QTest::addRow("a sixth, %s", mode) << showAll << "6" << "-1" << "-1";
            QTest::addRow("repeating decimals, %s", mode) << showAll << "9" << "-27" << "-22";
            QTest::addRow("largest b with a of seven, %s", mode) << showAll << "7" << "9999" << "0";
            QTest::addRow("widest board, %s", mode) << showAll << "9999" << "9998" << "-1";
        }
    }

    void theWholeBoardIsInView()
    {
        QFETCH(bool, showAll);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        Program p;
        p.start();
        Tmain* main = p.main();
        if (showAll)
            chooseInList(p.find<QComboBox>("ComboBox1"), 1);
        const QRect area = main->screen()->availableGeometry();
        const QRect first = main->frameGeometry();
        QCOMPARE(main->width(), velmora::kViewWidth);

        p.typeEquation(a, b, c);
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        key(main, Qt::Key_Return);  // Enter in c
        int widthAfterCalcular = main->width();
        if (!showAll) {
            press(p, "Button5");
            QCOMPARE(main->width(), widthAfterCalcular);  // once per resolution
            press(p, "ultimobotao");
            QCOMPARE(main->width(), widthAfterCalcular);
        }
        QTRY_VERIFY(element(p, "re")->isVisible());
        const QRect frame = main->frameGeometry();
        const QString what = QStringLiteral("%1, %2, %3 on a screen %4 px wide").arg(a, b, c).arg(area.width());

        // The frame stays inside the screen's available area, moved left only as far as it had to.
        QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(), qPrintable(what));
        QVERIFY(frame.left() <= first.left());
        QCOMPARE(frame.top(), first.top());

        // The board: the captions at the surface's edge to the end of the rightmost drawing.
        int end = 0;
        for (const velmora::ElementInfo& el : velmora::elementTable())
            if (QWidget* w = element(p, el.name); w->isVisible())
                end = std::max(end, w->x() + (el.id == velmora::El::re ? inView(p, w).second - inView(p, w).first
                                                                         : w->width()));
        const int board = end + velmora::kSurfaceMargin;
        qInfo("%s: board %d px, window %d px", qPrintable(what), board, main->width());
        const int room = area.width() - (frame.width() - main->width());
        if (board <= room) {
            for (const velmora::ElementInfo& el : velmora::elementTable()) {
                QWidget* w = element(p, el.name);
                if (!w->isVisible())
                    continue;
                const auto [left, right] = inView(p, w);
                QVERIFY2(left >= 0 && right <= main->width(),
                         qPrintable(QStringLiteral("%1 at [%2, %3) of a view %4 px wide, %5")
                                        .arg(QLatin1String(el.name))
                                        .arg(left)
                                        .arg(right)
                                        .arg(main->width())
                                        .arg(what)));
            }
            for (const char* name : {"l1", "e1", "e2", "e3"})
                QVERIFY2(inView(p, element(p, name)).first >= 0, name);
        } else {
            QCOMPARE(main->width(), room);  // as wide as the screen allows; the view scrolls the rest
        }

        // Limpar: the window's own size again, at the same left edge.
        const int left = main->frameGeometry().left();
        chooseFromMenuBar(main, "Arquivo1", "Limpar1");
        QTRY_COMPARE(main->width(), velmora::kViewWidth);
        QCOMPARE(main->frameGeometry().left(), left);
        QCOMPARE(main->frameGeometry().size(), first.size());
    }

    // Past the first surface's edge the header shows its ground only, and the clock keeps its
    // caption just above it at the status bar's right end.
    void nothingLeftOverPastTheOldEdge()
    {
        Program p;
        p.start();
        p.typeEquation("9999", "9998", "-1");
        QTRY_VERIFY(p.find<QPushButton>("Button1")->isEnabled());
        key(p.main(), Qt::Key_Return);
        press(p, "Button5");
        press(p, "ultimobotao");
        QWidget* surface = element(p, "surface");
        QVERIFY(surface->width() > velmora::kSurfaceWidth);
        for (const char* name : {"Image3", "Image4", "Image5", "Image6", "Shape14", "Shape2", "Image11"})
            QVERIFY2(element(p, name)->geometry().right() < velmora::kSurfaceWidth, name);
        auto* bar = qobject_cast<StatusBar*>(element(p, "StatusBar1"));
        QVERIFY(bar);
        QCOMPARE(bar->width(), surface->width());
        const QRect clock = bar->panelRect(1).translated(bar->pos());
        QCOMPARE(clock.width(), velmora::kClockPanelWidth);
        QCOMPARE(clock.right(), surface->width() - 1);
        QWidget* caption = element(p, "Label5");
        QVERIFY(caption->x() >= clock.left() && caption->geometry().right() <= clock.right());
        QVERIFY(caption->geometry().bottom() < clock.top() + 2 && caption->y() > clock.top() - 30);
    }
};

QTEST_MAIN(BoardTest)
#include "tst_board.moc"
