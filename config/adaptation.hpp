#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.hpp"

namespace corvan {

// Every adaptation item's value, named by its key, holding its default until the files are
// loaded. One record for the whole program, reached through theAdaptation().
struct Adaptation {
    // hardware (config/<hardware name>.dat)
    int format = 1;
    std::string fontdata = "ft10_15.bmp";
    double aspect = 0.8;
    int cxa = 10;
    int cya = 15;
    int cxb = 480;
    int cyb = 640;
    int swport = 1;
    int swbaud = 19200;
    int gpsport = 0;
    int gpsbaud = 4800;
    int sidebyside = 0;
    int portrait = 0;
    int shutdown = 0;

    // general (config/<Config>.cfg)
    int MaxRange = 500;
    std::string Config = "CONFIG";
    std::string Aircraft = "AA_5A";
    std::string Display = "DAY";
    std::string PathData = "DEFAULT";
    std::string SimData = "PATTERN";
    int64_t Starttime = 0;
    int ClimbSmooth = 3;
    double StdClimb = 500;
    double Glideslope = 3.0;
    int Threshold = 35;
    int Taximax = 20;
    bool Magnetic = true;
    bool Playloop = true;
    int Maneuver = 10;
    int SafeAlt = 2000;
    double AptHot = 10;
    double AptWarm = 100;
    double MarkHot = 10;
    double MarkWarm = 100;
    int PortRange = 2;
    bool ForceBank = false;
    bool TrackAim = false;

    // aircraft (config/<Aircraft>.cf2)
    int PitchScale = 30;
    double SpeedNe = 164;
    double SpeedNo = 129;
    int CruiseSpeed = 118;
    double SpeedVa = 105;
    double SpeedFe = 103;
    double SpeedVy = 79;
    double SpeedSi = 55;
    double SpeedSo = 53;

    // display (config/<Display>.cf3); colours hold the base colour scaled by brightness
    double brightness = 1.00;
    Colour col_select = rgb(155, 255, 155);
    Colour col_panel = rgb(255, 255, 235);
    Colour col_base = rgb(255, 255, 255);
    Colour col_digit = rgb(100, 200, 255);
    Colour col_sky = rgb(225, 225, 255);
    Colour col_port = rgb(180, 180, 180);
    Colour col_horiz = rgb(190, 190, 190);
    Colour col_bank = rgb(255, 255, 255);
    int thick_bank = 3;
    Colour col_std_rate = rgb(255, 200, 0);
    int thick_rate = 2;
    Colour col_speed = rgb(255, 0, 0);
    int thick_speed = 3;
    Colour col_high_spd = rgb(255, 230, 0);
    Colour col_speedne = rgb(255, 0, 0);
    Colour col_norm_spd = rgb(0, 255, 0);
    Colour col_flap_spd = rgb(255, 255, 255);
    Colour col_compass = rgb(0, 0, 255);
    Colour col_bug = rgb(255, 200, 0);
    Colour col_aim = rgb(255, 0, 255);
    Colour col_vor = rgb(255, 0, 255);
    Colour col_adf = rgb(0, 255, 255);
    Colour col_wind = rgb(0, 0, 255);
    Colour col_crit_spd = rgb(0, 0, 0);
    Colour col_above = rgb(0, 0, 240);
    Colour col_below = rgb(0, 240, 0);
    Colour col_ground = rgb(240, 0, 0);
    Colour col_dirbug = rgb(0, 255, 0);
    Colour col_rwy = rgb(0, 0, 0);
    int thick_rwy = 3;
    Colour col_path = rgb(0, 0, 240);
    int thick_path = 3;
    int icon_bright = 100;
    Colour col_trk_spd = rgb(0, 240, 0);
    int thick_trk_spd = 2;
};

// The program's one adaptation record.
Adaptation& theAdaptation();

}  // namespace corvan
