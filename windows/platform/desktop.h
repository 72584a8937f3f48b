// The one seam between Velmora and the world outside its windows: message boxes, the colour
// dialog, addresses, programs, the clipboard and the end of the program. The program uses
// QtDesktop; tests use a recording one so that nothing blocks on a modal box.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

#include "core/message.h"

class QWidget;

class Desktop {
public:
    virtual ~Desktop() = default;

    // A modal box with one OK button; "\r" in the text is a line break.
    virtual void showMessage(QWidget* owner, velmora::MessageKind kind, const QString& text) = 0;
    // The application-wide error report: a failure's text and one OK button.
    virtual void reportError(QWidget* owner, const QString& text) = 0;
    // The colour dialog; nothing when the user cancels.
    virtual std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) = 0;
    // A web address or a "mailto:" address, opened by the user's default handler; failures are silent.
    virtual void openAddress(const QString& address) = 0;
    // The system's own calculator, when there is one; failures are silent.
    virtual void startCalculator() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual std::optional<QString> clipboardText() = 0;
    // A picture on the clipboard, for pasting into a document.
    virtual void setClipboardImage(const QImage& image) = 0;
    // Ends the program at once, also from inside a modal window.
    virtual void endProgram() = 0;
    // Whether the program has been told to end.
    bool ending() const { return ending_; }

protected:
    bool ending_ = false;
};

class QtDesktop : public Desktop {
public:
    void showMessage(QWidget* owner, velmora::MessageKind kind, const QString& text) override;
    void reportError(QWidget* owner, const QString& text) override;
    std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) override;
    void openAddress(const QString& address) override;
    void startCalculator() override;
    void setClipboardText(const QString& text) override;
    std::optional<QString> clipboardText() override;
    void setClipboardImage(const QImage& image) override;
    void endProgram() override;
};

// The program that stands for the system calculator: "calc.exe" on Windows, elsewhere the first
// calculator found on the program search path; empty when there is none.
QString systemCalculator();
