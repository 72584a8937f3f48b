/*
 * Turns a refused key, empty coefficient fields or a copied text into a short Portuguese phrase;
 * the three functions share no state, and an empty result from the first two means there is
 * nothing to announce.
 */
#include "core/notices.h"

#include <vector>

#include "core/reading.h"

namespace velmora {

std::string refusalWords(Refusal why)
{
    switch (why) {
    case Refusal::None: return {};
    case Refusal::NotANumber: return "não aceito, só números";
    case Refusal::ZeroFirstInA: return "não aceito, a não começa com zero";
    case Refusal::MinusInA: return "não aceito, a não pode ser negativo";
    case Refusal::MinusNotFirst: return "não aceito, o menos vem só no começo";
    case Refusal::Full: return "não aceito, no máximo 4 caracteres";
    }
    return {};
}

std::string calcularUnavailable(const std::string& a, const std::string& b, const std::string& c)
{
    std::vector<std::string> empty;
    // Only emptiness counts, so a lone "-" passes as filled. The fixed order a, b, c is also the
    // order of the letters in the sentence.
    for (const auto& [text, letter] : {std::pair{&a, "a"}, std::pair{&b, "b"}, std::pair{&c, "c"}})
        if (text->empty())
            empty.emplace_back(letter);
    if (empty.empty())
        return {};
    if (empty.size() == 1)
        return "Calcular indisponível, preencha o coeficiente " + empty[0];
    std::string list;
    // The last letter is joined by " e " and earlier ones by a comma: three empty fields give "a,
    // b e c".
    for (std::size_t i = 0; i < empty.size(); ++i)
        list += (i == 0 ? "" : i + 1 == empty.size() ? " e " : ", ") + empty[i];
    return "Calcular indisponível, preencha os coeficientes " + list;
}

std::string copiedWords(const std::string& copied, char separator)
{
    return "Copiado, " + readWords(copied, separator);
}

}  // namespace velmora
