#pragma once

#include <string>

namespace corvan {

// The situation display's message line: short upper-case messages for the pilot, with a
// beep. Every page reaches it through showMessage().
class MessageLine {
  public:
    // A line that goes away takes its registration with it, so that no later message
    // reaches a line that is gone.
    virtual ~MessageLine();
    virtual void message(const std::string& text) = 0;
};

// Registers the line that shows messages (null: none; messages are then only kept).
void setMessageLine(MessageLine* line);
void showMessage(const std::string& text);
// The last message shown, for the control socket's state answer.
std::string lastMessage();

}  // namespace corvan
