/*
 * Parses the four text files apt.dat, nav.dat, fix.dat and awy.dat from one folder into NavData:
 * airports with runway ends, navaids, fixes and airway segments. readXplane reads the files in
 * that order, and readFile hands each line that is neither blank nor a header to a row function
 * until it reaches a line "99". Bad rows never fail the read; they are counted in data.skipped
 * under a reason text. An airport row opens a new SourceAirport at the back of data.airports, and
 * the runway rows after it add to that airport. finishAirport closes each airport, so it must run
 * before the next one opens and after the last line.
 */
#include "tools/navdb-build/xplane_reader.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "navdb/geodesy.hpp"
#include "tools/navdb-build/line_source.hpp"

namespace corvan::navbuild {

namespace {

constexpr double kFeetPerMetre = 3.280839895;
// The range from rangebearing is taken in nautical miles, so this turns it into feet and turns
// half runway lengths back into nautical miles.
constexpr double kFeetPerNm = 6076.1155;

// Words are split on any whitespace. Row functions index w[0] without checking, which relies on
// readFile never passing a blank line.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        w.push_back(word);
    }
    return w;
}

// The whole text must parse to a finite number, so "", "12abc", "nan" and "inf" all fail.
bool real(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// Both bounds are inclusive. A number outside the range fails the same way as text that is not a
// number.
bool position(const std::string& latText, const std::string& lonText, double& lat, double& lon) {
    return real(latText, lat) && real(lonText, lon) && std::fabs(lat) <= 90 &&
           std::fabs(lon) <= 180;
}

// Runs of spaces in the original text become single spaces. A start index past the end gives an
// empty string.
std::string joinFrom(const std::vector<std::string>& w, size_t first) {
    std::string text;
    for (size_t i = first; i < w.size(); ++i) {
        text += (text.empty() ? "" : " ") + w[i];
    }
    return text;
}

char surfaceCode(int surface) {
    switch (surface) {
        case 1:
            return 'A';
        case 2:
            return 'C';
        case 3:
            return 'T';
        case 4:
            return 'D';
        case 5:
            return 'G';
        case 12:
            return 'L';
        case 13:
            return 'W';
        case 14:
            return 'S';
        default:
            return 'X';
    }
}

std::string surfaceName(int surface) {
    switch (surface) {
        case 1:
            return "ASPHALT";
        case 2:
            return "CONCRETE";
        case 3:
            return "TURF";
        case 4:
            return "DIRT";
        case 5:
            return "GRAVEL";
        case 12:
            return "DRY LAKEBED";
        case 13:
            return "WATER";
        case 14:
            return "SNOW OR ICE";
        default:
            return "OTHER";
    }
}

// Unknown codes keep their number, so 7 becomes "CODE 7".
std::string lightName(int code) {
    switch (code) {
        case 0:
            return "NONE";
        case 1:
            return "LOW";
        case 2:
            return "MEDIUM";
        case 3:
            return "HIGH";
        default:
            return "CODE " + std::to_string(code);
    }
}

// Anything else maps to 1, including text that is not a number, because atoi gives 0 for it.
int markingClass(int markings) {
    if (markings == 3 || markings == 5) {
        return 8;  // precision
    }
    if (markings == 2 || markings == 4) {
        return 5;  // non-precision
    }
    return 1;
}

// Rows are tallied by reason text, so every row with the same reason adds to one count.
void skip(NavData& data, const std::string& why) {
    ++data.skipped[why];
}

// Both ends of a runway given by its end points.
void addEnds(SourceAirport& a, RunwayEnd e1, RunwayEnd e2) {
    // The heading of e1 is the true bearing from e1 to e2, and e2 gets the reverse bearing: 350
    // becomes 170. Both ends share the measured distance as their length.
    const GeoPoint p1 = pointFromDegrees(e1.lat, e1.lon);
    const GeoPoint p2 = pointFromDegrees(e2.lat, e2.lon);
    Angle bearing = 0;
    const double length = rangebearing(p1, p2, bearing) * kFeetPerNm;
    e1.headingTrue = bearing / kUnitsPerDegree;
    e2.headingTrue = std::fmod(e1.headingTrue + 180.0, 360.0);
    e1.lengthFt = e2.lengthFt = length;
    a.ends.push_back(e1);
    a.ends.push_back(e2);
}

// The runway number gains 18 and wraps into 1..36, and L and R swap; other suffixes are kept. For
// example, "09L" gives (9+17)%36+1 = 27, so "27R", and "36" gives "18". Names whose number falls
// outside 1..36 come back unchanged.
std::string reciprocal(const std::string& name) {
    int number = std::atoi(name.c_str());
    if (number <= 0 || number > 36) {
        return name;
    }
    number = (number + 18 - 1) % 36 + 1;
    std::string suffix = name.size() > 2 ? name.substr(2) : "";
    if (suffix == "L") {
        suffix = "R";
    } else if (suffix == "R") {
        suffix = "L";
    }
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text + suffix;
}

// Width is w[1], surface w[2] and lights w[6]. Each end is a block of nine words starting at w[8]
// and w[17]: name, position, displaced threshold in metres, and markings at offset 5. The caller's
// minimum of 26 words covers the highest index read. Both ends and the width are checked before
// anything is appended, so a bad row leaves the airport untouched.
void readRunway100(const std::vector<std::string>& w, SourceAirport& a, NavData& data) {
    double width = 0;
    RunwayEnd ends[2];
    for (int i = 0; i < 2; ++i) {
        const size_t at = 8 + static_cast<size_t>(i) * 9;
        double displaced = 0;
        if (!position(w[at + 1], w[at + 2], ends[i].lat, ends[i].lon) ||
            !real(w[at + 3], displaced)) {
            skip(data, "apt.dat: runway row with a bad position");
            return;
        }
        ends[i].name = w[at];
        ends[i].displacedFt = displaced * kFeetPerMetre;
        ends[i].cls = markingClass(std::atoi(w[at + 5].c_str()));
    }
    if (!real(w[1], width)) {
        skip(data, "apt.dat: runway row with a bad width");
        return;
    }
    const int surface = std::atoi(w[2].c_str());
    for (RunwayEnd& e : ends) {
        e.widthFt = width * kFeetPerMetre;
        e.surface = surfaceCode(surface);
    }
    const std::string pair = ends[0].name + "/" + ends[1].name;
    a.surfaces.push_back(pair + " " + surfaceName(surface));
    a.lights.push_back(pair + " " + lightName(std::atoi(w[6].c_str())));
    addEnds(a, ends[0], ends[1]);
}

// Each end is three words (name, latitude, longitude) starting at w[3] and w[6]. The caller's
// minimum of 9 words covers w[8]. No lights entry is written for these rows.
void readRunway101(const std::vector<std::string>& w, SourceAirport& a, NavData& data) {
    double width = 0;
    RunwayEnd ends[2];
    for (int i = 0; i < 2; ++i) {
        const size_t at = 3 + static_cast<size_t>(i) * 3;
        if (!position(w[at + 1], w[at + 2], ends[i].lat, ends[i].lon)) {
            skip(data, "apt.dat: water runway row with a bad position");
            return;
        }
        ends[i].name = w[at];
        ends[i].cls = 0;
        ends[i].surface = 'W';
    }
    if (!real(w[1], width)) {
        skip(data, "apt.dat: water runway row with a bad width");
        return;
    }
    ends[0].widthFt = ends[1].widthFt = width * kFeetPerMetre;
    a.surfaces.push_back(ends[0].name + "/" + ends[1].name + " WATER");
    addEnds(a, ends[0], ends[1]);
}

// A helipad is a single end with its own heading, length and width (the last two in metres), so
// addEnds is not used. The surface is read from w[7], within the caller's minimum of 8 words.
void readHelipad(const std::vector<std::string>& w, SourceAirport& a, NavData& data) {
    RunwayEnd e;
    double length = 0;
    double width = 0;
    if (!position(w[2], w[3], e.lat, e.lon) || !real(w[4], e.headingTrue) || !real(w[5], length) ||
        !real(w[6], width)) {
        skip(data, "apt.dat: helipad row with bad numbers");
        return;
    }
    e.name = w[1];
    e.lengthFt = length * kFeetPerMetre;
    e.widthFt = width * kFeetPerMetre;
    e.surface = surfaceCode(std::atoi(w[7].c_str()));
    e.cls = 0;
    a.ends.push_back(e);
    a.surfaces.push_back(e.name + " " + surfaceName(std::atoi(w[7].c_str())));
}

// "xxx" in the name column marks a taxiway row, which is counted and dropped.
void readLegacyRunway(const std::vector<std::string>& w, SourceAirport& a, NavData& data) {
    if (w[3] == "xxx") {
        skip(data, "apt.dat: legacy taxiway row");
        return;
    }
    double lat = 0;
    double lon = 0;
    double heading = 0;
    double length = 0;
    double width = 0;
    if (!position(w[1], w[2], lat, lon) || !real(w[4], heading) || !real(w[5], length) ||
        !real(w[8], width)) {
        skip(data, "apt.dat: legacy runway row with bad numbers");
        return;
    }
    std::string name = w[3];
    // A trailing x is removed, so "09x" becomes "09".
    if (!name.empty() && (name.back() == 'x' || name.back() == 'X')) {
        name.pop_back();
    }
    RunwayEnd e1;
    RunwayEnd e2;
    e1.name = name;
    e2.name = reciprocal(name);
    const GeoPoint centre = pointFromDegrees(lat, lon);
    GeoPoint p1 = centre;
    GeoPoint p2 = centre;
    // The row gives the centre, so each end is placed half the length away. For example, 6000 ft
    // gives about 0.494 nm.
    const auto half = static_cast<float>(length / 2 / kFeetPerNm);
    // e1 is moved against the heading and e2 along it. addEnds then recomputes the heading and
    // length from these points.
    move(p1, {angleFromReal((heading + 180) * kUnitsPerDegree), half});
    move(p2, {angleFromReal(heading * kUnitsPerDegree), half});
    e1.lat = p1.lat / kUnitsPerDegree;
    e1.lon = p1.lon / kUnitsPerDegree;
    e2.lat = p2.lat / kUnitsPerDegree;
    e2.lon = p2.lon / kUnitsPerDegree;
    // Both displaced thresholds are packed into w[6] as "a.b": "300.150" gives 300 for e1 and 150
    // for e2. Without a dot, e1 takes the whole word and e2 gets 0.
    const size_t dot = w[6].find('.');
    e1.displacedFt = std::atof(w[6].substr(0, dot).c_str());
    e2.displacedFt = dot == std::string::npos ? 0 : std::atof(w[6].substr(dot + 1).c_str());
    const int surface = std::atoi(w[10].c_str());
    for (RunwayEnd* e : {&e1, &e2}) {
        // The width is stored without conversion, unlike the metre-based rows.
        e->widthFt = width;
        e->surface = surfaceCode(surface);
    }
    a.surfaces.push_back(e1.name + "/" + e2.name + " " + surfaceName(surface));
    addEnds(a, e1, e2);
}

// Header lines: "I" or "A", then "<format> Version - data cycle 2013.10, ... Copyright ...".
bool headerLine(const std::string& line, NavData& data) {
    // A bare "I" or "A" counts as a header line.
    if (line == "I" || line == "A") {
        return true;
    }
    // "<digits> Version"
    const size_t version = line.find(" Version");
    // The line, after leading spaces, must be digits directly followed by " Version". "Version
    // 1000" and a line with no digits fail, and such lines are treated as data.
    const size_t start = line.find_first_not_of(' ');
    if (version == std::string::npos || start == version ||
        line.find_first_not_of("0123456789", start) != version) {
        return false;
    }
    // Only the first header with "data cycle " sets the cycle. Digits and dots are taken, then
    // trailing dots are dropped, so "data cycle 1234." gives "1234". When no other character
    // follows, the cut runs to the end of the line.
    if (const size_t at = line.find("data cycle "); data.cycle.empty() && at != std::string::npos) {
        const size_t from = at + 11;
        const size_t end = line.find_first_not_of("0123456789.", from);
        data.cycle = line.substr(from, end == std::string::npos ? end : end - from);
        while (!data.cycle.empty() && data.cycle.back() == '.') {
            data.cycle.pop_back();
        }
    }
    if (data.notice.empty()) {
        if (const size_t at = line.find("Copyright"); at != std::string::npos) {
            data.notice = line.substr(at);
        }
    }
    return true;
}

bool readFile(const std::filesystem::path& folder, const std::string& name, NavData& data,
              void (*row)(const std::string&, NavData&), std::string& error) {
    LineSource source;
    if (!source.open(folder, name, error)) {
        return false;
    }
    std::string line;
    bool ended = false;
    while (source.next(line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || headerLine(line, data)) {
            continue;
        }
        // "99" must stand alone as a word, so a row starting "990" is still data. Lines after it
        // are never read.
        if (line.compare(first, 2, "99") == 0 &&
            (line.size() == first + 2 || line[first + 2] == ' ')) {
            ended = true;
            break;
        }
        // The row function gets the line with its leading spaces; words drops them.
        row(line, data);
    }
    // A read failure is an error, but a missing closing line is only counted as a skip.
    if (source.failed()) {
        error = "cannot read " + source.path().string() + " (damaged file)";
        return false;
    }
    if (!ended) {
        skip(data, name + ": no closing line 99 (file may be cut short)");
    }
    return true;
}

}  // namespace

