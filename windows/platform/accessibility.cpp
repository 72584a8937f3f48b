#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include "announcement.h"
#include "coefficientfield.h"
#include "coretext.h"
#include "elements.h"
#include "fieldreading.h"
#include "helpreading.h"
#include "messagereading.h"
#include "reading.h"
#include "resolution.h"
#include "statusbar.h"

namespace {

// Marks `object` as one of `marked` for as long as it lives.
void mark(QSet<const QObject*>& marked, QObject* object)
{
    if (marked.contains(object))
        return;
    marked.insert(object);
    QObject::connect(object, &QObject::destroyed, [&marked, object] { marked.remove(object); });
}

// The main window's surface: the one ground that is not a window.
bool isSurface(const QWidget* w) { return qobject_cast<const Ground*>(w) && !w->isWindow(); }

// A reader's "set focus" brings the element's window forward too, so that keys typed next reach it.
bool focusFromReader(QWidget* widget, const QString& action)
{
    if (action != QAccessibleActionInterface::setFocusAction() || !widget->isEnabled())
        return false;
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The main window's surface: its children as a reader should meet them.

// The surface's elements the main window leaves out: decoration, the areas that only catch clicks
// and popups, and the resolution field's labels and pictures, which its text element reads.
QSet<const QObject*>& leftOutElements()
{
    static QSet<const QObject*> elements;
    return elements;
}

bool leftOut(const QWidget* w)
{
    if (w->isWindow() || w->isHidden())
        return true;  // the hidden helpers, and whatever a stage has not shown
    if (qobject_cast<const Shape*>(w))
        return true;  // rules, bars and the filled panels
    if (leftOutElements().contains(w))
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return false;
}

class SurfaceInterface : public QAccessibleWidget {
public:
    explicit SurfaceInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}

    int childCount() const override { return kept().size(); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = kept();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return kept().indexOf(static_cast<QWidget*>(child->object()));
    }

private:
    QList<QWidget*> kept() const
    {
        QList<QWidget*> out;
        for (QObject* o : widget()->children())
            if (o->isWidgetType() && !leftOut(static_cast<QWidget*>(o)))
                out << static_cast<QWidget*>(o);
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// The coefficient fields: named after their captions, editable for the reader's sake, but text
// reaches them only through typing, which the fields' filters see; a reader cannot insert text.
// The minus sign reaches a reader as the minus sign of mathematics (U+2212), which readers say as
// "menos", not as the hyphen that the keyboard types; one character for one, so the caret's
// offsets stay the field's. The value is the text in words ("menos 5").

QString minusAsMinus(QString text) { return text.replace(QLatin1Char('-'), QChar(0x2212)); }

struct FieldDescription {
    const char* name;
    const char* description;
};

const FieldDescription kFieldA{"a", "coeficiente de x ao quadrado"};
const FieldDescription kFieldB{"b", "coeficiente de x"};
const FieldDescription kFieldC{"c", "termo independente"};

const FieldDescription* fieldOf(const QObject* object)
{
    const auto* field = qobject_cast<const CoefficientField*>(object);
    if (!field)
        return nullptr;
    switch (field->coefficient()) {
    case velmora::Coefficient::A: return &kFieldA;
    case velmora::Coefficient::B: return &kFieldB;
    case velmora::Coefficient::C: return &kFieldC;
    }
    return nullptr;
}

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
        case QAccessible::Value: return qs(velmora::readWords(edit()->text().toStdString(), ','));
        default: return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    void doAction(const QString& action) override
    {
        if (!focusFromReader(widget(), action))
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

// ---------------------------------------------------------------------------------------------
// A text a reader reads and cannot change: nothing to select, one run without attributes. The
// resolution field's reading and the status bar's panels.

class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString text(int start, int end) const override
    {
        const QString t = content();
        if (end < 0 || end > t.size())
            end = int(t.size());
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(content().size()); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    // The whole text.
    virtual QString content() const = 0;
};

// ---------------------------------------------------------------------------------------------
// The resolution field's text: read-only, several lines (one per column).

class ReadingInterface : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ReadingInterface(FieldReading* w) : QAccessibleWidget(w, QAccessible::EditableText) {}
    using ReadOnlyText::text;

    FieldReading* field() const { return static_cast<FieldReading*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QStringLiteral("Campo de Resolução");
        case QAccessible::Description: return QStringLiteral("Os passos da resolução, em palavras");
        case QAccessible::Value: return field()->reading();
        default: return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction())
            field()->openPopup();
        else if (!focusFromReader(widget(), action))
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int cursorPosition() const override { return field()->caret(); }
    void setCursorPosition(int position) override { field()->setCaret(position); }

    // A line is one column of the field, from its start to the next column's start.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        *start = line.start;
        *end = line.end;
        return text(line.start, line.end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        if (line.start == 0) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(line.start - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        const Line line = lineAt(offset);
        if (line.end >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        return textAtOffset(line.end, type, start, end);
    }

    // The words have no place on the field of their own: each line gets a band of the element, one
    // under the other, its characters side by side, so that a review by position meets them in
    // order.
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count)
            return {};
        const QString t = field()->reading();
        const int lines = int(t.count(QLatin1Char('\n'))) + 1;
        const int index = int(t.left(offset).count(QLatin1Char('\n')));
        const Line line = lineAt(offset);
        const QRect r = rect();
        const int top = r.top() + r.height() * index / lines;
        const int bottom = r.top() + r.height() * (index + 1) / lines;
        const int length = std::max(1, line.end - line.start);
        const int left = r.left() + r.width() * (offset - line.start) / length;
        const int right = r.left() + r.width() * (offset - line.start + 1) / length;
        return QRect(left, top, std::max(1, right - left), bottom - top);
    }

protected:
    QString content() const override { return field()->reading(); }

private:
    struct Line {
        int start;
        int end;  // past the line break, if any
    };
    Line lineAt(int offset) const
    {
        const QString t = field()->reading();
        offset = std::clamp(offset, 0, int(t.size()));
        const int start = offset == 0 ? 0 : int(t.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const int breakAt = int(t.indexOf(QLatin1Char('\n'), start));
        return {start, breakAt < 0 ? int(t.size()) : breakAt + 1};
    }
};

// ---------------------------------------------------------------------------------------------
// The status bar: the equation and the clock, each a labelled text.

const char* const kPanelNames[] = {"Equação", "Relógio"};

class PanelInterface : public QAccessibleInterface, public ReadOnlyText {
public:
    PanelInterface(StatusBar* bar, int panel) : bar_(bar), panel_(panel) {}
    using ReadOnlyText::text;

    bool isValid() const override { return bar_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!bar_)
            return {};
        switch (t) {
        // A reader reads a label by its name: the panel's and its text.
        case QAccessible::Name: return panelName() + QStringLiteral(", ") + bar_->panelSpoken(panel_);
        case QAccessible::Description: return panelName();
        case QAccessible::Value: return content();
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!bar_)
            return {};
        const QRect r = bar_->panelRect(panel_);
        return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !bar_ || !bar_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }

protected:
    QString content() const override { return bar_ ? bar_->panelText(panel_) : QString(); }

private:
    QString panelName() const { return panel_ < int(std::size(kPanelNames)) ? qs(kPanelNames[panel_]) : QString(); }

    QPointer<StatusBar> bar_;
    int panel_;
};

class StatusBarInterface : public QAccessibleWidget {
public:
    explicit StatusBarInterface(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    ~StatusBarInterface() override
    {
        for (QAccessible::Id id : std::as_const(panels_))
            QAccessible::deleteAccessibleInterface(id);
    }

    StatusBar* bar() const { return static_cast<StatusBar*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Barra de status");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return bar()->panelCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (!panels_.contains(index)) {
            auto* panel = new PanelInterface(bar(), index);
            panels_.insert(index, QAccessible::registerAccessibleInterface(panel));
        }
        return QAccessible::accessibleInterface(panels_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = panels_.cbegin(); it != panels_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> panels_;
};

// The help windows' pictures of text: read as a label whose name is the picture's title and what it
// shows in words, so that a reader reads them with the window's other texts.

class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName() + QStringLiteral(". ") + widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// The pictures read as texts, from the moment they are described until they go.
QSet<const QObject*>& picturesOfText()
{
    static QSet<const QObject*> pictures;
    return pictures;
}

bool readPicture(const QObject* w) { return picturesOfText().contains(w); }

// ---------------------------------------------------------------------------------------------
// The menu bar's titles without the bars that separate them on screen ("Arquivo |" is "Arquivo").

QString titleOf(const QAction* action)
{
    QString t = action->text();
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    t.replace(QStringLiteral("&&"), QStringLiteral("&"));
    if (t.endsWith(QStringLiteral(" |")))
        t.chop(2);
    return t.trimmed();
}

QMenuBar* barOf(const QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(o))
            return bar;
    return nullptr;
}

class MenuTitleInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuTitleInterface(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && bar(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return bar() ? bar()->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar()); }
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && childCount() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && action_ ? titleOf(action_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = bar()->actionGeometry(action_);
        return QRect(bar()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !action_->isVisible() || !bar()->isVisible();
        s.disabled = !action_->isEnabled();
        s.focusable = action_->isEnabled();
        s.focused = bar()->activeAction() == action_;
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && action_->isEnabled() && (name == pressAction() || name == showMenuAction()))
            bar()->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenuBar* bar() const { return action_ ? barOf(action_) : nullptr; }
    QPointer<QAction> action_;
};

// An entry of a menu that opens a menu of its own ("Resolução" in "Utilitários"). Qt gives it as a
// plain menu item, which a reader says as a command; its name says that it opens a submenu, its
// state that it has a popup, and the submenu is its child, as in the menu bar's titles.

QMenu* menuOf(const QAction* action)
{
    for (QObject* o : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && menu != action->menu() && menu->actions().contains(action))
            return menu;
    return nullptr;
}

class SubmenuEntryInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit SubmenuEntryInterface(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && action_->menu() && owner(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner() ? owner()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    int childCount() const override { return isValid() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && isValid() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && isValid() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        return t == QAccessible::Name ? titleOf(action_) + QStringLiteral(", submenu") : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = owner()->actionGeometry(action_);
        return QRect(owner()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !action_->isVisible() || !owner()->isVisible();
        s.disabled = !action_->isEnabled();
        s.focusable = action_->isEnabled();
        s.focused = owner()->activeAction() == action_;
        s.hasPopup = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && action_->isEnabled() && (name == pressAction() || name == showMenuAction()))
            owner()->setActiveAction(action_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* owner() const { return action_ ? menuOf(action_) : nullptr; }
    QPointer<QAction> action_;
};

// ---------------------------------------------------------------------------------------------

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (!action->menu())
            return nullptr;
        if (action->text().endsWith(QStringLiteral(" |")) && barOf(action))
            return new MenuTitleInterface(action);
        return !barOf(action) && menuOf(action) ? new SubmenuEntryInterface(action) : nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (QAccessibleInterface* help = helpreading::interfaceFor(w))
        return help;
    if (QAccessibleInterface* message = messagereading::interfaceFor(w))
        return message;
    if (auto* reading = qobject_cast<FieldReading*>(w))
        return new ReadingInterface(reading);
    if (auto* announcement = qobject_cast<Announcement*>(w))
        return new AnnouncementInterface(announcement);
    if (readPicture(w))
        return new PictureInterface(w);
    if (auto* bar = qobject_cast<StatusBar*>(w))
        return new StatusBarInterface(bar);
    if (const FieldDescription* field = fieldOf(w))
        return new CoefficientInterface(w, *field);
    if (isSurface(w))
        return new SurfaceInterface(w);
    return nullptr;
}

// The picture texts of the help windows, as a reader hears them: in words, as the resolution field
// is read. In the order of PictureText.
struct Described {
    const char* name;
    const char* description;
};

const Described kDescribed[] = {
    {"Os coeficientes da equação",
     "Figura: a x ao quadrado mais b x mais c igual a 0. Uma seta do b diz: b está sempre junto do x. Uma seta do a "
     "diz: a não pode ser menor ou igual a zero."},
    {"Exemplo de resolução de x ao quadrado menos 2 x menos 24 igual a 0",
     "x ao quadrado menos 2 x menos 24 igual a 0.\n"
     "x igual a menos abre parênteses menos 2 fecha parênteses mais ou menos raiz quadrada de abre parênteses menos 2 "
     "fecha parênteses ao quadrado menos 4 vezes 1 vezes abre parênteses menos 24 fecha parênteses, sobre 2 vezes 1.\n"
     "x igual a 2 mais ou menos raiz quadrada de 100 sobre 2.\n"
     "x igual a 2 mais ou menos 10 sobre 2.\n"
     "x linha igual a 2 mais 10 sobre 2 igual a 12 sobre 2 igual a 6.\n"
     "x duas linhas igual a 2 menos 10 sobre 2 igual a menos 8 sobre 2 igual a menos 4.\n"
     "S igual a 6 e menos 4."},
    {"O que é Bhaskara ?",
     "Chamar de \"fórmula de Bhaskara\" a fórmula que resolve a equação do 2º grau é um costume que se firmou no "
     "Brasil por volta de 1960. Esse nome não aparece na literatura internacional, e não é adequado:\n"
     "Problemas que recaem em equações do 2º grau já aparecem em textos babilônicos de quase 4 000 anos atrás, "
     "resolvidos por receitas em prosa para casos numéricos concretos.\n"
     "Bhaskara (nascido na Índia em 1114, viveu até cerca de 1185) foi um dos grandes matemáticos do século XII. Suas "
     "obras mais conhecidas tratam de aritmética e álgebra e trazem muitos problemas de equações do 1º e do 2º grau, "
     "ainda resolvidos por receitas em prosa.\n"
     "Até o fim do século XVI não se usava fórmula alguma, porque os coeficientes não eram escritos com letras; isso "
     "começou com François Viète (1540 a 1603).\n"
     "Sem negar o valor da obra de Bhaskara, não é correto atribuir a ele a fórmula."},
    {"Dedução da fórmula",
     "A ideia é completar o trinômio a x ao quadrado mais b x mais c para fatorá-lo como um quadrado perfeito.\n"
     "Partindo de a x ao quadrado mais b x mais c igual a 0, multiplicamos os dois membros por 4 a;\n"
     "de 4 a ao quadrado x ao quadrado mais 4 a b x mais 4 a c igual a 0, somamos b ao quadrado aos dois membros;\n"
     "obtemos 4 a ao quadrado x ao quadrado mais 4 a b x mais b ao quadrado igual a b ao quadrado menos 4 a c, isto é, "
     "abre parênteses 2 a x mais b fecha parênteses ao quadrado igual a b ao quadrado menos 4 a c;\n"
     "então 2 a x mais b igual a mais ou menos raiz quadrada de b ao quadrado menos 4 a c, e 2 a x igual a menos b mais "
     "ou menos raiz quadrada de b ao quadrado menos 4 a c;\n"
     "x igual a menos b mais ou menos raiz quadrada de b ao quadrado menos 4 a c, sobre 2 a."},
};

}  // namespace

namespace accessibility {

bool setFocusByReader(QWidget* widget, const QString& action) { return focusFromReader(widget, action); }

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

namespace {

// An interface made before the factory could recognise its object (an element named after it was
// created) is made again.
void renewInterfaces(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!fieldOf(w) && !isSurface(w) && !readPicture(w))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const bool ours = dynamic_cast<CoefficientInterface*>(iface) || dynamic_cast<SurfaceInterface*>(iface) ||
                          dynamic_cast<PictureInterface*>(iface);
        if (iface && !ours)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

}  // namespace

void describe(std::initializer_list<QWidget*> windows)
{
    for (QWidget* window : windows)
        if (window)
            renewInterfaces(window);
}

void leaveOut(const std::vector<QWidget*>& elements)
{
    for (QWidget* w : elements)
        mark(leftOutElements(), w);
}

void readAsText(QWidget* picture, PictureText text)
{
    const Described& d = kDescribed[static_cast<std::size_t>(text)];
    picture->setAccessibleName(qs(d.name));
    picture->setAccessibleDescription(qs(d.description));
    mark(picturesOfText(), picture);
}

void describeMain(const MainElements& main)
{
    main.firstStep->setAccessibleName(QStringLiteral("Próximo Passo"));
    main.firstStep->setAccessibleDescription(QStringLiteral("Próximo passo: fórmula de Bhaskara"));
    main.lastStep->setAccessibleName(QStringLiteral("Próximo Passo"));
    main.lastStep->setAccessibleDescription(QStringLiteral("Próximo passo: raízes e conjunto solução"));
    main.parabola->setAccessibleName(QStringLiteral("Parábola"));
    main.parabola->setAccessibleDescription(
        QStringLiteral("Gráfico de uma parábola com a concavidade para baixo, que corta o eixo x em -3 e 1, tem o "
                       "vértice em (-1, 8) e corta o eixo y em 6"));
    // The captions "a:", "b:" and "c:" label their fields.
    for (std::size_t i = 0; i < main.fields.size(); ++i)
        main.captions[i]->setBuddy(main.fields[i]);
    renewInterfaces(main.window);
}

}  // namespace accessibility
