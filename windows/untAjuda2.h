/*
 * Declares the introduction dialog, a HelpWindow that adds a right-click popup and a button
 * highlighted under the pointer.
 */
#pragma once

#include "windows/helpwindow.h"

class Desktop;
class QMenu;
class QPushButton;

// "Introdução": shown at every start, before the main window.
class Tintro : public HelpWindow {
    Q_OBJECT
public:
    explicit Tintro(Desktop& desktop);
    void FecharAplicao1Click();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buttonHighlight(bool on);

    // Held by reference, so the desktop must outlive this window.
    Desktop& desktop_;
    QMenu* popup_ = nullptr;
    QPushButton* button_ = nullptr;
};
