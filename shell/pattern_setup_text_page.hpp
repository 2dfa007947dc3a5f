#pragma once

#include <array>

#include "config/pattern_setup.hpp"
#include "display/pattern_picture.hpp"
#include "display/textfig.hpp"
#include "display/textpage.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The pattern setup page on the screen: the page's logic decides; the page shows its title,
// each label beside its value (the values the knobs change highlighted), the turn text and
// the pattern's pictogram turned to the pattern's direction on the right. The text page's
// notes keep the lines as the logic words them.
class PatternSetupTextPage : public Textpage, public PageHandler {
  public:
    static constexpr int fieldCount = PatternSetup::turnLine;

    explicit PatternSetupTextPage(PatternSetup& logic = patternSetup()) : logic_(logic) {}

    int createx() override;
    void handle(PanelCommand& command, PageId& page) override;
    PatternSetup& logic() { return logic_; }

    const Textfig& label(int k) const { return labels_[static_cast<std::size_t>(k)]; }
    const Textfig& value(int k) const { return values_[static_cast<std::size_t>(k)]; }
    const Textfig& turn() const { return turn_; }
    const PatternPicture& picture() const { return picture_; }

  private:
    // What was drawn last, so that a command that changes nothing draws nothing.
    struct Drawn {
        PageLines lines;
        std::array<bool, fieldCount> highlighted{};
        const Pattern* pattern = nullptr;
        Angle direction = 0;
        bool operator==(const Drawn&) const = default;
    };
    void show();

    PatternSetup& logic_;
    // Created before the text page's own lines, so that they are drawn over them.
    std::array<Textfig, fieldCount> labels_;
    std::array<Textfig, fieldCount> values_;
    Textfig turn_;
    PatternPicture picture_;
    Drawn drawn_;
    bool everDrawn_ = false;
};

}  // namespace corvan
