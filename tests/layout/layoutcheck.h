// How the resolution field must read, whatever its numbers: nothing in a row runs into its
// neighbour, every bar spans its fraction and no column crosses the rule after it. The rules work
// on boxes per element name, so that the layout computed in core/ and the widgets the window shows
// are held to the same ones; each caller measures its boxes its own way.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace layoutcheck {

// One element as drawn, in the field's columns. Room, [x, x + width): what it takes in its row.
// Ink, [x + inkLeft, x + inkRight): the columns it actually blackens, which a bar must cover.
struct Box {
    bool shown = false;
    int x = 0, width = 0;
    int inkLeft = 0, inkRight = 0;
};

// A label takes its text's advance, the width that places the next element. A glyph's smoothed
// edge may stand a pixel past the advance; a bar is as wide as the measured text, so the ink
// differs from the room on the left only, where the first stroke starts.
inline Box text(int x, int advance, int firstStroke)
{
    return {true, x, advance, std::max(0, firstStroke), advance};
}

// A picture takes the columns [left, right) of its strokes, from its own left end, and a pixel of
// room either side, so that two pictures' strokes never touch.
inline Box picture(int x, int left, int right)
{
    return {true, x + left - 1, right - left + 2, 1, right - left + 1};
}

// A rule or a button takes its box.
inline Box solid(int x, int width) { return {true, x, width, 0, width}; }

// The box of each element, by name; hidden elements have `shown` false.
using Boxes = std::function<Box(std::string_view name)>;

// What a reader sees as one thing: an element, or several drawn as one (a root with its bar and
// the number under it, a value with the double stroke over its end, a whole fraction).
using Parts = std::vector<std::string_view>;

struct Item {
    std::string name;
    int left = 0, right = 0;  // columns [left, right)
    bool shown = false;
};

enum class Reach { Room, Ink };

inline Item item(const Boxes& boxes, const Parts& parts, Reach reach = Reach::Room)
{
    Item it;
    for (std::string_view name : parts) {
        const Box b = boxes(name);
        if (!b.shown)
            continue;
        const int left = reach == Reach::Room ? b.x : b.x + b.inkLeft;
        const int right = reach == Reach::Room ? b.x + b.width : b.x + b.inkRight;
        it.left = it.shown ? std::min(it.left, left) : left;
        it.right = it.shown ? std::max(it.right, right) : right;
        it.name += (it.name.empty() ? "" : "+") + std::string(name);
        it.shown = true;
    }
    return it;
}

struct Fraction {
    std::vector<Parts> numerator;  // items, left to right
    std::string_view bar;
    Parts denominator;
    // 2a under a value of X' or X'' stands from the middle of the value's bar, 9 px to the left;
    // under a one-digit value its ink starts up to 3 px before the bar.
    int denominatorSlack = 0;
};

// The elements each row is made of, left to right. The designed overlaps are inside one item:
// the double strokes over their values, Δ under the radical sign, the radicand under the root's
// bar. The empty `p` shows nothing and is left out.
inline const std::vector<std::vector<Parts>> kDiscriminantRows = {
    {{"delta1"}, {"eq1"}},
    {{"delta2"}, {"eq2"}},
    {{"delta3"}, {"eq3"}},
    {{"delta4"}, {"eq4", "ct"}},
};

inline const Fraction kGeneralFormula = {{{"m1"}, {"m2"}, {"m3", "m5", "m4"}}, "m7", {"m6"}};
inline const Fraction kFormulaWithNumbers = {{{"eq5"}, {"mais1"}, {"raiz1", "sraiz1", "eq6"}}, "d1", {"a2"}};
inline const Fraction kFormulaWithRoot = {{{"eq7"}, {"mais2"}, {"r"}}, "sraiz3", {"a3"}};
inline const std::vector<Parts> kRootRow = {{"raiz2", "sraiz2", "result"}, {"igual1"}, {"raiz"}};

inline const Fraction kXPrime[2] = {{{{"o2"}}, "o3", {"o4"}}, {{{"o6"}}, "o7", {"o8"}, 3}};
inline const Fraction kXSecond[2] = {{{{"p2"}}, "p3", {"p4"}}, {{{"p6"}}, "p7", {"p8"}, 3}};

// Which two things meet, and on which equation and where.
struct Fault {
    std::string pair;
    std::string where;
};

class Checker {
public:
    Checker(const Boxes& boxes, std::string what) : boxes_(boxes), what_(std::move(what)) {}

    const std::vector<Fault>& faults() const { return faults_; }

