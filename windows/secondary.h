// What the secondary windows share: shown modally and hidden, not destroyed, when closed; centred
// on the screen the first time, then where the user left them; and, for most of them, the main
// window's background colour taken each time they are shown.
#pragma once

#include <QDialog>
#include <QKeyEvent>
#include <functional>
#include <optional>

#include "elements/accessible.h"
#include "elements/palettes.h"

class KeyPreview;
class QAbstractButton;
class QPushButton;

class SecondaryWindow : public QDialog, public accessibility::Element {
    Q_OBJECT
public:
    enum class Background { FollowsMain, Own };

    SecondaryWindow(const QString& objectName, const QString& caption, QSize client, const QFont& font,
                    const QColor& background, Background rule);
    ~SecondaryWindow() override;

    // The window it belongs to: the window manager keeps it above that one as a dialog of it, and
    // minimises and restores the two together.
    void setOwner(QWidget* owner) { owner_ = owner; }

    // The main window's current background colour, read on every showing.
    void setMainColour(std::function<QColor()> mainColour) { mainColour_ = std::move(mainColour); }

    // Shows the window modally and returns once it is closed.
    int showModal();
    void setVisible(bool visible) override;

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const;

    // A dialog, whose children a reader meets as readerChildren says. The window's kind is fixed
    // here, before its title is set, so the interface a reader is given first is the one it keeps.
    QAccessibleInterface* makeInterface() override;

protected:
    // The window's Fechar: the cross before its caption, the default button, and the button Esc
    // presses. A window without one does nothing with Esc.
    void setCloseButton(QPushButton* button);
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Builds what the window shows, if it has not been built yet: before its first showing, or on
    // first access to what it shows.
    virtual void buildContent() {}
    // The window draws only in the faces registered first, so it can come up before the others are.
    void drawnInFirstFaces() { allFaces_ = false; }
    // Runs before the window becomes visible, after the background rule.
    virtual void formShow() {}
    // With key preview on, every key pressed in the window reaches formKeyDown before its
    // controls; a key it takes goes no further.
    void setKeyPreview();
    virtual bool formKeyDown(QKeyEvent*) { return false; }

    // What lies on the window's ground is drawn to stand out on `ground`: its labels here, and
    // whatever else a window draws there.
    virtual void inkOnGround(const QColor& ground);

    // The children a reader meets, in order; none given, Qt's own choice.
    virtual std::optional<QList<QWidget*>> readerChildren() const { return std::nullopt; }

    // The next showing is centred, as a first one is: the last one did not stay on the screen.
    void centreNextShowing() { shownBefore_ = false; }

private:
    friend class WindowInterface;
    void giveToOwner();

    void centre();

    std::function<QColor()> mainColour_;
    QAbstractButton* cancel_ = nullptr;
    QColor background_;
    Background rule_;
    bool shownBefore_ = false;
    bool allFaces_ = true;
    QWidget* owner_ = nullptr;
    KeyPreview* keyPreview_ = nullptr;  // a child of the window, on its controls
};
