// The four-character limit of the coefficient fields counts characters as the user sees them.
#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>

#include "elements/graphemes.h"

namespace {

// Clusters of `text` that end within its first `units` UTF-16 units; a pair is never cut.
int clusters(const QString& text, qsizetype units)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0 && next <= units; next = finder.toNextBoundary())
        n += !(next < text.size() && text.at(next - 1).isHighSurrogate() && text.at(next).isLowSurrogate());
    return n;
}

}  // namespace

class TestGraphemes : public QObject {
    Q_OBJECT
private slots:
    void fourCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString smile = QString::fromUtf8("😀");
        QTest::newRow("digits") << "123456" << "1234";
        QTest::newRow("five digits") << "12345" << "1234";
        QTest::newRow("fewer than four") << "-7" << "-7";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("emoji last, whole") << "123" + smile << "123" + smile;
        QTest::newRow("emoji after four") << "1234" + smile << "1234";
        QTest::newRow("four emoji of two units") << "1" + smile + smile + smile + smile << "1" + smile + smile + smile;
        QTest::newRow("letters") << "abcdef" << "abcd";
        QTest::newRow("combining acute stays on its e") << QString::fromUtf8("abce\u0301f") << QString::fromUtf8("abce\u0301");
        QTest::newRow("two combining marks") << QString::fromUtf8("1a\u0300\u0323bcd") << QString::fromUtf8("1a\u0300\u0323bc");
        QTest::newRow("flags") << QString::fromUtf8("🇧🇷🇵🇹🇧🇷🇵🇹🇧🇷") << QString::fromUtf8("🇧🇷🇵🇹🇧🇷🇵🇹");
        QTest::newRow("skin tone") << QString::fromUtf8("👍🏽123") << QString::fromUtf8("👍🏽123");
        QTest::newRow("family joined by ZWJ") << QString::fromUtf8("👨‍👩‍👧123x")
                                              << QString::fromUtf8("👨‍👩‍👧123");
        QTest::newRow("CR LF is one character") << "1\r\n234" << "1\r\n23";
        // After the Thai sara am Qt's finder puts a boundary after every unit, inside pairs too.
        QTest::newRow("no boundary inside a pair") << QString::fromUtf8("ำ😀😀😀😀") << QString::fromUtf8("ำ😀😀😀");
    }
    void fourCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(leadingGraphemes(text, 4), kept);
    }

    // Any text, any count: a prefix of whole clusters, as many as asked for or all there are, and
    // never ending in the first half of a surrogate pair.
    void wholeClustersOfAnyText()
    {
        const char32_t pieces[] = {U'1', U'-', U'a', 0x0301, 0x1F600, 0x1F1E7, 0x1F1F7, 0x200D, 0x1F3FD,
                                   U'\r', U'\n', 0xD800, 0xDC00, 0x0E33, 0x1100, 0x1161, 0xFE0F};
        auto* random = QRandomGenerator::global();
        for (int round = 0; round < 5000; ++round) {
            QString text;
            const int length = random->bounded(12);
            for (int i = 0; i < length; ++i) {
                const char32_t c = pieces[random->bounded(int(std::size(pieces)))];
                text += c >= 0xD800 && c <= 0xDFFF ? QString(QChar(char16_t(c))) : QString::fromUcs4(&c, 1);
            }
            const int count = random->bounded(6);
            const QString kept = leadingGraphemes(text, count);
            QVERIFY2(text.startsWith(kept), qPrintable(text));
            QCOMPARE(clusters(text, kept.size()), std::min(count, clusters(text, text.size())));
            if (kept.size() < text.size()) {
                QVERIFY(!(kept.size() > 0 && kept.back().isHighSurrogate() && text.at(kept.size()).isLowSurrogate()));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGraphemes)
#include "tst_graphemes.moc"
