// The main window's surface: the header band, the input, utilities, developer and options areas and
// the date panel, described as a table of rows and built in one loop.
#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace mainsurface {

// Creates the table's elements on `surface`, in drawing order, with their looks, and returns them
// by name.
QHash<QString, QWidget*> build(QWidget* surface);

}  // namespace mainsurface
