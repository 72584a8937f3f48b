/*
 * Carries out the program's requests to the desktop with Qt's own services: modal boxes, the
 * colour dialog, address opening, detached processes and the clipboard. The boxes block until they
 * are closed, while opening an address and starting the calculator return without reporting a
 * failure.
 */
#include "platform/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/colourdialog.h"

namespace {

QString lineBreaks(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

void QtDesktop::showMessage(QWidget* owner, velmora::MessageKind kind, const QString& text)
{
    QMessageBox box(owner);
    switch (kind) {
    case velmora::MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Erro"));
        break;
    case velmora::MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Aviso"));
        break;
    case velmora::MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informação"));
        break;
    case velmora::MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QStringLiteral("Velmora"));
        break;
    }
    // Without this Qt would guess the format, and text that looks like markup would be rendered
    // instead of shown.
    box.setTextFormat(Qt::PlainText);
    box.setText(lineBreaks(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtDesktop::reportError(QWidget* owner, const QString& text)
{
    showMessage(owner, velmora::MessageKind::Error, text);
}

std::optional<QColor> QtDesktop::chooseColour(QWidget* owner, const QColor& initial)
{
    ColourDialog dialog(initial, owner);
    // OK with no colour checked counts as a cancel, since selectedColour() is invalid then.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColour().isValid())
        return std::nullopt;
    return dialog.selectedColour();
}

void QtDesktop::openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void QtDesktop::startCalculator()
{
    const QString program = systemCalculator();
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

void QtDesktop::setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> QtDesktop::clipboardText()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Null means no text on the clipboard; an empty but non-null string is still returned as text.
    if (text.isNull())
        return std::nullopt;
    return text;
}

void QtDesktop::setClipboardImage(const QImage& image)
{
    QGuiApplication::clipboard()->setImage(image);
}

void QtDesktop::endProgram()
{
    // Set before the windows close, so that code run by their closing already sees ending() as
    // true. exit() then leaves the event loops, nested modal ones included, even when a window
    // refused to close.
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

QString systemCalculator()
{
#ifdef Q_OS_WIN
    return QStandardPaths::findExecutable(QStringLiteral("calc.exe"));
#else
    static const char* const kCalculators[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc",
                                               "qalculate-gtk", "qalculate-qt", "speedcrunch", "xcalc"};
    // The order of the list decides: the first program found on the path wins.
    for (const char* name : kCalculators) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
#endif
}
