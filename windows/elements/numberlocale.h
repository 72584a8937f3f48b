#pragma once

#include <QLocale>

// The decimal separator the rules take, from the user's locale; a comma where the locale's
// separator is not a single ASCII character.
inline char decimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const char c = point.size() == 1 ? point.at(0).toLatin1() : 0;
    return c != 0 ? c : ',';
}
