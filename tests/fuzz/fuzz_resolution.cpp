// The resolution's stages driven in every order the window allows, with field texts of any length:
// "Calcular !" while no field is empty, each "Próximo Passo  >>" while it is shown and enabled,
// "Limpar / Nova Equação", a failed vertex window, "Copiar resultado final", the display mode
// switched between steps, and new field texts whenever the fields are enabled. Each outcome is
// checked against the equation solved again in 64-bit and extended arithmetic.
//
// Input: three lines, the texts of a, b and c; then lines that begin with 'a', 'b' or 'c' give that
// field a new text (the rest of the line) if the fields are enabled, and any other line is a list
// of commands: 'C' Calcular, 'N' the first step button, 'F' the second, 'L' Limpar, 'M' switch the
// display mode, 'V' a failed vertex window, 'Y' copy the final result.
// Every state is also held to the placement rules: no two labels of a row overlap, and every
// fraction bar spans its fraction.
#include <cmath>

#include "core/resolution.h"
#include "reference.h"

namespace {

using velmora::El;
using velmora::ElementKind;
using velmora::MessageKind;
using velmora::Outcome;
using velmora::Resolution;
using velmora::StageResult;

// A fixed advance per character, the large face wider than the small one.
int fixedAdvance(ElementKind kind, std::string_view text)
{
    return static_cast<int>(fuzz::codePoints(text)) * (kind == ElementKind::SmallLabel ? 12 : 15);
}
const velmora::Measure kMeasure = fixedAdvance;

std::string str(long long v) { return std::to_string(v); }

struct Equation {
    long long a = 0, b = 0, c = 0, delta = 0;
};

// The coefficients a resolution takes: whole numbers the four-character fields can hold.
std::optional<long long> coefficient(const std::string& text)
{
    const auto v = fuzz::wholeNumber(text);
    if (!v || *v < -999 || *v > 9999)
        return std::nullopt;
    return *v;
}

long long isqrt(long long n)
{
    long long r = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// A number the program wrote (" 2,82842712474619", "-1,5") as a value.
long double valueOf(std::string text, char separator)
{
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    const auto v = fuzz::readC(fuzz::toC(text, separator));
    FUZZ_REQUIRE(v, "'%s' is no number", text.c_str());
    return *v;
}

// x = p / q as the program shows it: the quotient of the two doubles, to 15 digits.
long double shownQuotient(long long p, long long q)
{
    return *fuzz::rounded15(static_cast<double>(p) / static_cast<double>(q));
}

void checkFirstStage(const Resolution& s, const Equation& e)
{
    const std::string A = str(e.a), B = str(e.b), C = str(e.c);
    FUZZ_REQUIRE(s[El::eq2].text == (e.b < 0 ? "= (" + B + ")² - 4." + A + "." + C : "= " + B + "² - 4." + A + "." + C));
    const long long square = e.b * e.b, minus4ac = -4 * e.a * e.c;
    FUZZ_REQUIRE(s[El::eq3].text == "= " + str(square) + (minus4ac < 0 ? " - " + str(-minus4ac) : " + " + str(minus4ac)));
    FUZZ_REQUIRE(s[El::eq4].text == "= " + str(e.delta), "%s for %lld", s[El::eq4].text.c_str(), e.delta);
    FUZZ_REQUIRE(s.valorDelta == e.delta && s.bQuadrado == square && s.menos4ac == minus4ac);
    FUZZ_REQUIRE(s.valorA == e.a && s.valorB == e.b && s.valorC == e.c);
}

// After the second stage: one of its three outcomes, decided by Δ alone.
void checkSecondStage(const StageResult& r, const Equation& e, char separator)
{
    const Resolution& s = r.state;
    FUZZ_REQUIRE(s[El::eq6].text == str(e.delta) && s[El::result].text == str(e.delta));
    FUZZ_REQUIRE(s[El::a2].text == "2." + str(e.a));
    if (e.delta < 0) {
        FUZZ_REQUIRE(!r.message && s[El::raiz].text == "Raiz Negativa" && s.copyBuffer == "Raiz Negativa");
        FUZZ_REQUIRE(s.fieldsEnabled && r.actions.emptyFields);
        return;
    }
    const long long root = isqrt(e.delta);
    if (root * root != e.delta) {
        FUZZ_REQUIRE(r.message && r.message->kind == MessageKind::Information);
        FUZZ_REQUIRE(r.message->text.find("*A Raíz de " + str(e.delta) + " é irracional !") == 0);
        const long double shown = valueOf(s[El::raiz].text, separator);
        FUZZ_REQUIRE(shown == *fuzz::rounded15(std::sqrt(static_cast<double>(e.delta))), "%s",
                     s[El::raiz].text.c_str());
        FUZZ_REQUIRE(r.afterMessage && r.afterMessage->codigoResultado == Outcome::IrrationalRoot &&
                     r.afterMessage->fieldsEnabled);
        FUZZ_REQUIRE(r.afterMessage->copyBuffer == s[El::raiz].text);
        return;
    }
    FUZZ_REQUIRE(!r.message, "Δ = %lld", e.delta);
    FUZZ_REQUIRE(s[El::raiz].text == " " + str(root), "'%s' for Δ = %lld", s[El::raiz].text.c_str(), e.delta);
    FUZZ_REQUIRE(s[El::eq7].text == str(-e.b) && s[El::a3].text == str(2 * e.a));
}

void checkFinalStage(const Resolution& s, const Equation& e, char separator)
{
    const long long root = isqrt(e.delta);
    FUZZ_REQUIRE(s[El::o6].text == str(-e.b + root) && s[El::p6].text == str(-e.b - root));
    const long double x1 = shownQuotient(-e.b + root, 2 * e.a);
    const long double x2 = shownQuotient(-e.b - root, 2 * e.a);
    FUZZ_REQUIRE(valueOf(s[El::x1].text, separator) == x1, "X' %s", s[El::x1].text.c_str());
    FUZZ_REQUIRE(valueOf(s[El::x2].text, separator) == x2, "X'' %s", s[El::x2].text.c_str());
    const std::string& t1 = s[El::x1].text;
    const std::string& t2 = s[El::x2].text;
    FUZZ_REQUIRE(s[El::re].text == (t1 == t2 ? "S = {" + t1 + "}" : "S = {" + t1 + ", " + t2 + "}"));
    FUZZ_REQUIRE(s.codigoResultado == Outcome::SolutionSet && s.copyEnabled);
}

// Labels and bars only: a picture's box is wider than its strokes, and the pictures of a row stand
// close by design (the layout test measures their strokes from the bitmaps).
bool shown(const Resolution& s, El e)
{
    switch (velmora::info(e).kind) {
    case ElementKind::LargeLabel:
    case ElementKind::SmallLabel:
    case ElementKind::SolutionLabel:
    case ElementKind::Rule:
        return s[e].visible && s[e].w > 0;
    default:
        return false;
    }
}

// Visible elements of one written row, left to right, never overlap.
void checkRow(const Resolution& s, std::initializer_list<El> row)
{
    const velmora::ElementState* previous = nullptr;
    El previousId{};
    for (El e : row) {
        if (!shown(s, e))
            continue;
        if (previous)
            FUZZ_REQUIRE(previous->x + previous->w <= s[e].x, "%s overlaps %s", velmora::info(previousId).name,
                         velmora::info(e).name);
        previous = &s[e];
        previousId = e;
    }
}

// A bar reaches from the left end to the right end of everything above and below it; `slack`
// pixels on the left for a value whose place the fraction's formula fixes.
void checkSpan(const Resolution& s, El bar, std::initializer_list<El> spanned, int slack = 0)
{
    if (!shown(s, bar))
        return;
    for (El e : spanned) {
        if (!shown(s, e))
            continue;
        FUZZ_REQUIRE(s[bar].x <= s[e].x + slack && s[e].x + s[e].w <= s[bar].x + s[bar].w, "%s does not span %s",
                     velmora::info(bar).name, velmora::info(e).name);
    }
}

void checkPlacements(const Resolution& s)
{
    checkRow(s, {El::m1, El::m2, El::m3});
    checkRow(s, {El::eq5, El::mais1, El::raiz1, El::eq6});
    checkRow(s, {El::raiz2, El::result, El::igual1, El::raiz});
    checkRow(s, {El::eq7, El::mais2, El::r});
    checkRow(s, {El::o1, El::o2, El::o5, El::o6, El::o9, El::x1});
    checkRow(s, {El::o1, El::o4, El::o5, El::o8, El::o9, El::x1});
    checkRow(s, {El::p1, El::p2, El::p5, El::p6, El::p9, El::x2});
    checkRow(s, {El::p1, El::p4, El::p5, El::p8, El::p9, El::x2});
    checkSpan(s, El::m7, {El::m1, El::m2, El::m3, El::m5, El::m6});
    checkSpan(s, El::d1, {El::eq5, El::mais1, El::raiz1, El::sraiz1, El::a2});
    checkSpan(s, El::sraiz1, {El::eq6});
    checkSpan(s, El::sraiz2, {El::result});
    checkSpan(s, El::sraiz3, {El::eq7, El::mais2, El::r, El::a3});
    checkSpan(s, El::o3, {El::o2, El::o4});
    // The value's denominator keeps the place the formula gives it, up to 3 px left of its bar
    // under a one-digit numerator.
    checkSpan(s, El::o7, {El::o6});
    checkSpan(s, El::o7, {El::o8}, 3);
    checkSpan(s, El::p3, {El::p2, El::p4});
    checkSpan(s, El::p7, {El::p6});
    checkSpan(s, El::p7, {El::p8}, 3);
}

struct Window {
    Resolution s = velmora::initialResolution(kMeasure);
    std::string fields[3];
    velmora::DisplayMode mode = velmora::DisplayMode::StepByStep;
    char separator = ',';
    std::optional<Equation> equation;  // the coefficients of the resolution on the field

    void apply(const StageResult& r)
    {
        s = r.final();
        if (r.actions.emptyFields)
            fields[0] = fields[1] = fields[2] = "";
    }

    void calcular()
    {
        if (fields[0].empty() || fields[1].empty() || fields[2].empty())
            return;  // Calcular is disabled
        const Resolution before = s;
        const StageResult r = velmora::calcular(s, fields[0], fields[1], fields[2], mode, separator, kMeasure);
        const auto a = coefficient(fields[0]), b = coefficient(fields[1]), c = coefficient(fields[2]);
        if (!a || !b || !c) {
            FUZZ_REQUIRE(r.message && r.message->kind == MessageKind::Error && r.actions.focusA, "'%s' '%s' '%s'",
                         fields[0].c_str(), fields[1].c_str(), fields[2].c_str());
            FUZZ_REQUIRE(r.state == before && !r.afterMessage);
            return;
        }
        if (*a <= 0) {
            FUZZ_REQUIRE(r.message && r.message->kind == MessageKind::Plain && r.state.valorA == *a);
            Resolution expected = before;
            expected.valorA = r.state.valorA;
            FUZZ_REQUIRE(r.state == expected);
            return;
        }
        equation = Equation{*a, *b, *c, *b * *b - 4 * *a * *c};
        checkFirstStage(r.state, *equation);
        if (mode == velmora::DisplayMode::ShowAll) {
            checkSecondStage(r, *equation, separator);
            if (r.state.codigoResultado == Outcome::SolutionSet)
                checkFinalStage(r.state, *equation, separator);
        } else {
            FUZZ_REQUIRE(!r.message && !r.state.fieldsEnabled);
        }
        apply(r);
    }

    void firstStep()
    {
        if (!s[El::Button5].visible || !s[El::Button5].enabled)
            return;
        // The fields are disabled since Calcular, so they hold its texts.
        FUZZ_REQUIRE(equation && !s.fieldsEnabled);
        const StageResult r = velmora::secondStage(s, fields[0], fields[1], mode, separator, kMeasure);
        checkSecondStage(r, *equation, separator);
        if (mode == velmora::DisplayMode::ShowAll && r.state.codigoResultado == Outcome::SolutionSet)
            checkFinalStage(r.state, *equation, separator);
        apply(r);
    }

    void secondStep()
    {
        if (!s[El::ultimobotao].visible || !s[El::ultimobotao].enabled)
            return;
        FUZZ_REQUIRE(equation);
        s = velmora::finalStage(s, separator, kMeasure).final();
        checkFinalStage(s, *equation, separator);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::lines(data, size);
    Window w;
    for (std::size_t i = 0; i < 3 && i < input.size(); ++i)
        w.fields[i] = input[i];
    w.separator = size > 0 && (data[size - 1] & 1) ? '.' : ',';
    for (std::size_t i = 3; i < input.size(); ++i) {
        const std::string& line = input[i];
        if (!line.empty() && line[0] >= 'a' && line[0] <= 'c') {
            if (w.s.fieldsEnabled)
                w.fields[line[0] - 'a'] = line.substr(1);
            continue;
        }
        for (char command : line) {
            switch (command) {
            case 'C': w.calcular(); break;
            case 'N': w.firstStep(); break;
            case 'F': w.secondStep(); break;
            case 'L': w.apply(velmora::limpar(w.s)); break;
            case 'M':
                w.mode = w.mode == velmora::DisplayMode::StepByStep ? velmora::DisplayMode::ShowAll
                                                                    : velmora::DisplayMode::StepByStep;
                break;
            case 'V': w.apply(velmora::dropEquation(w.s)); break;
            case 'Y':
                if (w.s.copyEnabled)
                    velmora::copyFinalResult(w.s);
                break;
            default: break;
            }
            checkPlacements(w.s);
        }
    }

    // Out of any order the window allows: the later stages with whatever texts and state there
    // are must still stay within their arithmetic.
    const StageResult any = velmora::secondStage(w.s, w.fields[0], w.fields[1], w.mode, w.separator, kMeasure);
    velmora::finalStage(any.final(), w.separator, kMeasure);
    velmora::finalStage(w.s, w.separator, kMeasure);
    return 0;
}
