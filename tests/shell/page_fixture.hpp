#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/adaptation.hpp"
#include "display/glyph_table.hpp"
#include "display/item.hpp"
#include "panel/message_line.hpp"
#include "platform/host.hpp"
#include "tests/support/fake_host.hpp"

namespace corvan::test {

// One command of a page's handler table: the message it shows (null: none) and the page it
// leaves active.
struct HandlerRow {
    int code;
    const char* message;
    PageId page;
};

// A page created in the page area of a bare root, on a fake host, with the messages for the
// pilot collected.
template <typename Page>
class PageTest : public testing::Test, public MessageLine {
  protected:
    void SetUp() override {
        saved_ = theAdaptation();
        setCurrentHost(&host);
        setMessageLine(this);
        theAdaptation().fontdata = std::string(CORVAN_SOURCE_DIR) + "/resources/fonts/ft10_15.bmp";
        forgetLoadedFont();
        ASSERT_EQ(root.create(1, 0, 0, 480, 640, nullptr), 1);
        ASSERT_EQ(page.create(2, 0, 441, 470, 189, &root), 1);
    }
    void TearDown() override {
        setMessageLine(nullptr);
        setCurrentHost(nullptr);
        theAdaptation() = saved_;
        forgetLoadedFont();
    }
    void message(const std::string& text) override { messages.push_back(text); }

    // Hands a command to the page; returns the page it leaves active.
    PageId send(int code, int value = 0, PageId active = PageId::rnav) {
        last = PanelCommand{code, value};
        page.handle(last, active);
        return active;
    }

    // Sends each row's command (value 1) from the active page and checks its message and page.
    template <std::size_t N>
    void expectRows(const HandlerRow (&rows)[N], PageId active) {
        for (const HandlerRow& row : rows) {
            messages.clear();
            EXPECT_EQ(send(row.code, 1, active), row.page) << "code " << row.code;
            EXPECT_EQ(messages, row.message ? std::vector<std::string>{row.message}
                                            : std::vector<std::string>{})
                << "code " << row.code;
        }
    }

    FakeHost host;
    Item root;
    Page page;
    PanelCommand last;
    std::vector<std::string> messages;

  private:
    Adaptation saved_;
};

}  // namespace corvan::test
