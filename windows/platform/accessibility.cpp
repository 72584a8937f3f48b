/*
 * Gives assistive technology its view of menu titles, submenu entries, widgets that make their own
 * interface, and window surfaces. Once install() has registered it, factory() picks the interface
 * for an object, or returns null to leave the object to Qt. The two menu interfaces hold a guarded
 * pointer to the QAction and look up the bar or menu that shows it when they need it, so they turn
 * invalid when the action dies or is taken out. A SurfaceInterface likewise recomputes its list of
 * kept children instead of storing it.
 */
#include "platform/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>

#include "platform/messagereading.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The menu bar's titles without the bars that separate them on screen ("Arquivo |" is "Arquivo").

QString titleOf(const QAction* action)
{
    QString t = action->text();
    // The pattern drops the last mark of each run, so "&Arquivo |" becomes "Arquivo |" and "A &&
    // B" becomes "A & B". The replacement after it acts only on longer runs, where "&&&&" has
    // become "&&&" and ends as "&&".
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

// A menu bar title as a menu item whose one child is its drop-down menu. The QPointer clears
// itself when the action is destroyed, and bar() then gives null, so a method must test before it
// uses either: a reader may keep the interface longer than the action lives.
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
        // actionGeometry() is in the bar's own coordinates while a reader expects screen ones, so
        // the corner is mapped and the size stays.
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
        // The cast matters because the result is a void pointer: with two base classes the action
        // interface lies at another address than the object's first base, and a caller would use
        // the wrong function table.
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
    // The action's own submenu is passed over, as the menu wanted is the one that lists the entry;
    // null when there is none.
    for (QObject* o : action->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o); menu && menu != action->menu() && menu->actions().contains(action))
            return menu;
    return nullptr;
}

// Unlike a title, an entry without a submenu is invalid rather than childless: isValid() needs the
// action, its submenu and the menu that lists it, and child(), rect() and state() rest on that
// test.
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
    // Actions come first, since they are not widgets and the widget test below would turn them
    // away. One without a menu stays with Qt.
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (!action->menu())
            return nullptr;
        // "Arquivo |" in a bar gets the title interface. A bar title without the " |" fails here
        // and, being in a bar, also fails the submenu test, so Qt describes it.
        if (action->text().endsWith(QStringLiteral(" |")) && barOf(action))
            return new MenuTitleInterface(action);
        return !barOf(action) && menuOf(action) ? new SubmenuEntryInterface(action) : nullptr;
    }
    if (!object || !object->isWidgetType())
        return nullptr;
    // Element is a base beside the widget's QObject base, so dynamic_cast is used to search across
    // the object.
    if (auto* element = dynamic_cast<accessibility::Element*>(object))
        return element->makeInterface();
    return messagereading::interfaceFor(object);
}

}  // namespace

namespace accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

// leftOut is called for each child that passes the other tests, with no check for an empty
// function, so it must hold a callable.
SurfaceInterface::SurfaceInterface(QWidget* w, std::function<bool(const QWidget*)> leftOut)
    : QAccessibleWidget(w, QAccessible::Pane), leftOut_(std::move(leftOut))
{
}

// Count, child and index all go by kept(), so they agree as long as no child is added, shown,
// hidden or removed between the calls; after that, indexes may shift.
int SurfaceInterface::childCount() const { return int(kept().size()); }

QAccessibleInterface* SurfaceInterface::child(int index) const
{
    const QList<QWidget*> children = kept();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int SurfaceInterface::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(kept().indexOf(static_cast<QWidget*>(child->object())));
}

QList<QWidget*> SurfaceInterface::kept() const
{
    QList<QWidget*> out;
    for (QObject* o : widget()->children()) {
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        // isHidden() and not isVisible(): a shown child keeps its place while only its window is
        // hidden, when isVisible() would be false for it.
        if (!w->isWindow() && !w->isHidden() && !leftOut_(w))
            out << w;
    }
    return out;
}

}  // namespace accessibility
