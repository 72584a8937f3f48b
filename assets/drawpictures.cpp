// Draws every picture Velmora shows into the folder given on the command line, at 1x and at 2x
// (name@2x.ext) for high-density screens, and, given a second folder, the application icon at the
// sizes the icon theme installs (SIZExSIZE/com.example.velmora.png). Run it with
// QT_QPA_PLATFORM=offscreen; see the README.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

// The pale colours are grounds of pictures in main's table; the blue is used by the gradients.
const QColor kPaleYellow(255, 255, 165);
const QColor kPaleCyan(200, 255, 255);
const QColor kSkyBlue(96, 178, 240);

// Sizes are in pixels, so the layout does not follow the screen's resolution. QFont takes whole
// pixels here: 14.5 becomes 15 and 12.5 becomes 13.
QFont face(const char* family, double pixels, bool bold = false, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

using Draw = std::function<void(QPainter&)>;

// One entry of main's table. The size and the coordinates used by draw are those of the 1x
// picture; main scales the painter for the 2x one.
struct Picture {
    QString file;
    QSize size;
    QColor ground;  // invalid: transparent
    Draw draw;
    // False gives hard-edged strokes and text, with no pixels blended between the stroke and the
    // ground.
    bool antialias = true;
    // Needs a valid ground, which becomes the first entry of the colour table.
    bool indexed = false;  // 256 colours
};

// Draws a curved arrow. The curve reaches its tip along the line from corner to to, so wings set
// 25 degrees either side of that line fit the curve's end. For corner (56, 36) and tip (104, 35)
// the line back has an angle of about 181 degrees, and the wings point to 206 and 156.
void arrow(QPainter& p, QPointF from, QPointF corner, QPointF to)
{
    QPainterPath path(from);
    path.quadTo(corner, to);
    p.drawPath(path);
    const QLineF back(to, corner);
    QLineF wing1 = QLineF::fromPolar(8, back.angle() + 25).translated(to);
    QLineF wing2 = QLineF::fromPolar(8, back.angle() - 25).translated(to);
    p.drawLine(wing1);
    p.drawLine(wing2);
}

// Drawn on a 32 × 32 grid, for icon.png and for the icon theme's sizes alike. The mitred tip rises
// about 2.75 above its point at y = 3, which just stays inside the picture; a thicker pen would be
// cut off there.
void icon(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(29, 28.5), QPointF(3, 28.5)}));
}

void banner(QPainter& p)
{
    QLinearGradient g(0, 0, 971, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.5, kSkyBlue);
    g.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 0, 971, 50), g);
}

// Stretches a circle of radius 94 into an ellipse. The horizontal scale 969 / 188 turns the
// 188-wide square into the full width, so the centre at 94 lands on 484.5 and the colour fades to
// white at the four edges. The scale must be undone afterwards, hence save and restore.
void background(QPainter& p)
{
    p.fillRect(QRect(0, 0, 969, 188), Qt::white);
    p.save();
    p.scale(969.0 / 188.0, 1.0);
    QRadialGradient g(QPointF(94, 94), 94);
    g.setColorAt(0, kSkyBlue.lighter(115));
    g.setColorAt(0.55, QColor(170, 212, 246));
    g.setColorAt(1, Qt::white);
    p.fillRect(QRectF(0, 0, 188, 188), g);
    p.restore();
}

