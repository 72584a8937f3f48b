/*
 * Builds the equation line by overwriting. Empty fields and a lone "-" are first replaced by
 * working texts, then a general form is assigned and each later rule that matches replaces the
 * whole text. The last match therefore wins, and the order of the rules matters.
 */
#include "core/preview.h"

#include "core/numbertext.h"

namespace velmora {

namespace {

bool negative(const std::string& fieldText) { return !fieldText.empty() && fieldText[0] == '-'; }

// The value of a negative text with its sign changed, or the text after the minus sign when the
// text is no whole number.
std::string magnitude(const std::string& working)
{
    // Widened before negating, because -2147483648 has no positive counterpart in 32 bits.
    if (const auto value = wholeNumber(working))
        return std::to_string(-static_cast<long long>(*value));
    return working.substr(1);
}

bool isZero(const std::string& c)
{
    return c == "0" || c == "00" || c == "000" || c == "0000" || c == "-0" || c == "-00" || c == "-000";
}

}  // namespace

WorkingTexts workingTexts(const std::string& a, const std::string& b, const std::string& c)
{
    WorkingTexts t;
    t.a = a.empty() ? "a" : a;
    t.b = b.empty() ? "b" : (b == "-" ? "-1" : b);
    t.c = c.empty() ? "c" : (c == "-" ? "-1" : c);
    return t;
}

std::string preview(const std::string& a, const std::string& b, const std::string& c)
{
    const WorkingTexts t = workingTexts(a, b, c);
    const bool aIs1 = t.a == "1";
    const bool bIs1 = t.b == "1";
    const bool bIsMinus1 = t.b == "-1";
    // Signs are tested on the typed text; a lone "-" counts as negative, and its working text "-1"
    // has magnitude "1".
    const bool bNeg = negative(b);
    const bool cNeg = negative(c);

    std::string text = t.a + "x²  +  " + t.b + "x  +  " + t.c + " = 0";  // R1
    if (aIs1)
        text = "x²  +  " + t.b + "x  +  " + t.c + " = 0";  // R2
    if (aIs1 && bIs1)
        text = "x²  +  x  +  " + t.c + " = 0";  // R3
    if (bNeg) {  // R4
        if (bIsMinus1)
            text = (aIs1 ? "" : t.a) + "x²  -  x  +  " + t.c + " = 0";
        else
            text = (aIs1 ? "" : t.a) + "x²  -  " + magnitude(t.b) + "x  +  " + t.c + " = 0";
    }
    if (cNeg)  // R5
        text = t.a + "x²  +  " + t.b + "x  -  " + magnitude(t.c) + " = 0";
    // Must come after R4 and R5, which each handle one sign: for 2, -5 and -6, R5 leaves "2x²  +
    // -5x  -  6 = 0" and this makes it "2x²  -  5x  -  6 = 0".
    if (bNeg && cNeg) {  // R6
        if (b != "-1")
            text = (aIs1 ? "" : t.a) + "x²  -  " + magnitude(t.b) + "x  -  " + magnitude(t.c) + " = 0";
        else
            text = t.a + "x²  -  x  -  " + magnitude(t.c) + " = 0";
    }
    // Drops the constant when a or b is 1: 1, 3 and 0 turn R2's text into "x²  +  3x = 0".
    if (isZero(t.c)) {  // R7
        if (aIs1 && bIs1)
            text = "x²  +  x = 0";
        else if (aIs1)
            text = "x²  +  " + t.b + "x = 0";
        else if (bIs1)
            text = t.a + "x²  +  x = 0";
    }
    return text;
}

}  // namespace velmora
