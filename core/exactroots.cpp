/*
 * Solves a quadratic in whole numbers and writes the solution out line by line. exactRoots works
 * out the facts once: the discriminant, its simplified root, the kind of roots and the reduced
 * values for that kind. LineBuilder turns them into lines of Pieces, and plainText and spokenText
 * both read those same Pieces, so the linear text and the Portuguese words come from one source.
 * The kind decides which fields are filled: x1 and x2, radical, or real with qk, qm and qd; the
 * others keep their defaults.
 */
#include "core/exactroots.h"

#include <cstdlib>
#include <numeric>

#include "core/spoken.h"

namespace velmora {

namespace {

// v must not be the most negative 64-bit number, whose negation does not fit.
std::int64_t absolute(std::int64_t v) { return v < 0 ? -v : v; }

// ---------------------------------------------------------------------------------------------
// Pieces

Piece T(std::string text)
{
    Piece p;
    p.text = std::move(text);
    return p;
}

Piece S(Sign sign)
{
    Piece p;
    p.kind = Piece::Kind::Sign;
    p.sign = sign;
    return p;
}

// The two flags ask plainText and pieceWords for parentheses when the fraction is read in a line;
// the parentheses are not among the pieces of top or bottom.
Piece F(Pieces top, Pieces bottom, bool compoundTop = false, bool wrapped = false)
{
    Piece p;
    p.kind = Piece::Kind::Fraction;
    p.top = std::move(top);
    p.bottom = std::move(bottom);
    p.compoundTop = compoundTop;
    p.wrapped = wrapped;
    return p;
}

// The radicand shares the field top, and its flag compoundTop, with the fraction's numerator. A
// compound radicand gets parentheses in a line, as in √(−8).
Piece R(Pieces radicand, bool compound = false)
{
    Piece p;
    p.kind = Piece::Kind::Root;
    p.top = std::move(radicand);
    p.compoundTop = compound;
    return p;
}

// Parentheses or braces, as tall as what they hold.
Piece G(const char* opening, Pieces content)
{
    Piece p;
    p.kind = Piece::Kind::Group;
    p.text = opening;
    p.top = std::move(content);
    return p;
}

// `more` must not be `to` itself: vector::insert does not accept a range taken from the vector it
// grows.
void add(Pieces& to, const Pieces& more) { to.insert(to.end(), more.begin(), more.end()); }
void add(Pieces& to, Piece more) { to.push_back(std::move(more)); }

// A reduced fraction, its minus sign before the bar.
Pieces fractionPieces(const Fraction& f)
{
    if (f.isInteger())
        return {T(signedText(f.num))};
    Pieces out;
    if (f.num < 0)
        out.push_back(T(kMinusSign));
    // The minus is already out as a piece of its own, so the numerator takes the absolute value:
    // −5/2 is "−" followed by 5 over 2.
    out.push_back(F({T(signedText(absolute(f.num)))}, {T(signedText(f.den))}));
    return out;
}

// k√m, without the factor 1.
Pieces radicalTerm(std::int64_t k, std::int64_t m)
{
    // Callers pass k ≥ 1 and write the sign themselves before the term.
    Pieces out;
    if (k != 1)
        out.push_back(T(signedText(k)));
    out.push_back(R({T(signedText(m))}));
    return out;
}

// (u + s·k√m)/d, s = ±1: the term u left out when it is zero, the denominator 1 dropped.
Pieces surdPieces(std::int64_t u, int s, std::int64_t k, std::int64_t m, std::int64_t d)
{
    Pieces out;
    if (u == 0) {
        // With u gone the minus stands before the whole fraction, as in fractionPieces, and the
        // numerator is a single term that needs no parentheses: "−√2/2".
        if (s < 0)
            out.push_back(T(kMinusSign));
        if (d == 1)
            add(out, radicalTerm(k, m));
        else
            out.push_back(F(radicalTerm(k, m), {T(signedText(d))}));
        return out;
    }
    // The joining sign goes into the text of u, so radicalTerm gets a positive k. For u = 5, s =
    // −1, k = 1, m = 13, d = 2 the numerator is "5 − " and √13, and the line reads (5 − √13)/2.
    Pieces numerator{T(signedText(u) + (s > 0 ? " + " : std::string(" ") + kMinusSign + " "))};
    add(numerator, radicalTerm(k, m));
    if (d == 1)
        return numerator;
    out.push_back(F(numerator, {T(signedText(d))}, true));
    return out;
}

const char* signText(Sign sign)
{
    switch (sign) {
    case Sign::Approx: return "\u2248";
    case Sign::Delta: return "\u0394";
    case Sign::EmptySet: return "\u2205";
    case Sign::Reals: return "\u211D";
    }
    // Reached just by a value outside the enumerators. A new Sign needs a case here and in
    // pieceWords.
    return "";
}

// ---------------------------------------------------------------------------------------------
// Words

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Words in reading order. A pause stays a separate entry until spokenText joins the list, which is
// where it becomes punctuation.
struct Words {
    std::vector<std::string> list;  // "," marks a pause
    void word(std::string w) { list.push_back(std::move(w)); }
    void pause() { list.emplace_back(","); }
};

bool startsWith(const std::string& text, std::size_t i, const char* what)
{
    // compare clips the length at the end of the text, so a symbol cut short does not match. i may
    // equal text.size(); beyond that compare throws.
    return text.compare(i, std::char_traits<char>::length(what), what) == 0;
}

// Scans from left to right, and each turn consumes at least one byte. Digits are tried first, so
// numberEnd sees the separator before the table can turn a "," into "e" or a "." into a pause.
void textWords(const std::string& text, char separator, Words& out)
{
    struct Symbol {
        const char* text;
        const char* word;  // nullptr: a pause
    };
    static const Symbol symbols[] = {
        {"\u2212", "menos"}, {"+", "mais"}, {"=", "igual a"}, {"(", "abre parênteses"}, {")", "fecha parênteses"},
        {"{", "abre chaves"}, {"}", "fecha chaves"}, {"\u00B2", "ao quadrado"}, {"\u00B7", "vezes"},
        {"\u00B1", "mais ou menos"}, {"<", "menor que"}, {";", "e"}, {",", "e"}, {":", nullptr}, {".", nullptr},
    };
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        if (isDigit(text[i])) {
            const std::size_t end = numberEnd(text, i, separator);
            out.word(spokenNumber(text.substr(i, end - i), separator));
            i = end;
            continue;
        }
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text[i] == '\'') {
            // Looks one character ahead so that X'' reads "duas linhas" and not "linha" twice.
            const bool two = i + 1 < n && text[i + 1] == '\'';
            out.word(two ? "duas linhas" : "linha");
            i += two ? 2 : 1;
            continue;
        }
        bool symbol = false;
        // No symbol is the beginning of another, so the order of the table does not affect the
        // match.
        for (const Symbol& s : symbols)
            if (startsWith(text, i, s.text)) {
                if (s.word)
                    out.word(s.word);
                else
                    out.pause();
                i += std::char_traits<char>::length(s.text);
                symbol = true;
                break;
            }
        if (symbol)
            continue;
        // A word: letters, accented ones included, up to a space, a digit or a sign above.
        std::size_t end = i;
        // The scan goes byte by byte but does not split an accented letter: in UTF-8 the first
        // byte of a symbol cannot occur inside another character. The byte at i has already failed
        // these same tests, so the run is not empty and i moves on.
        while (end < n && text[end] != ' ' && !isDigit(text[end]) && text[end] != '\'') {
            bool stop = false;
            for (const Symbol& s : symbols)
                stop = stop || startsWith(text, end, s.text);
            if (stop)
                break;
            ++end;
        }
        const std::string run = text.substr(i, end - i);
        // "ac" of "4ac" is a product of coefficients: each letter on its own.
        if (run.size() > 1 && run.find_first_not_of("abc") == std::string::npos)
            for (char letter : run)
                out.word(std::string(1, letter));
        else
            out.word(run);
        i = end;
    }
}