// A small panoramic photograph of a stone circle on grass, painted.
void stoneCircle(QPainter& p, QRectF r)
{
    // Painted from back to front: sky, clouds, ground, grass, then stones. Positions are taken
    // from r, so the scene can be moved, but cloud sizes, blades and stones have fixed pixel sizes
    // and do not grow with it.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(118, 160, 214));
    sky.setColorAt(0.55, QColor(196, 216, 236));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(r.left() + 40, r.top() + 6, 70, 12));
    p.drawEllipse(QRectF(r.left() + 170, r.top() + 4, 60, 10));
    // For the strip's rectangle, top 3 and height 54, this is about 31.
    const double horizon = r.top() + r.height() * 0.52;
    QLinearGradient hills(0, horizon - 6, 0, r.bottom());
    hills.setColorAt(0, QColor(96, 128, 70));
    hills.setColorAt(1, QColor(58, 104, 40));
    // A wavy upper edge from left to right, closed through the two bottom corners so that it can
    // be filled.
    QPainterPath ground(QPointF(r.left(), horizon));
    ground.cubicTo(QPointF(r.left() + 90, horizon - 7), QPointF(r.left() + 200, horizon + 4), QPointF(r.right(), horizon - 3));
    ground.lineTo(r.bottomRight());
    ground.lineTo(r.bottomLeft());
    ground.closeSubpath();
    p.setBrush(hills);
    p.drawPath(ground);
    // The fixed seed gives the same blades on each run. The scene is painted once for 1x and again
    // for 2x, and the two must show the same grass.
    QRandomGenerator rng(1114);
    for (int i = 0; i < 260; ++i) {
        p.setPen(QColor(70 + rng.bounded(40), 120 + rng.bounded(40), 50));
        const double x = r.left() + rng.bounded(r.width());
        // Blades start at least 6 below the horizon, so they stay on the ground in spite of its
        // wavy edge.
        const double y = horizon + 6 + rng.bounded(r.bottom() - horizon - 6);
        p.drawLine(QPointF(x, y), QPointF(x + 0.6, y - 1.6));
    }
    // Upright stones with lintels, smaller towards the back of the ring.
    const double cx = r.center().x();
    // The ring is a flat ellipse around a point slightly below the horizon: a third of the width
    // to either side, but 6 pixels up and down.
    const double cy = horizon + 7;
    // Sixteen stones, 22.5 degrees apart. Since y grows downwards, a sine near 1 is the front:
    // stone 4 has depth 0.99 and is about 22 high and 8 wide, while stone 12 has depth 0.01 and is
    // about 13 high and 5 wide.
    for (int i = 0; i < 16; ++i) {
        const double angle = i * 2 * M_PI / 16 + 0.2;
        const double depth = (std::sin(angle) + 1) / 2;  // 0 at the back, 1 at the front
        const double x = cx + std::cos(angle) * r.width() * 0.33;
        const double y = cy + std::sin(angle) * 6;
        const double h = 13 + depth * 9;
        const double w = 5 + depth * 3;
        // Light on the left edge and dark on the right, which makes the flat rectangle look
        // rounded.
        QLinearGradient stone(x - w / 2, 0, x + w / 2, 0);
        stone.setColorAt(0, QColor(150, 146, 136));
        stone.setColorAt(1, QColor(96, 92, 86));
        p.setPen(QPen(QColor(60, 58, 54), 0.6));
        p.setBrush(stone);
        // y is the stone's foot, so the rectangle grows upwards from it.
        p.drawRect(QRectF(x - w / 2, y - h, w, h));
        // Every second stone carries a lintel, which starts 1 pixel left of the stone and runs 10
        // past its right edge towards a neighbour.
        if (i % 2 == 0) {
            p.setBrush(QColor(120, 116, 108));
            p.drawRect(QRectF(x - w / 2 - 1, y - h - 3, w + 11, 3));
        }
    }
}

