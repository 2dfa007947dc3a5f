#include "panel/message_line.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvan {
namespace {

struct Line : MessageLine {
    explicit Line(std::vector<std::string>& shown) : shown_(shown) {}
    void message(const std::string& text) override { shown_.push_back(text); }
    std::vector<std::string>& shown_;
};

// A screen that goes away (a window closed, a test ended) must not leave its message line
// registered: the next message would reach freed memory.
TEST(MessageLine, ALineThatGoesAwayReceivesNoMoreMessages) {
    std::vector<std::string> shown;
    auto line = std::make_unique<Line>(shown);
    setMessageLine(line.get());
    showMessage("KEY BOUNCE");
    line.reset();
    showMessage("NO DIGIT IN SITUATION");
    EXPECT_EQ(shown, std::vector<std::string>{"KEY BOUNCE"});
    EXPECT_EQ(lastMessage(), "NO DIGIT IN SITUATION");
    // Another line's end leaves the registered one in place.
    Line kept(shown);
    setMessageLine(&kept);
    { Line other(shown); }
    showMessage("PORT 2 BACK");
    EXPECT_EQ(shown.back(), "PORT 2 BACK");
    setMessageLine(nullptr);
}

}  // namespace
}  // namespace corvan
