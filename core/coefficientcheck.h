// What the commands that start from the three coefficient fields take: "Calcular !", "Coordenadas do
// Vértice", "Gráfico da Parábola" and "Raízes Exatas" read the field texts by one rule and refuse
// what they cannot read with the same boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/message.h"

namespace velmora {

// The box about texts that are no whole numbers: "Coordenadas do Vértice" words it more briefly.
enum class FieldsBox { Calcular, Vertex };

struct CoefficientCheck {
    // The box for texts refused; nothing when the coefficients are taken.
    std::optional<Message> message;
    // The fields' box sends the focus back to a; the box about a leaves it where it is.
    bool focusA = false;
    // Read whenever every text is a whole number a field can hold: an a at or below zero too.
    std::optional<std::int32_t> a;
    std::int32_t b = 0, c = 0;

    bool taken() const { return !message; }
};

// A text that is no whole number, and a whole number outside -999..9999 in any field, give the
// fields' box with the focus to a; an a from -999 to 0 (which only pasting brings) gives the box
// about a.
CoefficientCheck checkCoefficients(const std::string& a, const std::string& b, const std::string& c,
                                   FieldsBox box = FieldsBox::Calcular);

}  // namespace velmora
