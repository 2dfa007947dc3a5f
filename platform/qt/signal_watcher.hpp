#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace corvan {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the window thread, so that the end of
// the session closes the program as orderly as its own close does.
class SignalWatcher {
  public:
    explicit SignalWatcher(std::function<void()> onSignal);
    ~SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

  private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace corvan
