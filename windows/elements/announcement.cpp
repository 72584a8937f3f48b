#include "elements/announcement.h"

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aviso"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcement::say(const QString& text)
{
    // A reader speaks a notification when it appears, with the name it has then.
    hide();
    text_ = text;
    show();
}

QString AnnouncementInterface::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<Announcement*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* Announcement::makeInterface() { return new AnnouncementInterface(this); }
