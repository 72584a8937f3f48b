#include "windows/secondary.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "core/contrast.h"
#include "core/windowplace.h"
#include "elements/controlfilter.h"
#include "elements/elements.h"
#include "elements/fonts.h"
#include "elements/pictures.h"
#include "platform/frameextents.h"

// A secondary window, as a reader meets it.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(SecondaryWindow* w) : QAccessibleWidget(w, QAccessible::Dialog) {}

    int childCount() const override
    {
        const auto kept = owner()->readerChildren();
        return kept ? int(kept->size()) : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override
    {
        const auto kept = owner()->readerChildren();
        if (!kept)
            return QAccessibleWidget::child(index);
        return index >= 0 && index < kept->size() ? QAccessible::queryAccessibleInterface(kept->at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto kept = owner()->readerChildren();
        if (!kept)
            return QAccessibleWidget::indexOfChild(child);
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(kept->indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    const SecondaryWindow* owner() const { return static_cast<const SecondaryWindow*>(widget()); }
};

QAccessibleInterface* SecondaryWindow::makeInterface() { return new WindowInterface(this); }

SecondaryWindow::SecondaryWindow(const QString& objectName, const QString& caption, QSize client, const QFont& font,
                                 const QColor& background, Background rule)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      rule_(rule)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(client);
    setFont(font);
    setModal(true);
    setSizeGripEnabled(false);
    setBackgroundColour(background);
}

SecondaryWindow::~SecondaryWindow() = default;

void SecondaryWindow::setKeyPreview()
{
    if (!keyPreview_)
        keyPreview_ = new KeyPreview(this, [this](QKeyEvent* event) { return formKeyDown(event); });
}

// The colour paints the client area only; the window's controls, its menu bar among them, keep
// their own palettes.
void SecondaryWindow::setBackgroundColour(const QColor& colour)
{
    if (colour == background_)
        return;
    background_ = colour;
    inkOnGround(background_);
    update();
}

void SecondaryWindow::inkOnGround(const QColor& ground)
{
    // Only what lies on the window's own ground: a label inside a frame of its own keeps its ink.
    const QColor stroke = QColor::fromRgb(velmora::legibleStroke(0x000000, ground.rgb()));
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<Label*>(child))
            label->setGround(ground);
        else if (auto* shape = qobject_cast<Shape*>(child); shape && !shape->filled())
            shape->setInk(stroke);
    }
}

QColor SecondaryWindow::backgroundColour() const { return background_; }

void SecondaryWindow::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), background_);
}

int SecondaryWindow::showModal()
{
    if (rule_ == Background::FollowsMain && mainColour_)
        setBackgroundColour(mainColour_());
    if (!shownBefore_) {
        shownBefore_ = true;
        centre();
    }
    buildContent();
    inkOnGround(background_);
    formShow();
    QWidget* previous = QApplication::activeWindow();
    const int result = exec();
    // Back to the window the user came from, whatever the window manager does.
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return result;
}

void SecondaryWindow::giveToOwner()
{
    if (!owner_ || owner_ == this || !owner_->windowHandle())
        return;
    create();
    if (QWindow* window = windowHandle(); window && window->transientParent() != owner_->windowHandle())
        window->setTransientParent(owner_->windowHandle());
}

void SecondaryWindow::setVisible(bool visible)
{
    if (visible) {
        if (allFaces_)
            fonts::registerRemaining();
        giveToOwner();
        buildContent();
        inkOnGround(background_);
    }
    QDialog::setVisible(visible);
}

void SecondaryWindow::centre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window exists on the platform, unmapped: an X11 window manager tells the frame it will
    // draw before the window is shown, so the window appears in its place and does not jump. Other
    // platforms know their frame once the window exists.
    create();
    const std::optional<QMargins> extents = requestFrameExtents(windowHandle());
    const QMargins margins = extents ? *extents : windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->availableGeometry();
    // The client area is placed, and the frame drawn around it.
    const velmora::ScreenPoint p =
        velmora::centredClient({area.x(), area.y(), area.width(), area.height()}, width(), height(),
                               {margins.left(), margins.top(), margins.right(), margins.bottom()});
    setGeometry(p.x, p.y, width(), height());
}

void SecondaryWindow::setCloseButton(QPushButton* button)
{
    button->setIcon(pictures::glyph(QStringLiteral("cross")));
    button->setIconSize(QSize(18, 18));
    button->setDefault(true);
    cancel_ = button;
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (cancel_ && cancel_->isEnabled())
            cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
