// The vertex of the parabola: the command's checks and what the vertex window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/message.h"

namespace velmora {

struct VertexCheck {
    std::optional<Message> message;
    bool focusA = false;
    std::optional<std::int32_t> valorA;  // written even when a is refused
    bool show = false;
    std::int32_t a = 0, b = 0, c = 0;
};

// "Coordenadas do Vértice" with the three field texts.
//
// Contract: only the coefficients a field can hold are taken. A text that is no whole number, and a
// whole number outside -999..9999 in any field, give the field error box with focus to a; an a from
// -999 to 0 gives the message about a.
VertexCheck checkVertexFields(const std::string& a, const std::string& b, const std::string& c);

struct VertexLabel {
    std::string text;
    int x = 0;
    int w = 0;
};

struct VertexView {
    VertexLabel eq2, eq3, i1, o1, o2, i2, r1, r2, v;
    int s1x = 82, s1w = 0, s2x = 0, s2w = 0;
    bool failed = false;
    std::optional<Message> message;
};

// Width of a text in the window's large face.
using VertexMeasure = std::function<int(std::string_view)>;

// Contract: a from 1 to 9999, b and c from -999 to 9999, as the command hands them over; within them
// Yv stays below 10^8 and the 32-bit arithmetic cannot overflow. Any other value fails as an Xv that
// is not whole does (the error box, the window closes), with every label left at "0".
VertexView vertexView(std::int32_t a, std::int32_t b, std::int32_t c, char separator, const VertexMeasure& measure);
// What every closing leaves: the computed labels back to "0".
VertexView vertexReset(const VertexMeasure& measure);

}  // namespace velmora
