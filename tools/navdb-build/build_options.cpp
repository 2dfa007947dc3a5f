/*
 * Reads the navdb-build command line into BuildOptions in one pass. Each option consumes its
 * values by advancing the index, and only when enough arguments remain, so a value missing at the
 * end falls into the unknown-or-incomplete branch. The rules that span options are checked after
 * the loop: --from and --to must both be present, and --centre and --radius must come together.
 * usageText holds the help text printed for --help and after every error.
 */
#include "tools/navdb-build/build_options.hpp"

#include <cmath>
#include <cstdlib>

namespace corvan::navbuild {

namespace {

// The whole text must be a finite number: 12abc, an empty word, inf and nan are all refused.
bool number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// One blank-free word, as the database trailers need.
bool word(const std::string& text) {
    // A blank would split a trailer field and '#' marks the end of the records in the database
    // files, so both are refused, as is an empty word.
    return !text.empty() && text.find_first_of(" \t\r\n#") == std::string::npos;
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, BuildOptions& options, std::string& error) {
    bool haveFrom = false;
    bool haveTo = false;
    bool haveRadius = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // left counts the arguments after this one: --centre 10 at the end has left 1 and is
        // reported as incomplete.
        const size_t left = args.size() - i - 1;
        if (a == "--help" || a == "-h") {
            options.help = true;
            // Help ends parsing at once, so later arguments are not checked and --from and --to
            // are not required.
            return true;
        } else if (a == "--from" && left >= 1) {
            // Given twice, the later value wins.
            options.from = args[++i];
            haveFrom = true;
        } else if (a == "--to" && left >= 1) {
            options.to = args[++i];
            haveTo = true;
        } else if (a == "--centre" && left >= 2) {
            // Both values are checked together: latitude must lie within -90..90 and longitude
            // within -180..180 degrees.
            if (!number(args[i + 1], options.centreLat) ||
                !number(args[i + 2], options.centreLon) || std::fabs(options.centreLat) > 90 ||
                std::fabs(options.centreLon) > 180) {
                error = "--centre needs a latitude and a longitude in degrees";
                return false;
            }
            options.regional = true;
            // Skips the two numbers just read.
            i += 2;
        } else if (a == "--radius" && left >= 1) {
            if (!number(args[++i], options.radiusNm) || options.radiusNm <= 0) {
                error = "--radius needs a positive number of nautical miles";
                return false;
            }
            haveRadius = true;
        } else if (a == "--cycle" && left >= 1) {
            options.cycle = args[++i];
            // An empty word is refused here too, so a given --cycle is never mistaken for the
            // source header's cycle.
            if (!word(options.cycle)) {
                error = "--cycle needs one word";
                return false;
            }
        } else if (a == "--valid" && left >= 2) {
            // These two words are used as given whenever validFrom is not empty, whatever --cycle
            // says.
            options.validFrom = args[++i];
            options.validTo = args[++i];
            if (!word(options.validFrom) || !word(options.validTo)) {
                error = "--valid needs two words";
                return false;
            }
        } else {
            error = "unknown or incomplete option: " + a;
            return false;
        }
    }
    if (!haveFrom || !haveTo) {
        error = "--from DIR and --to DIR are required";
        return false;
    }
    // Either option alone fails: --centre without --radius, or --radius without --centre.
    if (options.regional != haveRadius) {
        error = "--centre and --radius go together";
        return false;
    }
    return true;
}

// main prints this text on --help and below every command-line error.
std::string usageText() {
    return R"(usage: navdb-build --from DIR --to DIR [--centre LAT LON --radius NM]
                   [--cycle NAME --valid FROM TO]

Converts navigation data in the X-Plane / FlightGear text formats (apt.dat 1000,
nav.dat 810, fix.dat 600, awy.dat 640; each plain or .gz) from --from into the
database files aptfile.lst, aptkey.lst, vorfile.lst, ndbfile.lst, ilsfile.lst,
fixfile.lst, marker.lst and awyfile.lst in --to. Without --centre it converts the
world; with it, what lies within --radius NM of LAT LON (degrees, north and east
positive). --cycle names the data cycle (default: the one in the source's header
line); --valid gives the two validity words (default: the AIRAC dates of the cycle).

Mapping:
  airports   rows 1, 16, 17: "* IDENT P1,P2,P3 LAT LON remarks"; P1 is the kind
             (AIRPORT, SEAPLANE_BASE, HELIPORT), P2 TOWER or NO_TOWER, P3 the name
             with underscores for blanks; the position is the middle of the
             runway ends. Airports without any runway or helipad are skipped.
  remarks    %E field elevation, %S runway surfaces, %L runway edge lights (keys
             explained in aptkey.lst).
  runways    rows 100, 101, legacy 10 (both ends) and helipads 102:
             "NAME HDG LENGTH WIDTH CODE LAT LON E1 E2 E3 CLASS" with the true
             heading in whole degrees, length and width in feet, the position of
             the end, E1 the field elevation, E2 0, E3 the displaced threshold in
             feet; CODE the surface (A asphalt, C concrete, T turf, D dirt,
             G gravel, L dry lakebed, W water, S snow or ice, X other) and CLASS
             the markings: 8 precision, 5 non-precision, 1 visual or none
             (0 for water runways and helipads).
  VOR, NDB   rows 3 and 2: "IDENT TYPE FREQ LAT LON NAME * --": the source has no
             city or state, so the city is "*" (the name) and the state "--".
             Types VOR, VORDM (VOR-DME), VORTC (VORTAC), NDB, NDBDM (NDB-DME).
  ILS        rows 4 (ILS) and 5 (LOC, LDA, SDF; no glide slope), each paired with
             its glide slope (row 6) by ident, airport and runway. The magnetic
             course comes from the true course and the variation of the nearest
             VOR; glide angle in whole degrees, the glide slope's position and
             elevation. Name AIRPORT_RWY_NN, city "*", state "--".
  markers    rows 9 (inner), 8 (middle), 7 (outer) as types 1, 2, 3.
  fixes      "IDENT LAT LON --".
  airways    segments chained per airway name: "NAME BASE_FL LOW|HIGH TOP_FL - LAT
             LON POINT", one line per point in chain order.
Positions are written as degrees-minutes-seconds (41-40-09.00000N).
)";
}

}  // namespace corvan::navbuild