// Works on the airport at the back of the list. An empty ident marks the placeholder that
// readAptRows pushes for a bad airport row.
void finishAirport(NavData& data) {
    if (data.airports.empty()) {
        return;
    }
    SourceAirport& a = data.airports.back();
    if (a.ident.empty()) {
        data.airports.pop_back();  // its row was bad and is counted already
        return;
    }
    if (a.ends.empty()) {
        skip(data, "apt.dat: airport without runways or helipads");
        data.airports.pop_back();
        return;
    }
    // The middle of the runway ends, measured from the first so that 180 degrees is no edge.
    const double lat0 = a.ends[0].lat;
    const double lon0 = a.ends[0].lon;
    double dLat = 0;
    double dLon = 0;
    for (const RunwayEnd& e : a.ends) {
        dLat += e.lat - lat0;
        // Longitudes are averaged as offsets from the first end, wrapped into ±180. Ends at 179.9
        // and -179.9 give the offset remainder(-359.8, 360) = 0.2, so the centre is 180 rather
        // than the naive average of 0.
        dLon += std::remainder(e.lon - lon0, 360.0);
    }
    const auto n = static_cast<double>(a.ends.size());
    a.lat = lat0 + dLat / n;
    a.lon = std::remainder(lon0 + dLon / n, 360.0);
}

