#pragma once

#include "platform/null_host.hpp"

namespace corvan::planner {

// The planner's answer to the database's message boxes: a dialog on a display, always a line
// on stderr, never a block on a headless run. The cockpit services do nothing here.
class MessageHost : public NullHost {
  public:
    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void beep() override;
};

}  // namespace corvan::planner
