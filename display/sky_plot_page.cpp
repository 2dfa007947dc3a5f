#include "display/sky_plot_page.hpp"

#include "config/adaptation.hpp"

namespace corvan {

namespace {
constexpr int textHeight = 17;
constexpr int sideMargin = 4;  // as the texts keep from the view's edge
}  // namespace

void SkyPlotPage::setData(SkyPlotData* data) {
    data_ = data;
    sky_.setSatellites(data != nullptr ? &data->satellites : nullptr);
}

int SkyPlotPage::createx() {
    const int W = logicalWidth_;
    const int H = logicalHeight_;
    const int perLine = (W - 9) / 10;
    const double aspect = theAdaptation().aspect;
    const int c = (H - 64) / 2;
    int d = 2 * c - 1;
    if (aspect > 1) {
        d = static_cast<int>(d / aspect);
    }
    int x = W / 2 - c + 1;
    // Beside the page panel the view is much narrower than high: the plot is then as wide
    // as the view leaves room for, in its middle.
    const int innerWidth = W - 2 * border_;
    const int widest = innerWidth - 2 * sideMargin;
    if (d > widest) {
        d = widest;
        x = (innerWidth - d) / 2;
    }
    if (latitude_.create(0, 4, H - 52, 132, textHeight, this) == 0 ||
        longitude_.create(0, 4, H - 26, 132, textHeight, this) == 0 ||
        time_.create(0, W - 96, H - 52, 92, textHeight, this) == 0 ||
        altitude_.create(0, W - 96, H - 26, 92, textHeight, this) == 0 ||
        raw1_.create(0, 4, 4, perLine * 10 + 2, textHeight, this) == 0 ||
        raw2_.create(0, 4, 22, perLine * 10 + 2, textHeight, this) == 0 ||
        sky_.create(9, x, 38, d, static_cast<int>(d * aspect), this) == 0 ||
        status_.create(0, 140, H - 52, W - 240, textHeight, this) == 0) {
        return 0;
    }
    if (data_ != nullptr) {
        data_->charactersPerLine = perLine;
    }
    changed();
    return 1;
}

void SkyPlotPage::Show(int on, int draw) {
    Item::Show(on, draw);
    if (on != 0 && draw != 0) {
        sky_.render(0);  // a port only reaches the screen by drawing itself
    }
}

void SkyPlotPage::changed() {
    if (data_ == nullptr) {
        return;
    }
    latitude_.settext(data_->latitude, -1, 0);
    longitude_.settext(data_->longitude, -1, 0);
    time_.settext(data_->time, -1, 0);
    altitude_.settext(data_->altitude, -1, 0);
    raw1_.settext(data_->rawLine1, -1, 0);
    raw2_.settext(data_->rawLine2, -1, 0);
    status_.settext(data_->status, -1, 0);
    sky_.render(0);
}

}  // namespace corvan
