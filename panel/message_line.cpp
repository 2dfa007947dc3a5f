#include "panel/message_line.hpp"

namespace corvan {

namespace {
MessageLine* registeredLine = nullptr;
std::string& lastText() {
    static std::string text;
    return text;
}
}  // namespace

void setMessageLine(MessageLine* line) {
    registeredLine = line;
}

void forgetMessageLine(const MessageLine* line) {
    if (registeredLine == line) {
        registeredLine = nullptr;
    }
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