// Codes 1, 16 and 17 open an airport with elevation w[1], tower flag w[2] and ident w[4], and the
// name is joined from w[5] onward. The previous airport is finished first.
void readAptRows(const std::string& line, NavData& data) {
    const std::vector<std::string> w = words(line);
    const std::string& code = w[0];
    if (code == "1" || code == "16" || code == "17") {
        finishAirport(data);
        double elevation = 0;
        if (w.size() < 5 || !real(w[1], elevation)) {
            skip(data, "apt.dat: airport row with missing words");
            // The empty placeholder takes the runway rows that follow, and finishAirport then
            // drops it. Without it, those runways would attach to the airport before.
            data.airports.push_back({});  // swallows its runways
            return;
        }
        SourceAirport a;
        a.kind = std::atoi(code.c_str());
        a.elevationFt = elevation;
        a.tower = w[2] == "1";
        a.ident = w[4];
        a.name = joinFrom(w, 5);
        data.airports.push_back(a);
        return;
    }
    const bool runwayRow = code == "100" || code == "101" || code == "102" || code == "10";
    if (!runwayRow) {
        skip(data, "apt.dat: rows of other kinds");
        return;
    }
    if (data.airports.empty()) {
        skip(data, "apt.dat: runway row before any airport");
        return;
    }
    SourceAirport& a = data.airports.back();
    // Each reader indexes fixed positions, so a row below its word count is counted instead of
    // read.
    if (code == "100" && w.size() >= 26) {
        readRunway100(w, a, data);
    } else if (code == "101" && w.size() >= 9) {
        readRunway101(w, a, data);
    } else if (code == "102" && w.size() >= 8) {
        readHelipad(w, a, data);
    } else if (code == "10" && w.size() >= 11) {
        readLegacyRunway(w, a, data);
    } else {
        skip(data, "apt.dat: runway row with missing words");
    }
}

