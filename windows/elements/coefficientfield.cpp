#include "elements/coefficientfield.h"

#include <QAccessibleWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "core/reading.h"
#include "elements/coretext.h"
#include "elements/graphemes.h"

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

namespace {

// ---------------------------------------------------------------------------------------------
// The coefficient fields: named after their captions, editable for the reader's sake, but text
// reaches them only through typing, which the fields' filters see; a reader cannot insert text.

struct FieldDescription {
    const char* name;
    const char* description;
};

const FieldDescription kFieldA{"a", "coeficiente de x ao quadrado"};
const FieldDescription kFieldB{"b", "coeficiente de x"};
const FieldDescription kFieldC{"c", "termo independente"};

const FieldDescription& fieldOf(velmora::Coefficient coefficient)
{
    switch (coefficient) {
    case velmora::Coefficient::A: return kFieldA;
    case velmora::Coefficient::B: return kFieldB;
    case velmora::Coefficient::C: return kFieldC;
    }
    return kFieldA;
}

// The minus sign reaches a reader as the minus sign of mathematics (U+2212), which readers say as
// "menos", not as the hyphen that the keyboard types; one character for one, so the caret's
// offsets stay the field's. The value is the text in words ("menos 5").
QString minusAsMinus(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }

class CoefficientInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    CoefficientInterface(QWidget* w, const FieldDescription& field)
        : QAccessibleWidget(w, QAccessible::EditableText), field_(field)
    {
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return qs(field_.name);
        case QAccessible::Description: return qs(field_.description);
        case QAccessible::Value: return QString::fromStdString(velmora::readWords(edit()->text().toStdString(), ','));
        default: return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    void doAction(const QString& action) override
    {
        if (!accessibility::setFocusByReader(widget(), action))
            QAccessibleWidget::doAction(action);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        s.readOnly = !edit()->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return minusAsMinus(edit()->text().mid(start, end - start)); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int before = fm.horizontalAdvance(t.left(edit()->cursorPosition()));
        const int x = cursor.center().x() - before + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, cursor.top(), fm.horizontalAdvance(t.at(offset)), cursor.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const FieldDescription& field_;
};

}  // namespace

QAccessibleInterface* CoefficientField::makeInterface() { return new CoefficientInterface(this, fieldOf(coefficient_)); }
