/*
 * Turns the three field texts into a CoefficientCheck in two steps: first each text must read as a
 * whole number within its bounds, then a must be above zero. The first refusal returns at once, so
 * the box about a comes up only when b and c were readable too.
 */
#include "core/coefficientcheck.h"

#include "core/coefficients.h"

namespace velmora {

namespace {

constexpr const char* kNotNumbers =
    "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\", isto é, não digite "
    "apenas o \"tracinho(-)\" !\r\r*Caso digitou alguma letra, digite um número, não digite caracteres !\r\r*A "
    "Velmora não aceita números fracionários e nem números decimais !";
constexpr const char* kNotNumbersVertex =
    "*Digite Números !\r\r*Caso tenha digitado b e/ou c com o valor de \"-\" digite \"-1\"\r\r*Caso digitou "
    "alguma letra, digite um número, não digite caracteres !";
constexpr const char* kAZero =
    "Erro ! O Valor de \"a\" não pode ser zero, pois não será uma equação de 2º grau multiplicando x² por 0.";

}  // namespace

CoefficientCheck checkCoefficients(const std::string& aText, const std::string& bText, const std::string& cText,
                                   FieldsBox box)
{
    CoefficientCheck check;
    // A whole number no field can hold is refused like a text that is no whole number.
    const auto a = wholeNumberWithin(aText, kMinBC, kMaxA);
    const auto b = wholeNumberWithin(bText, kMinBC, kMaxBC);
    const auto c = wholeNumberWithin(cText, kMinBC, kMaxBC);
    if (!a || !b || !c) {
        check.message = Message{MessageKind::Error, box == FieldsBox::Vertex ? kNotNumbersVertex : kNotNumbers};
        check.focusA = true;
        return check;
    }
    check.a = *a;
    check.b = *b;
    check.c = *c;
    // Reading a from kMinBC rather than kMinA lets a value of 0 or -5 get this far and receive its
    // own box; the three values stay filled in beside the message.
    if (*a <= 0)
        check.message = Message{MessageKind::Plain, kAZero};
    return check;
}

}  // namespace velmora