void readNavRow(const std::string& line, NavData& data) {
    const std::vector<std::string> w = words(line);
    SourceNavaid n;
    n.type = std::atoi(w[0].c_str());
    // The type is checked before the word count; w[0] is always present.
    if (n.type == 12 || n.type == 13) {
        skip(data, "nav.dat: DME (not kept)");
        return;
    }
    if (n.type < 2 || n.type > 9) {
        skip(data, "nav.dat: aids of other kinds");
        return;
    }
    // w[5] is not read. The ident is w[7], and everything from w[8] on is kept as one string.
    if (w.size() < 9 || !position(w[1], w[2], n.lat, n.lon) || !real(w[3], n.elevationFt) ||
        !real(w[4], n.frequency) || !real(w[6], n.extra)) {
        skip(data, "nav.dat: row with missing or bad words");
        return;
    }
    n.ident = w[7];
    n.rest = joinFrom(w, 8);
    data.navaids.push_back(n);
}

void readFixRow(const std::string& line, NavData& data) {
    const std::vector<std::string> w = words(line);
    SourceFix f;
    // Words after the ident are ignored.
    if (w.size() < 3 || !position(w[0], w[1], f.lat, f.lon)) {
        skip(data, "fix.dat: row with missing or bad words");
        return;
    }
    f.ident = w[2];
    data.fixes.push_back(f);
}

