#include "graphemes.h"

#include <QTextBoundaryFinder>

QString leadingGraphemes(const QString& text, int count)
{
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int kept = 0; kept < count; ++kept) {
        qsizetype next = finder.toNextBoundary();
        // Qt's finder can place a boundary inside a surrogate pair after some Thai and control
        // characters ("\rำ\n-😀"); such a boundary is none.
        while (next > 0 && next < text.size() && text.at(next - 1).isHighSurrogate() && text.at(next).isLowSurrogate())
            next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}
