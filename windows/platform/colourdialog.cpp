/*
 * Shows a modal grid of colour boxes and hands back the one chosen. The constructor fills a single
 * exclusive button group with Swatch buttons, first the basic colours and then the white custom
 * ones, so at most one is checked across both grids. select() then checks the box of the initial
 * colour if there is one. After the dialog closes, selectedColour() reads the checked button
 * whatever the dialog's result was, so the caller has to look at that result first.
 */
#include "platform/colourdialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 8;
constexpr int kCustomCount = 16;

// One colour to pick: a sunken box of the colour, outlined when it is the chosen one, with a
// focus rectangle while the keyboard is on it.
class Swatch : public QAbstractButton {
public:
    Swatch(const QColor& colour, const QString& name, QWidget* parent) : QAbstractButton(parent), colour_(colour)
    {
        setCheckable(true);
        setFixedSize(20, 18);
        setAccessibleName(name);
        setToolTip(name);
        setFocusPolicy(Qt::ClickFocus);
        connect(this, &QAbstractButton::toggled, this, [this](bool on) {
            // Tab reaches the chosen colour of the grid; the arrows move from there.
            setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            update();
        });
    }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The widget of 20 by 18 pixels shrinks by 3 on each side to a box of 14 by 12; the ring
        // left over holds the outline of the chosen colour and the focus rectangle.
        const QRect box = rect().adjusted(3, 3, -3, -3);
        p.fillRect(box, colour_);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        if (isChecked()) {
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(rect().adjusted(1, 1, -1, -1));
        }
        if (hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect();
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The arrows move the choice with the focus, as in a group of radio buttons.
        QAbstractButton::keyPressEvent(event);
        if (auto* now = qobject_cast<QAbstractButton*>(focusWidget()); now && now != this && now->isCheckable() &&
                                                                         now->group() == group())
            now->setChecked(true);
    }

private:
    QColor colour_;
};

