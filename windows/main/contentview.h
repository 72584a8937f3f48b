// The main window's view onto its surface. It scrolls where the program tells it, and to a control
// the user tabs to; never to where a focus goes that the program moved, as when the fields are
// disabled under it.
#pragma once

#include <QScrollArea>

class ContentView : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override;
};
