// What a screen reader finds in Velmora. A widget of the program's own that a reader meets
// otherwise than Qt would show it says so by its class: it derives from accessibility::Element
// (elements/accessible.h) and makes its interface beside it. What is left here is the factory that
// asks those widgets, what no widget of ours carries (the menu bar's titles, the message boxes'
// texts) and the surface of a window, a pane of the children it keeps.
#pragma once

#include <QAccessibleWidget>
#include <functional>

#include "elements/accessible.h"

namespace accessibility {

// Installs the factory of the program's interfaces; once, before any window.
void install();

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
