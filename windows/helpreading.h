// What a screen reader meets in an explanatory window: its texts as one text, read whole when the
// window opens, then its link and its buttons, which Tab reaches.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

class Label;

// The window's texts and pictures of text in reading order, in words, as one label a reader reads
// with the window. It draws nothing and lets the pointer through.
class HelpReading : public QWidget {
    Q_OBJECT
public:
    explicit HelpReading(QWidget* window);
    QString reading() const { return reading_; }
    void setReading(const QString& text) { reading_ = text; }

private:
    QString reading_;
};

namespace helpreading {

// The interfaces of an explanatory window, its reading and its link; null for any other object.
QAccessibleInterface* interfaceFor(QObject* object);

// The window's interfaces made again, should one have been made before the window was built.
void renew(QWidget* window);

}  // namespace helpreading
