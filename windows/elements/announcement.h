// A notification a screen reader speaks when it appears: what a window has to say without moving
// the focus (a stage drawn, a result computed). The said text stays its name until the next.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "elements/accessible.h"

class Announcement : public QWidget, public accessibility::Element {
    Q_OBJECT
public:
    explicit Announcement(QWidget* parent);
    QString text() const { return text_; }
    void say(const QString& text);
    QAccessibleInterface* makeInterface() override;

private:
    QString text_;
};

// What a screen reader meets: a notification, named by what it says.
class AnnouncementInterface : public QAccessibleWidget {
public:
    explicit AnnouncementInterface(Announcement* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override;
};