// The two text boxes end at columns 348 and 350, clear of the photo at 359. The photo is 302 wide
// and so ends at 661, the width given in main's table; these numbers have to change together.
void strip(QPainter& p)
{
    p.setPen(QColor(0, 90, 30));
    p.setFont(face("DejaVu Serif", 22, true, true));
    p.drawText(QRectF(8, 0, 340, 60), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Bhaskara"));
    p.setFont(face("DejaVu Sans", 11, false, true));
    p.drawText(QRectF(150, 14, 200, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("equações de 2º grau"));
    // The main window shows the strip from column 359 on, and its mirror from the last column, so
    // the photo reaches both.
    stoneCircle(p, QRectF(359, 3, 302, 54));
}

void parabola(QPainter& p)
{
    // x from -4.6 to 2.6 and y from -1 to 9.4 over 306 × 398.
    auto X = [](double x) { return 20 + (x + 4.6) * 38.0; };
    // Subtracts because rows grow downwards: y = 0 is row 360 and y = 8 is row 72.
    auto Y = [](double y) { return 360 - y * 36.0; };
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(X(-4.5), Y(0)), QPointF(X(2.5), Y(0)));
    p.drawLine(QPointF(X(0), Y(-0.8)), QPointF(X(0), Y(9.3)));
    p.setFont(face("DejaVu Sans", 12));
    // Zero gets a tick but no number, as the y axis passes there.
    for (int x = -4; x <= 2; ++x) {
        p.drawLine(QPointF(X(x), Y(0) - 4), QPointF(X(x), Y(0) + 4));
        if (x != 0)
            p.drawText(QRectF(X(x) - 12, Y(0) + 5, 24, 16), Qt::AlignCenter, QString::number(x));
    }
    for (int y = 2; y <= 8; y += 2) {
        p.drawLine(QPointF(X(0) - 4, Y(y)), QPointF(X(0) + 4, Y(y)));
        p.drawText(QRectF(X(0) + 6, Y(y) - 8, 20, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::number(y));
    }
    p.setFont(face("DejaVu Serif", 15, false, true));
    p.drawText(QPointF(X(2.35), Y(0) - 8), QStringLiteral("x"));
    p.drawText(QPointF(X(0) - 16, Y(9.1)), QStringLiteral("y"));
    // Plots y = −2(x + 1)² + 8 as 200 short segments, with its top at (−1, 8) and roots −3 and 1.
    // The ends at x = −3.3 and 1.3 have y = −2.58, about row 453, so the curve runs out through
    // the bottom of the 398-row picture.
    QPainterPath curve;
    for (int i = 0; i <= 200; ++i) {
        const double x = -3.3 + i * (1.3 + 3.3) / 200;
        const double y = -2 * (x + 1) * (x + 1) + 8;
        if (i == 0)
            curve.moveTo(X(x), Y(y));
        else
            curve.lineTo(X(x), Y(y));
    }
    p.setPen(QPen(QColor(200, 0, 0), 2.2));
    p.drawPath(curve);
}

// This glyph and the next two take their colour from the caller, so the enabled and disabled
// pictures share one shape.
void checkGlyph(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7, 14), QPointF(15, 4)}));
}

void crossGlyph(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
}

// The lines share their joints: both legs start from or pass through (8, 11), and the arms pass
// through the shoulder at (10.5, 6). Moving one of these points means changing it in both lines,
// or the figure comes apart.
void runnerGlyph(QPainter& p, QColor colour)
{
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.5, 3), 2, 2);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(10.5, 6), QPointF(8, 11), QPointF(11, 13.5), QPointF(10, 17)}));
    p.drawPolyline(QPolygonF({QPointF(8, 11), QPointF(5, 13), QPointF(2.5, 12.5)}));
    p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 6.5), QPointF(10.5, 6), QPointF(13, 9), QPointF(16, 8.5)}));
}

// The labels beside Δ stand 15 px above it (14 in the last row) and their digits end on their
// row 29, so the lowest stroke ends on row 14 of the picture (one row above them in the last row).
void deltaGlyph(QPainter& p)
{
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(19.5, 14), QPointF(2.5, 14)}));
}

// The radical sign stands 20 px after the plus-minus sign in the general formula; the strokes
// here end at column 18 and the radical's tick starts at column 3, which leaves a gap between.
void plusMinus(QPainter& p)
{
    // Flat caps end the strokes exactly at the given coordinates. Square caps would add a pixel at
    // each end and narrow the gap before the radical.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 5), QPointF(11, 21));
    p.drawLine(QPointF(3, 13), QPointF(19, 13));
    p.drawLine(QPointF(3, 27), QPointF(19, 27));
}

void radical(QPainter& p)
{
    // The bar runs to x = 71, the full width of root.png, so a change of that width has to be made
    // here too.
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(4, 22), QPointF(7, 19.5), QPointF(11.5, 35), QPointF(19, 3), QPointF(71, 3)}));
}

