// What the main window has a screen reader say where a key or a command shows nothing: a key the
// field refuses, an Enter that cannot calculate, what a copy put on the clipboard.
#pragma once

#include <string>

#include "core/fieldfilter.h"

namespace velmora {

// "não aceito" and the field's rule in a few words ("não aceito, a não pode ser negativo"); empty
// for a key that entered.
std::string refusalWords(Refusal why);

// Why Calcular cannot run on these field texts ("Calcular indisponível, preencha o coeficiente c");
// empty once every field holds a text.
std::string calcularUnavailable(const std::string& a, const std::string& b, const std::string& c);

// What "Copiar resultado final" put on the clipboard, in the board's words ("S = {3, 2}" is
// "Copiado, S igual a 3 e 2").
std::string copiedWords(const std::string& copied, char separator);

inline const std::string kGraphCopied = "Gráfico copiado";

}  // namespace velmora
