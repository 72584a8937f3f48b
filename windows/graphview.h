// The graph window's plot: a white area that draws, as vector graphics, the picture the graph's
// rules compute for the plot's size and face.
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "graph.h"

class QMenu;
class QPainter;

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent);

    // Lays the picture of y = ax² + bx + c out for this plot; `title` heads it.
    void setEquation(std::int32_t a, std::int32_t b, std::int32_t c, const std::string& title, char separator);
    const std::optional<velmora::Graph>& graph() const { return graph_; }
    // Every text of the picture in reading order, in words, with its box.
    const std::vector<velmora::GraphTextReading>& readings() const { return readings_; }

    // The picture as the plot shows it, at the screen's density.
    QImage image() const;

    // The popup over the plot; the Menu key or Shift+F10 opens it there too.
    void setPopup(QMenu* popup) { popup_ = popup; }
    void openPopup(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void draw(QPainter& painter, bool focusFrame) const;

    std::optional<velmora::Graph> graph_;
    std::vector<velmora::GraphTextReading> readings_;
    QMenu* popup_ = nullptr;
};
