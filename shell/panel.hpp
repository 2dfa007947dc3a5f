#pragma once

#include <functional>
#include <string>
#include <utility>

#include "shell/page_handler.hpp"

namespace corvan {

// Something the screen root shows and hides: a page of the panel or a large view.
class Panel {
  public:
    virtual ~Panel() = default;
    virtual void show(bool on, bool draw) = 0;
    virtual bool shown() const = 0;
    // Pages that list lines redraw them when they come up.
    virtual void showLines() {}
    // The orderly end of the program: save what must survive, close what is open.
    virtual void shutdown() {}
};

// A page or view that a later part of the program fills in: it shows and hides, and keeps
// every command on itself. Dispatch, showing and the tick work over it as over the real one.
class PlaceholderPanel : public Panel, public PageHandler {
  public:
    using Handler = std::function<void(PanelCommand&, PageId&)>;
    explicit PlaceholderPanel(std::string name, Handler handler = {})
        : name_(std::move(name)), handler_(std::move(handler)) {}
    void show(bool on, bool) override { shown_ = on; }
    bool shown() const override { return shown_; }
    void handle(PanelCommand& command, PageId& page) override {
        if (handler_) {
            handler_(command, page);
        }
    }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    Handler handler_;
    bool shown_ = false;
};

}  // namespace corvan
