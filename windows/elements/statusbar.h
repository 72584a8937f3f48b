// The main window's status bar: panels with centred text, lying on the scrollable surface.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

#include "elements/accessible.h"

class StatusBar : public QWidget, public accessibility::Element {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, QList<int> panelEdges, QStringList texts);
    QString panelText(int panel) const { return texts_.value(panel); }
    int panelCount() const { return int(texts_.size()); }
    // The panel's box in the bar's own coordinates.
    QRect panelRect(int panel) const;
    // `spoken`, where given, is what a screen reader is told instead of the text as drawn.
    void setPanelText(int panel, const QString& text, const QString& spoken = {});
    QString panelSpoken(int panel) const { return spoken_.value(panel, texts_.value(panel)); }
    // The left edges of the panels after the first, in the bar's own coordinates.
    void setPanelEdges(QList<int> panelEdges);

    // A status bar of two labelled texts, the equation and the clock.
    QAccessibleInterface* makeInterface() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<int> edges_;  // left edge of each panel after the first
    QStringList texts_;
    QHash<int, QString> spoken_;
};