// Walks the pieces in reading order and calls itself for what a group, root or fraction holds.
// Parentheses that exist only as flags are spoken here as words, matching the ones plainText
// writes.
void pieceWords(const Pieces& pieces, char separator, Words& out)
{
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Kind::Text: textWords(p.text, separator, out); break;
        case Piece::Kind::Sign:
            switch (p.sign) {
            case Sign::Approx:
                // The pause sets the exact value apart from the decimal one that follows.
                out.pause();
                out.word("aproximadamente");
                break;
            case Sign::Delta: out.word("delta"); break;
            case Sign::EmptySet: out.word("conjunto vazio"); break;
            case Sign::Reals: out.word("reais"); break;
            }
            break;
        case Piece::Kind::Group:
            out.word(p.text == "{" ? "abre chaves" : "abre parênteses");
            pieceWords(p.top, separator, out);
            out.word(p.text == "{" ? "fecha chaves" : "fecha parênteses");
            if (p.squared)
                out.word("ao quadrado");
            break;
        case Piece::Kind::Root:
            out.word("raiz quadrada de");
            if (p.compoundTop) {
                out.word("abre parênteses");
                pieceWords(p.top, separator, out);
                out.word("fecha parênteses");
            } else {
                pieceWords(p.top, separator, out);
            }
            break;
        case Piece::Kind::Fraction:
            // Pauses may pile up here, for instance after the pause of an inner piece. spokenText
            // merges neighbours, so each branch adds its own without checking.
            if (p.wrapped) {
                out.pause();
                out.word("abre parênteses");
                out.pause();
            }
            if (p.compoundTop) {
                out.pause();
                out.word("abre parênteses");
                out.pause();
                pieceWords(p.top, separator, out);
                out.pause();
                out.word("fecha parênteses");
                out.pause();
            } else {
                pieceWords(p.top, separator, out);
            }
            out.word("sobre");
            pieceWords(p.bottom, separator, out);
            // Marks the end of the denominator, so that the next term is not heard as part of it.
            if (p.compoundTop || p.wrapped)
                out.pause();
            if (p.wrapped) {
                out.word("fecha parênteses");
                out.pause();
            }
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The lines

// "3x² − 5x + 3 = 0": a term's coefficient 1 left out, its sign folded.
std::string equationText(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // A 1 is left out only before a power of x; as the constant term it must show. For 1, −1, 1
    // the result is "x² − x + 1 = 0".
    const auto term = [](std::int64_t coefficient, const char* power) {
        const std::int64_t m = absolute(coefficient);
        return (m == 1 && *power ? std::string() : signedText(m)) + power;
    };
    std::string out = (a < 0 ? std::string(kMinusSign) : std::string()) + term(a, "x\u00B2");
    if (b != 0)
        out += (b > 0 ? " + " : std::string(" ") + kMinusSign + " ") + term(b, "x");
    if (c != 0)
        out += (c > 0 ? " + " : std::string(" ") + kMinusSign + " ") + term(c, "");
    return out + " = 0";
}

// A value within a product: "(−5)" for a negative one.
std::string factorText(std::int64_t v) { return v < 0 ? "(" + signedText(v) + ")" : signedText(v); }

// Keeps a reference to the roots, which must outlive the builder. build() moves the lines out, so
// a builder serves for one call.
class LineBuilder {
public:
    LineBuilder(const ExactRoots& r, char separator) : r_(r), sep_(separator) {}

    std::vector<ExactLine> build()
    {
        // The order of these calls is the order of the lines in the result, since each one appends
        // through line().
        line({T(equationText(r_.a, r_.b, r_.c))});
        deltaLine();
        rootOfDeltaLine();
        rootLines();
        setLine();
        sumAndProductLines();
        factoredLine();
        vertexLines();
        return std::move(lines_);
    }

private:
    void line(Pieces pieces)
    {
        ExactLine l;
        // Both texts must be made before the move below, which leaves `pieces` without its
        // content.
        l.plain = plainText(pieces);
        l.spoken = spokenText(pieces, sep_);
        l.pieces = std::move(pieces);
        lines_.push_back(std::move(l));
    }

    Pieces approx(const Surd& v) const { return {T(" "), S(Sign::Approx), T(" " + approximateText(v, sep_))}; }
    // An integer has nothing to approximate and gives no pieces, so callers add the result without
    // testing. The Surd overload has no such check and is called directly only for values with a
    // true radical.
    Pieces approx(const Fraction& f) const { return f.isInteger() ? Pieces{} : approx(Surd::of(f)); }
    std::string approximateOrWhole(const Fraction& f) const
    {
        // Keeps a whole coordinate free of decimals beside a fractional one: the vertex of 4x² −
        // 4x + 1 reads "≈ (0,50; 0)" with a comma as separator.
        return f.isInteger() ? signedText(f.num) : approximateText(f, sep_);
    }

    void deltaLine()
    {
        // Shows the formula, the substitution and the result. For 1, −5, 3 it ends in "(−5)² − 4 ·
        // 1 · 3 = 13"; without factorText's parentheses the square would seem to leave the minus
        // out.
        const std::string minus = std::string(" ") + kMinusSign + " ";
        line({S(Sign::Delta), T(" = b\u00B2" + minus + "4ac = " + factorText(r_.b) + "\u00B2" + minus + "4 \u00B7 " +
                                factorText(r_.a) + " \u00B7 " + factorText(r_.c) + " = " + signedText(r_.delta))});
    }

    void rootOfDeltaLine()
    {
        const SimplifiedRoot& s = r_.root;
        // A negative Δ puts the radicand in parentheses, so that the minus is clearly under the
        // root.
        Pieces p{R({S(Sign::Delta)}), T(" = "), R({T(signedText(r_.delta))}, r_.delta < 0)};
        if (r_.delta >= 0) {
            // m = 1 means a perfect square, 0 included, and the line ends in a whole number: √16 =
            // 4. For 12 the simplified 2√3 is added, then its decimals. For 13 k is 1, so
            // repeating √13 is skipped and only the decimals follow.
            if (s.m == 1)
                add(p, T(" = " + signedText(s.k)));
            else if (s.k != 1) {
                add(p, T(" = "));
                add(p, radicalTerm(s.k, s.m));
            }
            if (s.m != 1)
                add(p, approx(Surd{0, s.k, s.m, 1}));
        } else {
            // The root was taken of |Δ|, and the i carries the sign: −4 gives 2i, −8 gives 2√2 i
            // with an approximate value.
            add(p, T(" = "));
            if (s.m == 1) {
                add(p, T(signedText(s.k) + "i"));
            } else {
                add(p, radicalTerm(s.k, s.m));
                add(p, {T(" i "), S(Sign::Approx), T(" " + approximateText(Surd{0, s.k, s.m, 1}, sep_) + " i")});
            }
        }
        line(p);
    }

    // q i of a complex root, q > 0.
    Pieces imaginary() const
    {
        if (r_.qm == 1) {
            if (r_.qd == 1)
                return {T(r_.qk == 1 ? std::string("i") : signedText(r_.qk) + "i")};
            // The fraction is wrapped so that in a line the i does not seem to belong to the
            // denominator: "(3/2) i".
            return {F({T(signedText(r_.qk))}, {T(signedText(r_.qd))}, false, true), T(" i")};
        }
        if (r_.qd == 1) {
            Pieces out = radicalTerm(r_.qk, r_.qm);
            out.push_back(T(" i"));
            return out;
        }
        return {F(radicalTerm(r_.qk, r_.qm), {T(signedText(r_.qd))}, false, true), T(" i")};
    }

    Pieces complexRoot(int s) const
    {
        Pieces out;
        // A zero real part is left out, and then only the second root needs a sign in front: "2i"
        // and "−2i".
        if (r_.real.num != 0) {
            add(out, fractionPieces(r_.real));
            add(out, T(s > 0 ? " + " : std::string(" ") + kMinusSign + " "));
        } else if (s < 0) {
            add(out, T(kMinusSign));
        }
        add(out, imaginary());
        // The approximate part is skipped when both parts are whole, as in −1 + 2i. Otherwise both
        // are given in decimals, even a whole real part: −1 + √2 i reads "≈ −1,00 + 1,41 i".
        if (!r_.real.isInteger() || r_.qm != 1 || r_.qd != 1) {
            add(out, {T(" "), S(Sign::Approx), T(" ")});
            if (r_.real.num != 0)
                add(out, T(approximateText(r_.real, sep_) + (s > 0 ? " + " : std::string(" ") + kMinusSign + " ")));
            else if (s < 0)
                add(out, T(kMinusSign));
            add(out, T(approximateText(Surd{0, r_.qk, r_.qm, r_.qd}, sep_) + " i"));
        }
        return out;
    }

    Pieces radicalRoot(int s) const
    {
        const RadicalPair& q = r_.radical;
        return surdPieces(q.u, s, q.k, q.m, q.d);
    }

    Surd radicalValue(int s) const
    {
        // Surd has no separate sign, so s goes into its q. The fields must be the ones radicalRoot
        // writes, or the decimals would not match the exact text beside them.
        const RadicalPair& q = r_.radical;
        return {q.u, s * q.k, q.m, q.d};
    }

    void rootLines()
    {
        // Two real roots give two lines, a double root gives one, and complex roots give three,
        // the first saying that no real root exists.
        switch (r_.kind) {
        case RootKind::TwoRational:
            for (int i = 0; i < 2; ++i) {
                const Fraction& x = i == 0 ? r_.x1 : r_.x2;
                Pieces p{T(i == 0 ? "X' = " : "X'' = ")};
                add(p, fractionPieces(x));
                add(p, approx(x));
                line(p);
            }
            break;
        case RootKind::TwoIrrational:
            // s is the sign before the radical, so X' is the root with plus √Δ, the same order
            // exactRoots uses for x1 and x2.
            for (int s : {1, -1}) {
                Pieces p{T(s > 0 ? "X' = " : "X'' = ")};
                add(p, radicalRoot(s));
                add(p, approx(radicalValue(s)));
                line(p);
            }
            break;
        case RootKind::Double: {
            Pieces p{T("X' = X'' = ")};
            add(p, fractionPieces(r_.x1));
            add(p, approx(r_.x1));
            line(p);
            break;
        }
        case RootKind::Complex:
            line({T("Não há raízes reais.")});
            for (int s : {1, -1}) {
                Pieces p{T(s > 0 ? "X' = " : "X'' = ")};
                add(p, complexRoot(s));
                line(p);
            }
            break;
        }
    }

    void setLine()
    {
        // The set is taken in ℝ, so complex roots leave it empty although rootLines lists them. A
        // double root appears once.
        Pieces p{T("Em "), S(Sign::Reals), T(": S = ")};
        switch (r_.kind) {
        case RootKind::Complex: add(p, S(Sign::EmptySet)); break;
        case RootKind::Double: add(p, G("{", fractionPieces(r_.x1))); break;
        case RootKind::TwoRational: {
            Pieces set = fractionPieces(r_.x1);
            add(set, T(", "));
            add(set, fractionPieces(r_.x2));
            add(p, G("{", set));
            break;
        }
        case RootKind::TwoIrrational: {
            Pieces set = radicalRoot(1);
            add(set, T(", "));
            add(set, radicalRoot(-1));
            add(p, G("{", set));
            break;
        }
        }
        line(p);
    }

    void sumAndProductLines()
    {
        // Both values come from the coefficients and not from the roots, so these lines hold for
        // all kinds, complex included. A double root counts twice in the sum.
        Pieces sum{T("X' + X'' = "), F({T(std::string(kMinusSign) + "b")}, {T("a")}), T(" = ")};
        add(sum, fractionPieces(r_.sum));
        add(sum, approx(r_.sum));
        line(sum);
        Pieces product{T("X' \u00B7 X'' = "), F({T("c")}, {T("a")}), T(" = ")};
        add(product, fractionPieces(r_.product));
        add(product, approx(r_.product));
        line(product);
    }

    // (qx − p) of a root p/q; a bare "x" for the root 0.
    static std::string linearFactor(const Fraction& root)
    {
        // The root's denominator becomes the coefficient of x, which keeps the factor in whole
        // numbers: 3/2 gives "(2x − 3)", −1/2 gives "(2x + 1)".
        const std::string x = (root.den == 1 ? std::string() : signedText(root.den)) + "x";
        if (root.num == 0)
            return x;
        return "(" + x + (root.num > 0 ? std::string(" ") + kMinusSign + " " : std::string(" + ")) +
               signedText(absolute(root.num)) + ")";
    }

    // (x − X) for X = (u + s·k√m)/d, the signs folded so that the numerator's first term is positive.
    Pieces radicalFactor(int s) const
    {
        const RadicalPair& q = r_.radical;
        if (q.d == 1) {
            // x − (u + s·k√m) = x − u − s·k√m, with no parenthesis inside.
            const std::string minus = std::string(" ") + kMinusSign + " ";
            // For u = 1, k = 1, m = 3 the two factors are (x − 1 − √3) and (x − 1 + √3). A zero u
            // is left out.
            std::string head = "(x";
            if (q.u != 0)
                head += (q.u > 0 ? minus : std::string(" + ")) + signedText(absolute(q.u));
            Pieces out{T(head + (s > 0 ? minus : std::string(" + ")))};
            add(out, radicalTerm(q.k, q.m));
            add(out, T(")"));
            return out;
        }
        // A negative first term turns x − X into x + (−X), which flips both u and s. With u = −5,
        // s = 1, k = 1, m = 13, d = 2 the factor is (x + (5 − √13)/2) and not (x − (−5 + √13)/2).
        const bool fold = q.u < 0 || (q.u == 0 && s < 0);
        Pieces inner{T(fold ? "x + " : std::string("x ") + kMinusSign + " ")};
        add(inner, fold ? surdPieces(-q.u, -s, q.k, q.m, q.d) : surdPieces(q.u, s, q.k, q.m, q.d));
        return {G("(", inner)};
    }

    void factoredLine()
    {
        Pieces p{T("Forma fatorada: ")};
        switch (r_.kind) {
        case RootKind::Complex:
            // Replaces the opening text as well, since the whole line is a sentence here.
            p = {T("Forma fatorada: o trinômio não tem fatores reais ("), S(Sign::Delta), T(" < 0).")};
            break;
        case RootKind::Double:
        case RootKind::TwoRational: {
            // The linear factors already absorb the denominators, so just the common divisor of
            // the coefficients is left in front. For 4x² − 10x + 6 the roots are 3/2 and 1 and g
            // is 2: "2(2x − 3)(x − 1)".
            std::string text = r_.g == 1 ? std::string() : signedText(r_.g);
            if (r_.kind == RootKind::Double) {
                text += linearFactor(r_.x1) + "\u00B2";
            } else {
                // A bare "x" goes first, where no parenthesis needs to close it.
                const bool swap = r_.x2.num == 0;
                text += linearFactor(swap ? r_.x2 : r_.x1) + linearFactor(swap ? r_.x1 : r_.x2);
            }
            add(p, T(text));
            break;
        }
        case RootKind::TwoIrrational:
            // Here the factors start with a bare x and keep their denominators, so the factor in
            // front is a itself and not g.
            if (r_.a != 1)
                add(p, T(signedText(r_.a)));
            add(p, radicalFactor(1));
            add(p, radicalFactor(-1));
            break;
        }
        line(p);
    }

    void vertexLines()
    {
        Pieces p{T("Forma canônica: y = " + (r_.a == 1 ? std::string() : signedText(r_.a)))};
        if (r_.xv.num == 0) {
            add(p, T("x\u00B2"));
        } else {
            // The sign of the vertex abscissa is folded into the operator, so the fraction inside
            // is positive: 5/2 gives (x − 5/2)², −5/2 gives (x + 5/2)².
            Pieces inner{T(r_.xv.num > 0 ? std::string("x ") + kMinusSign + " " : std::string("x + "))};
            add(inner, fractionPieces({absolute(r_.xv.num), r_.xv.den}));
            Piece square = G("(", inner);
            square.squared = true;
            add(p, square);
        }
        // A zero ordinate adds no term, so the form for a double root ends at the square.
        if (r_.yv.num != 0) {
            add(p, T(r_.yv.num > 0 ? std::string(" + ") : std::string(" ") + kMinusSign + " "));
            add(p, fractionPieces({absolute(r_.yv.num), r_.yv.den}));
        }
        line(p);

        Pieces v{T("Vértice: V = ")};
        Pieces point = fractionPieces(r_.xv);
        // The coordinates are parted by a semicolon, because a comma may be the decimal separator
        // in the approximate pair.
        add(point, T("; "));
        add(point, fractionPieces(r_.yv));
        add(v, G("(", point));
        if (!r_.xv.isInteger() || !r_.yv.isInteger()) {
            add(v, {T(" "), S(Sign::Approx),
                    T(" (" + approximateOrWhole(r_.xv) + "; " + approximateOrWhole(r_.yv) + ")")});
        }
        line(v);
    }

    const ExactRoots& r_;
    char sep_;
    std::vector<ExactLine> lines_;
};

}  // namespace