    void row(const std::vector<Item>& items)
    {
        std::vector<Item> shown;
        for (const Item& it : items)
            if (it.shown)
                shown.push_back(it);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[j].left < shown[i].right)
                    fault(shown[i].name + " runs into " + shown[j].name, span(shown[i]) + " and " + span(shown[j]));
    }

    void row(const std::vector<Parts>& parts)
    {
        std::vector<Item> items;
        for (const Parts& p : parts)
            items.push_back(item(boxes_, p));
        row(items);
    }

    // The fraction's own numerator reads left to right, and its bar reaches over all of it.
    Item fraction(const Fraction& f)
    {
        row(f.numerator);
        Item all = item(boxes_, {f.bar});
        if (!all.shown)
            return all;
        std::vector<Item> spanned;
        for (const Parts& p : f.numerator)
            spanned.push_back(item(boxes_, p, Reach::Ink));
        Item under = item(boxes_, f.denominator, Reach::Ink);
        under.left += f.denominatorSlack;
        spanned.push_back(under);
        const Item bar = all;
        for (const Item& it : spanned) {
            if (!it.shown)
                continue;
            if (it.right > bar.right || it.left < bar.left)
                fault(bar.name + " does not span " + it.name, span(bar) + " and " + span(it));
        }
        for (const Parts& p : f.numerator) {
            const Item room = item(boxes_, p);
            all.left = std::min(all.left, room.left);
            all.right = std::max(all.right, room.right);
        }
        const Item below = item(boxes_, f.denominator);
        if (below.shown) {
            all.left = std::min(all.left, below.left);
            all.right = std::max(all.right, below.right);
        }
        all.name = bar.name + " and its fraction";
        return all;
    }

    // Everything of a column stands strictly between the rule before it and the rule after it; an
    // empty name stands for no rule.
    void between(const std::vector<Item>& column, std::string_view before, std::string_view after)
    {
        const Box first = before.empty() ? Box{} : boxes_(before);
        const Box next = after.empty() ? Box{} : boxes_(after);
        for (const Item& it : column) {
            if (!it.shown)
                continue;
            if (first.shown && it.left <= first.x)
                fault(it.name + " crosses " + std::string(before),
                      span(it) + " and the rule at " + std::to_string(first.x));
            if (next.shown && it.right > next.x)
                fault(it.name + " crosses " + std::string(after),
                      span(it) + " and the rule at " + std::to_string(next.x));
        }
    }

private:
    static std::string span(const Item& it)
    {
        return "[" + std::to_string(it.left) + ", " + std::to_string(it.right) + ")";
    }
    void fault(std::string pair, std::string where) { faults_.push_back({std::move(pair), what_ + ": " + where}); }

    const Boxes& boxes_;
    std::string what_;
    std::vector<Fault> faults_;
};

// Every rule over the whole field; `what` names the equation and the mode in each fault.
inline std::vector<Fault> layoutFaults(const Boxes& boxes, const std::string& what)
{
    Checker check(boxes, what);
    std::vector<Item> discriminant;
    for (const auto& r : kDiscriminantRows) {
        check.row(r);
        for (const Parts& p : r)
            discriminant.push_back(item(boxes, p));
    }
    check.between(discriminant, {}, "Shape11");

    std::vector<Item> formula = {check.fraction(kGeneralFormula), check.fraction(kFormulaWithNumbers),
                                 check.fraction(kFormulaWithRoot)};
    check.row(kRootRow);
    for (const Parts& p : kRootRow)
        formula.push_back(item(boxes, p));
    check.between(formula, "Shape11", "ss");

    std::vector<Item> roots;
    for (const auto* row : {kXPrime, kXSecond}) {
        const bool prime = row == kXPrime;
        const std::vector<Item> items = {item(boxes, {prime ? "o1" : "p1"}),
                                         check.fraction(row[0]),
                                         item(boxes, {prime ? "o5" : "p5"}),
                                         check.fraction(row[1]),
                                         item(boxes, {prime ? "o9" : "p9"}),
                                         item(boxes, {prime ? "x1" : "x2", prime ? "ct1" : "ct2"})};
        check.row(items);
        roots.insert(roots.end(), items.begin(), items.end());
    }
    roots.push_back(item(boxes, {"re"}));
    check.between(roots, "ss", {});
    return check.faults();
}

// Faults of one kind (the same two elements) are counted together; the first equation that shows
// each is named.
class Faults {
public:
    void add(const std::vector<Fault>& faults)
    {
        for (const Fault& f : faults) {
            auto& [count, first] = byPair_[f.pair];
            if (count++ == 0)
                first = f.where;
        }
    }
    // One line per kind, in the order of the pairs' names.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const auto& [pair, seen] : byPair_)
            out.push_back(pair + " (" + std::to_string(seen.first) + " times), first: " + seen.second);
        return out;
    }

private:
    std::map<std::string, std::pair<int, std::string>> byPair_;
};

}  // namespace layoutcheck
