#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/adaptation_item.hpp"
#include "platform/bitmap.hpp"

namespace corvan {

// A display colour as the pilot set it, before the brightness scales it into the item.
struct ColourNode {
    Colour Adaptation::*value = nullptr;
    Colour base = 0;
};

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

    // The text of each table's "#" line as last read (none until one was read).
    std::array<std::string, 4> headings;
    // One node per Colour item of the display table, rebuilt when that table is loaded.
    std::vector<ColourNode> colourNodes;
    std::size_t lastColourNode = 0;
    // A file name handed between the adaptation page, the file pages and the flight path
    // page (at most pendingNameCapacity characters).
    std::string pendingFileName;
    static constexpr std::size_t pendingNameCapacity = 31;

    // Reads config/<stem>.<extension> into the table's items and writes the file back
    // complete when it was old, damaged or incomplete. A missing file is fatal: message box
    // "Could not open <path>", then the program ends; false when the end hook returned.
    bool loadTable(std::string_view stem, std::string_view extension, AdaptTable table);
    // Replaces config/<stem>.<extension> with the whole table; false when it could not.
    bool saveTable(std::string_view stem, std::string_view extension, AdaptTable table) const;

    // The file text of a table with this stem, and the reverse: the items taken from a
    // file text; true when the text needs rewriting. No file is touched.
    std::string tableText(std::string_view stem, AdaptTable table) const;
    bool readTableText(std::string_view text, AdaptTable table);

    // Start-up: hardware <name>.dat (name cut to 59 characters, "form1" when empty), then
    // config.cfg, then the aircraft and display files the general file names.
    bool loadAtStartup(std::string_view hardwareName);

    // A name the pilot entered for a file kind: General, Aircraft and Display also write
    // their table under it; Playback and Path only set the item.
    void storeFileName(FileKind kind, std::string_view name);

    // The brightness knob by steps: the factor moves by 10 % a step within 0.1 .. 1.0, and
    // every display colour and icon_bright follow it.
    void changeBrightness(int steps);
    // One component (0 red, 1 green, 2 blue) of a display colour by steps, within 0 .. 255.
    void changeColour(Colour Adaptation::*item, int component, int steps);
    // The colour as the pilot set it (what files and the page show).
    Colour baseColour(Colour Adaptation::*item) const;

  private:
    ColourNode* colourNode(Colour Adaptation::*item);
    void rebuildColourNodes();
    void applyBrightness();
};

// The path of an adaptation file: config/<stem>.<extension> below the working directory.
std::string adaptationPath(std::string_view stem, std::string_view extension);

// How the program ends after a fatal start-up failure. Tests replace it to see the end
// without leaving; the default ends the process with the code.
using ProgramEndHook = std::function<void(int exitCode)>;
void setProgramEndHook(ProgramEndHook hook);

// The program's one adaptation record.
Adaptation& theAdaptation();

}  // namespace corvan
