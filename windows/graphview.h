// The graph window's plot: a white area that draws, as vector graphics, the picture the graph's
// rules compute for the plot's size and face.
#pragma once

#include <optional>
#include <vector>

#include "core/graph.h"
#include "windows/sheet.h"

class GraphView : public Sheet {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent);

    // Lays the picture of y = ax² + bx + c out for this plot; `title` heads it.
    void setEquation(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& title, char separator);
    const std::optional<velmora::Graph>& graph() const { return graph_; }
    // Every text of the picture in reading order, in words, with its box.
    const std::vector<velmora::GraphTextReading>& readings() const { return readings_; }

    // A picture whose texts are its children (graphaccess).
    QAccessibleInterface* makeInterface() override;

protected:
    void draw(QPainter& painter, bool focusFrame) const override;

private:

    std::optional<velmora::Graph> graph_;
    std::vector<velmora::GraphTextReading> readings_;
};
