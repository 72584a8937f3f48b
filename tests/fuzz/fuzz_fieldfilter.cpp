// The coefficient fields' character filter, and editing a field as a user does: typed characters
// through the filter under the four-character limit, with Home, End, the arrows, Delete, Backspace
// and select-all moving the caret and selection.
//
// Input: the first byte picks the field ('a', 'b' or anything else for c); every further byte is a
// key: 'H' Home, 'E' End, '<' Left, '>' Right, '{' Shift+Left, '}' Shift+Right, 'D' Delete, 'A' select
// all, 'B' Backspace; any other byte is typed as the character of that code point.
#include <algorithm>

#include "core/fieldfilter.h"
#include "reference.h"

namespace {

using velmora::Coefficient;

// The filter as the table of the fields states it.
bool admits(Coefficient field, const std::u32string& text, int position, char32_t typed)
{
    if (typed == 0x08)
        return true;
    const bool digit = typed >= U'0' && typed <= U'9';
    if (position >= 1)
        return digit;
    if (field == Coefficient::A)
        return digit && typed != U'0';
    const bool fourthIsMinus = text.size() >= 4 && text[3] == U'-';
    return digit || (typed == U'-' && !fourthIsMinus);
}

struct Field {
    std::u32string text;
    int caret = 0;
    int anchor = 0;  // the other end of the selection

    int selectionStart() const { return std::min(caret, anchor); }
    int selectionEnd() const { return std::max(caret, anchor); }
    bool hasSelection() const { return caret != anchor; }
    void move(int to, bool select)
    {
        caret = std::clamp(to, 0, static_cast<int>(text.size()));
        if (!select)
            anchor = caret;
    }
    void removeSelection()
    {
        const int start = selectionStart();
        text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selectionEnd() - start));
        caret = anchor = start;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Coefficient field = data[0] == 'a' ? Coefficient::A : (data[0] == 'b' ? Coefficient::B : Coefficient::C);
    Field f;
    for (std::size_t i = 1; i < size; ++i) {
        char32_t key = data[i];
        switch (key) {
        case 'H': f.move(0, false); continue;
        case 'E': f.move(static_cast<int>(f.text.size()), false); continue;
        case '<': f.move(f.hasSelection() ? f.selectionStart() : f.caret - 1, false); continue;
        case '>': f.move(f.hasSelection() ? f.selectionEnd() : f.caret + 1, false); continue;
        case '{': f.move(f.caret - 1, true); continue;
        case '}': f.move(f.caret + 1, true); continue;
        case 'D':
            if (!f.hasSelection())
                f.move(f.caret + 1, true);
            f.removeSelection();
            continue;
        case 'A':
            f.anchor = 0;
            f.caret = static_cast<int>(f.text.size());
            continue;
        case 'B': key = velmora::kBackspace; break;
        default: break;
        }
        const bool accepted = velmora::acceptsTyped(field, f.text, f.selectionStart(), key);
        FUZZ_REQUIRE(accepted == admits(field, f.text, f.selectionStart(), key), "key %u at %d",
                     static_cast<unsigned>(key), f.selectionStart());
        if (!accepted)
            continue;
        if (key == 0x08) {
            if (!f.hasSelection())
                f.move(f.caret - 1, true);
            f.removeSelection();
        } else if (f.hasSelection()) {
            f.removeSelection();
            f.text.insert(f.text.begin() + f.caret, key);
            f.move(f.caret + 1, false);
        } else if (static_cast<int>(f.text.size()) < velmora::kFieldMaxLength) {
            f.text.insert(f.text.begin() + f.caret, key);
            f.move(f.caret + 1, false);
        }

        // What typing alone can leave in a field.
        FUZZ_REQUIRE(f.text.size() <= 4);
        for (char32_t c : f.text)
            FUZZ_REQUIRE((c >= U'0' && c <= U'9') || (c == U'-' && field != Coefficient::A));
    }
    return 0;
}
