// The resolution field: its elements, the shared values of a resolution and the three stages that
// fill it ("Calcular !", the two "Próximo Passo  >>" buttons), with "Limpar / Nova Equação" and the
// copy command. Everything here is a function of the field texts, the display mode and the widths
// of label texts, measured by the caller in the label's own font.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"

namespace velmora {

enum class ElementKind {
    LargeLabel,      // Comic Sans MS 33 px, 46 high
    SmallLabel,      // Comic Sans MS 27 px, 38 high
    SolutionLabel,   // large, italic, navy; its width is kept at kSolutionWidth
    PictureDelta,
    PicturePlusMinus,
    PictureRoot,
    PictureStroke,        // the double stroke under the value of Δ, unscaled: a picture of its own
    PictureStrokeScaled,  // the double stroke, scaled to its box
    Rule,
    StepButton,
};

// The width the solution set `re` keeps, whatever its text.
constexpr int kSolutionWidth = 559;

// The roots column reads "fraction = fraction = value". However long its numbers, an "=" stands at
// least this far after the fraction before it, and what follows an "=" at least this far after it:
// the least room x² - 5x + 6 leaves there, in the bundled face, where the fixed offsets were drawn
// for. Where the offsets leave more, they hold.
constexpr int kRoomBeforeEquals = 21;
constexpr int kRoomAfterEquals = 5;
// The width of one digit of a small label, which the offset that places 2a under a value's bar
// centres; a wider 2a is centred under the bar from its own width.
constexpr int kOneDigitWidth = 18;

// The labels: they size themselves to their text.
bool isLabel(ElementKind kind);
// The picture file that draws an element of a picture kind; null for any other kind.
const char* pictureFile(ElementKind kind);

// The board's elements, column by column as a teacher writes them, left to right; each row reads
// left to right, "/" stacks a fraction (numerator / bar / denominator).
//
//   Discriminant column, drawn by "Calcular !":
//     delta1 eq1           Δ = b² - 4ac
//     delta2 eq2           Δ = b² - 4.a.c with the numbers
//     delta3 eq3           Δ = b² and -4ac worked out
//     delta4 eq4 ct        Δ = its value, closed by the double stroke
//   Shape11 over Shape12: the first rule; Button5, the first "Próximo Passo  >>", in its gap.
//   Formula column, drawn by Button5:
//     row 1  m1 m2 m3 m5 m4 / m7 / m6          "-b" ± √ (the root's bar) Δ / 2a, in letters
//     row 2  eq5 mais1 raiz1 sraiz1 eq6 / d1 / a2   the same with the numbers
//     row 3  raiz2 sraiz2 result igual1 raiz   √(Δ's value) = its root, or "Raiz Negativa"
//     row 4  eq7 mais2 p r / sraiz3 / a3       -b ± the root / 2a, when the root is whole (`p` stays empty)
//   ss over sss: the second rule; ultimobotao, the second "Próximo Passo  >>", in its gap.
//   Roots column, drawn by ultimobotao:
//     X'   o1 o2 / o3 / o4 o5 o6 / o7 / o8 o9 x1 ct1   "X' = " (-b + root) / 2a "=" sum / 2a "=" X', double stroke
//     re                                           the solution set "S = {X', X''}", between the two rows
//     X''  p1 p2 / p3 / p4 p5 p6 / p7 / p8 p9 x2 ct2   the same for X'', with -
//
// In drawing order: later elements lie over earlier ones. The field's own hit area lies between
// `re` and the rest; the two step buttons lie over everything.
enum class El {
    re, o8, m6, a2, mais1, raiz1, delta1, eq1, delta2, eq2, delta3, eq3, delta4, eq4, ct, Shape11, Shape12,
    eq5, sraiz1, eq6, eq7, mais2, raiz2, sraiz2, result, igual1, raiz, d1, m1, m2, m3, m5, m4, m7, p, r,
    sraiz3, a3, sss, ss, o1, o2, o3, o4, o5, o6, o7, o9, x1, ct1, p1, p8, p2, p3, p4, p5, p6, p7, p9, x2, ct2,
    Button5, ultimobotao,
    Count
};
constexpr std::size_t kElementCount = static_cast<std::size_t>(El::Count);

struct ElementInfo {
    El id;
    const char* name;
    ElementKind kind;
    int x, y, w, h;
    const char* text;  // fixed text, or the initial one
    const char* hint;
};

const std::array<ElementInfo, kElementCount>& elementTable();
const ElementInfo& info(El e);

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct ElementState {
    bool visible = false;
    bool enabled = true;
    std::string text;
    int x = 0, w = 0, h = 0;
    std::uint32_t colour = kBlack;
    bool operator==(const ElementState&) const = default;
};

// Width of `text` in the font of a label of the given kind.
using Measure = std::function<int(ElementKind, std::string_view)>;

enum class DisplayMode { StepByStep, ShowAll };

// What the current resolution leaves for "Copiar resultado final" (`codigoResultado`), numbered as the
// program numbers it.
enum class Outcome {
    None = 0,            // nothing yet: a new resolution, or one that ended on a negative Δ
    IrrationalRoot = 2,  // the copy buffer holds the root that is not whole
    SolutionSet = 5,     // the solution set is shown
};

struct Resolution {
    std::array<ElementState, kElementCount> el;
    std::int32_t valorA = 0, valorB = 0, valorC = 0, valorDelta = 0, bQuadrado = 0, menos4ac = 0;
    Outcome codigoResultado = Outcome::None;
    std::string copyBuffer = " ";
    // The copy buffer holds "Raiz Negativa", put there by a negative Δ, until it is set again.
    bool copyBufferNegativeRoot = false;
    // `raiz` reads "Raiz Negativa" (red on every background but red) until a stage writes it again.
    bool raizNegativeRoot = false;
    bool copyEnabled = false;  // "Copiar resultado final"
    bool fieldsEnabled = true;
    // Where the last step-by-step resolution put `ss` and `ultimobotao` by its offsets alone. A
    // show-all resolution starts its roots column from here, moved right only as far as its own
    // formula column needs, and leaves these as they are for the next one.
    int keptRuleX = 493, keptButtonX = 437;

