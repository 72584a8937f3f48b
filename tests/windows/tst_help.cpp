// The explanatory windows and every picture the program shows.
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "elements/elements.h"
#include "elements/pictures.h"
#include "support.h"
#include "windows/unitExemplo.h"
#include "windows/untAjuda2.h"
#include "windows/untDes.h"
#include "windows/untGrafico.h"
#include "windows/untSobre.h"

// Checks the bundled pictures, the secondary windows' texts and how the windows answer the pointer
// and keyboard. Table-driven slots take their rows from the matching _data slot. The others build
// a fresh Program, register a handler with whenModalShown and then call a command, so the handler
// can act on the modal window and close it before the command returns. What a handler sees travels
// out through local variables captured by reference, and these are checked afterwards. Where text
// and pictures must line up, the widgets are rendered and their painted rows compared.
class HelpTest : public QObject {
    Q_OBJECT

    // The lowest row, in the widget's pixels, where it paints something darker than mid-grey.
    static int lowestInkRow(QWidget* w)
    {
        QImage image(w->size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. DrawChildren alone leaves out the widget's own
        // window background, so unpainted places stay white and count as empty.
        image.fill(Qt::white);
        w->render(&image, {}, {}, QWidget::DrawChildren);
        // Scanning upwards makes the first dark pixel found the lowest one. The row counts from
        // the widget's own top, so callers add y() before comparing two widgets.
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return y;
        // Nothing dark was painted. A caller adding y() then gets the row just above the widget.
        return -1;
    }
private slots:
    void initTestCase() { prepareApplication(); }

    void pictures_data()
    {
        // QFETCH finds a column by this name and type, and each row must stream its values in the
        // order the columns are added.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("icon") << "icon.png" << QSize(32, 32) << QByteArray("png");
        // The third value is the reader's name for the format, "jpeg", and not the file's suffix
        // "jpg".
        QTest::newRow("banner") << "banner.jpg" << QSize(971, 50) << QByteArray("jpeg");
        QTest::newRow("background") << "background.jpg" << QSize(969, 188) << QByteArray("jpeg");
        QTest::newRow("strip") << "strip.png" << QSize(661, 60) << QByteArray("png");
        QTest::newRow("parabola") << "parabola.png" << QSize(306, 398) << QByteArray("png");
        QTest::newRow("check") << "check.png" << QSize(18, 18) << QByteArray("png");
        QTest::newRow("delta") << "delta.png" << QSize(22, 22) << QByteArray("png");
        QTest::newRow("plusminus") << "plusminus.png" << QSize(25, 36) << QByteArray("png");
        QTest::newRow("root") << "root.png" << QSize(71, 38) << QByteArray("png");
        QTest::newRow("doublestroke") << "doublestroke.png" << QSize(55, 58) << QByteArray("png");
        QTest::newRow("valuestroke") << "valuestroke.png" << QSize(55, 58) << QByteArray("png");
        QTest::newRow("coefficients") << "coefficients.png" << QSize(495, 81) << QByteArray("png");
        QTest::newRow("example") << "example.jpg" << QSize(442, 619) << QByteArray("jpeg");
        QTest::newRow("history") << "history.png" << QSize(974, 350) << QByteArray("png");
        QTest::newRow("derivation") << "derivation.png" << QSize(775, 268) << QByteArray("png");
    }

    // Each picture decodes at its size, JPEG ones through the JPEG reader, and has a 2x drawing.
    void pictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QImageReader reader(":/pictures/" + file);
        // Asked before read(), while the reader still has the image ahead of it.
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QString big = file;
        big.insert(big.lastIndexOf('.'), "@2x");
        QCOMPARE(QImage(":/pictures/" + big).size(), size * 2);
    }

    // On a high-density screen the 2x drawings are used, so pictures stay sharp.
    void picturesFollowTheScreenDensity()
    {
        const qreal ratio = qApp->devicePixelRatio();
        const QPixmap banner = pictures::load(QStringLiteral("banner.jpg"));
        // The expected ratio is 2.0 for any screen above 1.0, so a screen at 1.5 also gets the 2x
        // drawing.
        QCOMPARE(banner.devicePixelRatio(), ratio > 1.0 ? 2.0 : 1.0);
        // The size in layout units stays the same with either drawing: 1942 by 100 pixels at ratio
        // 2 is again 971 by 50.
        QCOMPARE(banner.deviceIndependentSize().toSize(), QSize(971, 50));
    }

