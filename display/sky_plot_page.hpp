#pragma once

#include "display/item.hpp"
#include "display/sky_view.hpp"
#include "display/textfig.hpp"
#include "gps/sky_plot_data.hpp"

namespace corvan {

// The GPS view: the last raw sentence on two rows at the top, the sky of satellites in the
// middle, position, time and altitude at the bottom, and between them the status text
// ("NO HARDWARE") while there is no data to fly with.
class SkyPlotPage : public Item {
  public:
    // The parser's data; the page sets its characters per line.
    void setData(SkyPlotData* data);
    int createx() override;
    void Show(int on, int draw) override;
    // The data changed: show the texts and redraw the sky.
    void changed();

    const Textfig& latitude() const { return latitude_; }
    const Textfig& longitude() const { return longitude_; }
    const Textfig& time() const { return time_; }
    const Textfig& altitude() const { return altitude_; }
    const Textfig& rawLine1() const { return raw1_; }
    const Textfig& rawLine2() const { return raw2_; }
    const Textfig& status() const { return status_; }
    SkyView& sky() { return sky_; }

  private:
    Textfig latitude_;
    Textfig longitude_;
    Textfig time_;
    Textfig altitude_;
    Textfig raw1_;
    Textfig raw2_;
    SkyView sky_;
    Textfig status_;
    SkyPlotData* data_ = nullptr;
};

}  // namespace corvan
