// What a screen reader hears of the resolution field: the visible steps as one text in words,
// column by column (separated by a line break), row by row (each ending with a full stop).
#pragma once

#include <string>

#include "core/resolution.h"
#include "core/vertex.h"

namespace velmora {

// Δ is "delta", ± "mais ou menos", √N "raiz quadrada de N", a fraction "N sobre D", ² "ao
// quadrado", the product dot "vezes", and "-", "+", "=", "(", ")" are "menos", "mais", "igual a",
// "abre parênteses", "fecha parênteses". A number keeps its digits, a decimal one said as
// decimalWords says it ("2,5" is "2 vírgula 5" where `separator` is the comma), and one in scientific
// form with its power of ten ("1E-5" is "1 vezes 10 elevado a menos 5"); the double stroke and the
// bars of the roots are not read.
std::string readResolution(const Resolution& field, char separator);

// One text in the same words, such as an equation ("y = x²  -  5x" is "y igual a x ao quadrado
// menos 5 x", "ax²" is "a x ao quadrado") or a number ("-0,25" is "menos 0,25").
std::string readWords(const std::string& text, char separator);
// The same, where a dot between numbers is the product's ("2.1" is "2 vezes 1").
std::string readProducts(const std::string& text, char separator);

// The window's title, "Velmora   -   [x²  -  5x  +  6 = 0]", as a screen reader is told it: short,
// with the equation in words ("Velmora, x ao quadrado menos 5 x mais 6 igual a 0").
std::string readTitle(const std::string& title, char separator);

// The vertex window's working in the same words, one sentence a row: "x do vértice igual a menos b
// sobre 2 a, igual a menos abre parênteses menos 4 fecha parênteses sobre 2 vezes 1, igual a 4 sobre
// 2, igual a 2.", then y and V. Empty for a view that failed.
std::string readVertex(const VertexView& view, char separator);

}  // namespace velmora
