/*
 * Checks the coefficients typed for the vertex window and lays out its calculation: x as -b over
 * 2a, then y by putting x into the equation. checkVertexFields turns the field texts into numbers,
 * and vertexView starts from the labels of vertexReset and replaces them with the worked values.
 * Both report failure through the message and flags of the value they return.
 */
#include "core/vertex.h"

#include "core/coefficientcheck.h"
#include "core/coefficients.h"
#include "core/numbertext.h"

namespace velmora {

namespace {

constexpr int kEq2X = 81;
constexpr int kEq3X = 87;
constexpr int kI1X = 127, kO1X = 153, kO2X = 157, kI2X = 199, kR1X = 225, kR2X = 73, kVX = 9;

constexpr const char* kExtensos =
    "*Erro !\r\r*Números obtidos geram números extensos, por favor, tente colocar números que se adaptam com a "
    "resolução.";

VertexLabel label(std::string text, int x, const VertexMeasure& measure)
{
    VertexLabel l{std::move(text), x, 0};
    l.w = measure(l.text);
    return l;
}

}  // namespace

VertexCheck checkVertexFields(const std::string& aText, const std::string& bText, const std::string& cText)
{
    const CoefficientCheck fields = checkCoefficients(aText, bText, cText, FieldsBox::Vertex);
    VertexCheck check;
    check.message = fields.message;
    check.focusA = fields.focusA;
    check.valorA = fields.a;
    // The message, focus and `valorA` are passed on even for refused fields; `fields.a` is
    // dereferenced only once they are taken.
    if (!fields.taken())
        return check;
    check.show = true;
    check.a = *fields.a;
    check.b = fields.b;
    check.c = fields.c;
    return check;
}

VertexView vertexView(std::int32_t a, std::int32_t b, std::int32_t c, char separator, const VertexMeasure& measure)
{
    VertexView v = vertexReset(measure);
    if (!coefficientsWithin(a, b, c)) {
        v.failed = true;
        v.message = Message{MessageKind::Error, kExtensos};
        return v;
    }
    const std::string B = integerText(b);
    // b = -3 shows "-(-3)", b = 3 shows "-3".
    v.eq2 = label(b < 0 ? "-(" + B + ")" : (b == 0 ? "0" : "-" + B), kEq2X, measure);
    v.s1w = v.eq2.w + 5;
    v.eq3 = label("2." + integerText(a), kEq3X, measure);
    // Each position follows from the width before it: with `eq2` 40 wide, `i1` is at 141, `o1` at
    // 167 and `o2` at 172.
    v.i1.x = v.eq2.x + v.eq2.w + 20;
    v.o1.x = v.i1.x + 26;
    v.s2x = v.o1.x;
    v.o2.x = v.s2x + 5;
    v.o1 = label(integerText(-b), v.o1.x, measure);
    v.s2w = v.o1.w + 5;
    v.o2 = label(integerText(2 * a), v.o2.x, measure);
    v.i2.x = v.o1.x + v.o1.w + 20;
    v.r1.x = v.i2.x + 26;

    // The casts keep the fraction: -3 over 2 is -1.5, not -1.
    const double xv = static_cast<double>(*wholeNumber(v.o1.text)) / static_cast<double>(*wholeNumber(v.o2.text));
    v.r1 = label(generalFormat(xv, separator), v.r1.x, measure);
    const auto x = wholeNumber(v.r1.text);
    // An x that does not read as a whole number ends here; `r2` and `v` keep their reset texts.
    if (!x) {
        v.failed = true;
        v.message = Message{MessageKind::Error, kExtensos};
        return v;
    }
    // Worked in 64 bits before narrowing. For 1, -6, 8: x = 3, y = 9 - 18 + 8 = -1, shown as "V =
    // (3, -1)".
    const auto yv = static_cast<std::int32_t>(static_cast<std::int64_t>(*x) * *x * a + static_cast<std::int64_t>(*x) * b + c);
    v.r2 = label(integerText(yv), kR2X, measure);
    v.v = label("V = (" + v.r1.text + ", " + v.r2.text + ")", kVX, measure);
    return v;
}

// Also the base of every vertexView, so a failed one still has all its labels.
VertexView vertexReset(const VertexMeasure& measure)
{
    VertexView v;
    v.eq2 = label("0", kEq2X, measure);
    v.eq3 = label("0", kEq3X, measure);
    v.i1 = label("=", kI1X, measure);
    v.o1 = label("0", kO1X, measure);
    v.o2 = label("0", kO2X, measure);
    v.i2 = label("=", kI2X, measure);
    v.r1 = label("0", kR1X, measure);
    v.r2 = label("0", kR2X, measure);
    v.v = label("0", kVX, measure);
    v.s1w = v.eq2.w;
    v.s2x = 154;
    v.s2w = v.o1.w;
    return v;
}

}  // namespace velmora
