/*
 * Computes the next display state as a pure function of the previous state and the three field
 * texts.
 */
#include "core/refresh.h"

namespace velmora {

RefreshState tick(const RefreshState& previous, const std::string& a, const std::string& b, const std::string& c)
{
    RefreshState s = previous;
    // Must precede the next line's overwrite of vertex; vertexMenu thus trails calcular by two
    // ticks.
    s.vertexMenu = s.vertex;                                 // step 2
    s.vertex = s.calcular;                                   // step 3
    s.statusTitle = s.title;                                 // step 4
    // Still the previous tick's equation, whereas title below uses the new one.
    s.calcularHint = kCalcularHintPrefix + s.equation;       // step 5
    s.calcularMenu = s.calcular;                             // step 9
    s.working = workingTexts(a, b, c);                       // step 10
    s.equation = preview(a, b, c);
    s.calcular = !a.empty() && !b.empty() && !c.empty();     // step 11
    s.title = kTitlePrefix + s.equation + "]";               // step 12
    return s;
}

}  // namespace velmora
