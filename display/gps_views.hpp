/*
 * Adapts the sky plot page and the sentence page to the GpsPages interface the sentence parser
 * uses. A page counts as shown when its shown() is non-zero, and change notices go straight on to
 * that page. Both pages are held by reference, so they must outlive this object.
 */
#pragma once

#include "display/sentence_page.hpp"
#include "display/sky_plot_page.hpp"
#include "gps/gps_pages.hpp"

namespace corvan {

// The two GPS views as the sentence parser sees them.
class GpsViews : public GpsPages {
  public:
    GpsViews(SkyPlotPage& sky, SentencePage& sentences) : sky_(sky), sentences_(sentences) {}
    bool skyPlotShown() const override { return sky_.shown() != 0; }
    bool sentencePageShown() const override { return sentences_.shown() != 0; }
    void skyPlotChanged() override { sky_.changed(); }
    void sentencesChanged() override { sentences_.changed(); }

  private:
    SkyPlotPage& sky_;
    SentencePage& sentences_;
};

}  // namespace corvan
