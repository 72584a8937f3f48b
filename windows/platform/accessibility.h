// What a screen reader finds in Velmora. A widget of the program's own that a reader meets
// otherwise than Qt would show it says so by its class: it derives from accessibility::Element and
// makes its interface beside it, so the interface Qt makes on the first query, and keeps, is the
// right one from the widget's construction on. What is left here is the factory that asks those
// widgets, what no widget of ours carries (the menu bar's titles, the message boxes' texts), and
// the pieces the widgets' interfaces share.
#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace accessibility {

// Installs the factory of the program's interfaces; once, before any window.
void install();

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

// A surface a reader meets as a pane of the children it keeps: those neither windows nor hidden,
// and not `leftOut`.
class SurfaceInterface : public QAccessibleWidget {
public:
    SurfaceInterface(QWidget* w, std::function<bool(const QWidget*)> leftOut);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> kept() const;

    std::function<bool(const QWidget*)> leftOut_;
};

}  // namespace accessibility
