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

}  // namespace

// The reading: a label named by the whole text.
QAccessibleInterface* HelpReading::makeInterface()
{
    return new accessibility::NamedText(this,
                                        [](const QWidget* w) { return static_cast<const HelpReading*>(w)->reading(); });
}

QAccessibleInterface* HelpLink::makeInterface() { return new LinkInterface(this); }

// The picture that holds text: a label named by its title and what it shows in words, so that a
// reader reads it with the window's other texts.
QAccessibleInterface* TextPicture::makeInterface()
{
    return new accessibility::NamedText(this, [](const QWidget* w) {
        return w->accessibleName() + QStringLiteral(". ") + w->accessibleDescription();
    });
}