    void stripIsPaleYellowAroundItsPhoto()
    {
        const QImage strip(":/pictures/strip.png");
        QCOMPARE(strip.format(), QImage::Format_Indexed8);
        // In a picture of 661 by 60 pixels, (0, 59) is the bottom left corner and (660, 0) the top
        // right one.
        QCOMPARE(strip.pixelColor(0, 59), QColor(255, 255, 165));
        QCOMPARE(strip.pixelColor(660, 0), QColor(255, 255, 165));
        QVERIFY(strip.pixelColor(500, 40) != QColor(255, 255, 165));  // grass
    }

    // The banner's photo strip begins at the window's left edge, and its mirror at its own.
    void stripPhotoReachesTheEdges()
    {
        Program p;
        p.start();
        for (const char* name : {"Image3", "Image4"}) {
            auto* strip = p.find<Picture>(name);
            const QImage image = strip->pixmap().toImage();
            const qreal ratio = strip->pixmap().devicePixelRatio();
            // A picture placed at x = -40 has its first 40 columns cut off, so column 40 is
            // tested; at x = 0 or more it is column 0.
            const int firstShown = qMax(0, -strip->x());
            // Rows are in layout units and are scaled to the pixmap's pixels: at ratio 2, row 30
            // is read at pixel row 60. Alpha 255 means fully opaque.
            for (int y : {10, 30, 50})
                QVERIFY2(qAlpha(image.pixel(qRound(firstShown * ratio), qRound(y * ratio))) == 255,
                         qPrintable(QStringLiteral("%1 row %2").arg(name).arg(y)));
        }
    }

    // Each Δ ends on the row where the digits of its label end, and the double stroke after the
    // value of Δ ends above the status bar.
    void resolutionPicturesSitWithTheirText()
    {
        Program p;
        p.start();
        // b and c without parentheses or descenders in any label of the discriminant column.
        QWindow* window = p.main()->windowHandle();
        // With 1, 5 and 6 the discriminant is 25 - 24 = 1. The click comes first because the key
        // goes to whichever field has the focus.
        for (auto [name, text] : {std::pair{"e1", "1"}, std::pair{"e2", "5"}, std::pair{"e3", "6"}}) {
            auto* field = p.find<QLineEdit>(name);
            QTest::mouseClick(window, Qt::LeftButton, {}, field->mapTo(p.main(), field->rect().center()));
            QTest::keyClick(window, text[0]);
        }
        p.ticks(1);
        auto* calcular = p.find<QPushButton>("Button1");
        QTest::mouseClick(window, Qt::LeftButton, {}, calcular->mapTo(p.main(), calcular->rect().center()));
        QVERIFY(p.find<QWidget>("ct")->isVisible());

        for (int row = 1; row <= 4; ++row) {
            auto* label = p.find<Label>(qPrintable(QStringLiteral("eq%1").arg(row)));
            auto* delta = p.find<Picture>(qPrintable(QStringLiteral("delta%1").arg(row)));
            // Both sums are rows in the parent's coordinates, so they compare only while label and
            // picture share a parent.
            const int digitsEnd = label->y() + lowestInkRow(label);
            const int deltaEnd = delta->y() + lowestInkRow(delta);
            // One row of tolerance, upwards only: with digits ending on row 40, the Δ may end on
            // 40 or 39.
            QVERIFY2(deltaEnd == digitsEnd || deltaEnd == digitsEnd - 1,
                     qPrintable(QStringLiteral("row %1: Δ ends on %2, the digits on %3").arg(row).arg(deltaEnd).arg(digitsEnd)));
        }
        auto* stroke = p.find<Picture>("ct");
        auto* statusBar = p.find<QWidget>("StatusBar1");
        QVERIFY(stroke->y() + lowestInkRow(stroke) < statusBar->y());
    }

    void enterClosesTheWorkedExampleWhereverTheFocusIs()
    {
        Program p;
        p.start();
        bool closed = false;
        whenModalShown([&closed](QWidget* w) {
            w->setFocus();  // not on its button
            QTest::keyClick(w, Qt::Key_Return);
            // Recorded before the fallback close below, which only keeps a window that ignored
            // Enter from staying open.
            closed = !w->isVisible();
            if (!closed)
                w->close();
        });
        p.main()->Button7Click();
        QVERIFY(closed);
        QVERIFY(p.windows->exemplo->findChild<Picture*>("Image1"));
    }

