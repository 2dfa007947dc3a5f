#pragma once

#include <array>

#include "display/iconfig.hpp"
#include "display/nav_source.hpp"
#include "display/portfig.hpp"
#include "display/situ_estimates.hpp"
#include "display/situ_wind.hpp"
#include "display/textfig.hpp"

namespace corvan {

class PortPen;

// What the situation display hands its port to draw from.
struct PortInputs {
    const SituEstimates* estimates = nullptr;
    const SituWind* wind = nullptr;
    Angle bug = 0;
};

// The round instrument of the situation display: attitude from GPS alone (sky and a tilted
// ground), speed limits as bands and circles, the present speed as a circle, a compass card
// turning with the track, heading bug, navigation points, route, wind, climb ladder and the
// aircraft symbol, repainted at every tick.
class SituPort : public Portfig {
  public:
    static constexpr int navSymbolCount = 9;
    static constexpr int routeSymbolCount = 6;
    static constexpr int markerSymbolCount = 3;
    static constexpr double maxSymbolOffset = 0.25;

    SituPort() = default;

    int createx() override;
    void Show(int on, int draw) override;
    void draw(Bitmap& surface) override;

    void setInputs(const PortInputs* inputs) { inputs_ = inputs; }

    // Full speed and the seven speed fractions from the configuration.
    void setSpeeds();
    // Moves the aircraft symbol up or down by steps dots, within +-0.25.
    void moveSymbol(int steps);
    // Keeps a short message to flash inside the port for about a second.
    void setMessage(const std::string& text) { message_.settext(text); }
    const std::string& message() const { return message_.text(); }
    // A colour mark at the centre for tests of the screen; 1 (the default) is none.
    void setCentreMarkColour(Colour colour) { centreMark_ = colour; }

    double fullSpeed() const { return fullSpeed_; }
    double symbolOffset() const { return symbolOffset_; }
    void setSymbolOffset(double offset) { symbolOffset_ = offset; }
    // The fractions of "SpeedNe", "SpeedNo", "SpeedFe", "SpeedSi", "SpeedSo", "SpeedVy",
    // "SpeedVa" of full speed.
    enum Speed { ne, no, fe, si, so, vy, va, speedCount };
    double fraction(Speed which) const { return fractions_[which]; }

  private:
    void drawBankScale(PortPen& pen, double pitch);
    void drawStandardRate(PortPen& pen, double bankRate, double pitch);
    void drawCard(PortPen& pen, double theta);
    void drawBug(PortPen& pen, double angle);
    void drawPoint(PortPen& pen, const NavPoint& point, double track);
    void drawRoute(PortPen& pen, const std::vector<RouteLeg>& legs, double track);
    void drawWind(PortPen& pen, double track);
    void drawClimbLadder(PortPen& pen, double climb);
    void drawAim(PortPen& pen, Bitmap& surface);
    void flashMessage(Bitmap& surface);
    Iconfig& symbolFor(const NavPoint& point);

    Textfig message_;
    std::array<Iconfig, navSymbolCount> navSymbols_;
    std::array<Iconfig, routeSymbolCount> routeSymbols_;
    std::array<Iconfig, markerSymbolCount> markers_;
    Iconfig aircraft_;
    Iconfig target_;
    Iconfig pathSymbol_;

    const PortInputs* inputs_ = nullptr;
    double fullSpeed_ = 0;
    std::array<double, speedCount> fractions_{};
    double symbolOffset_ = 0;
    int countdown_ = 0;
    Colour centreMark_ = 1;
    Bitmap* drawing_ = nullptr;  // the surface while draw runs
};

}  // namespace corvan
