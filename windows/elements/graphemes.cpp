#include "elements/graphemes.h"

#include <QTextBoundaryFinder>

namespace {

// The end of the next whole cluster, or -1 past the last one.
qsizetype nextBoundary(QTextBoundaryFinder& finder, const QString& text)
{
    qsizetype next = finder.toNextBoundary();
    // Qt's finder can place a boundary inside a surrogate pair after some Thai and control
    // characters ("\rำ\n-😀"); such a boundary is none.
    while (next > 0 && next < text.size() && text.at(next - 1).isHighSurrogate() && text.at(next).isLowSurrogate())
        next = finder.toNextBoundary();
    return next;
}

}  // namespace

QString leadingGraphemes(const QString& text, int count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int kept = 0; kept < count; ++kept) {
        const qsizetype next = nextBoundary(finder, text);
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (nextBoundary(finder, text) >= 0)
        ++count;
    return count;
}
