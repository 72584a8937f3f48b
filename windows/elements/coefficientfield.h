// A coefficient field: a one-line field whose text changes only through its input gate. Characters
// enter one at a time through the field's character filter, typed or committed by an input method;
// Backspace and Delete remove them; the window's four edit commands replace or empty the whole
// text. Every other way a line edit takes text is refused: pasting by key or middle button,
// dropping, undo and redo, and the editing shortcuts (Ctrl+Backspace, Shift+Delete, ...).
#pragma once

#include <QLineEdit>

#include "core/fieldfilter.h"
#include "elements/accessible.h"

class CoefficientField : public QLineEdit, public accessibility::Element {
    Q_OBJECT
public:
    CoefficientField(velmora::Coefficient coefficient, QWidget* parent);

    velmora::Coefficient coefficient() const { return coefficient_; }

    // Replaces the whole text with the first line of `text`, without tabs, cut to the field's limit,
    // otherwise unfiltered ("Colar").
    void replaceAll(const QString& text);

    // Whether typing `typed` now, at the selection or the caret, would enter the field, and if not,
    // why.
    bool accepts(QChar typed) const { return refusal(typed) == velmora::Refusal::None; }
    velmora::Refusal refusal(QChar typed) const;

    // Named after its caption, editable for a reader's sake, but text reaches it only through typing.
    QAccessibleInterface* makeInterface() override;

signals:
    // A typed character stayed out.
    void refused(velmora::Refusal why);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    velmora::Coefficient coefficient_;
};
