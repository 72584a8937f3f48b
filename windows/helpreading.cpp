#include "windows/helpreading.h"

#include <QAccessible>
#include <QAccessibleWidget>

HelpReading::HelpReading(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("leitura"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    lower();
}

namespace {

// The reading: a label named by the whole text.
class ReadingInterface : public QAccessibleWidget {
public:
    explicit ReadingInterface(HelpReading* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<HelpReading*>(widget())->reading();
        return QAccessibleWidget::text(t);
    }
};

// The link: a link named by its address, pressed by a reader as by Enter.
class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(Label* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Label*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<Label*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The picture: a label named by its title and what it shows in words.
class PictureInterface : public QAccessibleWidget {
public:
    explicit PictureInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName() + QStringLiteral(". ") + widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

QAccessibleInterface* HelpReading::makeInterface() { return new ReadingInterface(this); }

QAccessibleInterface* HelpLink::makeInterface() { return new LinkInterface(this); }

QAccessibleInterface* TextPicture::makeInterface() { return new PictureInterface(this); }
