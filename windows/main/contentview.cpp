#include "main/contentview.h"

bool ContentView::focusNextPrevChild(bool next)
{
    // A focused widget that is disabled passes its focus on through here: the program moved it,
    // and the view stays on what a stage has just drawn.
    QWidget* from = focusWidget();
    const bool byProgram = from && !from->isEnabled();
    if (!QWidget::focusNextPrevChild(next))
        return false;
    if (QWidget* to = focusWidget(); to && !byProgram)
        ensureWidgetVisible(to);
    return true;
}
