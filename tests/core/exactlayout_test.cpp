#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/coefficients.h"
#include "core/exactlayout.h"

using namespace velmora;

namespace {

// A face whose every character is 0,55 of the size wide.
double fakeWidth(std::string_view text, int size)
{
    std::size_t characters = 0;
    for (unsigned char ch : text)
        characters += (ch & 0xC0) != 0x80;
    return 0.55 * size * static_cast<double>(characters);
}

const ExactFace kFace{fakeWidth, 0.9, 0.3};

// The window's drawing: 704 × 590, the face at 22 pixels, 11 at the least, a margin of 12.
ExactLayout layoutOf(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return layoutExact(exactLines(exactRoots(a, b, c), ','), kFace, 704, 590, 22, 11, 12);
}

double rightOf(const ExactItem& item)
{
    switch (item.kind) {
    case ExactItem::Kind::Text: return item.x + fakeWidth(item.text, item.size);
    case ExactItem::Kind::Radical: return item.barEnd;
    default: return item.x + item.w;
    }
}

// Every line within the view, each below the one before, every item within its line.
void expectWhole(std::int64_t a, std::int64_t b, std::int64_t c)
{
    const ExactLayout layout = layoutOf(a, b, c);
    ASSERT_TRUE(layout.fits) << a << ' ' << b << ' ' << c;
    double previous = 0;
    for (const ExactLineLayout& line : layout.lines) {
        ASSERT_GE(line.top, previous) << a << ' ' << b << ' ' << c;
        ASSERT_LE(line.bottom, 590 - 12 + 0.5) << a << ' ' << b << ' ' << c;
        ASSERT_GE(line.size, 11);
        for (const ExactItem& item : line.items) {
            ASSERT_GE(item.x, 12 - 1e-9);
            ASSERT_LE(rightOf(item), 704 - 12 + 1e-9) << a << ' ' << b << ' ' << c << ' ' << item.text;
            ASSERT_GE(item.y, line.top - 1e-9);
            ASSERT_LE(item.y, line.bottom + 1e-9);
        }
        previous = line.bottom;
    }
}

const ExactItem* findText(const ExactLineLayout& line, const std::string& text)
{
    for (const ExactItem& item : line.items)
        if (item.kind == ExactItem::Kind::Text && item.text == text)
            return &item;
    return nullptr;
}

const ExactItem* findKind(const ExactLineLayout& line, ExactItem::Kind kind)
{
    for (const ExactItem& item : line.items)
        if (item.kind == kind)
            return &item;
    return nullptr;
}

}  // namespace

// X' = (5 + √13)/2: the bar spans numerator and denominator, the radical's bar the whole radicand.
TEST(ExactLayout, FractionBarAndRadicalCoverWhatTheyHold)
{
    const ExactLayout layout = layoutOf(1, -5, 3);
    const ExactLineLayout& line = layout.lines.at(3);
    const ExactItem* numerator = findText(line, "5 + ");
    const ExactItem* radicand = findText(line, "13");
    const ExactItem* denominator = findText(line, "2");
    const ExactItem* bar = findKind(line, ExactItem::Kind::Bar);
    const ExactItem* radical = findKind(line, ExactItem::Kind::Radical);
    ASSERT_TRUE(numerator && radicand && denominator && bar && radical);
    EXPECT_LE(bar->x, numerator->x);
    EXPECT_GE(bar->x + bar->w, rightOf(*radicand));
    EXPECT_LE(bar->x, denominator->x);
    EXPECT_GE(bar->x + bar->w, rightOf(*denominator));
    // Numerator above the bar, denominator below it, neither touching it.
    EXPECT_LT(numerator->y + 0.3 * line.size, bar->y - bar->h / 2);
    EXPECT_GT(denominator->y - 0.9 * line.size, bar->y + bar->h / 2);
    // The sign before the radicand, its bar over all of it and above its characters.
    EXPECT_LE(radical->x + radical->w, radicand->x);
    EXPECT_GE(radical->barEnd, rightOf(*radicand));
    EXPECT_LE(radical->y, radicand->y - 0.9 * line.size);
    EXPECT_GT(radical->y, bar->y - 3 * line.size);
}

// The signs the faces lack come as vector signs, in the order of the line's text.
TEST(ExactLayout, SignsAreVectors)
{
    const ExactLayout layout = layoutOf(1, 1, 1);
    const auto signs = [&](std::size_t i) {
        std::vector<Sign> out;
        for (const ExactItem& item : layout.lines.at(i).items)
            if (item.kind == ExactItem::Kind::Sign)
                out.push_back(item.sign);
        return out;
    };
    EXPECT_EQ(signs(1), std::vector<Sign>{Sign::Delta});
    EXPECT_EQ(signs(4), std::vector<Sign>{Sign::Approx});
    EXPECT_EQ(signs(6), (std::vector<Sign>{Sign::Reals, Sign::EmptySet}));
    for (const ExactLineLayout& line : layout.lines)
        for (const ExactItem& item : line.items)
            if (item.kind == ExactItem::Kind::Text) {
                EXPECT_EQ(item.text.find("≈"), std::string::npos);
                EXPECT_EQ(item.text.find("√"), std::string::npos);
                EXPECT_EQ(item.text.find("Δ"), std::string::npos);
            }
}

// A line too wide takes a smaller face; the others keep theirs.
TEST(ExactLayout, OnlyTheLongLineShrinks)
{
    const std::vector<ExactLine> lines = exactLines(exactRoots(9999, -999, -999), ',');
    const ExactLayout wide = layoutExact(lines, kFace, 2000, 2000, 22, 11, 12);
    const ExactLayout narrow = layoutExact(lines, kFace, 560, 2000, 22, 11, 12);
    ASSERT_TRUE(wide.fits && narrow.fits);
    EXPECT_EQ(wide.lines.at(0).size, 22);
    EXPECT_EQ(narrow.lines.at(0).size, 22);
    EXPECT_EQ(wide.lines.at(8).size, 22);
    EXPECT_LT(narrow.lines.at(8).size, 22);  // the factored form
}

TEST(ExactLayoutProperty, EveryLineFitsForSmallAndRandomEquations)
{
    for (std::int64_t a = 1; a <= 30; a += 7)
        for (std::int64_t b = -300; b <= 300; b += 13)
            for (std::int64_t c = -300; c <= 300; c += 17) {
                expectWhole(a, b, c);
                if (HasFatalFailure())
                    return;
            }
    std::mt19937 random(2028);
    std::uniform_int_distribution<std::int64_t> as(kMinA, kMaxA), bcs(kMinBC, kMaxBC);
    for (int i = 0; i < 3000; ++i) {
        expectWhole(as(random), bcs(random), bcs(random));
        if (HasFatalFailure())
            return;
    }
}