// Two parallel strokes: the second is the first moved by (12, 2).
void doubleStroke(QPainter& p)
{
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 48), QPointF(30, 12));
    p.drawLine(QPointF(20, 50), QPointF(42, 14));
}

// The mark after the value of Δ: the status bar covers the field from 39 px below the picture's
// top, so both strokes end above that.
void valueStroke(QPainter& p)
{
    // The lower end is at row 36, and the round cap adds half the pen's width, reaching 37.5.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 35), QPointF(26, 6));
    p.drawLine(QPointF(19, 36), QPointF(37, 7));
}

// The window shows the top-left 305 × 65 of this picture, so everything stands there.
void coefficients(QPainter& p)
{
    // The arrows start at fixed points below the letters b and a, not at measured ones. A change
    // to the equation's text or font size means moving them by hand.
    p.setPen(Qt::black);
    p.setFont(face("Liberation Sans", 17));
    p.drawText(QPointF(6, 18), QStringLiteral("ax² + bx + c = 0"));
    p.setPen(QPen(Qt::black, 1.2));
    arrow(p, QPointF(55, 23), QPointF(56, 36), QPointF(104, 35));
    arrow(p, QPointF(14, 23), QPointF(14, 56), QPointF(104, 55));
    p.setFont(face("Liberation Sans", 10));
    p.drawText(QPointF(108, 39), QStringLiteral("b está sempre junto do x"));
    p.drawText(QPointF(108, 59), QStringLiteral("a não pode ser menor ou igual a zero"));
}

