#include "core/reading.h"

#include "core/refresh.h"
#include "core/spoken.h"

#include <initializer_list>
#include <vector>

namespace velmora {

namespace {

// How an element of a row is read.
enum class Word {
    Text,      // its label text
    Products,  // its label text, where a dot between numbers is the product dot
    Delta,
    PlusMinus,
    Root,  // the text after it lies under the root
    Over,  // a fraction bar: what follows is the denominator
    // A fraction bar under a whole sum that ends in a root: a pause before it says that the root
    // ends there and the whole sum is over what follows ("raiz quadrada de delta, sobre 2 a").
    OverSum,
};

struct Part {
    El element;
    Word word;
};

using Row = std::vector<Part>;

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

void add(std::vector<std::string>& words, std::string word) { words.push_back(std::move(word)); }

// The words of one label text.
void readText(const std::string& text, bool products, char separator, std::vector<std::string>& words)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char ch = text[i];
        if (isDigit(ch)) {
            // Where a dot between numbers is the product's, no separator joins two of them.
            const std::size_t end = numberEnd(text, i, products ? '\0' : separator);
            add(words, spokenNumber(text.substr(i, end - i), separator));
            i = end;
            // A number in scientific form, "1,5E-5": "vezes 10 elevado a menos 5".
            if (i + 1 < n && text[i] == 'E') {
                const bool sign = text[i + 1] == '-' || text[i + 1] == '+';
                std::size_t last = i + 1 + (sign ? 1 : 0);
                while (last < n && isDigit(text[last]))
                    ++last;
                if (last > i + 1 + (sign ? 1 : 0)) {
                    add(words, "vezes 10 elevado a");
                    if (text[i + 1] == '-')
                        add(words, "menos");
                    const std::size_t from = i + 1 + (sign ? 1 : 0);
                    add(words, std::to_string(std::stoi(text.substr(from, last - from))));
                    i = last;
                }
            }
            continue;
        }
        if (text.compare(i, 2, "²") == 0) {
            add(words, "ao quadrado");
            i += 2;
            continue;
        }
        if (isAsciiLetter(ch) || static_cast<unsigned char>(ch) >= 0x80) {
            std::size_t end = i;
            while (end < n && (isAsciiLetter(text[end]) || static_cast<unsigned char>(text[end]) >= 0x80) &&
                   text.compare(end, 2, "²") != 0)
                ++end;
            const std::string run = text.substr(i, end - i);
            // "4ac" is a product of coefficients, "bx" a coefficient and the unknown: each letter is
            // read on its own.
            if (run.find_first_not_of("abcx") == std::string::npos)
                for (char letter : run)
                    add(words, std::string(1, letter));
            else
                add(words, run);
            i = end;
            continue;
        }
        switch (ch) {
        case '=': add(words, "igual a"); break;
        case '-': add(words, "menos"); break;
        case '+': add(words, "mais"); break;
        case '(': add(words, "abre parênteses"); break;
        case ')': add(words, "fecha parênteses"); break;
        case '.':
            if (products)
                add(words, "vezes");
            break;
        case ',': add(words, "e"); break;  // between the elements of the solution set
        case '\'': add(words, "linha"); break;
        case '"': add(words, "duas linhas"); break;
        default: break;  // spaces and the braces of the set are not read
        }
        ++i;
    }
}


// The words with one space between them.
std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty())
            out += ' ';
        out += w;
    }
    return out;
}
std::string readRow(const Resolution& field, const Row& row, char separator)
{
    std::vector<std::string> words;
    for (const Part& part : row) {
        const ElementState& st = field[part.element];
        if (!st.visible)
            continue;
        switch (part.word) {
        case Word::Text: readText(st.text, false, separator, words); break;
        case Word::Products: readText(st.text, true, separator, words); break;
        case Word::Delta: add(words, "delta"); break;
        case Word::PlusMinus: add(words, "mais ou menos"); break;
        case Word::Root: add(words, "raiz quadrada de"); break;
        case Word::Over: add(words, "sobre"); break;
        case Word::OverSum:
            if (!words.empty())
                words.back() += ',';
            add(words, "sobre");
            break;
        }
    }
    return joined(words);
}

