/*
 * Builds a window's widgets from a stored table of rows, once and on first need, and composes the
 * text a screen reader reads for the whole window. build only stores the rows and a hook.
 * buildContent creates the widgets, wires link and buttons, runs the hook, then passes every text
 * with its position to readPage for the reading widget. elements_ stays empty until then, so code
 * that needs the widgets goes through content() or runs in the hook.
 */
#include "windows/helpwindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "core/contrast.h"
#include "core/spoken.h"
#include "elements/coretext.h"
#include "elements/elements.h"
#include "elements/pictures.h"
#include "platform/desktop.h"
#include "windows/helpreading.h"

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
    // Set before the work starts, so that a hook that calls content() gets the elements and does
    // not build them a second time.
    built_ = true;
    reading_ = new HelpReading(this);
    rows::build(rows_, this, elements_);
    if (HelpLink* link = elements_.link) {
        link->setFocusPolicy(Qt::TabFocus);
        link->installEventFilter(this);
    }
    for (QPushButton* button : elements_.buttons) {
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        button->raise();
    }

    // The reading holds the texts where they stand; a bold or underlined text is a heading.
    std::vector<velmora::PageText> page;
    for (const HelpRow& row : rows_) {
        const QFont face = fonts::face(row.face);
        if (row.kind == Kind::Text || row.kind == Kind::Link)
            page.push_back({row.x, row.y, labelCaption(qs(row.text)).toStdString(),
                            row.kind == Kind::Text && (face.bold() || face.underline())});
        pictureInked_ = pictureInked_ || row.kind == Kind::TransparentPicture;
    }
    rows_ = {};
    // The member is emptied before the hook runs, and what the hook captured is freed right after
    // it. The picture is read only below, so a name, description or position the hook sets still
    // counts.
    if (then_)
        std::exchange(then_, {})();
    if (TextPicture* picture = elements_.picture; picture && pictureText_) {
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
        // Enter on the numeric keypad carries KeypadModifier, which is masked out; with Shift,
        // Ctrl or Alt the key is left to the base class.
        if (press && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit elements_.link->clicked();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void HelpWindow::connectWebLink(Desktop& desktop)
{
    // The link exists only after buildContent, so this belongs in the hook or later. `desktop` is
    // held by reference and must outlive the connection.
    Label* link = elements_.link;
    connect(link, &Label::clicked, this, [link, &desktop] { desktop.openAddress(link->text()); });
}

void HelpWindow::inkOnGround(const QColor& ground)
{
    SecondaryWindow::inkOnGround(ground);
    // A picture drawn in black on a transparent ground carries words: it turns white with the texts.
    const QRgb words = velmora::legibleText(0x000000, ground.rgb());
    // The mask drops the alpha byte before the test for black; black is passed on as an invalid
    // colour.
    if (elements_.picture && pictureInked_)
        elements_.picture->setInk((words & 0xFFFFFF) == 0 ? QColor() : QColor::fromRgb(words));
}
