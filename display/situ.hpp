#pragma once

#include <array>
#include <string>

#include "display/barfig.hpp"
#include "display/climb_ring.hpp"
#include "display/iconfig.hpp"
#include "display/item.hpp"
#include "display/situ_estimates.hpp"
#include "display/situ_layout.hpp"
#include "display/situ_port.hpp"
#include "display/situ_wind.hpp"
#include "display/textfig.hpp"
#include "gps/fix_sink.hpp"
#include "panel/message_line.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// The main flying page: the situation port in the middle and around it the boxes for
// ground speed, track, altitude, vertical speed, heading bug, selected height, time, fix
// state, wind and position, three marker lamps and a height bar. It takes every fix, keeps
// the smoothed estimates the port draws from, and handles the buttons while it is active.
class Situ : public Item, public FixSink, public MessageLine, public PageHandler {
  public:
    Situ();

    int createx() override;
    void render(int whole) override;
    void Show(int on, int draw) override;
    void refresh() override;

    // Fixes from the receiver or a replay.
    void position(const GpsFix& fix) override;
    void altitude(const GpsAltitudeFix& fix) override;
    // Every 100 ms: the estimates move, the port is redrawn, the lamps blink.
    void tick();
    // Buttons and knobs while the situation display is the active page.
    void handle(PanelCommand& command, PageId& page) override;
    // A short message inside the port, with a beep.
    void message(const std::string& text) override;

    void setHeight(bool on, double feet);
    // Everything that follows the configuration: speeds, range, navigation texts, wind box.
    void refreshTexts();
    // The recording and replay label.
    void setFlightLabel(const std::string& text);
    // The range line, as the navigation page changes "PortRange".
    void showRange(int range);
    // After a replay: the next fixes start the rates afresh.
    void forgetRates();

    GeoPoint currentPosition() const { return position_; }
    double altitudeFeet() const { return altitude_; }
    Angle bug() const { return bug_; }
    int selectedHeight() const { return selectedHeight_; }
    bool heightOn() const { return heightOn_; }
    const SituWind& wind() const { return wind_; }
    SituWind& wind() { return wind_; }
    const WindCalculation& windCalculation() const { return windCalc_; }
    bool learning() const { return learning_; }
    int ticksSinceFix() const { return ticksSinceFix_; }
    double updateFactor() const { return factor_; }
    int markerBits() const { return markerBits_; }
    const SituEstimates& estimates() const { return estimates_; }
    const SituLayout& layout() const { return layout_; }
    SituPort& port() { return port_; }
    const Textfig& text(SituElement e) const;
    const Iconfig& lamp(int number) const;  // 1, 2, 3
    const Barfig& heightBar() const { return heightBar_; }
    const Iconfig& barSwitch() const { return barSwitch_; }

  private:
    Item& element(SituElement e);
    Textfig& textfig(SituElement e);
    void show(SituElement e, const std::string& text);
    void showSource();
    void showSelected(SituElement e, const std::string& text, bool selected);
    void showBug();
    void showHeight();
    void setHeightBarLook();
    void updateHeightBar();
    void showWind();
    void showNavigationLines();
    void showSmoothingLine();
    void endLearning(bool store);
    void positionFollowUps(double time, double trackDegrees);
    void turnBug(int v);
    std::string eventText(int code, int value) const;

    std::array<Textfig, situElementCount> texts_;  // the text elements by their number
    SituPort port_;
    Iconfig pointer_;
    std::array<Iconfig, 3> lamps_;  // lamp 1, 2, 3
    Barfig heightBar_;
    Iconfig barSwitch_;
    SituLayout layout_;

    // The latest fix.
    bool firstFix_ = true;
    double time_ = 0;
    GeoPoint position_;
    double trackDegrees_ = 0;
    double previousTrack_ = 0;
    double groundSpeed_ = 0;
    double altitude_ = 0;
    double climbRate_ = 0;
    int quality_ = 0;
    int satellites_ = 0;
    ClimbRing climbRing_;

    Angle bug_;
    int selectedHeight_ = 0;
    bool heightOn_ = false;
    int markerBits_ = 0;
    int blinkPhase_ = 0;
    SituWind wind_;
    WindCalculation windCalc_;
    bool learning_ = false;
    GeoPoint learnStart_;
    std::string learnMark_;
    std::string learnName_;

    int ticksSinceFix_ = 100;  // "No Fix" from the first tick until the first fix
    double factor_ = 0.1;
    SituEstimates estimates_;
    PortInputs portInputs_;
};

}  // namespace corvan
