// The pieces a widget of the program's own makes its interface from, for a screen reader. Such a
// widget says so by its class: it derives from accessibility::Element and makes its interface beside
// it, so the interface Qt makes on the first query, and keeps, is the right one from the widget's
// construction on; the program's factory (platform/accessibility) asks it.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <functional>

namespace accessibility {

// A reader's "set focus" on `widget`: brings its window forward too, so that keys typed next reach
// it. Whether `action` was that.
bool setFocusByReader(QWidget* widget, const QString& action);

// A widget with an interface of its own.
class Element {
public:
    virtual ~Element() = default;
    // A new interface for this widget, which Qt then owns.
    virtual QAccessibleInterface* makeInterface() = 0;
};

// A text a reader reads and cannot change: nothing to select, one run without attributes.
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

// A widget a reader reads as a label, whose name `nameOf` makes of the widget's own texts.
class NamedText : public QAccessibleWidget {
public:
    NamedText(QWidget* w, std::function<QString(const QWidget*)> nameOf)
        : QAccessibleWidget(w, QAccessible::StaticText), nameOf_(std::move(nameOf))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nameOf_(widget()) : QAccessibleWidget::text(t);
    }

private:
    std::function<QString(const QWidget*)> nameOf_;
};

// A widget's interface with a popup of its own: a reader's "show menu" opens it, and a reader's
// "set focus" brings the widget's window forward too.
template <class Base>
class WithPopup : public Base {
public:
    using Base::Base;

    QStringList actionNames() const override
    {
        return Base::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& action) override
    {
        if (action == QAccessibleActionInterface::showMenuAction())
            openPopup();
        else if (!setFocusByReader(this->widget(), action))
            Base::doAction(action);
    }

protected:
    virtual void openPopup() = 0;
};

// A widget a reader meets as a text of several lines that it reads and cannot change, with a popup
// of its own.
class ReadOnlyLines : public WithPopup<QAccessibleWidget>, public ReadOnlyText {
public:
    explicit ReadOnlyLines(QWidget* w) : WithPopup(w, QAccessible::EditableText) {}
    using ReadOnlyText::text;

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;
};

// A widget whose parts a reader meets as interfaces of their own, each made on the first query and
// kept while the widget's interface lives, so that a reader finds the same part again.
class WidgetWithParts : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~WidgetWithParts() override;

    int childCount() const override = 0;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

protected:
    // A new interface for the part at `index`, which this one then keeps.
    virtual QAccessibleInterface* makePart(int index) const = 0;

private:
    mutable QHash<int, QAccessible::Id> parts_;
};

// A part of a widget that a reader meets as a static text: nothing inside it, nothing to change, its
// box where the part lies on the widget, hidden with the widget.
class StaticPart : public QAccessibleInterface {
public:
    explicit StaticPart(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return owner_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

protected:
    // The part's box in the widget's own coordinates; asked only while the part is valid.
    virtual QRectF box() const = 0;

private:
    QPointer<QWidget> owner_;
};

}  // namespace accessibility