    void introButtonHighlight()
    {
        Program p;
        // Both start false, so a QVERIFY that fails inside the handler, which leaves only the
        // handler, cannot let the checks at the end pass.
        bool boldOver = false, resetOverText = false;
        whenModalShown([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            auto* button = element<QPushButton>(w, "Button1");
            // geometry() is relative to the button's parent, so this point fits the window only
            // while that parent starts at the window's origin.
            QTest::mouseMove(w->windowHandle(), button->geometry().center());
            boldOver = button->font().bold() && button->font().pixelSize() == 13;
            QTest::mouseMove(w->windowHandle(), element<QWidget>(w, "Label10")->geometry().center());
            resetOverText = !button->font().bold() && button->font().pixelSize() == 11;
            QVERIFY(button->isDefault());
            w->close();
        });
        // There is no p.start() here: showing the main window is what brings up the introduction
        // the handler waits for.
        p.main()->show();
        QVERIFY(boldOver);
        QVERIFY(resetOverText);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        // Texts are compared whole, so the trailing space counts.
        QTest::newRow("obs title") << "obs" << "Label2" << "Regras & Observações: ";
        QTest::newRow("obs button") << "obs" << "Button1" << "Fechar Obs";
        QTest::newRow("ajuda 5") << "ajudaVisualizacao" << "Label5" << "X\" dando como resultado final: S={X', X\"}.";
        QTest::newRow("ajuda button") << "ajudaVisualizacao" << "Button1" << "Fechar Ajuda";
        QTest::newRow("intro 7") << "intro" << "Label7" << "(zero). Veja na figura abaixo:";
        QTest::newRow("como button") << "como" << "Button1" << "Fechar Explicação";
        QTest::newRow("sobre empresa") << "sobre" << "Label3" << "Quorvanta";
        QTest::newRow("sobre data") << "sobre" << "Label6" << "5 de Maio de 2009";
        QTest::newRow("des thanks") << "des" << "Label9" << "Obrigado por utilizar este software !";
        QTest::newRow("exemplo button") << "exemplo" << "Button1" << "Fechar Exemplo";
    }

    void texts()
    {
        QFETCH(QString, window);
        QFETCH(QString, element);
        QFETCH(QString, text);
        Program p;
        auto* top = qobject_cast<HelpWindow*>(secondaryWindow(window));
        QVERIFY(top);
        top->content();
        QWidget* e = top->findChild<QWidget*>(element);
        QVERIFY(e);
        // An element that is no QLabel is cast to QPushButton unchecked, so rows may name only
        // these two kinds.
        if (auto* label = qobject_cast<QLabel*>(e))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(static_cast<QPushButton*>(e)->text(), text);
    }

    void aboutWindowsLinkOnlyTheWebSite()
    {
        Program p;
        p.start();
        whenModalShown([](QWidget* w) {
            QTest::mouseClick(element<QWidget>(w, "Label7"), Qt::LeftButton);  // e-mail, plain text
            QTest::mouseClick(element<QWidget>(w, "Label11"), Qt::LeftButton);
            w->close();
        });
        p.main()->Button6Click();
        // The second window needs its own handler, registered before its command.
        whenModalShown([](QWidget* w) {
            QTest::mouseClick(element<QWidget>(w, "Label11"), Qt::LeftButton);
            w->close();
        });
        p.main()->SobreaCalculadora1Click();
        const QString site = p.find<Label>("Label11")->text();
        // Exactly two entries, one per window: the click on Label7 must add none.
        QCOMPARE(p.desktop.addresses, QStringList({site, site}));
    }

    void graphWindowOnlyByItsOwnCommand()
    {
        Program p;
        p.start();
        // The list deduces a single type, so a command added here must have the same signature as
        // the others.
        for (auto command : {&Tmain::Button6Click, &Tmain::Button7Click, &Tmain::RegrasObservaes1Click,
                             &Tmain::ComboBox1DblClick, &Tmain::SobreaCalculadora1Click, &Tmain::OqueBhaskara1Click,
                             &Tmain::Comocalcular1Click, &Tmain::Button10Click}) {
            // Starts true, so a command that opens no modal window fails the check too.
            bool graphShown = true;
            whenModalShown([&](QWidget* w) {
                graphShown = p.windows->grafico->isVisible();
                w->close();
            });
            (p.main()->*command)();
            QVERIFY(!graphShown);
        }
    }
};

// Supplies main(), which runs the private slots. The moc output is included below because the
// Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
