// The equation preview. Whatever the fields hold it never fails and always ends in " = 0"; when the
// fields hold what typing can bring (empty, digits after at most one leading minus sign, a lone "-"
// in b or c) and c is not negative zero in front of a shown term, the preview read back as an
// equation gives the fields' own coefficients: the letters for empty fields, -1 for a lone "-".
//
// Input: three lines, the texts of a, b and c.
#include "core/preview.h"
#include "reference.h"

namespace {

// A field text as typing leaves it: empty, "-", or digits after at most one minus sign.
bool typedShape(const std::string& text, bool minusAllowed)
{
    if (text.empty())
        return true;
    std::size_t i = 0;
    if (text[0] == '-') {
        if (!minusAllowed)
            return false;
        i = 1;
    }
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A coefficient as a value: a letter for an empty field, otherwise a number.
struct Value {
    std::string letter;
    long long number = 0;
    bool operator==(const Value&) const = default;
};

Value fieldValue(const std::string& text, const char* letter)
{
    if (text.empty())
        return {letter, 0};
    if (text == "-")
        return {"", -1};
    return {"", *fuzz::wholeNumber(text)};
}

// Reads a preview back: [A]x²  ±  [B]x  ±  C = 0, or without the last term when c is zero.
struct Reading {
    Value a, b, c;
};

std::optional<Value> term(std::string_view body, bool negative)
{
    if (body.empty())
        return Value{"", negative ? -1 : 1};
    if (body.size() == 1 && body[0] >= 'a' && body[0] <= 'c')
        return negative ? std::nullopt : std::optional<Value>(Value{std::string(body), 0});
    const auto n = fuzz::wholeNumber(body);
    if (!n || body[0] == ' ')
        return std::nullopt;
    return Value{"", negative ? -static_cast<long long>(*n) : *n};
}

std::optional<Reading> readBack(std::string_view text)
{
    constexpr std::string_view kEnd = " = 0";
    if (text.size() < kEnd.size() || text.substr(text.size() - kEnd.size()) != kEnd)
        return std::nullopt;
    text.remove_suffix(kEnd.size());
    const std::size_t square = text.find("x²");
    if (square == std::string_view::npos)
        return std::nullopt;
    Reading r;
    const auto a = term(text.substr(0, square), false);
    if (!a)
        return std::nullopt;
    r.a = *a;
    text.remove_prefix(square + std::string_view("x²").size());
    std::vector<std::pair<bool, std::string_view>> terms;
    while (!text.empty()) {
        if (text.size() < 5 || text.substr(0, 2) != "  " || text.substr(3, 2) != "  " ||
            (text[2] != '+' && text[2] != '-'))
            return std::nullopt;
        const bool negative = text[2] == '-';
        text.remove_prefix(5);
        const std::size_t next = text.find("  ");
        terms.emplace_back(negative, text.substr(0, next));
        text.remove_prefix(next == std::string_view::npos ? text.size() : next);
    }
    if (terms.empty() || terms.size() > 2 || terms[0].second.empty() || terms[0].second.back() != 'x')
        return std::nullopt;
    const auto b = term(terms[0].second.substr(0, terms[0].second.size() - 1), terms[0].first);
    if (!b)
        return std::nullopt;
    r.b = *b;
    r.c = Value{"", 0};
    if (terms.size() == 2) {
        const auto c = term(terms[1].second, terms[1].first);
        if (!c)
            return std::nullopt;
        r.c = *c;
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto fields = fuzz::lines(data, size);
    fields.resize(3);
    const std::string& a = fields[0];
    const std::string& b = fields[1];
    const std::string& c = fields[2];
    const std::string text = velmora::preview(a, b, c);
    FUZZ_REQUIRE(text.size() >= 4 && text.compare(text.size() - 4, 4, " = 0") == 0, "%s", text.c_str());

    if (a.size() > 4 || b.size() > 4 || c.size() > 4 || a == "-" || !typedShape(a, true) || !typedShape(b, true) ||
        !typedShape(c, true))
        return 0;
    const auto reading = readBack(text);
    FUZZ_REQUIRE(reading, "'%s' '%s' '%s' gave '%s', no equation", a.c_str(), b.c_str(), c.c_str(), text.c_str());
    const bool sameA = reading->a == fieldValue(a, "a");
    const bool sameB = reading->b == fieldValue(b, "b");
    const bool sameC = reading->c == fieldValue(c, "c");
    FUZZ_REQUIRE(sameA && sameB && sameC, "'%s' '%s' '%s' gave '%s'", a.c_str(), b.c_str(), c.c_str(), text.c_str());
    return 0;
}
