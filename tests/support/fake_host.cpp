/*
 * Implements Host for tests by recording each call in public fields. Timers, questions and
 * screenshots are scripted, and posted commands are held behind a mutex until the test takes them.
 */
#include "tests/support/fake_host.hpp"

#include <algorithm>

namespace corvan::test {

// Posts may come from other threads, so they are queued under postedMutex_.
void FakeHost::post(int code, int value) {
    std::lock_guard lock(postedMutex_);
    posted_.emplace_back(code, value);
}

// Hands back the queue in posting order and leaves it empty.
std::vector<std::pair<int, int>> FakeHost::takePosted() {
    std::lock_guard lock(postedMutex_);
    return std::exchange(posted_, {});
}

// Ids listed in failingTimers fail without being recorded; starting a running id replaces its
// interval.
bool FakeHost::startTimer(int id, int milliseconds) {
    if (std::find(failingTimers.begin(), failingTimers.end(), id) != failingTimers.end()) {
        return false;
    }
    timers[id] = milliseconds;
    return true;
}

void FakeHost::killTimer(int id) {
    timers.erase(id);
}

// Also passes the text to showInWindow.
void FakeHost::messageBox(const std::string& text) {
    messages.push_back(text);
    showInWindow(text);
}

// Takes the answers in order, and answers No once none are left.
bool FakeHost::askYesNo(const std::string& text) {
    questions.push_back(text);
    if (answers.empty()) {
        return false;
    }
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// Always fails, with an error that names the path.
bool FakeHost::saveScreenshot(const std::string& pngPath, std::string& error) {
    error = "no screenshots from the fake host: " + pngPath;
    return false;
}

void FakeHost::sendMouseMove(int dx, int dy) {
    syntheticInput.push_back("move " + std::to_string(dx) + " " + std::to_string(dy));
}

void FakeHost::sendMouseButton(int button, bool down) {
    syntheticInput.push_back("button " + std::to_string(button) + (down ? " down" : " up"));
}

void FakeHost::sendKey(int virtualKey, bool down) {
    syntheticInput.push_back("key " + std::to_string(virtualKey) + (down ? " down" : " up"));
}

}  // namespace corvan::test
