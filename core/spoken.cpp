/*
 * Rewrites Portuguese on-screen text so that a speech synthesizer reads it well, and spells
 * numbers out. spokenText does the rewriting in one left-to-right pass over the bytes, turning
 * numbers with spaced thousands into words through numberInWords. readPage runs each text of a
 * window through that pass, sorts the results into rows by position and joins them with spaces or
 * full stops. The decimal helpers stand apart from the pass: spokenNumber finds the number with
 * numberEnd and words it with decimalWords. Nothing is kept between calls.
 */
#include "core/spoken.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A letter, or a byte of a letter written in more than one byte (the accented ones).
bool isLetterByte(char c) { return isAsciiLetter(c) || (static_cast<unsigned char>(c) & 0x80) != 0; }

// `at` may equal the size of `s` but not exceed it, since compare throws beyond that; a prefix
// that runs past the end just compares unequal.
bool startsWith(const std::string& s, std::size_t at, const std::string& prefix)
{
    return s.compare(at, prefix.size(), prefix) == 0;
}

// Indexed by the digit itself; the empty entry 0 is never reached, because spokenText excludes '0'
// first.
const std::array<const char*, 10> kOrdinals{"", "primeiro", "segundo", "terceiro", "quarto",
                                            "quinto", "sexto", "sétimo", "oitavo", "nono"};
const std::string kOrdinalMark = "\xC2\xBA";  // º
const std::string kSquare = "\xC2\xB2";        // ²

// Takes 0 to 999. 342 becomes "trezentos", then "quarenta", then "dois", joined as "trezentos e
// quarenta e dois".
std::string belowThousand(int n)
{
    static const std::array<const char*, 20> units{
        "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove", "dez",
        "onze", "doze", "treze", "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static const std::array<const char*, 10> tens{"", "", "vinte", "trinta", "quarenta", "cinquenta",
                                                  "sessenta", "setenta", "oitenta", "noventa"};
    static const std::array<const char*, 10> hundreds{"", "cento", "duzentos", "trezentos", "quatrocentos",
                                                      "quinhentos", "seiscentos", "setecentos", "oitocentos",
                                                      "novecentos"};
    // Exactly 100 has its own word; 101 to 199 go through "cento", as in "cento e um".
    if (n == 100)
        return "cem";
    std::string out;
    auto add = [&out](const std::string& part) { out += out.empty() ? part : " e " + part; };
    if (n >= 100)
        add(hundreds[static_cast<std::size_t>(n / 100)]);
    n %= 100;
    if (n >= 20) {
        add(tens[static_cast<std::size_t>(n / 10)]);
        n %= 10;
        if (n > 0)
            add(units[static_cast<std::size_t>(n)]);
    } else if (n > 0 || out.empty()) {
        add(units[static_cast<std::size_t>(n)]);
    }
    return out;
}

// "4 000", "1 234 567": groups of three digits after the first, each after one space.
std::size_t groupedNumberEnd(const std::string& s, std::size_t at)
{
    std::size_t end = at;
    // Reading up to four digits is enough to tell a lead of one to three from a longer one, which
    // is refused below.
    while (end < s.size() && isDigit(s[end]) && end - at < 4)
        ++end;
    const std::size_t lead = end - at;
    if (lead == 0 || lead > 3)
        return at;
    std::size_t groups = 0;
    // The digit check after the group refuses a group of four or more: "4 000" matches, "4 0000"
    // does not.
    while (end + 4 <= s.size() && s[end] == ' ' && isDigit(s[end + 1]) && isDigit(s[end + 2]) &&
           isDigit(s[end + 3]) && (end + 4 == s.size() || !isDigit(s[end + 4]))) {
        end += 4;
        ++groups;
    }
    // At most two groups means at most nine digits, the range numberInWords can word. With no
    // group the plain number is left to the caller.
    return groups > 0 && groups <= 2 ? end : at;
}

}  // namespace