// Lays out a worked solution from top to bottom. The helpers text and fraction return the x where
// their drawing ends, so that a line is built by passing the result on to the next call. In text,
// y is the baseline.
void example(QPainter& p)
{
    p.setPen(Qt::black);
    const QFont serif = face("DejaVu Serif", 19);
    const QFont small = face("DejaVu Serif", 14);
    // Draws top over bottom and returns the right end. The width is that of the wider text plus 6.
    // The numerator's box ends at y, the bar lies at y + 2 and the denominator's box starts at y +
    // 4.
    auto fraction = [&](double x, double y, const QString& top, const QString& bottom) {
        const QFontMetricsF fm(serif);
        const double w = std::max(fm.horizontalAdvance(top), fm.horizontalAdvance(bottom)) + 6;
        p.setFont(serif);
        p.drawText(QRectF(x, y - 26, w, 26), Qt::AlignHCenter | Qt::AlignBottom, top);
        const qsizetype root = top.indexOf(QChar(0x221A));
        if (root >= 0) {
            // The radical sign's bar goes on over the number under it.
            const double start = x + (w - fm.horizontalAdvance(top)) / 2;
            const QRectF sign = fm.tightBoundingRect(QString(QChar(0x221A)));
            // The numerator is aligned to the bottom of its box, so its baseline is y less the
            // descent. The sign's top is negative, measured from that baseline, and 0.75 is half
            // the pen's width, which puts the bar's upper edge level with the sign's.
            const double barY = y - fm.descent() + sign.top() + 0.75;
            p.save();
            p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::FlatCap));
            // Starts half a pixel inside the sign so that no gap shows at the join.
            p.drawLine(QPointF(start + fm.horizontalAdvance(top.left(root)) + sign.right() - 0.5, barY),
                       QPointF(start + fm.horizontalAdvance(top) + 1, barY));
            p.restore();
        }
        p.drawLine(QPointF(x, y + 2), QPointF(x + w, y + 2));
        p.drawText(QRectF(x, y + 4, w, 26), Qt::AlignHCenter | Qt::AlignTop, bottom);
        return x + w;
    };
    auto text = [&](double x, double y, const QString& t, const QFont& f) {
        p.setFont(f);
        p.drawText(QPointF(x, y), t);
        return x + QFontMetricsF(f).horizontalAdvance(t);
    };
    text(60, 44, QStringLiteral("x² − 2x − 24 = 0"), serif);

    // x = (−(−2) ± √((−2)² − 4.1.(−24))) / 2.1
    double x = text(20, 120, QStringLiteral("x = "), serif);
    const QString under = QStringLiteral("(−2)² − 4.1.(−24)");
    const double rootW = QFontMetricsF(small).horizontalAdvance(under) + 6;
    // The width of the text before the root, 16 for the sign and the root's own width. The
    // numerator starts at x + 3 and the fraction line is topW + 6 long, which leaves 3 pixels on
    // either side.
    const double topW = QFontMetricsF(serif).horizontalAdvance(QStringLiteral("−(−2) ± ")) + 16 + rootW;
    p.setFont(serif);
    double tx = x + 3;
    tx = text(tx, 108, QStringLiteral("−(−2) ± "), serif);
    p.setPen(QPen(Qt::black, 1.3));
    p.drawPolyline(QPolygonF({QPointF(tx, 98), QPointF(tx + 4, 96), QPointF(tx + 8, 110), QPointF(tx + 14, 86),
                              QPointF(tx + 16 + rootW, 86)}));
    text(tx + 17, 107, under, small);
    p.drawLine(QPointF(x, 122), QPointF(x + topW + 6, 122));
    text(x + topW / 2 - 12, 146, QStringLiteral("2.1"), serif);

    double y = 225;
    x = text(20, y, QStringLiteral("x = "), serif);
    p.setFont(serif);
    // Passing y − 6 sets the fraction's bar 4 pixels above the baseline of "x =", near the middle
    // of the letters: at y = 225 the bar is on row 221.
    fraction(x, y - 6, QStringLiteral("2 ± √100"), QStringLiteral("2"));
    y = 300;
    x = text(20, y, QStringLiteral("x = "), serif);
    fraction(x, y - 6, QStringLiteral("2 ± 10"), QStringLiteral("2"));

    // The root of 100 is 10, so the two cases are (2 + 10) / 2 = 6 here and (2 − 10) / 2 = −4
    // below.
    y = 385;
    x = text(20, y, QStringLiteral("x' = "), serif);
    x = fraction(x, y - 6, QStringLiteral("2 + 10"), QStringLiteral("2"));
    x = text(x + 6, y, QStringLiteral("="), serif);
    x = fraction(x + 6, y - 6, QStringLiteral("12"), QStringLiteral("2"));
    text(x + 6, y, QStringLiteral("= 6"), serif);

    y = 465;
    x = text(20, y, QStringLiteral("x'' = "), serif);
    x = fraction(x, y - 6, QStringLiteral("2 − 10"), QStringLiteral("2"));
    x = text(x + 6, y, QStringLiteral("="), serif);
    x = fraction(x + 6, y - 6, QStringLiteral("−8"), QStringLiteral("2"));
    text(x + 6, y, QStringLiteral("= −4"), serif);

    text(60, 565, QStringLiteral("S = {6; −4}"), serif);
}

// Wraps text at words inside box, in the painter's current pen. Text that does not fit the box is
// clipped, so a longer wording or a larger font needs a taller box.
void paragraph(QPainter& p, QRectF box, const QString& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft)
{
    p.setFont(font);
    p.drawText(box, int(align) | Qt::TextWordWrap, text);
}

