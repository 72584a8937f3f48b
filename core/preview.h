// The equation as the learner writes it, built from the three field texts.
#pragma once

#include <string>

namespace velmora {

inline const std::string kEmptyPreview = "ax²  +  bx  +  c = 0";

struct WorkingTexts {
    std::string a = "a";
    std::string b = "b";
    std::string c = "c";

    bool operator==(const WorkingTexts&) const = default;
};

// Empty fields give their letter; a lone "-" in b or c stands for -1.
WorkingTexts workingTexts(const std::string& a, const std::string& b, const std::string& c);

// The preview text for the field texts a, b and c (UTF-8, as typed).
//
// A b or c text that begins with "-" but is no whole number ("--5", "-5-", pasted text) has no
// magnitude; it is then shown as typed after the minus sign between the terms, so "--5" in b gives
// "2x²  -  -5x  +  4 = 0". The preview never fails.
std::string preview(const std::string& a, const std::string& b, const std::string& c);

}  // namespace velmora