std::string decimalWords(const std::string& whole, const std::string& decimals, char separator)
{
    std::string out = whole;
    if (decimals.empty())
        return out;
    out += separator == ',' ? " vírgula" : " ponto";
    for (char digit : decimals) {
        out += ' ';
        out += digit;
    }
    return out;
}

std::size_t numberEnd(const std::string& text, std::size_t at, char separator)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // The separator belongs to the number only if a digit follows, so in "2,5, 3" the number is
    // "2,5" and in "3." the stop stays outside.
    if (end > at && end + 1 < text.size() && text[end] == separator && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end]))
            ++end;
    }
    return end;
}

std::string spokenNumber(const std::string& text, char separator)
{
    const std::size_t end = numberEnd(text, 0, separator);
    std::size_t whole = 0;
    while (whole < end && isDigit(text[whole]))
        ++whole;
    // When `whole` stops short of `end`, the byte there is the separator, hence the + 1. Without a
    // leading digit both are 0 and the result is empty.
    return decimalWords(text.substr(0, whole), whole < end ? text.substr(whole + 1, end - whole - 1) : std::string(),
                        separator);
}

std::string numberInWords(long long n)
{
    // Outside the range the number comes back in plain digits rather than words.
    if (n < 0 || n > 999'999'999)
        return std::to_string(n);
    const int millions = static_cast<int>(n / 1'000'000);
    const int thousands = static_cast<int>(n / 1000 % 1000);
    const int rest = static_cast<int>(n % 1000);
    std::string out;
    if (millions > 0)
        out = millions == 1 ? "um milhão" : belowThousand(millions) + " milhões";
    // One thousand is "mil", without "um": 1114 gives "mil", then a rest of 114, so "mil cento e
    // catorze".
    if (thousands > 0)
        out += (out.empty() ? "" : " ") + (thousands == 1 ? std::string("mil") : belowThousand(thousands) + " mil");
    if (rest > 0 || out.empty()) {
        // "e" before a last part that is a round hundred or below a hundred: "mil e cem", "mil e dez".
        const bool withE = !out.empty() && (rest < 100 || rest % 100 == 0);
        out += (out.empty() ? "" : withE ? " e " : " ") + belowThousand(rest);
    }
    return out;
}

