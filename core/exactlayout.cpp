/*
 * Lays out lines of pieces by building boxes from the inside out: Layouter turns each piece into a
 * Box with its origin on the baseline, and compound pieces call back into pieces for their
 * content, shift it and add bars or signs around it. layoutExact then moves each finished line
 * into view coordinates. Sizes are found by trial: a pass lays out every line anew, and the common
 * size drops pixel by pixel until the lines fit the height or the smallest size is reached.
 */
#include "core/exactlayout.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// A laid-out run of pieces, its items relative to its origin on the baseline.
struct Box {
    double w = 0, ascent = 0, descent = 0;
    std::vector<ExactItem> items;

    // Sets the other box to the right of this one on the same baseline. barEnd is a position, not
    // a length, so it moves along with x; w may grow only after the items are placed, as it is
    // their offset.
    void append(const Box& other)
    {
        for (ExactItem item : other.items) {
            item.x += w;
            if (item.kind == ExactItem::Kind::Radical)
                item.barEnd += w;
            items.push_back(std::move(item));
        }
        w += other.w;
        ascent = std::max(ascent, other.ascent);
        descent = std::max(descent, other.descent);
    }

    // Moves the items but leaves w, ascent and descent alone, so callers can still read the
    // unshifted measures afterwards, as fraction and root do.
    void shift(double dx, double dy)
    {
        for (ExactItem& item : items) {
            item.x += dx;
            item.y += dy;
            if (item.kind == ExactItem::Kind::Radical)
                item.barEnd += dx;
        }
    }
};

class Layouter {
public:
    Layouter(const ExactFace& face, int size) : face_(face), size_(size), s_(size) {}

    Box pieces(const Pieces& list) const
    {
        Box out;
        for (const Piece& p : list)
            out.append(piece(p));
        return out;
    }

private:
    // Rounded to half pixels and never under 1: size 40 gives 2.4, drawn as 2.5, and size 20 gives
    // 1.2, drawn as 1.
    double stroke() const { return std::max(1.0, std::round(s_ * 0.06 * 2) / 2); }
    double axis() const { return 0.3 * s_; }   // the height of the minus sign, where bars lie
    double gap() const { return 0.12 * s_; }
    double pad() const { return 0.1 * s_; }

    Box text(const std::string& t) const
    {
        Box b;
        b.w = face_.width(t, size_);
        b.ascent = face_.ascent * s_;
        b.descent = face_.descent * s_;
        ExactItem item;
        item.kind = ExactItem::Kind::Text;
        item.text = t;
        item.size = size_;
        b.items.push_back(item);
        return b;
    }

    Box sign(Sign sign) const
    {
        Box b;
        const double capital = 0.68 * s_;
        double w = 0.62 * s_;
        double h = capital;
        double y = -capital;
        if (sign == Sign::Approx) {
            h = 0.34 * s_;
            // Centred on the axis, so it spans from 0.47 to 0.13 of the size above the baseline.
            y = -axis() - h / 2;
        }
        if (sign == Sign::EmptySet) {
            w = 0.66 * s_;
            h = 0.78 * s_;
            y = -0.72 * s_;
        }
        const double side = 0.08 * s_;  // room beside the sign, as a face's side bearings
        b.w = w + 2 * side;
        // The face's own heights, not the sign's, so a sign takes the same line height as text
        // beside it.
        b.ascent = face_.ascent * s_;
        b.descent = face_.descent * s_;
        ExactItem item;
        item.kind = ExactItem::Kind::Sign;
        item.sign = sign;
        item.size = size_;
        item.x = side;
        item.y = y;
        item.w = w;
        item.h = h;
        item.stroke = stroke();
        b.items.push_back(item);
        return b;
    }

    Box fraction(const Piece& p) const
    {
        Box top = pieces(p.top);
        Box bottom = pieces(p.bottom);
        const double t = stroke();
        const double inner = std::max(top.w, bottom.w);
        Box b;
        b.w = inner + 2 * pad();
        // Offsets count from the baseline, negative upwards. At size 40 the axis is 12, the bar
        // 2.5 thick and the gap 4.8, so the numerator's lower edge lands at -18.05, one gap above
        // the bar's upper edge. The narrower of the two parts is centred over the width of the
        // wider.
        top.shift(pad() + (inner - top.w) / 2, -axis() - t / 2 - gap() - top.descent);
        bottom.shift(pad() + (inner - bottom.w) / 2, -axis() + t / 2 + gap() + bottom.ascent);
        b.items = std::move(top.items);
        b.items.insert(b.items.end(), bottom.items.begin(), bottom.items.end());
        ExactItem bar;
        bar.kind = ExactItem::Kind::Bar;
        bar.x = pad() / 2;
        bar.w = inner + pad();
        bar.y = -axis();
        bar.h = t;
        bar.stroke = t;
        b.items.push_back(bar);
        b.ascent = axis() + t / 2 + gap() + top.descent + top.ascent;
        // A low denominator could end above the baseline; the descent then stays at zero instead
        // of turning negative.
        b.descent = std::max(0.0, bottom.ascent + bottom.descent + gap() + t / 2 - axis());
        return b;
    }

