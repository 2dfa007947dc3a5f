#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "config/adaptation.hpp"
#include "panel/message_line.hpp"
#include "navdb/rnav/nav_page.hpp"

namespace corvan::test {

// The small database of the navdb tests around Hyannis (KHYA with runways 06 and 24, the
// HYA VOR, the IBCU ILS), a scratch folder for selection files and the pilot's messages.
class RnavTest : public testing::Test, public MessageLine {
  public:
    static std::filesystem::path fixtures() {
        return std::filesystem::path(CORVAN_SOURCE_DIR) / "tests" / "navdb" / "fixtures";
    }
  protected:
    void SetUp() override {
        saved_ = theAdaptation();
        setMessageLine(this);
        std::string pattern = (std::filesystem::temp_directory_path() / "rnav-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
    }
    void TearDown() override {
        setMessageLine(nullptr);
        theAdaptation() = saved_;
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
    void message(const std::string& text) override { messages.push_back(text); }

    // Hands a command to the page as the screen root does, with the situation display
    // handing on what it passes to the navigation page; returns the page left active.
    PageId send(NavPage& page, int code, int value = 0) {
        PanelCommand command{code, value};
        PageId before = active;
        deliver(page, command);
        while (active != before && (active == PageId::rnav || active == PageId::situ)) {
            before = active;
            deliver(page, command);
        }
        return active;
    }
    void deliver(NavPage& page, PanelCommand& command) {
        if (active != PageId::situ) {
            page.handle(command, active);
            return;
        }
        const int code = command.code;
        if (code == command::nav || code == command::navData || code == command::navId ||
            code == command::selectKnob) {
            int next = static_cast<int>(active);
            page.button(code, command.value, next);
            active = static_cast<PageId>(next);
        }
    }
    PageId active = PageId::rnav;
    std::filesystem::path selfile() const { return scratch / "selfile.dat"; }

    std::filesystem::path scratch;
    std::vector<std::string> messages;

  private:
    Adaptation saved_;
};

// A position in degrees, east positive.
inline GeoPoint at(double latDegrees, double lonDegrees) {
    return pointFromDegrees(latDegrees, lonDegrees);
}

}  // namespace corvan::test
