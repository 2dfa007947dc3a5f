#pragma once

#include <array>

#include "display/item.hpp"
#include "display/textfig.hpp"
#include "gps/snapshot_sink.hpp"
#include "gps/snapshot_survey.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The snapshot page (OPTIONS, "STATISTICS"): six lines of position statistics, the fix
// quality it takes ("WAAS" or "GPS") and the prompt or countdown of a snapshot. It takes
// fixes only while it is shown.
class SnapshotPage : public Item, public PageHandler, public SnapshotSink {
  public:
    int createx() override;
    void Show(int on, int draw) override;

    void handle(PanelCommand& command, PageId& page) override;
    void snapshotPosition(double latitude, double longitude) override;
    void snapshotAltitude(double altitudeFeet, int quality) override;

    const SnapshotSurvey& survey() const { return survey_; }
    const Textfig& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    const Textfig& qualityLabel() const { return quality_; }
    const Textfig& prompt() const { return prompt_; }

  private:
    void showTexts();

    SnapshotSurvey survey_;
    std::array<Textfig, SnapshotSurvey::lineCount> lines_;
    Textfig quality_;
    Textfig prompt_;
};

}  // namespace corvan
