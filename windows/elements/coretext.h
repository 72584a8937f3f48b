#pragma once

#include <QString>
#include <string>

// Text in the rules and in the tables is UTF-8; the windows turn it into QString here.
inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline QString qs(const char* text) { return QString::fromUtf8(text); }
