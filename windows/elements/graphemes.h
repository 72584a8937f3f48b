// Characters as the user sees them. A coefficient field holds four characters, and a character
// may be several UTF-16 units (an emoji, a letter with combining marks), so limits count grapheme
// clusters, never units.
#pragma once

#include <QString>

// The first `count` whole grapheme clusters of `text` (all of it when it has fewer); never part of
// a cluster, so never half a surrogate pair.
QString leadingGraphemes(const QString& text, int count);
// How many whole grapheme clusters `text` holds.
int graphemeCount(const QString& text);