using W = Word;

// The three columns, each with its rows from top to bottom; the solution set closes the roots
// column, as the conclusion of the two rows it stands between.
const std::vector<std::vector<Row>>& columns()
{
    static const std::vector<std::vector<Row>> table = {
        {
            {{El::delta1, W::Delta}, {El::eq1, W::Text}},
            {{El::delta2, W::Delta}, {El::eq2, W::Products}},
            {{El::delta3, W::Delta}, {El::eq3, W::Text}},
            {{El::delta4, W::Delta}, {El::eq4, W::Text}},
        },
        {
            {{El::m1, W::Text}, {El::m2, W::PlusMinus}, {El::m3, W::Root}, {El::m4, W::Delta}, {El::m7, W::OverSum},
             {El::m6, W::Text}},
            {{El::eq5, W::Text}, {El::mais1, W::PlusMinus}, {El::raiz1, W::Root}, {El::eq6, W::Text},
             {El::d1, W::OverSum}, {El::a2, W::Products}},
            {{El::raiz2, W::Root}, {El::result, W::Text}, {El::igual1, W::Text}, {El::raiz, W::Text}},
            {{El::eq7, W::Text}, {El::mais2, W::PlusMinus}, {El::r, W::Text}, {El::sraiz3, W::Over},
             {El::a3, W::Text}},
        },
        {
            {{El::o1, W::Text}, {El::o2, W::Text}, {El::o3, W::Over}, {El::o4, W::Text}, {El::o5, W::Text},
             {El::o6, W::Text}, {El::o7, W::Over}, {El::o8, W::Text}, {El::o9, W::Text}, {El::x1, W::Text}},
            {{El::p1, W::Text}, {El::p2, W::Text}, {El::p3, W::Over}, {El::p4, W::Text}, {El::p5, W::Text},
             {El::p6, W::Text}, {El::p7, W::Over}, {El::p8, W::Text}, {El::p9, W::Text}, {El::x2, W::Text}},
            {{El::re, W::Text}},
        },
    };
    return table;
}

}  // namespace

std::string readWords(const std::string& text, char separator)
{
    std::vector<std::string> words;
    readText(text, false, separator, words);
    return joined(words);
}

std::string readProducts(const std::string& text, char separator)
{
    std::vector<std::string> words;
    readText(text, true, separator, words);
    return joined(words);
}

std::string readTitle(const std::string& title, char separator)
{
    std::string equation = title;
    if (equation.rfind(kTitlePrefix, 0) == 0 && !equation.empty() && equation.back() == ']')
        equation = equation.substr(kTitlePrefix.size(), equation.size() - kTitlePrefix.size() - 1);
    return "Velmora, " + readWords(equation, separator);
}

std::string readVertex(const VertexView& view, char separator)
{
    if (view.failed)
        return {};
    auto words = [separator](const VertexLabel& label, bool products = false) {
        return products ? readProducts(label.text, separator) : readWords(label.text, separator);
    };
    return "x do vértice igual a menos b sobre 2 a, igual a " + words(view.eq2) + " sobre " + words(view.eq3, true) +
           ", igual a " + words(view.o1) + " sobre " + words(view.o2) + ", igual a " + words(view.r1) +
           ". y do vértice: com x igual a " + words(view.r1) +
           ", a x ao quadrado mais b x mais c igual a " + words(view.r2) + ". V igual a abre parênteses " +
           words(view.r1) + " e " + words(view.r2) + " fecha parênteses.";
}

std::string readResolution(const Resolution& field, char separator)
{
    std::string out;
    for (const auto& column : columns()) {
        std::string text;
        for (const Row& row : column) {
            const std::string sentence = readRow(field, row, separator);
            if (sentence.empty())
                continue;
            if (!text.empty())
                text += ' ';
            text += sentence + '.';
        }
        if (text.empty())
            continue;
        if (!out.empty())
            out += '\n';
        out += text;
    }
    return out;
}

}  // namespace velmora