    ElementState& operator[](El e) { return el[static_cast<std::size_t>(e)]; }
    const ElementState& operator[](El e) const { return el[static_cast<std::size_t>(e)]; }
    bool operator==(const Resolution&) const = default;
};

// What a stage does to the coefficient fields, after its message box (if any) has closed.
struct FieldActions {
    bool emptyFields = false;
    bool focusA = false;
    bool captionARed = false;
};

struct StageResult {
    Resolution state;                       // what the field shows (while the box is open, if any)
    std::optional<Message> message;
    std::optional<Resolution> afterMessage;  // the field once the box has closed
    FieldActions actions;
    // The stage drew its column: false only for a "Calcular !" that refused the fields. A stage
    // that draws again what is already drawn has drawn it all the same.
    bool drawn = false;
    const Resolution& final() const { return afterMessage ? *afterMessage : state; }
};

Resolution initialResolution(const Measure& measure);

// `room` is the widest board the window can hold, margin included (0: no limit). A board that would
// be wider, and fits once its slack is closed up, closes it up as far as it must: the solution set
// towards the step button's place, then the roots column's rule towards the formula column, never
// nearer than the gaps kept everywhere else. Any other board keeps the places the offsets give it.
//
// Each stage below, down to dropEquation, takes the current resolution and returns all it decides as a
// StageResult: the new state, the message, if any, the state once the message has closed, and what
// happens to the coefficient fields.

// "Calcular !" with the three field texts; in show-all mode it runs the other stages too.
//
// Contract: only the coefficients a field can hold are taken, by checkCoefficients (coefficientcheck.h):
// what it refuses gives its box and changes nothing but `valorA`. Within these bounds every
// product and sum is the resolution's 32-bit arithmetic, and none can overflow.
StageResult calcular(const Resolution& current, const std::string& a, const std::string& b, const std::string& c,
                     DisplayMode mode, char separator, const Measure& measure, int room = 0);
// The first "Próximo Passo  >>": the formula column. Reads fields a and b again.
//
// Contract: a from 1 to 9999 and b from -999 to 9999, as "Calcular !" left them. A text outside these
// bounds reads as 0, exactly as a text that is no whole number does.
StageResult secondStage(const Resolution& current, const std::string& a, const std::string& b, DisplayMode mode,
                        char separator, const Measure& measure, int room = 0);
// The second "Próximo Passo  >>": the roots and the solution set.
//
// Contract: reads -b, the root of Δ and 2a from the texts the second stage left in `eq7`, `r` and
// `a3`. A text there that is no whole number, or one beyond 999 999 999 in magnitude, reads as 0; no
// state, however it was built, makes the arithmetic overflow.
StageResult finalStage(const Resolution& current, char separator, const Measure& measure, int room = 0);

// The field as the resolution `started` by "Calcular !" ends when every step is taken, with the
// field texts a and b it started from: the board the window is to hold.
Resolution resolvedBoard(const Resolution& started, const std::string& a, const std::string& b, DisplayMode mode,
                         char separator, const Measure& measure, int room = 0);

// "Limpar / Nova Equação".
StageResult limpar(const Resolution& current);
// What a failed vertex window leaves: fields enabled and emptied, both step buttons disabled.
StageResult dropEquation(const Resolution& current);

// The texts "Copiar resultado final" puts on the clipboard, in order; the last one stays there.
std::vector<std::string> copyFinalResult(Resolution& current);

// The refresh tick's part: width and colour of `re`, colour of `raiz`, for a background colour.
// Returns whether anything changed.
bool refreshColours(Resolution& current, std::uint32_t background);

int roundedHalf(int width);

}  // namespace velmora