std::string spokenText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 16);
    bool paragraphStart = true;  // only spaces since the start or the last line break
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Looks at the source text, not at `out`, so a digit in the middle of a number or right
        // after a letter never starts an ordinal or a grouped number.
        const bool afterWord = i > 0 && (isLetterByte(text[i - 1]) || isDigit(text[i - 1]));
        if (c == '\r' || c == '\n') {
            out += c;
            paragraphStart = true;
            ++i;
            continue;
        }
        // `paragraphStart` stays set here, so several asterisks, even with spaces between them,
        // are all dropped.
        if (c == '*' && paragraphStart) {
            ++i;
            continue;
        }
        if (c != ' ')
            paragraphStart = false;
        // X' and X'' (or X"), the roots' names: a capital X on its own, not a quoted "x".
        if (c == 'X' && !(i > 0 && (isLetterByte(text[i - 1]) || text[i - 1] == '"'))) {
            std::size_t marks = 0;
            std::string mark;
            // The two-mark form must be tried first, or X'' would match the single quote and be
            // read as "X linha".
            if (startsWith(text, i + 1, "''"))
                marks = 2, mark = " duas linhas";
            else if (startsWith(text, i + 1, "\""))
                marks = 1, mark = " duas linhas";
            else if (startsWith(text, i + 1, "'"))
                marks = 1, mark = " linha";
            const std::size_t after = i + 1 + marks;
            // A letter right after the marks means they are not part of a root's name, and the X
            // is then copied as it stands.
            if (marks > 0 && (after >= text.size() || !isLetterByte(text[after]))) {
                out += c;
                out += mark;
                i = after;
                continue;
            }
        }
        if (isDigit(c) && !afterWord) {
            // An ordinal: "2º", or "2o" before "grau".
            if (i + 1 < text.size() && c != '0' && !isDigit(text[i + 1])) {
                // 0 can stand for "no ordinal", because a match always ends at least two bytes
                // past `i`. In "2o grau" only "2o" is replaced, and " grau" is copied by later
                // turns.
                const std::size_t after = startsWith(text, i + 1, kOrdinalMark) ? i + 1 + kOrdinalMark.size()
                                          : text[i + 1] == 'o' && (startsWith(text, i + 2, " grau") ||
                                                                   startsWith(text, i + 2, " Grau"))
                                              ? i + 2
                                              : 0;
                if (after > 0) {
                    out += kOrdinals[static_cast<std::size_t>(c - '0')];
                    i = after;
                    continue;
                }
            }
            const std::size_t end = groupedNumberEnd(text, i);
            if (end > i) {
                std::string digits;
                for (std::size_t k = i; k < end; ++k)
                    if (isDigit(text[k]))
                        digits += text[k];
                out += numberInWords(std::stoll(digits));
                i = end;
                continue;
            }
        }
        // A square: "x²" is "x ao quadrado".
        if (startsWith(text, i, kSquare)) {
            // The space is added only after a letter or digit, so a ² that already follows a space
            // does not get a second one.
            out += afterWord ? " ao quadrado" : "ao quadrado";
            i += kSquare.size();
            continue;
        }
        // A hyphen between two letters joins them into one word.
        if (c == '-' && i > 0 && i + 1 < text.size() && isLetterByte(text[i - 1]) && isLetterByte(text[i + 1])) {
            ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

namespace {

// Drops leading and trailing spaces and tabs and shrinks inner runs to one space; line breaks are
// kept.
std::string trimmed(const std::string& s)
{
    std::string out;
    for (char c : s) {
        const bool space = c == ' ' || c == '\t';
        if (space && (out.empty() || out.back() == ' '))
            continue;
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool isMark(char c) { return std::string(".,;:!?)}\"'").find(c) != std::string::npos; }

constexpr int kSameLine = 6;       // pixels between the tops of texts on one line
constexpr std::size_t kWrapped = 60;  // a line at least this long was wrapped, and runs on

// One row of the page once its texts are joined; a single heading among them makes the whole row a
// heading.
struct PageLine {
    std::string text;
    bool heading = false;
};

}  // namespace

std::string readPage(std::vector<PageText> texts)
{
    std::stable_sort(texts.begin(), texts.end(), [](const PageText& a, const PageText& b) { return a.y < b.y; });
    std::vector<std::vector<PageText>> rows;
    for (PageText& t : texts) {
        t.text = trimmed(spokenText(t.text));
        // Dropping empty texts here guarantees that every line has a first and a last character
        // when the lines are joined below.
        if (t.text.empty())
            continue;
        // Measured from the row's first text, so a row cannot drift downwards: tops at 0, 5 and 10
        // give two rows, the last text starting the second.
        if (rows.empty() || t.y - rows.back().front().y > kSameLine)
            rows.emplace_back();
        rows.back().push_back(std::move(t));
    }
    std::vector<PageLine> lines;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const PageText& a, const PageText& b) { return a.x < b.x; });
        PageLine line;
        for (const PageText& t : row) {
            line.text += (line.text.empty() ? "" : " ") + t.text;
            line.heading = line.heading || t.heading;
        }
        lines.push_back(std::move(line));
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].text;
        if (i + 1 == lines.size())
            break;
        const char last = lines[i].text.back();
        const char next = lines[i + 1].text.front();
        // A closing mark joins the lines even next to a heading; the other tests need both lines
        // to be plain. "Delta" before "positivo" gives "Delta positivo", before "Produto" it gives
        // "Delta. Produto". The length is in bytes, so an accented letter counts more than once.
        const bool runsOn = isMark(last) ||
                            (!lines[i].heading && !lines[i + 1].heading &&
                             (std::islower(static_cast<unsigned char>(next)) || isMark(next) || next == '(' ||
                              lines[i].text.size() >= kWrapped));
        out += runsOn ? " " : ". ";
    }
    return out;
}

}  // namespace velmora
