#pragma once

#include <string>

namespace velmora {

enum class MessageKind { Error, Warning, Information, Plain };

// A modal box with one OK button. Paragraphs are separated by "\r\r".
struct Message {
    MessageKind kind = MessageKind::Plain;
    std::string text;
    bool operator==(const Message&) const = default;
};

}  // namespace velmora
