#include "platform/host.hpp"

#include <atomic>
#include <utility>

namespace corvan {

namespace {
std::atomic<Host*> processHost{nullptr};
}

void Host::setMessageBoxView(MessageBoxView* view) {
    boxView_ = view;
    if (view != nullptr) {
        for (const auto& text : std::exchange(waitingBoxes_, {})) {
            view->showBox(text);
        }
    }
}

void Host::showInWindow(const std::string& text) {
    // Before the window exists only a few set-up messages can come; a bound keeps a
    // run-away caller from filling the memory.
    constexpr std::size_t maxWaiting = 16;
    lastBox_ = text;
    if (boxView_ != nullptr) {
        boxView_->showBox(text);
    } else if (waitingBoxes_.size() < maxWaiting) {
        waitingBoxes_.push_back(text);
    }
}

Host* currentHost() {
    return processHost.load(std::memory_order_acquire);
}

void setCurrentHost(Host* host) {
    processHost.store(host, std::memory_order_release);
}

}  // namespace corvan
