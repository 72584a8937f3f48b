#include "core/resolution.h"

#include <algorithm>
#include <cmath>

#include "core/coefficientcheck.h"
#include "core/coefficients.h"
#include "core/contentframe.h"
#include "core/numbertext.h"

namespace velmora {

namespace {

using K = ElementKind;

constexpr const char* kDeltaHint = "Fórmula para descobrir o valor de Delta";
constexpr const char* kFormulaHint = "Fórmula para dar início à descoberta do X', e X''";
constexpr const char* kStepHint = "Passar para o próximo passo";
constexpr const char* kStepText = "Próximo Passo  >>";

const std::array<ElementInfo, kElementCount> kTable = {{
    {El::re, "re", K::SolutionLabel, 564, 405, kSolutionWidth, 46, "", ""},
    {El::o8, "o8", K::SmallLabel, 703, 306, 0, 38, "", ""},
    {El::m6, "m6", K::LargeLabel, 378, 284, 0, 46, "2a", kFormulaHint},
    {El::a2, "a2", K::LargeLabel, 358, 374, 0, 46, "", ""},
    {El::mais1, "mais1", K::PicturePlusMinus, 353, 338, 25, 32, "", ""},
    {El::raiz1, "raiz1", K::PictureRoot, 383, 330, 21, 40, "", ""},
    {El::delta1, "delta1", K::PictureDelta, 15, 262, 22, 22, "", kDeltaHint},
    {El::eq1, "eq1", K::LargeLabel, 41, 247, 0, 46, "= b² - 4ac", kDeltaHint},
    {El::delta2, "delta2", K::PictureDelta, 15, 357, 22, 22, "", ""},
    {El::eq2, "eq2", K::LargeLabel, 41, 342, 0, 46, "", ""},
    {El::delta3, "delta3", K::PictureDelta, 15, 461, 22, 22, "", ""},
    {El::eq3, "eq3", K::LargeLabel, 41, 446, 0, 46, "", ""},
    {El::delta4, "delta4", K::PictureDelta, 15, 564, 22, 24, "", ""},
    {El::eq4, "eq4", K::LargeLabel, 41, 550, 0, 46, "", "Valor do Delta"},
    {El::ct, "ct", K::PictureStroke, 112, 569, 54, 50, "", "Valor do Delta"},
    {El::Shape11, "Shape11", K::Rule, 293, 240, 1, 161, "", ""},
    {El::Shape12, "Shape12", K::Rule, 293, 464, 1, 141, "", ""},
    {El::eq5, "eq5", K::LargeLabel, 306, 329, 0, 46, "", ""},
    {El::sraiz1, "sraiz1", K::Rule, 403, 336, 67, 2, "", ""},
    {El::eq6, "eq6", K::SmallLabel, 408, 336, 0, 38, "", ""},
    {El::eq7, "eq7", K::SmallLabel, 305, 532, 0, 38, "", ""},
    {El::mais2, "mais2", K::PicturePlusMinus, 339, 533, 25, 33, "", ""},
    {El::raiz2, "raiz2", K::PictureRoot, 302, 468, 21, 41, "", ""},
    {El::sraiz2, "sraiz2", K::Rule, 322, 470, 67, 2, "", ""},
    {El::result, "result", K::SmallLabel, 330, 476, 0, 38, "", ""},
    {El::igual1, "igual1", K::LargeLabel, 390, 469, 0, 46, "=", ""},
    {El::raiz, "raiz", K::SmallLabel, 410, 475, 0, 38, "", ""},
    {El::d1, "d1", K::Rule, 307, 373, 67, 1, "", ""},
    {El::m1, "m1", K::LargeLabel, 332, 241, 0, 46, "-b", kFormulaHint},
    {El::m2, "m2", K::PicturePlusMinus, 363, 250, 25, 32, "", kFormulaHint},
    {El::m3, "m3", K::PictureRoot, 393, 242, 21, 40, "", kFormulaHint},
    {El::m5, "m5", K::Rule, 387, 244, 46, 2, "", kFormulaHint},
    {El::m4, "m4", K::PictureDelta, 419, 255, 22, 22, "", kFormulaHint},
    {El::m7, "m7", K::Rule, 333, 285, 127, 1, "", kFormulaHint},
    {El::p, "p", K::SmallLabel, 368, 530, 8, 38, "", ""},
    {El::r, "r", K::SmallLabel, 371, 532, 0, 38, "", ""},
    {El::sraiz3, "sraiz3", K::Rule, 309, 569, 91, 1, "", ""},
    {El::a3, "a3", K::SmallLabel, 339, 573, 0, 38, "", ""},
    {El::sss, "sss", K::Rule, 493, 464, 1, 141, "", ""},
    {El::ss, "ss", K::Rule, 493, 240, 1, 159, "", ""},
    {El::o1, "o1", K::LargeLabel, 506, 272, 0, 46, "X' = ", "X'"},
    {El::o2, "o2", K::SmallLabel, 585, 263, 0, 38, "", ""},
    {El::o3, "o3", K::Rule, 589, 303, 91, 1, "", ""},
    {El::o4, "o4", K::SmallLabel, 620, 307, 0, 38, "", ""},
    {El::o5, "o5", K::LargeLabel, 685, 265, 0, 46, "=", ""},
    {El::o6, "o6", K::SmallLabel, 713, 262, 0, 38, "", ""},
    {El::o7, "o7", K::Rule, 703, 303, 1, 2, "", ""},
    {El::o9, "o9", K::LargeLabel, 749, 266, 0, 46, "=", ""},
    {El::x1, "x1", K::SmallLabel, 769, 270, 0, 38, "", "Valor do X'"},
    {El::ct1, "ct1", K::PictureStrokeScaled, 791, 292, 39, 37, "", "Valor do X'"},
    {El::p1, "p1", K::LargeLabel, 506, 515, 0, 46, "X\" = ", "X''"},
    {El::p8, "p8", K::SmallLabel, 703, 550, 0, 38, "", ""},
    {El::p2, "p2", K::SmallLabel, 585, 506, 0, 38, "", ""},
    {El::p3, "p3", K::Rule, 589, 546, 91, 1, "", ""},
    {El::p4, "p4", K::SmallLabel, 620, 550, 0, 38, "", ""},
    {El::p5, "p5", K::LargeLabel, 685, 508, 0, 46, "=", ""},
    {El::p6, "p6", K::SmallLabel, 713, 506, 0, 38, "", ""},
    {El::p7, "p7", K::Rule, 703, 546, 1, 2, "", ""},
    {El::p9, "p9", K::LargeLabel, 749, 509, 0, 46, "=", ""},
    {El::x2, "x2", K::SmallLabel, 769, 513, 0, 38, "", "Valor do X\""},
    {El::ct2, "ct2", K::PictureStrokeScaled, 791, 534, 39, 37, "", "Valor do X\""},
    {El::Button5, "Button5", K::StepButton, 237, 413, 113, 30, kStepText, kStepHint},
    {El::ultimobotao, "ultimobotao", K::StepButton, 437, 413, 113, 30, kStepText, kStepHint},
}};

// Labels size themselves to their text, except the solution set (kept at kSolutionWidth) and the
// empty `p`.
void setText(Resolution& s, El e, std::string text, const Measure& measure)
{
    ElementState& st = s[e];
    st.text = std::move(text);
    const ElementInfo& sp = info(e);
    if (isLabel(sp.kind) && e != El::re && e != El::p)
        st.w = measure(sp.kind, st.text);
}

void show(Resolution& s, std::initializer_list<El> elements, bool visible = true)
{
    for (El e : elements)
        s[e].visible = visible;
}

// The solution set keeps its width, and grows to a longer text so that no root is cut.
int solutionWidth(int textWidth) { return std::max(kSolutionWidth, textWidth); }

int right(const Resolution& s, El e) { return s[e].x + s[e].w; }

// The fixed offsets place an element from its neighbour's left end, so after a long number it would
// run into that neighbour. It then starts this far after the neighbour's right end instead, and
// what is placed from it follows.
constexpr int kMinGap = 4;
// A rule stands at least this far right of the widest element of the column before it.
constexpr int kRuleClearance = 20;

int clearOf(int x, int leftEnd) { return std::max(x, leftEnd + kMinGap); }

// A bar grows to the right until it reaches the end of everything above and under it.
void span(Resolution& s, El bar, std::initializer_list<El> over)
{
    for (El e : over)
        s[bar].w = std::max(s[bar].w, right(s, e) - s[bar].x);
}

// The right end of the widest shown element.
int rightEnd(const Resolution& s, std::initializer_list<El> column)
{
    int end = 0;
    for (El e : column)
        if (s[e].visible)
            end = std::max(end, right(s, e));
    return end;
}

// `p` is left out: it never shows anything.
int formulaColumnEnd(const Resolution& s)
{
    return rightEnd(s, {El::m1, El::m2, El::m3, El::m5, El::m4, El::m7, El::m6, El::eq5, El::mais1, El::raiz1,
                        El::sraiz1, El::eq6, El::d1, El::a2, El::raiz2, El::sraiz2, El::result, El::igual1, El::raiz,
                        El::eq7, El::mais2, El::r, El::sraiz3, El::a3});
}

// How far the board `s` draws reaches past `room`: 0 when it fits, or when no room is given.
int overflow(const Resolution& s, int room, const Measure& measure)
{
    return room > 0 ? std::max(0, boardWidth(s, measure) - room) : 0;
}

// Row 3 of the formula column: "=" and the root after the radicand.
void placeRootValue(Resolution& s)
{
    s[El::igual1].x = clearOf(right(s, El::result) + 20, right(s, El::result));
    s[El::raiz].x = clearOf(s[El::igual1].x + 27, right(s, El::igual1));
}

// Beyond a billion in magnitude a text reads as 0, like one that is no whole number: then no sum or
// double of two values read here leaves 32 bits, whatever the texts of the field hold.
std::int32_t whole(const std::string& text) { return wholeNumberWithin(text, -999999999, 999999999).value_or(0); }

// The elements of one row of the roots column, left to right: X' = (-b ± √Δ)/2a = value/2a = decimal.
struct RootRow {
    El caption, numerator, bar, denominator, equals, value, valueBar, valueDenominator, secondEquals, decimal, stroke;

