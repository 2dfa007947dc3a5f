/*
 * Keeps one registered message line and the last message text in file-level state. showMessage
 * stores the text even when no line is registered, and a line's destructor clears only its own
 * registration.
 */
#include "panel/message_line.hpp"

namespace corvan {

namespace {
MessageLine* registeredLine = nullptr;
std::string& lastText() {
    static std::string text;
    return text;
}
}  // namespace

MessageLine::~MessageLine() {
    if (registeredLine == this) {
        registeredLine = nullptr;
    }
}

void setMessageLine(MessageLine* line) {
    registeredLine = line;
}

void showMessage(const std::string& text) {
    lastText() = text;
    if (registeredLine != nullptr) {
        registeredLine->message(text);
    }
}

std::string lastMessage() {
    return lastText();
}

}  // namespace corvan