void history(QPainter& p)
{
    // White relies on the blue ground set in main's table. The boxes are placed by hand from top
    // to bottom; the bulleted ones start 18 further right but end at the same column, 956.
    p.setPen(Qt::white);
    const QFont body = face("DejaVu Serif", 14.5, true, true);
    paragraph(p, QRectF(18, 10, 938, 70),
              QStringLiteral("Chamar de \"fórmula de Bhaskara\" a fórmula que resolve a equação do 2º grau é um "
                             "costume que se firmou no Brasil por volta de 1960. Esse nome não aparece na literatura "
                             "internacional, e não é adequado:"),
              body);
    paragraph(p, QRectF(36, 78, 920, 52),
              QStringLiteral("• Problemas que recaem em equações do 2º grau já aparecem em textos babilônicos de quase "
                             "4 000 anos atrás, resolvidos por receitas em prosa para casos numéricos concretos."),
              body);
    paragraph(p, QRectF(36, 132, 920, 72),
              QStringLiteral("• Bhaskara (nascido na Índia em 1114, viveu até cerca de 1185) foi um dos grandes "
                             "matemáticos do século XII. Suas obras mais conhecidas tratam de aritmética e álgebra e "
                             "trazem muitos problemas de equações do 1º e do 2º grau, ainda resolvidos por receitas "
                             "em prosa."),
              body);
    paragraph(p, QRectF(36, 206, 920, 52),
              QStringLiteral("• Até o fim do século XVI não se usava fórmula alguma, porque os coeficientes não eram "
                             "escritos com letras; isso começou com François Viète (1540 a 1603)."),
              body);
    paragraph(p, QRectF(18, 262, 938, 44),
              QStringLiteral("Sem negar o valor da obra de Bhaskara, não é correto atribuir a ele a fórmula."), body);
    paragraph(p, QRectF(560, 318, 400, 24),
              QStringLiteral("Fonte: revista de professores de matemática, nº 39"), face("DejaVu Serif", 11, false, true),
              Qt::AlignRight);
}

// The window shows the left 561 × 265 of this picture, so the lines stand there.
void derivation(QPainter& p)
{
    // The colours alternate from step to step. The first four boxes move 20 to the right each time
    // and lose 20 in width, so their right edge stays at 556. The last two are centred within 561,
    // the part shown, and not within the picture's 775.
    const QColor purple(80, 20, 100);
    const QFont text = face("DejaVu Serif", 12.5, false, true);
    const QFont big = face("DejaVu Serif", 16, false, true);
    p.setPen(purple);
    paragraph(p, QRectF(6, 4, 550, 40),
              QStringLiteral("A ideia é completar o trinômio ax² + bx + c para fatorá-lo como um quadrado perfeito."),
              text);
    p.setPen(Qt::black);
    paragraph(p, QRectF(26, 46, 530, 24),
              QStringLiteral("Partindo de ax² + bx + c = 0, multiplicamos os dois membros por 4a;"), text);
    p.setPen(purple);
    paragraph(p, QRectF(46, 76, 510, 24), QStringLiteral("de 4a²x² + 4abx + 4ac = 0, somamos b² aos dois membros;"),
              text);
    p.setPen(Qt::black);
    paragraph(p, QRectF(66, 106, 490, 44),
              QStringLiteral("obtemos 4a²x² + 4abx + b² = b² − 4ac, isto é, (2ax + b)² = b² − 4ac;"), text);
    p.setPen(purple);
    paragraph(p, QRectF(0, 160, 561, 30), QStringLiteral("então 2ax + b = ±√(b² − 4ac), e 2ax = −b ± √(b² − 4ac);"), big,
              Qt::AlignHCenter);
    p.setPen(Qt::black);
    paragraph(p, QRectF(0, 210, 561, 34), QStringLiteral("x = (−b ± √(b² − 4ac)) / 2a"), face("DejaVu Serif", 19, false, true),
              Qt::AlignHCenter);
}

}  // namespace

