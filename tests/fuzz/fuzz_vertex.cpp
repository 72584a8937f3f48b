// The vertex command and window: the field checks on texts of any length, and the window's
// values against the vertex worked out again in 64 bits, for any 32-bit coefficients.
//
// Input: three lines, the texts of a, b and c. Lines that read as 32-bit whole numbers also go to
// the window straight, whether or not the command would let them through.
#include "core/vertex.h"
#include "reference.h"

namespace {

int fixedAdvance(std::string_view text) { return static_cast<int>(fuzz::codePoints(text)) * 20; }

std::string str(long long v) { return std::to_string(v); }

void checkView(long long a, long long b, long long c, char separator)
{
    const velmora::VertexView v = velmora::vertexView(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b),
                                                      static_cast<std::int32_t>(c), separator, fixedAdvance);
    const bool held = a >= 1 && a <= 9999 && b >= -999 && b <= 9999 && c >= -999 && c <= 9999;
    if (!held) {
        FUZZ_REQUIRE(v.failed && v.message && v.r1.text == "0" && v.r2.text == "0" && v.v.text == "0",
                     "%lld %lld %lld taken", a, b, c);
        return;
    }
    FUZZ_REQUIRE(v.eq2.text == (b < 0 ? "-(" + str(b) + ")" : b == 0 ? "0" : "-" + str(b)));
    FUZZ_REQUIRE(v.eq3.text == "2." + str(a) && v.o1.text == str(-b) && v.o2.text == str(2 * a));
    if (b % (2 * a) != 0) {
        FUZZ_REQUIRE(v.failed && v.message, "%lld %lld %lld", a, b, c);
        const auto shown = fuzz::readC(fuzz::toC(v.r1.text, separator));
        FUZZ_REQUIRE(shown && *shown == *fuzz::rounded15(static_cast<double>(-b) / static_cast<double>(2 * a)));
        return;
    }
    const long long x = -b / (2 * a);
    const long long y = x * x * a + x * b + c;
    FUZZ_REQUIRE(!v.failed && v.r1.text == str(x) && v.r2.text == str(y), "%lld %lld %lld: %s %s", a, b, c,
                 v.r1.text.c_str(), v.r2.text.c_str());
    FUZZ_REQUIRE(v.v.text == "V = (" + str(x) + ", " + str(y) + ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto fields = fuzz::lines(data, size);
    fields.resize(3);
    const char separator = size > 0 && (data[size - 1] & 1) ? '.' : ',';

    const velmora::VertexCheck check = velmora::checkVertexFields(fields[0], fields[1], fields[2]);
    const auto a = fuzz::wholeNumber(fields[0]), b = fuzz::wholeNumber(fields[1]), c = fuzz::wholeNumber(fields[2]);
    auto held = [](const std::optional<std::int32_t>& v) { return v && *v >= -999 && *v <= 9999; };
    if (!held(a) || !held(b) || !held(c)) {
        FUZZ_REQUIRE(!check.show && check.message && check.message->kind == velmora::MessageKind::Error && check.focusA);
    } else if (*a <= 0) {
        FUZZ_REQUIRE(!check.show && check.message && check.message->kind == velmora::MessageKind::Plain);
        FUZZ_REQUIRE(check.valorA == *a);
    } else {
        FUZZ_REQUIRE(check.show && !check.message && check.a == *a && check.b == *b && check.c == *c);
    }
    if (a && b && c)
        checkView(*a, *b, *c, separator);
    return 0;
}
