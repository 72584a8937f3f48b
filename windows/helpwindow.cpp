#include "windows/helpwindow.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "core/contrast.h"
#include "platform/desktop.h"
#include "elements/elements.h"
#include "windows/helpreading.h"
#include "elements/pictures.h"
#include "core/spoken.h"

namespace {

// A picture that holds text, read as a label whose name is the picture's title and what it shows in
// words, so that a reader reads it with the window's other texts.
class TextPicture : public Picture, public accessibility::Element {
public:
    using Picture::Picture;
    QAccessibleInterface* makeInterface() override
    {
        return new accessibility::NamedText(this, [](const QWidget* w) {
            return w->accessibleName() + QStringLiteral(". ") + w->accessibleDescription();
        });
    }
};

}  // namespace

void HelpWindow::build(std::initializer_list<HelpRow> rows, std::function<void()> then)
{
    rows_.assign(rows);
    then_ = std::move(then);
}

const HelpElements& HelpWindow::content()
{
    buildContent();
    return elements_;
}

void HelpWindow::buildContent()
{
    if (built_)
        return;
    built_ = true;
    reading_ = new HelpReading(this);
    std::vector<velmora::PageText> page;
    // The last picture is the one that holds text, where the window has one.
    const HelpRow* textPicture = nullptr;
    if (pictureText_)
        for (const HelpRow& row : rows_)
            if (row.kind == HelpKind::Picture || row.kind == HelpKind::TransparentPicture)
                textPicture = &row;
    for (const HelpRow& row : rows_) {
        const QString text = QString::fromUtf8(row.text);
        QWidget* widget = nullptr;
        QFont font = this->font();
        if (row.face)
            font.setFamily(QString::fromLatin1(row.face));
        if (row.pixels > 0)
            font.setPixelSize(row.pixels);
        switch (row.kind) {
        case HelpKind::Text:
        case HelpKind::Bold:
        case HelpKind::Underlined:
        case HelpKind::Link: {
            auto* label = row.kind == HelpKind::Link ? new HelpLink(this) : new Label(this);
            font.setBold(row.kind == HelpKind::Bold);
            font.setUnderline(row.kind == HelpKind::Underlined || row.kind == HelpKind::Link);
            label->setFont(font);
            label->setText(labelCaption(text));
            if (row.kind == HelpKind::Link) {
                label->setTextColour(Qt::blue);
                label->setCursor(Qt::PointingHandCursor);
                label->setFocusPolicy(Qt::TabFocus);
                label->installEventFilter(this);
                elements_.link = label;
            }
            page.push_back({row.x, row.y, label->text().toStdString(),
                            row.kind == HelpKind::Bold || row.kind == HelpKind::Underlined});
            label->move(row.x, row.y);
            elements_.labels.push_back(label);
            widget = label;
            break;
        }
        case HelpKind::Line:
        case HelpKind::Frame: {
            auto* shape = new Shape(this);
            shape->setGeometry(row.x, row.y, row.w, row.kind == HelpKind::Line ? 1 : row.h);
            elements_.shapes.push_back(shape);
            widget = shape;
            break;
        }
        case HelpKind::Picture:
        case HelpKind::TransparentPicture: {
            const bool transparent = row.kind == HelpKind::TransparentPicture;
            auto source = pictures::later(text, transparent ? pictures::Look::Transparent : pictures::Look::AsDrawn);
            auto* picture = &row == textPicture ? new TextPicture(this, std::move(source))
                                                : new Picture(this, std::move(source));
            picture->setGeometry(row.x, row.y, row.w, row.h);
            if (transparent)
                transparent_.push_back(picture);
            elements_.pictures.push_back(picture);
            widget = picture;
            break;
        }
        case HelpKind::Button:
        case HelpKind::HandButton: {
            auto* button = new QPushButton(text, this);
            button->setFont(font);
            button->setGeometry(row.x, row.y, row.w, row.h);
            if (row.kind == HelpKind::HandButton)
                button->setCursor(Qt::PointingHandCursor);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
            elements_.buttons.push_back(button);
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(row.name));
    }
    for (QPushButton* button : elements_.buttons)
        button->raise();
    rows_ = {};
    if (then_)
        std::exchange(then_, {})();
    if (!elements_.pictures.empty() && pictureText_) {
        Picture* picture = elements_.pictures.back();
        picture->setAccessibleName(QString::fromUtf8(pictureText_->name));
        picture->setAccessibleDescription(QString::fromUtf8(pictureText_->description));
        page.push_back({picture->x(), picture->y(),
                        (picture->accessibleName() + QStringLiteral(". ") + picture->accessibleDescription()).toStdString()});
    }
    reading_->setReading(QString::fromStdString(velmora::readPage(std::move(page))));
}

std::optional<QList<QWidget*>> HelpWindow::readerChildren() const
{
    QList<QWidget*> out;
    for (QObject* o : children()) {
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() || w->isHidden())
            continue;
        if (qobject_cast<HelpReading*>(w) || qobject_cast<QPushButton*>(w) || w == elements_.link)
            out << w;
    }
    return out;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == elements_.link && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit elements_.link->clicked();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void HelpWindow::connectWebLink(Desktop& desktop)
{
    Label* link = elements_.link;
    connect(link, &Label::clicked, this, [link, &desktop] { desktop.openAddress(link->text()); });
}

void HelpWindow::inkOnGround(const QColor& ground)
{
    SecondaryWindow::inkOnGround(ground);
    // A picture drawn in black on a transparent ground carries words: it turns white with the texts.
    const QRgb words = velmora::legibleText(0x000000, ground.rgb());
    for (Picture* picture : transparent_)
        picture->setInk((words & 0xFFFFFF) == 0 ? QColor() : QColor::fromRgb(words));
}
