// The calculator's display looks exactly as a plain label with its whole text would, right-aligned
// at the frame's end, however long the text grows; it only costs less to keep up to date.
#include <QLabel>

#include "support.h"
#include "windows/untCalc.h"

// Each row types a string of keys into the open calculator, grabs the strip that holds the
// display, then lays an ordinary QLabel in its place and grabs the same strip again. The two
// pictures must match pixel for pixel. The expected text comes from calcText, which feeds the same
// keys to a Calculator without a window, so text and drawing are checked separately.
class CalculatorDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void sameAsAPlainLabel_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        const QLocale comma(QLocale::Portuguese, QLocale::Brazil);
        const QLocale stop(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("three digits") << comma << "123";
        QTest::newRow("point first") << comma << ".52";
        QTest::newRow("a result in scientific form") << stop << "99999999*99999999=";
        QTest::newRow("a root") << comma << "2\x01";
        QString digits;
        // Since 7 and 10 share no factor, the digits run 0741852963 and repeat, so a shift by one
        // character changes the picture.
        for (int i = 0; i < 400; ++i)
            digits += QChar('0' + (i * 7) % 10);
        QTest::newRow("wider than the frame") << comma << digits;
        QTest::newRow("wider, with a point") << stop << digits.left(150) + "." + digits;
        QTest::newRow("long, then shorter") << comma << digits + "+1=";
        QString many;
        for (int i = 0; i < 12; ++i)
            many += digits;
        QTest::newRow("4800 digits") << comma << many;
        // The literal is split because a hex escape takes every hex digit after it: "\x0212" would
        // be one escape, not the CE key followed by 1 and 2.
        QTest::newRow("cleared after many") << comma << many + "\x02" + "12";
    }

    void sameAsAPlainLabel()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        Program p(locale);
        p.start();
        // Results are gathered here and compared after the window closes; a failing QCOMPARE
        // inside the lambda would return from it before the close.
        QImage shown, plain;
        QString text;
        // The widths start unequal so that they can't match if the lambda never runs.
        int width = -1, expectedWidth = -2;
        whenModalShown([&](QWidget* w) {
            auto* calc = static_cast<Tcalc*>(w);
            for (QChar k : keys) {
                if (k == QChar(1))
                    QTest::keyClick(calc->windowHandle(), Qt::Key_Insert);  // the square root
                else if (k == QChar(2))
                    QTest::keyClick(calc->windowHandle(), Qt::Key_Delete);  // "CE"
                else
                    QTest::keyClick(calc->windowHandle(), k.toLatin1());
            }
            QWidget* client = element<QWidget>(calc, "client");
            auto* display = element<QLabel>(calc, "display");
            text = display->text();
            width = display->width();
            expectedWidth = display->fontMetrics().horizontalAdvance(text);
            shown = client->grab(QRect(0, 0, 245, 28)).toImage();

            QLabel reference(text, client);
            reference.setFont(display->font());
            reference.setAlignment(display->alignment());
            reference.setPalette(display->palette());
            // The right edge stays at 238 for any length: a text 300 wide starts at -62, and the
            // client area clips its beginning.
            reference.setGeometry(238 - expectedWidth, 8, expectedWidth, display->fontMetrics().height());
            display->hide();
            reference.show();
            plain = client->grab(QRect(0, 0, 245, 28)).toImage();
            reference.hide();
            display->show();
            w->close();
        });
        p.main()->Button10Click();
        // The reference label copies its text from the display, so a wrong text would still give
        // equal pictures; only this line catches it.
        QCOMPARE(text, calcText(keys, locale));
        QCOMPARE(width, expectedWidth);
        // Two null images compare equal, so an empty grab has to fail here.
        QVERIFY(!shown.isNull());
        if (shown != plain) {
            shown.save(QDir::temp().filePath("velmora-display-shown.png"));
            plain.save(QDir::temp().filePath("velmora-display-plain.png"));
        }
        QVERIFY2(shown == plain, "the display differs from a plain label (images saved in the temporary folder)");
    }

private:
    // The display the keys leave, from the calculator's rules alone.
    static QString calcText(const QString& keys, const QLocale& locale)
    {
        const QString point = locale.decimalPoint();
        velmora::Calculator calc(point.at(0).toLatin1());
        calc.show();
        for (QChar k : keys) {
            const char c = k.toLatin1();
            if (c >= '0' && c <= '9')
                calc.digit(c);
            else if (c == '.')
                calc.point();
            else if (c == '*')
                calc.operation('x');
            else if (c == '+' || c == '-' || c == '/')
                calc.operation(c);
            else if (c == '=')
                calc.equals();
            else if (c == 1)
                calc.squareRoot();
            else if (c == 2)
                calc.clearEntry();
        }
        return QString::fromStdString(calc.display());
    }
};

QTEST_MAIN(CalculatorDisplayTest)
#include "tst_calcdisplay.moc"
