#include "coefficientfield.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "graphemes.h"

using velmora::kFieldMaxLength;

namespace {

// Keys that move the caret or the selection, alone or with Shift; they never change the text.
bool movesCaret(int key)
{
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The same with Ctrl: by words, or to either end.
bool movesCaretFar(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

}  // namespace

CoefficientField::CoefficientField(velmora::Coefficient coefficient, QWidget* parent)
    : QLineEdit(parent), coefficient_(coefficient)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The caret reports its first place now. Left for the field's first focus, the report would
    // reach a screen reader before the focus does, and the reader would take the field for
    // focused already and not announce it.
    setCursorPosition(0);
    // No maxLength: the limit counts characters as the user sees them, which a line edit's length
    // (in UTF-16 units) does not; accepts() and replaceAll() keep it.
}

void CoefficientField::replaceAll(const QString& text)
{
    selectAll();
    insert(leadingGraphemes(QString::fromStdU32String(velmora::pastedText(text.toStdU32String())), kFieldMaxLength));
}

velmora::Refusal CoefficientField::refusal(QChar typed) const
{
    const int position = hasSelectedText() ? selectionStart() : cursorPosition();
    const velmora::Refusal why = velmora::refusalOf(coefficient_, text().toStdU32String(), position, typed.unicode());
    if (why != velmora::Refusal::None)
        return why;
    const int kept = graphemeCount(text()) - graphemeCount(selectedText());
    return kept < kFieldMaxLength ? velmora::Refusal::None : velmora::Refusal::Full;
}

void CoefficientField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (movesCaret(key) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (movesCaretFar(key) && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
        const bool select = mods & Qt::ShiftModifier;
        if (key == Qt::Key_Home)
            home(select);
        else if (key == Qt::Key_End)
            end(select);
        else if (key == Qt::Key_Left)
            cursorWordBackward(select);
        else
            cursorWordForward(select);
        event->accept();
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && mods == Qt::NoModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Backspace && mods == Qt::ShiftModifier) {
        backspace();
        event->accept();
        return;
    }
    // Enter, Tab and Esc belong to the window.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && typed.size() == 1 &&
        typed.at(0).isPrint()) {
        if (const velmora::Refusal why = refusal(typed.at(0)); why == velmora::Refusal::None)
            insert(typed);
        else
            emit refused(why);
    }
    // Everything else types nothing: refused characters, clipboard and undo shortcuts, Insert.
    event->accept();
}

void CoefficientField::inputMethodEvent(QInputMethodEvent* event)
{
    // Only what the input method commits counts, one character at a time through the filter;
    // compositions in progress and replacements of text already in the field are refused.
    for (const QChar c : event->commitString()) {
        if (const velmora::Refusal why = refusal(c); why == velmora::Refusal::None)
            insert(QString(c));
        else
            emit refused(why);
    }
    event->accept();
}

void CoefficientField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();  // no pasting of the selection
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CoefficientField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CoefficientField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void CoefficientField::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

void CoefficientField::dropEvent(QDropEvent* event) { event->ignore(); }
