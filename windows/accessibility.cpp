/*
 * Tells screen readers about the program's windows through Qt's accessibility framework, and
 * implements the widget that carries the resolution as text. install() registers factory(), which
 * chooses an interface by widget type, or by object name for the coefficient fields and the
 * surface, and leaves other objects to Qt. describe() goes over windows already built, attaches
 * names and descriptions from the tables and discards interfaces made before their objects had
 * names. The interfaces read their widgets at each call instead of copying text, so they need no
 * refreshing. FieldReading::setReading() brings in a new resolution and sends the change to an
 * active reader.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include "contrast.h"
#include "coretext.h"
#include "graphview.h"
#include "resolution.h"
#include "statusbar.h"

namespace {

// Object name of the surface widget. onSurface(), factory() and describe() all compare with it, so
// it must match the name given to the widget.
constexpr const char* kSurface = "surface";

// A reader's "set focus" brings the element's window forward too, so that keys typed next reach it.
bool focusFromReader(QWidget* widget, const QString& action)
{
    // False means "not handled here": the callers then pass the action to QAccessibleWidget, which
    // is also where a focus request for a disabled widget ends up.
    if (action != QAccessibleActionInterface::setFocusAction() || !widget->isEnabled())
        return false;
    widget->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

// Only the direct parent counts; a widget nested one level deeper is not on the surface, and
// neither is one without a parent.
bool onSurface(const QObject* object)
{
    return object->parent() && object->parent()->objectName() == QLatin1String(kSurface);
}

// ---------------------------------------------------------------------------------------------
// The main window's surface: its children as a reader should meet them.

// Decoration and hit areas: the banner, the strips, the background band and the areas that only
// catch clicks and popups. The field's own area is read through its text element.
const char* const kLeftOut[] = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6",
                                "Image7", "Image8", "Image9", "Image10"};

bool leftOut(const QWidget* w)
{
    // isHidden() concerns the widget's own state, not its ancestors': a child of a window not yet
    // shown still counts as present.
    if (w->isWindow() || w->isHidden())
        return true;  // the hidden helpers, and whatever a stage has not shown
    if (w->inherits("Shape"))
        return true;  // rules, bars and the filled panels
    const QString name = w->objectName();
    for (const char* n : kLeftOut)
        if (name == QLatin1String(n))
            return true;
    // The resolution field's labels and pictures are read as one text; its buttons stay.
    for (const velmora::ElementInfo& e : velmora::elementTable())
        if (e.kind != velmora::ElementKind::StepButton && name == QLatin1String(e.name))
            return true;
    // Judged at each call, so a label enters the reader's list as soon as it is given text and
    // leaves it when emptied.
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty();
    return false;
}

// Replaces Qt's plain list of child widgets with a filtered one. The three child functions all go
// through kept(), so count, index and child agree as long as no widget changes between calls.
class SurfaceInterface : public QAccessibleWidget {
public:
    explicit SurfaceInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}

    int childCount() const override { return kept().size(); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = kept();
        // An index outside the list gives null. A reader may hold an old count after a stage has
        // hidden something, so the bounds are tested against the fresh list.
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface need not have an object (PanelInterface returns none), and the cast below
        // holds only for widgets; both cases answer -1.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return kept().indexOf(static_cast<QWidget*>(child->object()));
    }

private:
    // Keeps the order of children(), which raise() and lower() alter, so restacking widgets also
    // changes the order a reader meets them in.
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

struct FieldDescription {
    // Object name of the line edit. Its second character also leads to the caption in describe():
    // "e1" belongs to the label "l1".
    const char* object;
    const char* name;
    const char* description;
};

// fieldOf() hands out pointers into this table and CoefficientInterface keeps a reference to its
// row, so the rows must last as long as the program.
const FieldDescription kFields[] = {
    {"e1", "a", "coeficiente de x ao quadrado"},
    {"e2", "b", "coeficiente de x"},
    {"e3", "c", "termo independente"},
};

// Finds the table row for a coefficient field, or null. The answer depends on the object's name
// and parent, so it can change while a window is being built; describe() allows for that.
const FieldDescription* fieldOf(const QObject* object)
{
    // The type test is what makes the cast in CoefficientInterface::edit() valid, since the
    // factory creates that class only for objects accepted here.
    if (!object->inherits("QLineEdit") || !onSurface(object))
        return nullptr;
    for (const FieldDescription& f : kFields)
        if (object->objectName() == QLatin1String(f.object))
            return &f;
    return nullptr;
}

// Presents a line edit under its mathematical name and forwards caret, selection and text queries
// to it. Setting text is the one request that is dropped.
class CoefficientInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    CoefficientInterface(QWidget* w, const FieldDescription& field)
        : QAccessibleWidget(w, QAccessible::EditableText), field_(field)
    {
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // The value is what the field holds at this moment; name and description come from the table
    // row, and the remaining kinds from the base class.
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return qs(field_.name);
        case QAccessible::Description: return qs(field_.description);
        case QAccessible::Value: return edit()->text();
        default: return QAccessibleWidget::text(t);
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Focus is tried first because it must also activate the window; whatever focusFromReader()
    // declines goes on to the base class.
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
        // A disabled field is announced as read-only, and as editable again once it is enabled,
        // because the state is built anew at each call.
        s.readOnly = !edit()->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Qt finds the text functions through this cast and not through C++ inheritance. Without
        // the branch a reader would get the value but no caret, selection or characters.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, number 0. Any other index, or no selection,
        // leaves both ends at 0.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // The reader gives a start and an end, QLineEdit takes a start and a length: 2 to 5 becomes
    // start 2, length 3.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    // The end is exclusive: for "-12", 1 to 3 gives "12".
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    // Screen rectangle of one character, measured from the text cursor. The cursor's place already
    // includes the field's margins, alignment and scrolling, so none of these has to be worked out
    // here. An offset outside the text gives an empty rectangle.
    QRect characterRect(int offset) const override
    {
        const QString t = edit()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics fm = edit()->fontMetrics();
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int before = fm.horizontalAdvance(t.left(edit()->cursorPosition()));
        // Go back from the cursor to the start of the text, then forward to the character. With
        // the cursor at x = 30 after two characters of width 8, character 1 starts at 30 - 16 + 8
        // = 22.
        const int x = cursor.center().x() - before + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, cursor.top(), fm.horizontalAdvance(t.at(offset)), cursor.height());
        // Readers work in screen coordinates, so the corner is mapped; the size stays as it is.
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes, whatever offset is asked about.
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
// The resolution field's text: read-only, several lines (one per column).

class ReadingInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is that of an edit box, so it is state() that has to tell the reader the text
    // cannot be changed.
    explicit ReadingInterface(FieldReading* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    // The cast holds because the constructor accepts nothing but a FieldReading.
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

    // Each name offered here needs an answer in doAction(): the menu is handled there directly,
    // and the inherited names reach focusFromReader() or the base class.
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

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The reading can become shorter after the caret was set. With caret_ at 40 and a new text of
    // 25 characters this answers 25, while caret_ itself stays 40.
    int cursorPosition() const override { return std::min(caret_, characterCount()); }
    void setCursorPosition(int position) override { caret_ = std::clamp(position, 0, characterCount()); }
    QString text(int start, int end) const override
    {
        const QString t = field()->reading();
        // A negative or too large end means "to the end of the text": for ten characters, 4 to -1
        // becomes mid(4, 6).
        if (end < 0 || end > t.size())
            end = int(t.size());
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(field()->reading().size()); }
    // The words have no place on the field of their own: every character stands for the field.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        // The rectangle from QAccessibleWidget is already in screen coordinates, so no mapping is
        // needed.
        return rect();
    }
    // The counterpart of characterRect(): since characters have no place of their own, no point
    // leads to one.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // A position kept only for the reader; it is neither drawn nor passed to the widget.
    int caret_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The status bar: the equation and the clock, each a labelled text.

const char* const kPanelNames[] = {"Equação", "Relógio"};

// Stands for one panel of the status bar. A panel is not a widget here, so this builds on
// QAccessibleInterface directly and answers from the bar and a panel index.
class PanelInterface : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    PanelInterface(StatusBar* bar, int panel) : bar_(bar), panel_(panel) {}

    // The guarded pointer turns null when the bar is destroyed. A reader may still hold the
    // interface then, which is why the other functions test bar_ before using it.
    bool isValid() const override { return bar_; }
    // With no object behind it, Qt cannot look this interface up by object;
    // StatusBarInterface::child() registers it and finds it again by id.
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
        case QAccessible::Name:
            // Panel 0 is the equation and 1 the clock; a bar with more panels gives the further
            // ones an empty name instead of reading past the array.
            return panel_ < int(std::size(kPanelNames)) ? qs(kPanelNames[panel_]) : QString();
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
        // panelRect() is taken as relative to the bar, so its corner is mapped to the screen, the
        // coordinates childAt() compares with.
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
        // Offers the text interface and nothing else; there is no widget base class to ask for
        // others.
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString t = content();
        // As in the resolution's text, a negative or too large end stands for the end of the
        // content.
        if (end < 0 || end > t.size())
            end = int(t.size());
        return t.mid(start, end - start);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // Single source for the value, the substrings and the length, so that all three turn empty
    // together once the bar is gone.
    QString content() const { return bar_ ? bar_->panelText(panel_) : QString(); }

    QPointer<StatusBar> bar_;
    // Index handed to panelRect() and panelText(); it stays the same for the life of the
    // interface.
    int panel_;
};

// Gives the bar's panels to a reader as children, creating a PanelInterface for each the first
// time it is asked for and keeping its id.
class StatusBarInterface : public QAccessibleWidget {
public:
    explicit StatusBarInterface(StatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}
    // Registered interfaces belong to Qt's accessibility cache, and the panels have no object
    // whose destruction would remove them, so they are deleted here by id.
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
        // Create once, then return the same object. A new interface at each call would pile up in
        // Qt's cache, and indexOfChild(), which compares pointers, would not find its children.
        if (!panels_.contains(index)) {
            auto* panel = new PanelInterface(bar(), index);
            panels_.insert(index, QAccessible::registerAccessibleInterface(panel));
        }
        return QAccessible::accessibleInterface(panels_.value(index));
    }
    // Searches only the panels already handed out by child(). Another interface, or null, gives -1
    // unless it is one of those.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = panels_.cbegin(); it != panels_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    // Takes screen coordinates, like the panels' rectangles. Asking for each child also creates
    // the panels not made so far; a point between panels gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    // Panel index to registered id. Mutable because child() is const in Qt's interface but has to
    // fill it on first use.
    mutable QHash<int, QAccessible::Id> panels_;
};

// ---------------------------------------------------------------------------------------------
// The graph window's plot: one picture, named and described in words by its window, whose popup
// ("Copiar gráfico") a reader can open.

class GraphInterface : public QAccessibleWidget {
public:
    explicit GraphInterface(GraphView* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& action) override
    {
        // A reader's request carries no pointer position, so a fixed point is passed instead.
        if (action == QAccessibleActionInterface::showMenuAction())
            static_cast<GraphView*>(widget())->openPopup(QPoint(16, 16));
        else if (!focusFromReader(widget(), action))
            QAccessibleWidget::doAction(action);
    }
};

// ---------------------------------------------------------------------------------------------

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // Null leaves the object to Qt's own interfaces, which is the answer for anything that is not
    // a widget. The class name Qt passes is ignored; the object itself decides.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* reading = qobject_cast<FieldReading*>(w))
        return new ReadingInterface(reading);
    if (auto* bar = qobject_cast<StatusBar*>(w))
        return new StatusBarInterface(bar);
    if (auto* plot = qobject_cast<GraphView*>(w))
        return new GraphInterface(plot);
    // From here on the object's name decides. A widget queried before it is named falls through to
    // null and receives Qt's interface, which describe() later removes.
    if (const FieldDescription* field = fieldOf(w))
        return new CoefficientInterface(w, *field);
    // A top-level window that happens to bear the surface's name keeps Qt's interface for windows.
    if (w->objectName() == QLatin1String(kSurface) && !w->isWindow())
        return new SurfaceInterface(w);
    return nullptr;
}

// The picture texts of the help windows, as a reader hears them.
struct Described {
    // Object names of the window and of the element in it. Both are needed, since "Image1" occurs
    // in several windows.
    const char* window;
    const char* element;
    // Null keeps the accessible name the element already has, and only the description is set.
    const char* name;
    const char* description;
};

// These texts stand in for pictures, so a changed picture needs its row changed too. The
// parabola's figures hang together: y = -2x² - 4x + 6 is 0 at -3 and 1, 8 at -1 and 6 at 0.
const Described kDescribed[] = {
    {"main", "Button5", nullptr, "Próximo passo: fórmula de Bhaskara"},
    {"main", "ultimobotao", nullptr, "Próximo passo: raízes e conjunto solução"},
    {"main", "Image11", "Parábola",
     "Gráfico de uma parábola com a concavidade para baixo, que corta o eixo x em -3 e 1, tem o vértice em (-1, 8) e "
     "corta o eixo y em 6"},
    {"intro", "Image1", "Os coeficientes da equação",
     "ax² + bx + c = 0. b está sempre junto do x. a não pode ser menor ou igual a zero."},
    {"exemplo", "Image1", "Exemplo de resolução de x² − 2x − 24 = 0",
     "x² − 2x − 24 = 0.\n"
     "x = (−(−2) ± √((−2)² − 4.1.(−24))) / 2.1.\n"
     "x = (2 ± √100) / 2.\n"
     "x = (2 ± 10) / 2.\n"
     "x' = (2 + 10) / 2 = 12 / 2 = 6.\n"
     "x'' = (2 − 10) / 2 = −8 / 2 = −4.\n"
     "S = {6; −4}."},
    {"Oqe", "Image1", "O que é Bhaskara ?",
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
    {"como", "Image1", "Dedução da fórmula",
     "A ideia é completar o trinômio ax² + bx + c para fatorá-lo como um quadrado perfeito.\n"
     "Partindo de ax² + bx + c = 0, multiplicamos os dois membros por 4a;\n"
     "de 4a²x² + 4abx + 4ac = 0, somamos b² aos dois membros;\n"
     "obtemos 4a²x² + 4abx + b² = b² − 4ac, isto é, (2ax + b)² = b² − 4ac;\n"
     "então 2ax + b = ±√(b² − 4ac), e 2ax = −b ± √(b² − 4ac);\n"
     "x = (−b ± √(b² − 4ac)) / 2a"},
};

}  // namespace

namespace accessibility {

// Registers the factory on the first call and does nothing on later ones. Interfaces that already
// exist are not replaced by this; describe() sees to the fields and the surface.
void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

// Call it once the windows are built and their elements named, because everything is looked up by
// object name. Null windows and absent elements are skipped, and a repeated call sets the same
// values again.
void describe(std::initializer_list<QWidget*> windows)
{
    for (QWidget* window : windows) {
        if (!window)
            continue;
        for (const Described& d : kDescribed) {
            if (window->objectName() != QLatin1String(d.window))
                continue;
            QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(d.element));
            if (!w)
                continue;
            if (d.name)
                w->setAccessibleName(qs(d.name));
            w->setAccessibleDescription(qs(d.description));
        }
        // The captions "a:", "b:" and "c:" label their fields.
        for (const FieldDescription& f : kFields) {
            auto* field = window->findChild<QWidget*>(QString::fromLatin1(f.object));
            // Takes the digit of the field's name: "e2" gives '2', hence the label "l2".
            auto* caption = window->findChild<QLabel*>(QStringLiteral("l") + QChar(f.object[1]));
            // fieldOf() confirms that this is a coefficient field on the surface, and not some
            // other widget that bears the same name in another window.
            if (field && caption && fieldOf(field))
                caption->setBuddy(field);
        }
        // An interface made before the factory could recognise its object (an element named after
        // it was created) is made again.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Only the widgets that the factory recognises by name can have been given the wrong
            // interface for want of one.
            if (!fieldOf(w) && w->objectName() != QLatin1String(kSurface))
                continue;
            // Returns the cached interface, or makes one now. If it is made now, the name is
            // already set, the factory recognises the widget and there is nothing to replace.
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            const bool ours = dynamic_cast<CoefficientInterface*>(iface) || dynamic_cast<SurfaceInterface*>(iface);
            // Deleting it empties the cache entry, so the next query goes through the factory
            // again and gets the right class.
            if (iface && !ours)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
}

}  // namespace accessibility

// ---------------------------------------------------------------------------------------------

FieldReading::FieldReading(QWidget* surface) : QWidget(surface)
{
    setObjectName(QStringLiteral("leitura"));
    // The widget lies over the field only for reading and focus: clicks pass through to what is
    // below, and without a background of its own the resolution stays visible.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);  // a tab stop once there is something to read
    // The part of the field the view shows at the start, above the status bar.
    setGeometry(0, 241, 967, 367);
}

// Replaces the whole text. The same text again is ignored, so a reader does not hear an unchanged
// resolution twice.
void FieldReading::setReading(const QString& text)
{
    if (text == reading_)
        return;
    const QString old = reading_;
    // Stored before the event is sent, because ReadingInterface answers from reading_ and the
    // reader may ask as soon as it is told.
    reading_ = text;
    // An empty reading leaves the tab order, so Tab does not stop on a field with nothing to read.
    setFocusPolicy(reading_.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (QAccessible::isActive()) {
        // Offset 0 with the complete old and new texts describes the change as one replacement
        // from the start. It is built only while accessibility is active.
        QAccessibleTextUpdateEvent event(this, 0, old, reading_);
        QAccessible::updateAccessibility(&event);
    }
}

// Looked up by name in the window at each use, so no pointer is kept; null if the window has no
// such menu.
QMenu* FieldReading::popup() const { return window()->findChild<QMenu*>(QStringLiteral("PopupMenu4")); }

// Shared by the keys, the context menu event and the reader's action, so the menu opens at the
// same place for all three. Without a menu nothing happens.
void FieldReading::openPopup()
{
    if (QMenu* menu = popup())
        menu->popup(mapToGlobal(QPoint(16, 16)));
}

// The colour serves only to choose the frame's colour in paintEvent(); a repaint is asked for
// because a new ground can turn a black frame white.
void FieldReading::setGround(const QColor& ground)
{
    ground_ = ground;
    update();
}

// A thin frame in black or white, whichever stands out on the field's ground; the ground itself
// keeps its colour, so the resolution reads the same with the focus here.
void FieldReading::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    // The mask drops the alpha byte and keeps red, green and blue: opaque white, 0xFFFFFFFF, is
    // passed as 0xFFFFFF.
    p.setPen(QPen(QColor::fromRgb(velmora::blackOrWhite(ground_.rgb() & 0xFFFFFF)), 1));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. At 967 wide the
    // frame runs from 1 to 965 of the columns 0 to 966, which leaves one pixel free on each side.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void FieldReading::keyPressEvent(QKeyEvent* event)
{
    // Modifiers must match exactly: Ctrl+Menu or Ctrl+Shift+F10 does not open the popup.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        event->accept();
        openPopup();
        return;
    }
    // Other keys go to the base class, which leaves them unaccepted so that they travel on to the
    // parent widget.
    QWidget::keyPressEvent(event);
}

void FieldReading::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted so that the event does not go on to the parent, which could answer it a second
    // time.
    event->accept();
    openPopup();
}

// paintEvent() draws the frame only with the focus, so gaining it has to bring a repaint.
void FieldReading::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void FieldReading::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Repaints without the frame. The explicit call matters if the reading was emptied meanwhile:
    // the base class repaints only for widgets whose policy accepts focus.
    update();
}
