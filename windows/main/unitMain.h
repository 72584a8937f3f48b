// The main window: the coefficient fields, the resolution field, the utilities and options, the
// menus, and the refresh tick that keeps title, status bar and commands current.
#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

#include "core/contentframe.h"
#include "core/refresh.h"
#include "core/resolution.h"
#include "main/mainmenus.h"
#include "main/mainsurface.h"
#include "main/openedwindows.h"

class Desktop;
class MainGround;
class CoefficientField;
class MainInput;
class QAction;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class RefreshScheduler;
class ResolutionView;
class StatusBar;

// "Remover" (Button8) and "Adicionar" (Button9): two operations of the resolution field, never shown.
struct FieldOperations {
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
};

class Tmain : public QMainWindow {
    Q_OBJECT
public:
    Tmain(Desktop& desktop, const QLocale& locale);
    ~Tmain() override;

    // The windows the commands open; they outlive the main window's use of them.
    void setWindows(const OpenedWindows& windows) { windows_ = &windows; }

    // The background colour of the window, which the resolution field shows.
    QColor Color() const;
    void setColor(const QColor& colour);
    QString equationText() const;
    QTimer* Timer1() const { return timer_; }
    RefreshScheduler* refreshScheduler() const { return scheduler_; }
    const velmora::Resolution& resolution() const { return res_; }
    std::int32_t valorA() const { return res_.valorA; }

    // Commands, named after the element and event that first raise them.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ultimobotaoClick();
    void Button6Click();
    void Button7Click();
    void Button10Click();
    void Button11Click();
    void bcClick();
    void GraficodaParabola1Click();
    void RaizesExatas1Click();
    void ComboBox1DblClick();
    void RegrasObservaes1Click();
    void SobreaCalculadora1Click();
    void OqueBhaskara1Click();
    void Comocalcular1Click();
    void Label11Click();
    void Label13Click();
    void Copiarresultadofinal1Click();
    void Timer1Timer();
    // A title as a screen reader is told it (what it says on every return to the window): short,
    // and the equation with its signs in words.
    QString spokenTitle(const std::string& title) const;
    // Calcular's hint, with the equation in words.
    QString spokenHint() const;

    // The coefficient fields' edit commands ("Excluir", "Cortar", "Copiar", "Colar"); field 0 is a.
    void deleteField(int field);
    void cutField(int field);
    void copyField(int field);
    void pasteField(int field);

    // A failed vertex window drops the equation: fields enabled and emptied, steps disabled.
    void dropEquation();

protected:
    void setVisible(bool visible) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builds what the window shows, once: when the introduction has been drawn, or on the window's
    // first showing if that comes first.
    void buildContent();
    void buildSurface();
    void describeElements();
    void buildResolutionField();
    MainMenus buildMenus();
    void buildMenuBar(MainMenus& m);
    void buildFieldPopups(MainMenus& m);
    void buildAreaPopups(MainMenus& m);
    void attachPopups(const MainMenus& m);
    void connectHandlers();
    // What a screen reader is told where a key or a command shows nothing.
    void connectNotices();
    void say(const std::string& text);
    QAction* addAction(QMenu* menu, const char* name, const QString& caption, void (Tmain::*handler)());
    QMenu* popup(const char* name);

    void formShow();
    // Shows a secondary window modally and returns once it is closed; nothing without the window.
    void showModal(OpenedWindows::Modal window);
    // `drawnFrom`: the first column a stage draws, for a screen reader; -1 when none is drawn.
    void applyStage(const velmora::StageResult& result, int drawnFrom = -1);
    void applyResolution(const velmora::Resolution& state, int drawnFrom = -1);
    void presentStage(int drawnFrom);
    // The surface holds every element the resolution draws, and the view shows what a stage
    // has just drawn.
    void fitSurface();
    // Brings the columns [left, right) of the surface into the view.
    void scrollToShow(int left, int right);
    // Brings the newest column a stage has drawn into the view: from where the view stands, or for a
    // new resolution from the fields.
    void showStage(bool fromTheFields);
    // Widens the window so that its view is `wanted` wide, as far as the screen allows.
    void holdBoard(int wanted);
    // The widest client area the screen's available width leaves beside the frame: the widest board
    // the window can hold. 0 while the window is on no screen.
    int boardRoom() const;
    void setViewWidth(int width);
    velmora::DisplayMode displayMode() const;
    // The texts of the fields a, b and c, as the core reads them.
    std::array<std::string, 3> coefficientTexts() const;

    QString clockText() const;

    Desktop& desktop_;
    QLocale locale_;
    char separator_;
    const OpenedWindows* windows_ = nullptr;

    MainGround* surface_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    MainSurface elements_;
    std::array<CoefficientField*, 3> fields_{};
    StatusBar* statusBar_ = nullptr;
    int clockCaptionOffset_ = 0;  // "Relógio" from the left edge of the clock's panel
    int viewWidth_ = velmora::kViewWidth;
    // The widest board the window could hold when this resolution started.
    int room_ = 0;
    FieldOperations fieldOperations_;
    std::unique_ptr<ResolutionView> view_;
    MainMenus menus_;
    QTimer* timer_ = nullptr;
    RefreshScheduler* scheduler_ = nullptr;
    std::unique_ptr<MainInput> input_;

    velmora::Resolution res_;
    velmora::RefreshState refresh_;
    std::array<QString, 3> lastTexts_;
    std::array<std::string, 3> fieldTexts_;
    QColor lastChosenColour_ = Qt::white;
    bool formShown_ = false;
    bool built_ = false;
    bool buildAfterIntroduction_ = false;  // the introduction is up and the contents not yet built
    mutable QString clockFormat_;
    mutable QString clock_;
    mutable int clockSecond_ = -1;
    mutable int clockMinute_ = -1;
};