    std::array<El, 11> elements() const
    {
        return {caption, numerator, bar, denominator, equals, value, valueBar, valueDenominator, secondEquals,
                decimal, stroke};
    }
};
// X' above, X'' below.
constexpr RootRow kRootRows[2] = {
    {El::o1, El::o2, El::o3, El::o4, El::o5, El::o6, El::o7, El::o8, El::o9, El::x1, El::ct1},
    {El::p1, El::p2, El::p3, El::p4, El::p5, El::p6, El::p7, El::p8, El::p9, El::x2, El::ct2},
};

void hideRoots(Resolution& s)
{
    for (const RootRow& row : kRootRows)
        for (El e : row.elements())
            s[e].visible = false;
}

// Where 2a stands under the value's bar: from the bar's middle, 9 px to the left, which centres a
// single digit; a longer 2a is centred under the bar, never starting left of it.
int centredUnder(const Resolution& s, El bar, El denominator)
{
    const int oneDigit = s[bar].x + roundedHalf(s[bar].w) - 9;
    if (s[denominator].w <= kOneDigitWidth)
        return oneDigit;
    return s[bar].x + std::max(0, roundedHalf(s[bar].w - s[denominator].w));
}

// Both rows shown, their captions a little right of the second rule.
void showRootRows(Resolution& s)
{
    for (const RootRow& row : kRootRows) {
        for (El e : row.elements())
            s[e].visible = true;
        s[row.caption].x = s[El::ss].x + 13;
    }
}

std::string decimalText(double value, char separator) { return generalFormat(value, separator); }

// What `raiz` shows and the copy command copies for a negative Δ.
constexpr const char* kNegativeRoot = "Raiz Negativa";

void setCopyBuffer(Resolution& s, std::string text, bool negativeRoot = false)
{
    s.copyBuffer = std::move(text);
    s.copyBufferNegativeRoot = negativeRoot;
}

}  // namespace

const std::array<ElementInfo, kElementCount>& elementTable() { return kTable; }

const ElementInfo& info(El e) { return kTable[static_cast<std::size_t>(e)]; }

const char* pictureFile(ElementKind kind)
{
    switch (kind) {
    case ElementKind::PictureDelta: return "delta.png";
    case ElementKind::PicturePlusMinus: return "plusminus.png";
    case ElementKind::PictureRoot: return "root.png";
    case ElementKind::PictureStroke: return "valuestroke.png";
    case ElementKind::PictureStrokeScaled: return "doublestroke.png";
    default: return nullptr;
    }
}

bool isLabel(ElementKind kind)
{
    return kind == K::LargeLabel || kind == K::SmallLabel || kind == K::SolutionLabel;
}

int roundedHalf(int width)
{
    const int half = width / 2;
    if (width % 2 == 0)
        return half;
    return half % 2 == 0 ? half : half + 1;  // a half goes to the even neighbour
}

Resolution initialResolution(const Measure& measure)
{
    Resolution s;
    for (const ElementInfo& sp : kTable) {
        ElementState& st = s[sp.id];
        st.x = sp.x;
        st.w = sp.w;
        st.h = sp.h;
        setText(s, sp.id, sp.text, measure);
    }
    s[El::re].colour = kNavy;
    s.keptRuleX = info(El::ss).x;
    s.keptButtonX = info(El::ultimobotao).x;
    return s;
}

StageResult calcular(const Resolution& current, const std::string& aText, const std::string& bText,
                     const std::string& cText, DisplayMode mode, char separator, const Measure& measure, int room)
{
    StageResult out{current, std::nullopt, std::nullopt, {}};
    Resolution& s = out.state;

    const CoefficientCheck check = checkCoefficients(aText, bText, cText);
    if (check.a)
        s.valorA = *check.a;
    if (!check.taken()) {
        out.message = check.message;
        out.actions.focusA = check.focusA;
        return out;
    }
    const std::int32_t a = *check.a, b = check.b, c = check.c;

    out.drawn = true;
    // A new resolution: nothing of the previous one stays on the field or in the copy buffer.
    setText(s, El::o8, "   ", measure);
    s[El::re].visible = false;
    s.fieldsEnabled = false;
    s[El::eq5].visible = false;
    hideRoots(s);
    s[El::Button5].enabled = true;
    s[El::ultimobotao].enabled = true;
    show(s, {El::m1, El::m2, El::m3, El::m4, El::m5, El::m6, El::m7, El::eq5, El::eq6, El::eq7, El::mais1,
             El::mais2, El::raiz1, El::raiz2, El::sraiz1, El::sraiz2, El::sraiz3, El::d1, El::a2, El::a3,
             El::result, El::igual1, El::raiz, El::p, El::r, El::ss, El::sss, El::ultimobotao},
         false);
    s[El::raiz].colour = kBlack;
    show(s, {El::ct, El::Shape11, El::Shape12, El::Button5, El::delta1, El::delta2, El::delta3, El::delta4, El::eq1,
             El::eq2, El::eq3, El::eq4});
    s.codigoResultado = Outcome::None;
    setCopyBuffer(s, " ");

    s.valorA = a;
    s.valorB = b;
    s.valorC = c;
    const std::string A = integerText(a), B = integerText(b), C = integerText(c);
    setText(s, El::eq2, b < 0 ? "= (" + B + ")² - 4." + A + "." + C : "= " + B + "² - 4." + A + "." + C, measure);
    s.bQuadrado = b * b;
    s.menos4ac = -4 * a * c;
    setText(s, El::eq3,
            s.menos4ac < 0 ? "= " + integerText(s.bQuadrado) + " - " + integerText(-s.menos4ac)
                           : "= " + integerText(s.bQuadrado) + " + " + integerText(s.menos4ac),
            measure);
    s.valorDelta = s.bQuadrado + s.menos4ac;
    setText(s, El::eq4, "= " + integerText(s.valorDelta), measure);

    // eq2 is mostly the widest, but long products make eq3 wider, and a short eq2 can be narrower
    // than the fixed eq1.
    s[El::Shape11].x = rightEnd(s, {El::eq1, El::eq2, El::eq3, El::eq4}) + kRuleClearance;
    s[El::Button5].x = s[El::Shape11].x - 56;
    s[El::Shape12].x = s[El::Shape11].x;
    s[El::ct].x = right(s, El::eq4) - 13;

    if (mode == DisplayMode::StepByStep) {
        show(s, {El::Button5, El::Shape11, El::Shape12});
        s[El::Shape11].h = 141;
        return out;
    }
    s[El::Button5].visible = false;
    s[El::Shape11].h += s[El::Shape12].h;
    StageResult next = secondStage(s, aText, bText, mode, separator, measure, room);
    return next;
}

namespace {

// Rows 1 to 3 of the formula column: -b ± √Δ over 2a in general form, the same with the numbers,
// and the root of Δ's value (its "=" and value are written once the root is known).
void writeFormula(Resolution& s, std::int32_t a, std::int32_t b, const Measure& measure)
{
    show(s, {El::eq5, El::eq6, El::m1, El::m2, El::m3, El::m4, El::m5, El::m6, El::p, El::m7, El::sraiz1});
    s[El::eq5].x = s[El::Shape11].x + 12;
    show(s, {El::mais1, El::d1, El::raiz1, El::a2, El::sraiz2, El::igual1, El::raiz, El::result});

    s.valorB = b;
    const std::string B = integerText(b);
    setText(s, El::eq5, b < 0 ? "-(" + B + ")" : (b > 0 ? "-" + B : "0"), measure);

    s[El::mais1].x = right(s, El::eq5);
    s[El::raiz1].x = s[El::mais1].x + 30;
    s[El::sraiz1].x = s[El::raiz1].x + 20;
    setText(s, El::eq6, integerText(s.valorDelta), measure);
    s[El::eq6].x = s[El::sraiz1].x + 5;
    s[El::eq7].x = s[El::eq5].x + 20;
    s[El::sraiz1].w = s[El::eq6].w + 10;

    s[El::raiz2].visible = true;
    s[El::raiz2].x = s[El::eq5].x;
    s[El::sraiz2].w = s[El::sraiz1].w;
    s[El::sraiz2].x = s[El::raiz2].x + 20;
    s[El::result].x = s[El::sraiz2].x + 5;
    setText(s, El::result, s[El::eq6].text, measure);

    s[El::d1].x = s[El::eq5].x;
    s[El::d1].w = s[El::eq5].w + s[El::mais1].w + s[El::raiz1].w + s[El::sraiz1].w;

    const int h = roundedHalf(s[El::d1].w);
    s.valorA = a;
    setText(s, El::a2, "2." + integerText(a), measure);
    s[El::a2].x = s[El::d1].x + h - s[El::a2].w + 18;
    // A long 2a under a short numerator would stick out left of its bar, across the first rule.
    s[El::a2].x = std::max(s[El::a2].x, s[El::d1].x);
    span(s, El::d1, {El::sraiz1, El::eq6, El::a2});

    s[El::m1].x = s[El::eq5].x;
    s[El::m2].x = s[El::m1].x + 35;
    s[El::m3].x = s[El::m2].x + 20;
    s[El::m4].x = s[El::m3].x + 19;
    s[El::m5].x = s[El::m3].x + 20;
    s[El::m7].x = s[El::d1].x;
    s[El::m6].x = s[El::m7].x + 45;
}

// A negative Δ ends the resolution: "Raiz Negativa" in red, and the fields take a new equation.
void endOnNegativeRoot(StageResult& out, const Measure& measure)
{
    Resolution& s = out.state;
    s.fieldsEnabled = true;
    out.actions = {true, true, true};
    placeRootValue(s);
    show(s, {El::eq7, El::mais2, El::sraiz3, El::r}, false);
    s[El::Button5].enabled = false;
    setCopyBuffer(s, kNegativeRoot, true);
    setText(s, El::raiz, kNegativeRoot, measure);
    s.raizNegativeRoot = true;
    s.copyEnabled = true;
    s[El::raiz].colour = kRed;
}

// A root that is not whole ends the resolution with its box; then the copy command copies the root
// and the fields take a new equation.
void endOnIrrationalRoot(StageResult& out, std::int32_t delta)
{
    Resolution& s = out.state;
    s[El::raiz].colour = kRed;
    out.message = Message{MessageKind::Information,
                          "*A Raíz de " + integerText(delta) + " é irracional !\r\r*Quando a raiz é irracional, o "
                          "número à ser retornado será muito grande !\r\r*Tente colocar números corretos para "
                          "que a resolução seja correta !"};
    Resolution after = s;
    after.copyEnabled = true;
    setCopyBuffer(after, after[El::raiz].text);
    after.codigoResultado = Outcome::IrrationalRoot;
    after[El::ultimobotao].enabled = false;
    after[El::Button5].enabled = false;
    after.fieldsEnabled = true;
    out.afterMessage = after;
    out.actions.emptyFields = true;
    out.actions.focusA = true;
}

// Row 4 of the formula column: -b ± √Δ over 2a with the root's value.
void writeRootValue(Resolution& s, std::int32_t a, std::int32_t b, const Measure& measure)
{
    s[El::raiz].colour = kBlack;
    show(s, {El::r, El::eq7, El::sraiz3});
    setText(s, El::eq7, integerText(-b), measure);
    s.copyEnabled = true;
    s[El::mais2].visible = true;
    s[El::mais2].x = clearOf(s[El::eq7].x + 35, right(s, El::eq7));
    s[El::a3].visible = true;
    s[El::r].x = clearOf(s[El::mais2].x + 32, right(s, El::mais2));
    setText(s, El::r, s[El::raiz].text, measure);
    s[El::sraiz3].x = s[El::eq7].x;
    s[El::sraiz3].w = s[El::eq7].w + s[El::mais2].w + s[El::r].w + 16;
    setText(s, El::a3, integerText(2 * a), measure);
    s[El::a3].x = s[El::sraiz3].x + 35;
    span(s, El::sraiz3, {El::r, El::a3});
}

}  // namespace

StageResult secondStage(const Resolution& current, const std::string& aField, const std::string& bField,
                        DisplayMode mode, char separator, const Measure& measure, int room)
{
    // Outside what the fields hold, a and b read as a text that is no whole number does.
    const std::string aText = wholeNumberWithin(aField, kMinA, kMaxA) ? aField : std::string();
    const std::string bText = wholeNumberWithin(bField, kMinBC, kMaxBC) ? bField : std::string();
    StageResult out{current, std::nullopt, std::nullopt, {}, true};
    Resolution& s = out.state;
    const std::int32_t a = whole(aText), b = whole(bText);
    writeFormula(s, a, b, measure);

    const std::int32_t delta = whole(s[El::result].text);
    if (delta < 0) {
        endOnNegativeRoot(out, measure);
        return out;
    }

    const double root = delta == 0 ? 0.0 : std::sqrt(static_cast<double>(delta));
    setText(s, El::raiz, " " + decimalText(root, separator), measure);
    s.raizNegativeRoot = false;
    placeRootValue(s);
    if (!wholeNumber(s[El::raiz].text)) {
        endOnIrrationalRoot(out, delta);
        return out;
    }

    writeRootValue(s, a, b, measure);
    s[El::ultimobotao].enabled = true;

    const int ruleNeeded = formulaColumnEnd(s) + kRuleClearance;
    // The roots column and the solution set are placed from the rule and the step button.
    const auto placeRule = [&s](int ruleX, int buttonX) {
        s[El::ss].x = ruleX;
        s[El::sss].x = ruleX;
        s[El::ultimobotao].x = buttonX;
    };
    if (mode == DisplayMode::StepByStep) {
        show(s, {El::ultimobotao, El::ss, El::sss});
        s[El::ss].h = 141;
        s.keptRuleX = right(s, El::raiz) + 101;
        s.keptButtonX = s.keptRuleX - 56;
        const int ruleX = std::max(s.keptRuleX, ruleNeeded);
        placeRule(ruleX, ruleX - 56);
    } else {
        show(s, {El::ultimobotao, El::Button5}, false);
        const int shift = std::max(0, ruleNeeded - s.keptRuleX);
        placeRule(s.keptRuleX + shift, s.keptButtonX + shift);
    }
    // A board the window cannot hold, even with its solution set closed up, closes up the room
    // between the formula column and the rule too, down to the rule's clearance, only as far as it
    // must, and only when that makes it fit: a board that cannot fit keeps its place and the view
    // scrolls.
    const auto fitsMovedBy = [&](int by) {
        Resolution moved = s;
        moved[El::ss].x -= by;
        moved[El::sss].x -= by;
        moved[El::ultimobotao].x -= by;
        return overflow(finalStage(moved, separator, measure, room).state, room, measure) == 0;
    };
    // The step button, which stands on the rule, stays clear of 2a and of the first step button on its row.
    const int leastRule =
        std::max(ruleNeeded, std::max(right(s, El::a2), right(s, El::Button5)) + kMinGap + (s[El::ss].x - s[El::ultimobotao].x));
    if (const int slack = s[El::ss].x - leastRule; room > 0 && slack > 0 && !fitsMovedBy(0) && fitsMovedBy(slack)) {
        int fits = slack, fails = 0;  // the least move that fits lies in (fails, fits]
        while (fits - fails > 1) {
            const int by = (fits + fails) / 2;
            (fitsMovedBy(by) ? fits : fails) = by;
        }
        placeRule(s[El::ss].x - fits, s[El::ultimobotao].x - fits);
    }
    if (mode == DisplayMode::StepByStep)
        return out;
    s = finalStage(s, separator, measure, room).state;
    show(s, {El::ss, El::sss});
    s[El::ss].h += s[El::sss].h;
    return out;
}

StageResult finalStage(const Resolution& current, char separator, const Measure& measure, int room)
{
    StageResult out{current, std::nullopt, std::nullopt, {}, true};
    Resolution& s = out.state;
    showRootRows(s);
    const std::string& minusB = s[El::eq7].text;
    const std::string& root = s[El::r].text;
    const std::string& twoA = s[El::a3].text;

    const std::int32_t sums[2] = {whole(minusB) + whole(root), whole(minusB) - whole(root)};
    const char* signs[2] = {" + ", " - "};
    for (int i = 0; i < 2; ++i) {
        const RootRow& row = kRootRows[i];
        s[row.numerator].x = s[row.caption].x + 79;
        setText(s, row.numerator, minusB + signs[i] + root, measure);
        s[row.bar].x = s[row.numerator].x;
        s[row.bar].w = s[row.numerator].w;
        setText(s, row.denominator, twoA, measure);
        s[row.denominator].x = s[row.bar].x + std::max(31, roundedHalf(s[row.bar].w - s[row.denominator].w));
        span(s, row.bar, {row.numerator, row.denominator});
        s[row.equals].x = std::max(s[row.bar].x + 96, right(s, row.bar) + kRoomBeforeEquals);
        setText(s, row.value, integerText(sums[i]), measure);
        s[row.value].x = std::max(s[row.equals].x + 28, right(s, row.equals) + kRoomAfterEquals);
        s[row.valueBar].x = s[row.value].x;
        s[row.valueBar].w = s[row.value].w;
        setText(s, row.valueDenominator, twoA, measure);
        s[row.valueDenominator].x = centredUnder(s, row.valueBar, row.valueDenominator);
        span(s, row.valueBar, {row.value, row.valueDenominator});
        const double x = static_cast<double>(whole(s[row.value].text)) /
                         static_cast<double>(whole(s[row.valueDenominator].text));
        setText(s, row.decimal, decimalText(x, separator), measure);
        s[row.secondEquals].x = std::max(s[row.value].x + 36, right(s, row.valueBar) + kRoomBeforeEquals);
        s[row.decimal].x = std::max(s[row.secondEquals].x + 20, right(s, row.secondEquals) + kRoomAfterEquals);
        s[row.stroke].x = right(s, row.decimal) - 11;
    }

    s[El::re].visible = true;
    const std::string& t1 = s[El::x1].text;
    const std::string& t2 = s[El::x2].text;
    setText(s, El::re, t1 != t2 ? "S = {" + t1 + ", " + t2 + "}" : "S = {" + t1 + "}", measure);
    s[El::re].x = s[El::ultimobotao].x + 140;
    s[El::re].w = solutionWidth(measure(K::SolutionLabel, s[El::re].text));
    // A solution set the window cannot hold closes up towards the step button's place, as far as
    // it must and only when that makes the board fit.
    if (const int over = overflow(s, room, measure); over > 0) {
        const int by = std::min(over, s[El::re].x - (right(s, El::ultimobotao) + kMinGap));
        if (by == over)
            s[El::re].x -= by;
    }
    s.copyEnabled = true;
    s.codigoResultado = Outcome::SolutionSet;
    return out;
}

Resolution resolvedBoard(const Resolution& started, const std::string& a, const std::string& b, DisplayMode mode,
                         char separator, const Measure& measure, int room)
{
    if (mode == DisplayMode::ShowAll || !started[El::Button5].visible || !started[El::Button5].enabled)
        return started;
    const Resolution formula = secondStage(started, a, b, mode, separator, measure, room).final();
    if (!formula[El::ultimobotao].visible || !formula[El::ultimobotao].enabled)
        return formula;
    return finalStage(formula, separator, measure, room).final();
}

StageResult limpar(const Resolution& current)
{
    StageResult out{current, std::nullopt, std::nullopt, {true, true, true}};
    Resolution& s = out.state;
    s.fieldsEnabled = true;
    setCopyBuffer(s, "0");
    s.copyEnabled = false;
    s[El::Button5].enabled = false;
    s[El::ultimobotao].enabled = false;
    return out;
}

StageResult dropEquation(const Resolution& current)
{
    StageResult out{current, std::nullopt, std::nullopt, {true, true, false}};
    out.state.fieldsEnabled = true;
    out.state[El::Button5].enabled = false;
    out.state[El::ultimobotao].enabled = false;
    return out;
}

std::vector<std::string> copyFinalResult(Resolution& s)
{
    std::vector<std::string> copied;
    if (s.copyBufferNegativeRoot)
        copied.push_back(s.copyBuffer);
    if (s.codigoResultado == Outcome::SolutionSet) {
        setCopyBuffer(s, s[El::re].text);
        copied.push_back(s.copyBuffer);
    }
    if (s.codigoResultado == Outcome::IrrationalRoot)
        copied.push_back(s.copyBuffer);
    return copied;
}

bool refreshColours(Resolution& s, std::uint32_t background)
{
    const int reWidth = s[El::re].w;
    const std::uint32_t reColour = s[El::re].colour;
    const std::uint32_t raizColour = s[El::raiz].colour;
    s[El::re].w = solutionWidth(s[El::re].w);
    s[El::re].colour = background == kNavy ? kWhite : kNavy;
    if (background == kRed)
        s[El::raiz].colour = kBlack;
    else if (s.raizNegativeRoot)
        s[El::raiz].colour = kRed;
    return s[El::re].w != reWidth || s[El::re].colour != reColour || s[El::raiz].colour != raizColour;
}

}  // namespace velmora