SimplifiedRoot simplifiedRoot(std::int64_t n)
{
    // Without this case the loop would not run and the result would be 1√0. Callers rely on m = 1
    // to recognise a perfect square, 0 among them.
    if (n == 0)
        return {0, 1};
    std::int64_t k = 1, m = 1;
    // Trial division that keeps k²·m·n equal to the original number. For 72, p = 2 takes out 4 (k
    // = 2, n = 18), then a single 2 (m = 2, n = 9); p = 3 takes out 9 (k = 6, n = 1). The result
    // is 6√2. After 2 only odd candidates are tried.
    for (std::int64_t p = 2; p * p <= n; p += p == 2 ? 1 : 2) {
        while (n % (p * p) == 0) {
            n /= p * p;
            k *= p;
        }
        if (n % p == 0) {
            n /= p;
            m *= p;
        }
    }
    // What is left of n is 1 or a prime larger than those already taken out, so m·n stays free of
    // square factors.
    return {k, m * n};
}

ExactRoots exactRoots(std::int64_t a, std::int64_t b, std::int64_t c)
{
    ExactRoots r;
    r.a = a;
    r.b = b;
    r.c = c;
    r.delta = b * b - 4 * a * c;
    // The absolute value meets simplifiedRoot's need for n ≥ 0; the sign of Δ is judged separately
    // below.
    r.root = simplifiedRoot(absolute(r.delta));
    const std::int64_t k = r.root.k, m = r.root.m;
    if (r.delta == 0) {
        r.kind = RootKind::Double;
        r.x1 = r.x2 = reduced(-b, 2 * a);
    } else if (r.delta > 0 && m == 1) {
        r.kind = RootKind::TwoRational;
        r.x1 = reduced(-b + k, 2 * a);
        r.x2 = reduced(-b - k, 2 * a);
    } else if (r.delta > 0) {
        r.kind = RootKind::TwoIrrational;
        // One divisor is taken for all three numbers because they share a single bar. For 2x² − 4x
        // + 1, Δ = 8 = (2√2)² and the divisor of 4, 2 and 4 is 2, so (4 ± 2√2)/4 becomes (2 ±
        // √2)/2.
        const std::int64_t g = std::gcd(std::gcd(absolute(b), k), 2 * a);
        r.radical = {-b / g, k / g, m, 2 * a / g};
    } else {
        r.kind = RootKind::Complex;
        r.real = reduced(-b, 2 * a);
        // The imaginary part is reduced apart from the real one, as the two are written as
        // separate fractions. For x² + 2x + 5, k = 4 and 2a = 2 give 2i beside the real part −1.
        const std::int64_t g = std::gcd(k, 2 * a);
        r.qk = k / g;
        r.qm = m;
        r.qd = 2 * a / g;
    }
    r.sum = reduced(-b, a);
    r.product = reduced(c, a);
    // b or c may be zero, since gcd(n, 0) is n; a ≠ 0 keeps g at 1 or more.
    r.g = std::gcd(std::gcd(absolute(a), absolute(b)), absolute(c));
    r.xv = reduced(-b, 2 * a);
    r.yv = reduced(-r.delta, 4 * a);
    return r;
}

