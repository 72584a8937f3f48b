// What a screen reader or a magnifier meets in the graph window's plot: one picture, named and
// described in words by its window, whose popup ("Copiar gráfico") a reader can open, and whose
// every text (the title, the marked points' labels, the axes' names and tick labels) is a child of
// its own, in reading order, with its value as drawn, its words and its box on the screen.
#pragma once

class GraphView;
class QAccessibleInterface;

namespace graphaccess {

// The plot's interface, which Qt then owns.
QAccessibleInterface* interfaceOf(GraphView* view);

}  // namespace graphaccess
