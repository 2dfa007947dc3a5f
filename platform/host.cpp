#include "platform/host.hpp"

#include <atomic>

namespace corvan {

namespace {
std::atomic<Host*> processHost{nullptr};
}

Host* currentHost() {
    return processHost.load(std::memory_order_acquire);
}

void setCurrentHost(Host* host) {
    processHost.store(host, std::memory_order_release);
}

}  // namespace corvan
