#include "secondary.h"

#include <QApplication>
#include <QScreen>

QColor faceGrey() { return QApplication::palette().color(QPalette::Button); }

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
    setAutoFillBackground(true);
    setBackgroundColour(background);
}

SecondaryWindow::~SecondaryWindow()
{
    if (keyPreview_ && qApp)
        qApp->removeEventFilter(this);
}

void SecondaryWindow::setKeyPreview()
{
    if (!keyPreview_)
        qApp->installEventFilter(this);
    keyPreview_ = true;
}

bool SecondaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType() && isVisible() &&
        static_cast<QWidget*>(watched)->window() == this)
        return formKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void SecondaryWindow::setBackgroundColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor SecondaryWindow::backgroundColour() const { return palette().color(QPalette::Window); }

int SecondaryWindow::showModal()
{
    if (rule_ == Background::FollowsMain && mainColour_)
        setBackgroundColour(mainColour_());
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    formShow();
    QWidget* previous = QApplication::activeWindow();
    const int result = exec();
    // Back to the window the user came from, whatever the window manager does.
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return result;
}
