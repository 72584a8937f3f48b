#include "platform/messagereading.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

#include "core/spoken.h"

namespace {

// A label of a message box: its text in its spoken form, the icon's label unnamed as before.
class MessageTextInterface : public QAccessibleWidget {
public:
    explicit MessageTextInterface(QLabel* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QString::fromStdString(
                velmora::spokenText(static_cast<QLabel*>(widget())->text().toStdString()));
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

namespace messagereading {

QAccessibleInterface* interfaceFor(QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    // The box's texts; its icon is a label without text, read as a picture.
    if (!label || !qobject_cast<QMessageBox*>(label->parentWidget()) ||
        label->objectName() == QLatin1String("qt_msgboxex_icon_label"))
        return nullptr;
    return new MessageTextInterface(label);
}

}  // namespace messagereading
