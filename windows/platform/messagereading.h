// What a screen reader is given of a message box's text: the paragraphs in words, without the
// marks that begin them on screen.
#pragma once

#include <QAccessibleInterface>

namespace messagereading {

// The interface of a message box's text label; null for any other object.
QAccessibleInterface* interfaceFor(QObject* object);

}  // namespace messagereading
