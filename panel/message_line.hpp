#pragma once

#include <string>

namespace corvan {

// The situation display's message line: short upper-case messages for the pilot, with a
// beep. Every page reaches it through showMessage().
class MessageLine {
  public:
    virtual ~MessageLine() = default;
    virtual void message(const std::string& text) = 0;
};

// Registers the line that shows messages (null: none; messages are then only kept).
void setMessageLine(MessageLine* line);
// Unregisters the line if it is the one registered: its owner is going away.
void forgetMessageLine(const MessageLine* line);
void showMessage(const std::string& text);
// The last message shown, for the control socket's state answer.
std::string lastMessage();

}  // namespace corvan
