#include "platform/messagereading.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

#include "core/spoken.h"
#include "elements/accessible.h"

namespace messagereading {

QAccessibleInterface* interfaceFor(QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    // The box's texts; its icon is a label without text, read as a picture.
    if (!label || !qobject_cast<QMessageBox*>(label->parentWidget()) ||
        label->objectName() == QLatin1String("qt_msgboxex_icon_label"))
        return nullptr;
    // A text of the box: in its spoken form.
    return new accessibility::NamedText(label, [](const QWidget* w) {
        return QString::fromStdString(velmora::spokenText(static_cast<const QLabel*>(w)->text().toStdString()));
    });
}

}  // namespace messagereading
