// The main window's pointer and keyboard rules: caption highlight and reset, hover highlight and
// reset, the Enter rule, the fields' key filter, the pointer through disabled elements and the
// display-mode list's double click.
#pragma once

#include <QSet>
#include <array>

#include "elements/controlfilter.h"

class CoefficientField;
class Label;
class QComboBox;
class QFocusEvent;
class QHelpEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QWidget;
struct MainSurface;

class MainInput : public ControlFilter {
    Q_OBJECT
public:
    // Sees the events of `window` and its controls from now on; the rules apply once `attach` has
    // given them the elements.
    explicit MainInput(QWidget* window);
    ~MainInput() override;

    // The elements the rules follow, lying on `surface`.
    void attach(const MainSurface& elements, QWidget* surface);

    void captionHighlight(int field);
    void captionReset();
    void hoverReset();
    // Moves the focus into a field as a handler's own move, which counts for the caption.
    void focusField(int field, Qt::FocusReason reason = Qt::OtherFocusReason);
    // A disabled element lets the pointer through to what lies beneath it.
    void passPointerWhenDisabled(QWidget* element);

signals:
    // Enter, where it raises "Calcular !".
    void calcular();
    // Enter in the last field while Calcular is disabled: nothing happens, and a reader hears why.
    void calcularUnavailable();
    // A double click on the display-mode list, open or closed.
    void listDoubleClicked();
    // A field has the focus; the window brings it into view.
    void fieldFocused(QWidget* field);

protected:
    bool controlEvent(QObject* watched, QEvent* event) override;

private:
    void hoverHighlight(QPushButton* button);
    bool fieldKeyPress(int field, QKeyEvent* event);
    bool formKeyDown(QKeyEvent* event);
    bool countsForCaption(QFocusEvent* event);
    void holdClickFocus(QMouseEvent* event);
    bool hintOfDisabled(QHelpEvent* event);
    bool listSecondPress(QMouseEvent* event);
    bool fieldEvent(int field, QEvent* event);

    QWidget* window_;
    QWidget* surface_ = nullptr;  // none until the elements are attached
    std::array<CoefficientField*, 3> fields_{};
    std::array<Label*, 3> captions_{};
    std::array<QPushButton*, 3> buttons_{};  // Calcular, Limpar, Sair
    QComboBox* list_ = nullptr;

    bool firstActivation_ = true;    // the first field's focus when the window first comes up
    quint64 listPressTime_ = 0;      // the press that opened the display-mode list
    QSet<QWidget*> passingPointer_;  // disabled elements the pointer passes through
    QLineEdit* clickFocusHeld_ = nullptr;  // the field a press of another button must not focus
};
