// What a screen reader is given of the help windows' texts, the message boxes and the numbers the
// windows show: the same words as on screen, with the marks a synthesizer reads badly put in words.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// One text as a reader should say it: no "*" before a paragraph, an ordinal "2º" (and "2o" before
// "grau") as "segundo", a number with its thousands apart ("4 000") in words ("quatro mil"), a
// hyphen inside a word dropped ("fatorá-lo" is one word), and the roots X' and X'' (or X") as
// "X linha" and "X duas linhas", and "x²" as "x ao quadrado". Everything else is as given.
std::string spokenText(const std::string& text);

// A decimal number as a reader can follow it: the whole part as a number, the separator by its name
// ("vírgula" for a comma, "ponto" for a full stop), then every decimal digit on its own, so that a
// long run is neither one huge number nor split where the synthesizer likes: "2,82842712474619" is
// "2 vírgula 8 2 8 4 2 7 1 2 4 7 4 6 1 9", "0,05" is "0 vírgula 0 5". `whole` and `decimals` are
// digits; an empty `decimals` gives the whole part alone.
std::string decimalWords(const std::string& whole, const std::string& decimals, char separator);

// Where a number written with `separator` that starts at `at` ends: its digits, then the separator
// and digits, if a digit follows the separator. `at` itself when no digit is there.
std::size_t numberEnd(const std::string& text, std::size_t at, char separator);

// The number at the start of `text` (digits, the separator, digits) in the words of decimalWords;
// empty when `text` does not start with a digit.
std::string spokenNumber(const std::string& text, char separator);

// A whole number from 0 to 999 999 999 in words ("quatro mil", "mil cento e catorze").
std::string numberInWords(long long n);

// A text a window shows at (x, y); a heading stands as a sentence of its own.
struct PageText {
    int x = 0;
    int y = 0;
    std::string text;
    bool heading = false;
};

// The texts of a window as one text in reading order, each in its spoken form: top to bottom,
// texts on one line (tops within a few pixels) left to right and joined by a space. A line runs on
// into the next when it ends in a mark, when the next begins in lower case or with a mark, or when
// it is a long wrapped line; otherwise it ends with a full stop, so that a reader pauses.
std::string readPage(std::vector<PageText> texts);

}  // namespace velmora