QString plainName(const QColor& c)
{
    return QStringLiteral("Vermelho %1, verde %2, azul %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace

const QList<QColor>& ColourDialog::basicColours()
{
    // Six rows of eight, light to dark; the sixteen named colours among them.
    static const QList<QColor> colours = {
        {255, 128, 128}, {255, 255, 128}, {128, 255, 128}, {0, 255, 128}, {128, 255, 255}, {0, 128, 255}, {255, 128, 192}, {255, 128, 255},
        {255, 0, 0},     {255, 255, 0},   {128, 255, 0},   {0, 255, 64},  {0, 255, 255},   {0, 128, 192}, {128, 128, 192}, {255, 0, 255},
        {128, 64, 64},   {255, 128, 64},  {0, 255, 0},     {0, 128, 128}, {0, 64, 128},    {128, 128, 255}, {128, 0, 64},  {255, 0, 128},
        {128, 0, 0},     {255, 128, 0},   {0, 128, 0},     {0, 128, 64},  {0, 0, 255},     {0, 0, 160},   {128, 0, 128},   {128, 0, 255},
        {64, 0, 0},      {128, 64, 0},    {0, 64, 0},      {0, 64, 64},   {0, 0, 128},     {0, 0, 64},    {64, 0, 64},     {64, 0, 128},
        {0, 0, 0},       {128, 128, 0},   {128, 128, 64},  {128, 128, 128}, {64, 128, 128}, {192, 192, 192}, {32, 32, 32},  {255, 255, 255},
    };
    return colours;
}

QString ColourDialog::colourName(const QColor& colour)
{
    // Matched on the exact components: (128, 0, 0) is "Marrom", while (128, 0, 64) falls through
    // to "Vermelho 128, verde 0, azul 64".
    static const QList<std::pair<QRgb, const char*>> names = {
        {qRgb(0, 0, 0), "Preto"},        {qRgb(128, 0, 0), "Marrom"},     {qRgb(0, 128, 0), "Verde"},
        {qRgb(128, 128, 0), "Oliva"},    {qRgb(0, 0, 128), "Azul-marinho"}, {qRgb(128, 0, 128), "Roxo"},
        {qRgb(0, 128, 128), "Azul-petróleo"}, {qRgb(128, 128, 128), "Cinza"}, {qRgb(192, 192, 192), "Prata"},
        {qRgb(255, 0, 0), "Vermelho"},   {qRgb(0, 255, 0), "Verde-limão"}, {qRgb(255, 255, 0), "Amarelo"},
        {qRgb(0, 0, 255), "Azul"},       {qRgb(255, 0, 255), "Fúcsia"},   {qRgb(0, 255, 255), "Água"},
        {qRgb(255, 255, 255), "Branco"},
    };
    for (const auto& [rgb, name] : names)
        if (colour.rgb() == rgb)
            return QString::fromUtf8(name);
    return plainName(colour);
}

// CustomizeWindowHint switches off the default title bar hints, so the ones wanted have to be
// listed here.
ColourDialog::ColourDialog(const QColor& initial, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ColorDialog1"));
    setWindowTitle(QStringLiteral("Cor"));
    setModal(true);

    swatches_ = new QButtonGroup(this);
    swatches_->setExclusive(true);

    auto grid = [this](const QList<QColor>& colours, const QString& prefix) {
        auto* layout = new QGridLayout;
        layout->setSpacing(2);
        for (int i = 0; i < colours.size(); ++i) {
            // arg() fills the lowest number left, so the first custom box is named "Cor
            // personalizada 1: Branco"; the basic ones carry the bare colour name.
            const QString name = prefix.isEmpty() ? colourName(colours[i]) : prefix.arg(i + 1).arg(colourName(colours[i]));
            auto* swatch = new Swatch(colours[i], name, this);
            // The number is the count of buttons before this one is added, so it runs on across
            // both grids: swatch0 to swatch47, then swatch48 to swatch63. Adding the button first
            // would shift every name by one.
            swatch->setObjectName(QStringLiteral("swatch%1").arg(swatches_->buttons().size()));
            swatches_->addButton(swatch);
            // With eight columns, index 10 goes to row 1, column 2.
            layout->addWidget(swatch, i / kColumns, i % kColumns);
        }
        return layout;
    };

    auto* basicCaption = new QLabel(QStringLiteral("Cores &básicas:"), this);
    auto* basic = grid(basicColours(), {});
    auto* customCaption = new QLabel(QStringLiteral("Cores &personalizadas:"), this);
    auto* custom = grid(QList<QColor>(kCustomCount, Qt::white), QStringLiteral("Cor personalizada %1: %2"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(basicCaption);
    layout->addLayout(basic);
    layout->addSpacing(8);
    layout->addWidget(customCaption);
    layout->addLayout(custom);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The group lists its buttons in the order they were added, so index 48, the count of basic
    // colours, is the first custom box. The basic grid must therefore be built first for the
    // second caption's shortcut to lead to its own grid.
    const QList<QAbstractButton*> all = swatches_->buttons();
    basicCaption->setBuddy(all.first());
    customCaption->setBuddy(all.at(basicColours().size()));
    select(initial);
}

void ColourDialog::select(const QColor& colour)
{
    for (QAbstractButton* b : swatches_->buttons()) {
        // The comparison ignores alpha, and the first match wins: white sits at index 47 and in
        // all the custom boxes, so the basic one is chosen. The cast holds because the group
        // contains only Swatch buttons. A colour without a box leaves nothing checked.
        if (static_cast<Swatch*>(b)->colour().rgb() == colour.rgb()) {
            b->setChecked(true);
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QColor ColourDialog::selectedColour() const
{
    // With nothing checked the pointer is null, the cast keeps it null, and the invalid QColor
    // tells the caller that there is no choice.
    const auto* checked = static_cast<const Swatch*>(swatches_->checkedButton());
    return checked ? checked->colour() : QColor();
}