std::vector<ExactLine> exactLines(const ExactRoots& roots, char separator)
{
    return LineBuilder(roots, separator).build();
}

std::string exactPlainText(const std::vector<ExactLine>& lines)
{
    std::string out;
    for (const ExactLine& l : lines) {
        // The break goes before each further line, so the text does not end in one, and an empty
        // list gives an empty string.
        if (!out.empty())
            out += '\n';
        out += l.plain;
    }
    return out;
}

std::string plainText(const Pieces& pieces)
{
    // Writes the pieces in one row, with the flags turned into parentheses wherever stacking or
    // the bar of the root would have shown the grouping.
    std::string out;
    for (const Piece& p : pieces) {
        switch (p.kind) {
        case Piece::Kind::Text: out += p.text; break;
        case Piece::Kind::Sign: out += signText(p.sign); break;
        case Piece::Kind::Group:
            out += p.text + plainText(p.top) + closing(p.text) + (p.squared ? "\u00B2" : "");
            break;
        case Piece::Kind::Root:
            out += "\u221A" + (p.compoundTop ? "(" + plainText(p.top) + ")" : plainText(p.top));
            break;
        case Piece::Kind::Fraction: {
            std::string f = p.compoundTop ? "(" + plainText(p.top) + ")" : plainText(p.top);
            f += "/" + plainText(p.bottom);
            out += p.wrapped ? "(" + f + ")" : f;
            break;
        }
        }
    }
    return out;
}

const char* closing(const std::string& opening) { return opening == "{" ? "}" : ")"; }

std::string spokenText(const Pieces& pieces, char separator)
{
    Words words;
    pieceWords(pieces, separator, words);
    std::string out;
    bool pending = false;
    for (const std::string& w : words.list) {
        if (w == ",") {
            // A pause is only remembered until the next word arrives. Several in a row therefore
            // give one comma, and a pause at the start or the end gives none.
            pending = !out.empty();
            continue;
        }
        if (!out.empty())
            out += pending ? ", " : " ";
        pending = false;
        out += w;
    }
    return out;
}

}  // namespace velmora