    Box root(const Piece& p) const
    {
        // A negative radicand needs no parentheses under the bar: they are the linear text's.
        Box radicand = pieces(p.top);
        const double t = stroke();
        const double signWidth = 0.55 * s_;
        // The bar lies one gap above the radicand's full ascent, so a fraction or another root
        // inside raises it.
        const double barY = -(radicand.ascent + gap());
        Box b;
        b.w = signWidth + radicand.w + 2 * pad();
        radicand.shift(signWidth + pad(), 0);
        b.items = std::move(radicand.items);
        ExactItem sign;
        sign.kind = ExactItem::Kind::Radical;
        sign.x = pad() / 2;
        sign.y = barY;
        sign.w = signWidth;
        // barY is negative, so this reaches from the bar down to the radicand's lower edge.
        sign.h = radicand.descent - barY;
        sign.barEnd = b.w - pad() / 2;
        sign.stroke = t;
        b.items.push_back(sign);
        b.ascent = -barY + t;
        b.descent = radicand.descent;
        return b;
    }

    // Parentheses or braces: the face's own around a line of text, drawn as tall as a taller content.
    Box group(const Piece& p) const
    {
        const Box content = pieces(p.top);
        const double line = (face_.ascent + face_.descent) * s_;
        // The 5 percent allowance keeps rounding from sending plain text to the drawn delimiters.
        // With the default face at size 40 a line is 48 high and the limit 50.4, while a fraction
        // of two plain texts has an ascent of about 66 and takes the tall form.
        if (content.ascent + content.descent <= line * 1.05) {
            Box b = text(p.text);
            b.append(content);
            b.append(text(closing(p.text) + std::string(p.squared ? "\u00B2" : "")));
            return b;
        }
        const double w = (p.text == "{" ? 0.42 : 0.34) * s_;
        const auto delimiter = [&](const std::string& which, double x) {
            ExactItem item;
            item.kind = ExactItem::Kind::Delimiter;
            item.text = which;
            item.size = size_;
            item.x = x;
            item.y = -content.ascent;
            item.w = w;
            item.h = content.ascent + content.descent;
            item.stroke = stroke();
            return item;
        };
        Box b;
        b.items.push_back(delimiter(p.text, 0));
        // A copy, because content is const and its measures are still needed for the closing
        // delimiter and the box.
        Box inner = content;
        inner.shift(w, 0);
        b.items.insert(b.items.end(), inner.items.begin(), inner.items.end());
        b.items.push_back(delimiter(closing(p.text), w + content.w));
        b.w = 2 * w + content.w;
        b.ascent = content.ascent;
        b.descent = content.descent;
        if (p.squared) {
            // The exponent at the top of the tall parenthesis, as a teacher raises it.
            Box square = text("\u00B2");
            // The exponent's baseline sits 0.8 of the size below the content's top, just right of
            // the closing delimiter.
            square.shift(b.w + 0.04 * s_, -content.ascent + 0.8 * s_);
            b.items.insert(b.items.end(), square.items.begin(), square.items.end());
            b.w += square.w + 0.04 * s_;
        }
        return b;
    }

    Box piece(const Piece& p) const
    {
        switch (p.kind) {
        case Piece::Kind::Group: return group(p);
        case Piece::Kind::Text: return text(p.text);
        case Piece::Kind::Sign: return sign(p.sign);
        case Piece::Kind::Fraction: return fraction(p);
        case Piece::Kind::Root: return root(p);
        }
        return {};
    }

    // Held by reference, so the face must outlive the Layouter; layoutExact uses each one within a
    // single expression.
    const ExactFace& face_;
    int size_;
    double s_;
};

}  // namespace

ExactLayout layoutExact(const std::vector<ExactLine>& lines, const ExactFace& face, double width, double height,
                        int size, int smallest, double margin)
{
    const double room = width - 2 * margin;
    // Ends at the latest when common reaches smallest, since that pass returns whether or not the
    // lines fit.
    for (int common = size;; --common) {
        ExactLayout out;
        double y = margin;
        for (const ExactLine& line : lines) {
            // The largest size up to the common one at which the line fits the width.
            int s = common;
            Box box = Layouter(face, s).pieces(line.pieces);
            // Only this line shrinks; the next one starts again from the common size.
            while (box.w > room && s > smallest) {
                --s;
                box = Layouter(face, s).pieces(line.pieces);
            }
            // A line can still be too wide only once its size can shrink no further, so a smaller
            // common size would not help and the loop does not retry for width.
            out.fits = out.fits && box.w <= room;
            // Rounding the baseline up to a whole pixel moves a line down by less than one pixel,
            // never into the line above.
            const double baseline = std::ceil(y + box.ascent);
            box.shift(margin, baseline);
            ExactLineLayout laid;
            laid.items = std::move(box.items);
            laid.size = s;
            laid.top = y;
            laid.bottom = baseline + box.descent;
            laid.left = margin;
            laid.right = margin + box.w;
            out.lines.push_back(std::move(laid));
            // The space between lines follows the common size, not the line's own, so a shrunken
            // line does not tighten the spacing.
            y = out.lines.back().bottom + 0.3 * common;
        }
        // Taken from the last line's bottom, not from y, which already includes the space for a
        // further line.
        const double used = lines.empty() ? 0 : out.lines.back().bottom + margin;
        if (used <= height || common <= smallest) {
            out.fits = out.fits && used <= height;
            return out;
        }
    }
}

}  // namespace velmora