void readAwyRow(const std::string& line, NavData& data) {
    const std::vector<std::string> w = words(line);
    SourceSegment s;
    // The level and the two flight levels use atoi, so text that is not a number becomes 0 instead
    // of rejecting the row.
    if (w.size() < 10 || !position(w[1], w[2], s.lat1, s.lon1) ||
        !position(w[4], w[5], s.lat2, s.lon2)) {
        skip(data, "awy.dat: row with missing or bad words");
        return;
    }
    s.ident1 = w[0];
    s.ident2 = w[3];
    s.level = std::atoi(w[6].c_str());
    s.baseFl = std::atoi(w[7].c_str());
    s.topFl = std::atoi(w[8].c_str());
    s.names = w[9];
    data.segments.push_back(s);
}

// apt.dat comes first, and finishAirport runs after it so the last airport also gets its position
// or is dropped. Reading stops at the first file that cannot be opened or read, and what was read
// before it stays in data.
bool readXplane(const std::filesystem::path& folder, NavData& data, std::string& error) {
    if (!readFile(folder, "apt.dat", data, readAptRows, error)) {
        return false;
    }
    finishAirport(data);
    return readFile(folder, "nav.dat", data, readNavRow, error) &&
           readFile(folder, "fix.dat", data, readFixRow, error) &&
           readFile(folder, "awy.dat", data, readAwyRow, error);
}

}  // namespace corvan::navbuild
