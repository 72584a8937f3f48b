// The main window's surface: the one ground that is not a window, which a reader meets as a pane of
// the elements on it, less the decoration, rules and empty labels.
#pragma once

#include <vector>

#include "elements/accessible.h"
#include "elements/elements.h"

class MainGround : public Ground, public accessibility::Element {
public:
    MainGround() = default;

    // Elements of the surface a reader does not meet: decoration, the areas that only catch clicks
    // and popups, and the resolution field's labels and pictures, which its text element reads.
    // Rules and hidden elements are left out anyway. Each element carries the mark, so it goes with it.
    static void leaveOut(const std::vector<QWidget*>& elements);

    QAccessibleInterface* makeInterface() override;

private:
    static bool leftOut(const QWidget* w);
};
