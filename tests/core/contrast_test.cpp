/*
 * Checks the contrast ratio between two colours and the functions that pick an ink from it. Each
 * case struct feeds a parameterised fixture, whose one test body compares the results with the
 * table. A sweep over 4,096 grounds then holds the picked inks to the contrast limits, which a few
 * chosen cases could miss. The last table covers captions, where the replacement is a colour the
 * caller gives instead of black or white.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/contrast.h"

using namespace velmora;

namespace {

// Packed as 0xRRGGBB, red in the highest byte; forEachGround builds its grounds the same way.
constexpr std::uint32_t kBlackRgb = 0x000000, kWhiteRgb = 0xFFFFFF, kRedRgb = 0xFF0000, kNavyRgb = 0x000080;

// Every colour with channels in steps of 17 (0, 17, ..., 255): 4,096 grounds from black to white.
template <typename F> void forEachGround(F f)
{
    // Fifteen steps of 17 end on exactly 255. Each counter goes on to 272 before its loop stops,
    // which an 8-bit type could not hold.
    for (std::uint32_t r = 0; r <= 255; r += 17)
        for (std::uint32_t g = 0; g <= 255; g += 17)
            for (std::uint32_t b = 0; b <= 255; b += 17)
                f((r << 16) | (g << 8) | b);
}

}  // namespace

struct RatioCase {
    const char* name;
    std::uint32_t a, b;
    double ratio;
};

class Ratio : public testing::TestWithParam<RatioCase> {};

TEST_P(Ratio, MatchesTheWcagFormula)
{
    const auto& t = GetParam();
    // The table's ratios are rounded, hence the tolerance: red on white is 1.05 / 0.2626, about
    // 3.998, and passes as 4.0.
    EXPECT_NEAR(contrastRatio(t.a, t.b), t.ratio, 0.01);
    // Swapping the colours must not turn the ratio into its inverse: the lighter one counts as the
    // numerator on either side.
    EXPECT_DOUBLE_EQ(contrastRatio(t.a, t.b), contrastRatio(t.b, t.a));
}

INSTANTIATE_TEST_SUITE_P(Colours, Ratio,
                         testing::Values(RatioCase{"black_on_white", kBlackRgb, kWhiteRgb, 21.0},
                                         RatioCase{"same", 0x808080, 0x808080, 1.0},
                                         RatioCase{"red_on_white", kRedRgb, kWhiteRgb, 4.0},
                                         RatioCase{"navy_on_white", kNavyRgb, kWhiteRgb, 16.01},
                                         RatioCase{"black_on_navy", kBlackRgb, kNavyRgb, 1.31},
                                         // Fusion's dark button face under its light text
                                         RatioCase{"white_on_dark_grey", kWhiteRgb, 0x353535, 12.27},
                                         // The alpha byte of a platform colour is not a channel.
                                         RatioCase{"alpha_ignored", 0xFF000000, 0x00FFFFFF, 21.0}),
                         [](const auto& info) { return info.param.name; });

struct InkCase {
    const char* name;
    std::uint32_t colour, ground;
    // Two results, because a stroke may keep a colour that is too weak for text.
    std::uint32_t text, stroke;
};

class Ink : public testing::TestWithParam<InkCase> {};

TEST_P(Ink, KeepsTheColourWhereItStandsOut)
{
    const auto& t = GetParam();
    EXPECT_EQ(legibleText(t.colour, t.ground), t.text);
    EXPECT_EQ(legibleStroke(t.colour, t.ground), t.stroke);
}

// Red on red turns black because black gives about 5.25:1 there and white only about 4.0:1. Red
// text stays on white at about 4.0:1 although black text on green is replaced at 4.1:1, so black
// is held to a stricter limit than the other colours.
INSTANTIATE_TEST_SUITE_P(
    Grounds, Ink,
    testing::Values(InkCase{"black_on_white", kBlackRgb, kWhiteRgb, kBlackRgb, kBlackRgb},
                    InkCase{"black_on_navy", kBlackRgb, kNavyRgb, kWhiteRgb, kWhiteRgb},
                    InkCase{"black_on_black", kBlackRgb, kBlackRgb, kWhiteRgb, kWhiteRgb},
                    InkCase{"black_on_maroon", kBlackRgb, 0x800000, kWhiteRgb, kWhiteRgb},
                    // Green 128 is 4.1:1 under black: too little for text, enough for a stroke.
                    InkCase{"black_on_green", kBlackRgb, 0x008000, kWhiteRgb, kBlackRgb},
                    InkCase{"black_on_yellow", kBlackRgb, 0xFFFF00, kBlackRgb, kBlackRgb},
                    // "Raiz Negativa" in red: kept on white, black on red and on pink, white on black.
                    InkCase{"red_on_white", kRedRgb, kWhiteRgb, kRedRgb, kRedRgb},
                    InkCase{"red_on_red", kRedRgb, kRedRgb, kBlackRgb, kBlackRgb},
                    InkCase{"red_on_pink", kRedRgb, 0xFF8080, kBlackRgb, kBlackRgb},
                    InkCase{"red_on_black", kRedRgb, kBlackRgb, kRedRgb, kRedRgb},
                    InkCase{"red_on_navy", kRedRgb, kNavyRgb, kRedRgb, kRedRgb},
                    // The solution set in navy: kept on light grounds, white where navy sinks.
                    InkCase{"navy_on_white", kNavyRgb, kWhiteRgb, kNavyRgb, kNavyRgb},
                    InkCase{"navy_on_black", kNavyRgb, kBlackRgb, kWhiteRgb, kWhiteRgb},
                    InkCase{"white_on_navy", kWhiteRgb, kNavyRgb, kWhiteRgb, kWhiteRgb},
                    InkCase{"white_on_white", kWhiteRgb, kWhiteRgb, kBlackRgb, kBlackRgb}),
    [](const auto& info) { return info.param.name; });

TEST(Ink, EveryGroundGetsLegibleTextAndStrokes)
{
    forEachGround([](std::uint32_t ground) {
        // Black's ratio times white's ratio is 21 on any ground, so the better of the two is at
        // least √21, about 4.58. That is why a legible ink can be demanded everywhere.
        const double black = contrastRatio(kBlackRgb, ground);
        const std::uint32_t text = legibleText(kBlackRgb, ground);
        EXPECT_GE(contrastRatio(text, ground), kTextContrast) << std::hex << ground;
        // Wherever black reads, nothing changes.
        if (black >= kTextContrast) {
            EXPECT_EQ(text, kBlackRgb) << std::hex << ground;
        }
        EXPECT_GE(contrastRatio(legibleStroke(kBlackRgb, ground), ground), kStrokeContrast) << std::hex << ground;
        // These inks are held to kLargeTextContrast, not to kTextContrast as black is. A colour
        // that already reaches the limit must come back unchanged, so a needless swap fails too.
        for (const std::uint32_t colour : {kRedRgb, kNavyRgb, kWhiteRgb}) {
            const std::uint32_t ink = legibleText(colour, ground);
            EXPECT_GE(contrastRatio(ink, ground), kLargeTextContrast) << std::hex << colour << " on " << ground;
            if (contrastRatio(colour, ground) >= kLargeTextContrast) {
                EXPECT_EQ(ink, colour) << std::hex << colour << " on " << ground;
            }
        }
    });
}

struct CaptionCase {
    const char* name;
    std::uint32_t colour, face, own, expected;
};

class Caption : public testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, FallsBackToTheControlsOwnColour)
{
    const auto& t = GetParam();
    EXPECT_EQ(captionOnFace(t.colour, t.face, t.own), t.expected);
}

// Red on 0x353535 is the close call: about 3.07:1, still kept. On 0xE00000 it drops to about
// 1.26:1 and the control's own colour comes back.
INSTANTIATE_TEST_SUITE_P(
    Faces, Caption,
    testing::Values(CaptionCase{"black_on_light_face", kBlackRgb, 0xEFEFEF, kBlackRgb, kBlackRgb},
                    CaptionCase{"red_on_light_face", kRedRgb, 0xEFEFEF, kBlackRgb, kRedRgb},
                    CaptionCase{"black_on_dark_face", kBlackRgb, 0x353535, kWhiteRgb, kWhiteRgb},
                    CaptionCase{"red_on_dark_face", kRedRgb, 0x353535, kWhiteRgb, kRedRgb},
                    CaptionCase{"red_on_darker_face", kRedRgb, 0x101010, 0xD0D0D0, kRedRgb},
                    CaptionCase{"red_on_red_face", kRedRgb, 0xE00000, kWhiteRgb, kWhiteRgb}),
    [](const auto& info) { return info.param.name; });
