// The colour dialog of "Cor do Fundo", driven by keys and clicks through the window system, and
// the promise that the program writes nothing to disk: this test runs with an empty home folder
// and finds it empty at the end.
#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/colourdialog.h"
#include "support.h"

namespace {

// Opens the real dialog through the program's desktop, runs `inside` on it once it is up and
// returns what the user chose.
std::optional<QColor> choose(const QColor& initial, std::function<void(QDialog*)> inside)
{
    whenModalShown([inside](QWidget* w) {
        // Whatever fails inside, the dialog closes, so that a failure fails the row and never hangs it.
        // The zero timer wakes the dialog's loop once more: Qt's Windows event dispatcher under the
        // offscreen platform sleeps through the exit a key sent from here asks for, as nothing else
        // arrives after it.
        const auto closeAfter = qScopeGuard([w] {
            if (w->isVisible())
                w->close();
            QTimer::singleShot(0, qApp, [] {});
        });
        QVERIFY(QTest::qWaitForWindowActive(w));
        inside(static_cast<QDialog*>(w));
    });
    QtDesktop desktop;
    return desktop.chooseColour(nullptr, initial);
}

}  // namespace

class ColourDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void basicColoursHoldTheNamedOnes()
    {
        const QList<QColor>& basic = ColourDialog::basicColours();
        QCOMPARE(basic.size(), 48);
        const QList<QColor> named = {Qt::black,        QColor(128, 0, 0),   QColor(0, 128, 0),     QColor(128, 128, 0),
                                     QColor(0, 0, 128), QColor(128, 0, 128), QColor(0, 128, 128),   QColor(128, 128, 128),
                                     QColor(192, 192, 192), QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 255, 0),
                                     QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 255),  Qt::white};
        for (const QColor& c : named)
            QVERIFY2(basic.contains(c), qPrintable(c.name()));
        // Every basic colour has a name of its own for a screen reader.
        QSet<QString> names;
        for (const QColor& c : basic)
            names.insert(ColourDialog::colourName(c));
        QCOMPARE(names.size(), 48);
    }

    void looksAndTexts()
    {
        QStringList captions, buttons;
        int swatches = 0, whiteCustom = 0;
        QString navyName;
        choose(Qt::white, [&](QDialog* d) {
            for (QLabel* l : d->findChildren<QLabel*>())
                captions << l->text().remove(QLatin1Char('&'));
            for (QPushButton* b : d->findChildren<QPushButton*>())
                buttons << b->text();
            const auto all = d->findChildren<QAbstractButton*>(QRegularExpression(QStringLiteral("^swatch")));
            swatches = all.size();
            for (QAbstractButton* s : all) {
                const QString name = QAccessible::queryAccessibleInterface(s)->text(QAccessible::Name);
                if (name.startsWith(QStringLiteral("Cor personalizada")) && name.endsWith(QStringLiteral("Branco")))
                    ++whiteCustom;
                if (name == QStringLiteral("Azul-marinho"))
                    navyName = name;
            }
        });
        QCOMPARE(captions, QStringList({"Cores básicas:", "Cores personalizadas:"}));
        QCOMPARE(buttons, QStringList({"OK", "Cancelar"}));
        QCOMPARE(swatches, 64);
        QCOMPARE(whiteCustom, 16);
        QCOMPARE(navyName, QStringLiteral("Azul-marinho"));
    }

    void keyboard_data()
    {
        QTest::addColumn<QColor>("initial");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QColor>("chosen");  // invalid: cancelled
        using K = QList<int>;
        QTest::newRow("Enter keeps white") << QColor(Qt::white) << K{Qt::Key_Return} << QColor(Qt::white);
        QTest::newRow("opens on navy") << QColor(0, 0, 128) << K{Qt::Key_Enter} << QColor(0, 0, 128);
        QTest::newRow("left of navy") << QColor(0, 0, 128) << K{Qt::Key_Left, Qt::Key_Return} << QColor(0, 64, 64);
        QTest::newRow("up from red") << QColor(255, 0, 0) << K{Qt::Key_Up, Qt::Key_Return} << QColor(255, 128, 128);
        QTest::newRow("down and right from red")
            << QColor(255, 0, 0) << K{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return} << QColor(255, 128, 64);
        QTest::newRow("Esc cancels") << QColor(255, 0, 0) << K{Qt::Key_Down, Qt::Key_Escape} << QColor();
        QTest::newRow("Tab to Cancelar, Enter") << QColor(255, 0, 0) << K{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}
                                                << QColor();
    }

    void keyboard()
    {
        QFETCH(QColor, initial);
        QFETCH(QList<int>, keys);
        QFETCH(QColor, chosen);
        bool focusVisibleOnSwatch = false;
        const auto result = choose(initial, [&](QDialog* d) {
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            focusVisibleOnSwatch = focused && focused->isChecked() && focused->objectName().startsWith("swatch");
            for (int k : keys)
                key(d, Qt::Key(k));
        });
        QVERIFY(focusVisibleOnSwatch);
        QCOMPARE(result.value_or(QColor()), chosen);
    }

    void mouse()
    {
        const auto result = choose(Qt::white, [](QDialog* d) {
            auto* purple = element<QAbstractButton>(d, QStringLiteral("swatch%1").arg(ColourDialog::basicColours().indexOf(QColor(128, 0, 128))));
            click(purple);
            click(element<QPushButton>(d, "ok"));
        });
        QCOMPARE(result.value_or(QColor()), QColor(128, 0, 128));
    }
};

int main(int argc, char** argv)
{
    // An empty home: nothing the program does may leave a file in it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    int status = 0;
    {
        QApplication app(argc, argv);
        ColourDialogTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    QStringList written;
    QDirIterator it(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        written << it.next();
    if (!written.isEmpty()) {
        qWarning("the program wrote into the home folder: %s", qPrintable(written.join(QStringLiteral(", "))));
        return 1;
    }
    return status;
}

#include "tst_colourdialog.moc"
