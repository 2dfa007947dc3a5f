/*
 * Defines the four item tables that drive adaptation files and pages. Each entry pairs a kind, a
 * file key, a description and the Adaptation member that holds the value, so reading, writing,
 * formatting and knob changes all work from these entries rather than from code written per item.
 * Entries stand in file and page order, with a heading first and no End entry. adaptTable and
 * tableExtension index by AdaptTable value, and findAdaptItem searches all four tables by key.
 * Each entry's kind must match its member's type, because the value code reads the member through
 * std::get of that type.
 */
#include <algorithm>
#include <array>

#include "config/adaptation.hpp"
#include "config/adaptation_item.hpp"

namespace corvan {

namespace {

// Each table opens with this entry. Its monostate value means it has no member, so formatting
// yields an empty string and setDefault changes nothing.
constexpr AdaptItem heading() {
    return {ItemKind::Heading, "heading", "", std::monostate{}};
}

// The hardware table, index 0, is stored in the dat file and never shown on the page; its Word
// capacity of 31 bounds the font data name.
constexpr AdaptItem hardwareItems[] = {
    heading(),
    {ItemKind::Int, "format", "screen format", &Adaptation::format},
    {ItemKind::Word, "fontdata", "font data file", &Adaptation::fontdata, 31},
    {ItemKind::Real2, "aspect", "aspect ratio", &Adaptation::aspect},
    {ItemKind::Int, "cxa", "character width", &Adaptation::cxa},
    {ItemKind::Int, "cya", "character height", &Adaptation::cya},
    {ItemKind::Int, "cxb", "screen width", &Adaptation::cxb},
    {ItemKind::Int, "cyb", "screen height", &Adaptation::cyb},
    {ItemKind::Int, "swport", "Switch RS-232 port", &Adaptation::swport},
    {ItemKind::Int, "swbaud", "Switch baud rate", &Adaptation::swbaud},
    {ItemKind::Int, "gpsport", "GPS USB sim port", &Adaptation::gpsport},
    {ItemKind::Int, "gpsbaud", "GPS USB baud rate", &Adaptation::gpsbaud},
    {ItemKind::Int, "sidebyside", "side by side", &Adaptation::sidebyside},
    {ItemKind::Int, "portrait", "screen orientation", &Adaptation::portrait},
    {ItemKind::Int, "shutdown", "allow system shutdown", &Adaptation::shutdown},
};

// The general table, stored in cfg files. Config, Aircraft, Display and PathData are capped at 29
// characters and SimData at 31. The kind sets knob behaviour: ClimbSmooth as Digit stays within 1
// to 9, PortRange as Count99 stays within 0 to 99 with squared steps (3 steps from 10 give 19),
// and Starttime as Long moves by cubed steps in 64 bits.
constexpr AdaptItem generalItems[] = {
    heading(),
    {ItemKind::Int, "MaxRange", "limit navigational aids to this distance", &Adaptation::MaxRange},
    {ItemKind::Word, "Config", "current general adaptation file", &Adaptation::Config, 29},
    {ItemKind::Word, "Aircraft", "aircraft profile data", &Adaptation::Aircraft, 29},
    {ItemKind::Word, "Display", "display characteristics data", &Adaptation::Display, 29},
    {ItemKind::Word, "PathData", "flight path data", &Adaptation::PathData, 29},
    {ItemKind::Word, "SimData", "playback file", &Adaptation::SimData, 31},
    {ItemKind::Long, "Starttime", "seconds to start of replay", &Adaptation::Starttime},
    {ItemKind::Digit, "ClimbSmooth", "vertical speed seconds to average", &Adaptation::ClimbSmooth},
    {ItemKind::Real0, "StdClimb", "standard rate of climb", &Adaptation::StdClimb},
    {ItemKind::Real1, "Glideslope", "ILS glide slope (degrees) sim", &Adaptation::Glideslope},
    {ItemKind::Int, "Threshold", "ILS threshold crossing height (ft) sim", &Adaptation::Threshold},
    {ItemKind::Int, "Taximax", "max taxi speed (knots) (disables attitude)", &Adaptation::Taximax},
    {ItemKind::Flag, "Magnetic", "magnetic rather than true", &Adaptation::Magnetic},
    {ItemKind::Flag, "Playloop", "loop playback", &Adaptation::Playloop},
    {ItemKind::Int, "Maneuver", "announce time for pending maneuver", &Adaptation::Maneuver},
    {ItemKind::Int, "SafeAlt", "feet above airport for panic", &Adaptation::SafeAlt},
    {ItemKind::Real0, "AptHot", "near airports checked each second", &Adaptation::AptHot},
    {ItemKind::Real0, "AptWarm", "near airport 4 group checked each second", &Adaptation::AptWarm},
    {ItemKind::Real0, "MarkHot", "near markers checked each second", &Adaptation::MarkHot},
    {ItemKind::Real0, "MarkWarm", "near marker 4 group checked each second", &Adaptation::MarkWarm},
    {ItemKind::Count99, "PortRange", "selective moving map range", &Adaptation::PortRange},
    {ItemKind::Flag, "ForceBank", "do not hide bank with moving map", &Adaptation::ForceBank},
    {ItemKind::Flag, "TrackAim", "track both AIM and map", &Adaptation::TrackAim},
};

// The aircraft table, stored in cf2 files. The Real0 speeds move by one per knob step and show no
// decimals; PitchScale and CruiseSpeed are Int, so they move by the cube of the steps, 27 for 3
// steps.
constexpr AdaptItem aircraftItems[] = {
    heading(),
    {ItemKind::Int, "PitchScale", "Pitch sensitivity", &Adaptation::PitchScale},
    {ItemKind::Real0, "SpeedNe", "Never exceed speed", &Adaptation::SpeedNe},
    {ItemKind::Real0, "SpeedNo", "Maximum structural crusing speed", &Adaptation::SpeedNo},
    {ItemKind::Int, "CruiseSpeed", "Normal cruise speed", &Adaptation::CruiseSpeed},
    {ItemKind::Real0, "SpeedVa", "Manuvering spee", &Adaptation::SpeedVa},
    {ItemKind::Real0, "SpeedFe", "Maximum flap extend speed", &Adaptation::SpeedFe},
    {ItemKind::Real0, "SpeedVy", "Best rate of climb speed", &Adaptation::SpeedVy},
    {ItemKind::Real0, "SpeedSi", "Stall speed flaps up", &Adaptation::SpeedSi},
    {ItemKind::Real0, "SpeedSo", "Stall speed flaps down", &Adaptation::SpeedSo},
};

// The display table, stored in cf3 files. Colour entries change per component through
// changeColour, not knobChange. The Digit0 thickness entries stay within 0 to 9, while thick_bank
// and thick_rate are Int and limited only by the int range. icon_bright as Percent stays within 1
// to 100.
constexpr AdaptItem displayItems[] = {
    heading(),
    {ItemKind::Brightness, "brightness", "overall brightness", &Adaptation::brightness},
    {ItemKind::Colour, "col_select", "highlight text fields", &Adaptation::col_select},
    {ItemKind::Colour, "col_panel", "attitude background", &Adaptation::col_panel},
    {ItemKind::Colour, "col_base", "text panel background", &Adaptation::col_base},
    {ItemKind::Colour, "col_digit", "single character select for digits", &Adaptation::col_digit},
    {ItemKind::Colour, "col_sky", "sky in attitude indicator", &Adaptation::col_sky},
    {ItemKind::Colour, "col_port", "border for attitude indicator", &Adaptation::col_port},
    {ItemKind::Colour, "col_horiz", "ground in attitude indicator", &Adaptation::col_horiz},
    {ItemKind::Colour, "col_bank", "bank angle markings", &Adaptation::col_bank},
    {ItemKind::Int, "thick_bank", "bank angle marking line width (dots)", &Adaptation::thick_bank},
    {ItemKind::Colour, "col_std_rate", "standard rate turn lines", &Adaptation::col_std_rate},
    {ItemKind::Int, "thick_rate", "thickness of standard rate turn (dots)",
     &Adaptation::thick_rate},
    {ItemKind::Colour, "col_speed", "air speed circle", &Adaptation::col_speed},
    {ItemKind::Digit0, "thick_speed", "air speed circle thickness", &Adaptation::thick_speed},
    {ItemKind::Colour, "col_high_spd", "yellow arc (Vno to Vne)", &Adaptation::col_high_spd},
    {ItemKind::Colour, "col_speedne", "never exceed speed (Vne)", &Adaptation::col_speedne},
    {ItemKind::Colour, "col_norm_spd", "green arc (Vsi to Vno)", &Adaptation::col_norm_spd},
    {ItemKind::Colour, "col_flap_spd", "white arc (Vso to Vfe)", &Adaptation::col_flap_spd},
    {ItemKind::Colour, "col_compass", "compass rose markings", &Adaptation::col_compass},
    {ItemKind::Colour, "col_bug", "bug color", &Adaptation::col_bug},
    {ItemKind::Colour, "col_aim", "\"aim\" figure color", &Adaptation::col_aim},
    {ItemKind::Colour, "col_vor", "VOR vector color", &Adaptation::col_vor},
    {ItemKind::Colour, "col_adf", "ADF vector color", &Adaptation::col_adf},
    {ItemKind::Colour, "col_wind", "wind vector color", &Adaptation::col_wind},
    {ItemKind::Colour, "col_crit_spd", "critical speed circles (Vne, Vno ...)",
     &Adaptation::col_crit_spd},
    {ItemKind::Colour, "col_above", "above flight level", &Adaptation::col_above},
    {ItemKind::Colour, "col_below", "below flight level", &Adaptation::col_below},
    {ItemKind::Colour, "col_ground", "runway altitude", &Adaptation::col_ground},
    {ItemKind::Colour, "col_dirbug", "flight director bug", &Adaptation::col_dirbug},
    {ItemKind::Colour, "col_rwy", "runway outline color", &Adaptation::col_rwy},
    {ItemKind::Digit0, "thick_rwy", "runway outline thickness", &Adaptation::thick_rwy},
    {ItemKind::Colour, "col_path", "path line color", &Adaptation::col_path},
    {ItemKind::Digit0, "thick_path", "path line thickness", &Adaptation::thick_path},
    {ItemKind::Percent, "icon_bright", "percent brightness of icons", &Adaptation::icon_bright},
    {ItemKind::Colour, "col_trk_spd", "tracking speed color", &Adaptation::col_trk_spd},
    {ItemKind::Digit0, "thick_trk_spd", "tracking speed circle", &Adaptation::thick_trk_spd},
};

// Each array position must equal its AdaptTable value: Hardware 0, General 1, Aircraft 2, Display
// 3.
constexpr std::array<std::span<const AdaptItem>, 4> tables{hardwareItems, generalItems,
                                                           aircraftItems, displayItems};

}  // namespace

std::span<const AdaptItem> adaptTable(AdaptTable table) {
    // at() throws std::out_of_range for a value outside the four tables.
    return tables.at(static_cast<std::size_t>(table));
}

std::string_view tableExtension(AdaptTable table) {
    // Kept in the same order as tables, so General maps to cfg and Display maps to cf3.
    constexpr std::array<std::string_view, 4> extensions{"dat", "cfg", "cf2", "cf3"};
    return extensions.at(static_cast<std::size_t>(table));
}

const AdaptItem* findAdaptItem(std::string_view key) {
    // Tables are searched hardware first, so a key found in two tables resolves to the earlier
    // one; the match is exact and case sensitive.
    for (const auto& items : tables) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const AdaptItem& item) { return item.key == key; });
        // For the key "heading", each table finds its own heading first and skips it, so that key
        // finds nothing.
        if (found != items.end() && found->kind != ItemKind::Heading) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace corvan