// Returns 2 for a wrong number of arguments and 1 at the first file that cannot be written,
// leaving those already saved. The first folder must exist, since saving creates none; the size
// folders under the second are created.
int main(int argc, char** argv)
{
    // Comes before the count is checked because Qt takes its own options, such as -platform, out
    // of argc and argv. Fonts need the application object too.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        QTextStream(stderr) << "usage: velmora-pictures FOLDER [ICON-FOLDER]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QColor green(0, 150, 40), red(210, 0, 0), grey(150, 150, 150);
    const std::vector<Picture> pictures = {
        {"icon.png", {32, 32}, QColor(), icon},
        {"banner.jpg", {971, 50}, Qt::white, banner},
        {"background.jpg", {969, 188}, Qt::white, background},
        {"strip.png", {661, 60}, kPaleYellow, strip, true, true},
        {"parabola.png", {306, 398}, Qt::white, parabola},
        {"check.png", {18, 18}, QColor(), [&](QPainter& p) { checkGlyph(p, green); }},
        {"check-disabled.png", {18, 18}, QColor(), [&](QPainter& p) { checkGlyph(p, grey); }},
        {"cross.png", {18, 18}, QColor(), [&](QPainter& p) { crossGlyph(p, red); }},
        {"cross-disabled.png", {18, 18}, QColor(), [&](QPainter& p) { crossGlyph(p, grey); }},
        {"runner.png", {18, 18}, QColor(), [&](QPainter& p) { runnerGlyph(p, green); }},
        {"runner-disabled.png", {18, 18}, QColor(), [&](QPainter& p) { runnerGlyph(p, grey); }},
        // The resolution field's pictures keep a flat ground that the program does not paint;
        // they are drawn without smoothing so that no stroke pixel takes the ground's colour.
        {"delta.png", {22, 22}, kPaleYellow, deltaGlyph, false},
        {"plusminus.png", {25, 36}, kPaleCyan, plusMinus, false},
        {"root.png", {71, 38}, kPaleCyan, radical, false},
        {"doublestroke.png", {55, 58}, kPaleCyan, doubleStroke, false},
        {"valuestroke.png", {55, 58}, kPaleCyan, valueStroke, false},
        {"coefficients.png", {495, 81}, Qt::white, coefficients},
        {"example.jpg", {442, 619}, Qt::white, example},
        {"history.png", {974, 350}, QColor(0, 135, 255), history},
        {"derivation.png", {775, 268}, Qt::white, derivation},
    };
    for (const Picture& picture : pictures) {
        // The 2x picture is drawn again at double size instead of being enlarged, so its lines and
        // text are sharp: the strip becomes 1322 × 120.
        for (int scale : {1, 2}) {
            QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(picture.ground.isValid() ? picture.ground : QColor(Qt::transparent));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, picture.antialias);
            painter.setRenderHint(QPainter::TextAntialiasing, picture.antialias);
            painter.scale(scale, scale);
            picture.draw(painter);
            // The painter has to let go of the image before it is converted and saved.
            painter.end();
            QString name = picture.file;
            if (scale == 2)
                name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
            if (picture.indexed) {
                // 256 colours: the ground exactly, a colour cube and greys for the rest.
                QList<QRgb> table{picture.ground.rgb()};
                // Six levels per channel, 0 to 255 in steps of 51, give 216 colours; with the
                // ground that makes 217.
                for (int r = 0; r < 6; ++r)
                    for (int g = 0; g < 6; ++g)
                        for (int b = 0; b < 6; ++b)
                            table << qRgb(r * 51, g * 51, b * 51);
                // Fills the remaining 39 places with greys from 8 to 236.
                for (int i = 0; table.size() < 256; ++i)
                    table << qRgb(8 + i * 6, 8 + i * 6, 8 + i * 6);
                image = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
            }
            else if (picture.ground.isValid())
                image = image.convertToFormat(QImage::Format_RGB32);
            // With no format named, Qt takes it from the file's extension. JPEG is saved at
            // quality 92, and −1 asks for the default.
            if (!image.save(out.filePath(name), nullptr, name.endsWith(QLatin1String(".jpg")) ? 92 : -1)) {
                QTextStream(stderr) << "could not write " << out.filePath(name) << "\n";
                return 1;
            }
        }
    }
    if (argc == 3) {
        const QDir icons(QString::fromLocal8Bit(argv[2]));
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Divides by 32.0 because whole-number division would give 0 for sizes 16 and 24;
            // these need 0.5 and 0.75.
            painter.scale(size / 32.0, size / 32.0);
            icon(painter);
            painter.end();
            const QString folder = QStringLiteral("%1x%1").arg(size);
            const QString name = folder + QStringLiteral("/com.example.velmora.png");
            // mkpath also succeeds when the folder is already there, so the program can be run
            // again over the same folder.
            if (!icons.mkpath(folder) || !image.save(icons.filePath(name))) {
                QTextStream(stderr) << "could not write " << icons.filePath(name) << "\n";
                return 1;
            }
        }
    }
    return 0;
}
