/*
 * Turns the read navigation data into the .lst database. buildDatabase fills a NavData with
 * readXplane and hands it to writeDatabase. writeDatabase makes the target folder, settles the
 * Trailer's cycle and validity words, and runs the writers in a fixed order, stopping at the first
 * that fails. Each writer streams one file through OutFile, leaves out what Region excludes, adds
 * its counts to the shared BuildSummary and ends with a trailer line. summaryText renders that
 * summary for the user.
 */
#include "tools/navdb-build/navdb_build.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "navdb/geodesy.hpp"
#include "navdb/marker_list.hpp"
#include "platform/text_format.hpp"
#include "tools/navdb-build/airac_cycle.hpp"
#include "tools/navdb-build/lst_writer.hpp"
#include "tools/navdb-build/xplane_reader.hpp"

namespace corvan::navbuild {

namespace {

// Upper-cases byte by byte; the cast keeps bytes above 127 valid for toupper.
std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

template <typename... Values>
std::string format(const char* pattern, Values... values) {
    return formatText(pattern, values...);
}

std::string position(double lat, double lon) {
    return latitudeText(lat) + " " + longitudeText(lon);
}

// Rounds to whole feet and pins the result to the short range: 40000.4 ft is written as 32767.
short clampFeet(double feet) {
    return static_cast<short>(std::clamp(std::lround(feet), -32768L, 32767L));
}

// A database file written beside its final name and renamed over it when complete.
class OutFile {
  public:
    // out_ is declared after temp_, so temp_ exists before the stream opens it. A temporary that
    // cannot be opened is only noticed in close, through the stream state.
    OutFile(const std::filesystem::path& folder, const std::string& name)
        : path_(folder / name), temp_(folder / (name + ".tmp")), out_(temp_, std::ios::binary) {}
    std::ofstream& out() { return out_; }
    // Flushing before good() catches buffered write failures. The final file is replaced only by
    // the rename after a complete, good write; on any failure the temporary is removed and the
    // final name is reported.
    bool close(std::string& error) {
        out_.flush();
        const bool good = out_.good();
        out_.close();
        std::error_code ec;
        if (good) {
            std::filesystem::rename(temp_, path_, ec);
        }
        if (!good || ec) {
            std::filesystem::remove(temp_, ec);
            error = "cannot write " + path_.string();
            return false;
        }
        return true;
    }

  private:
    std::filesystem::path path_;
    std::filesystem::path temp_;
    std::ofstream out_;
};

class Region {
  public:
    explicit Region(const BuildOptions& o)
        : all_(!o.regional),
          centre_(pointFromDegrees(o.centreLat, o.centreLon)),
          radius_(o.radiusNm) {}
    // A whole-world build never computes a distance.
    bool contains(double lat, double lon) const {
        return all_ || distance(centre_, pointFromDegrees(lat, lon)) <= radius_;
    }

  private:
    bool all_;
    GeoPoint centre_;
    double radius_;
};

// Shared by every writer: the cycle name and the two validity words.
struct Trailer {
    std::string cycle;
    std::string from;
    std::string to;
    // The trailer of the aid, fix, marker and airway files: number, count, four words.
    std::string records(long count) const {
        // For 120 fixes this gives "# 1 120 CYCLE FROM - TO".
        return format("# 1 %ld %s %s - %s\n", count, cycle.c_str(), from.c_str(), to.c_str());
    }
};

// Remark text: blanks stay; the characters that end a remark or the records do not.
std::string remarkText(const std::string& text) {
    // fileWord keeps the text position for position within its first 200 characters, turning
    // blanks into '_', so each blank is put back at the same index: "06/24 ASPHALT" stays as it
    // is.
    std::string clean = fileWord(upper(text), 200);
    for (size_t i = 0; i < clean.size() && i < text.size(); ++i) {
        if (text[i] == ' ') {
            clean[i] = ' ';
        }
    }
    return clean;
}

std::string aptRemarks(const SourceAirport& a) {
    // "%%" prints one '%': an elevation of 645.4 ft gives %E645.
    std::string remarks = format("%%E%.0f", a.elevationFt);
    for (const std::string& s : a.surfaces) {
        remarks += " %S" + remarkText(s);
    }
    for (const std::string& l : a.lights) {
        remarks += " %L" + remarkText(l);
    }
    return remarks;
}

bool writeAirports(const NavData& data, const Region& region, const Trailer& trailer,
                   const std::filesystem::path& folder, BuildSummary& summary, std::string& error) {
    OutFile file(folder, "aptfile.lst");
    long airports = 0;
    long runways = 0;
    static const char* const kKinds[] = {"AIRPORT", "SEAPLANE_BASE", "HELIPORT"};
    for (const SourceAirport& a : data.airports) {
        if (!region.contains(a.lat, a.lon)) {
            ++summary.outsideRegion;
            continue;
        }
        // Row 16 is a seaplane base, 17 a heliport, and anything else an airport.
        const char* kind = a.kind == 16 ? kKinds[1] : a.kind == 17 ? kKinds[2] : kKinds[0];
        const std::string name = std::string(kind) + "," + (a.tower ? "TOWER" : "NO_TOWER") + "," +
                                 fileWord(upper(a.name), 80);
        std::string line =
            "* " + fileWord(a.ident, 7) + " " + name + " " + position(a.lat, a.lon) + " ";
        // Whole remarks only, within the reader's line buffer.
        std::string remarks = aptRemarks(a);
        // While the line is longer than 254 characters, whole remarks are dropped from the end.
        // With "%E120 %S06/24 ASPHALT %L06/24 MEDIUM" the %L remark goes first. The %E remark,
        // having no blank before it, goes last and leaves no remarks.
        while (line.size() + remarks.size() > 254) {
            const size_t cut = remarks.rfind(" %");
            remarks.resize(cut == std::string::npos ? 0 : cut);
        }
        file.out() << line << remarks << '\n';
        ++airports;
        // The field elevation is repeated on every runway line as E1.
        const short elevation = clampFeet(a.elevationFt);
        for (const RunwayEnd& e : a.ends) {
            // A heading of 359.6 rounds to 360 and is written as 0.
            const int heading = static_cast<int>(std::lround(e.headingTrue)) % 360;
            file.out() << fileWord(e.name, 7) << ' ' << heading << ' ' << clampFeet(e.lengthFt)
                       << ' ' << clampFeet(e.widthFt) << ' ' << e.surface << ' '
                       << position(e.lat, e.lon) << ' ' << elevation << " 0 "
                       << clampFeet(e.displacedFt) << ' ' << e.cls << '\n';
            ++runways;
        }
    }
    // The airport trailer differs from the others: two counts, then from, cycle and to.
    file.out() << format("# 1 %ld %ld %s %s %s\n", airports, runways, trailer.from.c_str(),
                         trailer.cycle.c_str(), trailer.to.c_str());
    summary.records["aptfile.lst"] = airports;
    summary.runways = runways;
    if (!file.close(error)) {
        return false;
    }
    // aptkey.lst names the three remark keys used above; it is written only after aptfile.lst
    // closed well.
    OutFile keys(folder, "aptkey.lst");
    keys.out() << "%E FIELD ELEVATION FT:\n"
                  "%S RUNWAY SURFACE:\n"
                  "%L RUNWAY EDGE LIGHTS:\n";
    summary.records["aptkey.lst"] = 3;
    return keys.close(error);
}

// "VOR-DME" -> "VORDM": the kind word of a name, short enough for the type field.
std::string kindWord(const std::string& word) {
    std::string kind;
    for (const char c : upper(word)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            kind += c;
        }
    }
    if (kind == "VORTAC") {
        return "VORTC";
    }
    if (kind == "VORDME") {
        return "VORDM";
    }
    if (kind == "NDBDME") {
        return "NDBDM";
    }
    return kind.substr(0, 5);
}

bool isKindWord(const std::string& word) {
    const std::string k = kindWord(word);
    return k == "VOR" || k == "VORTC" || k == "VORDM" || k == "NDB" || k == "NDBDM" ||
           k == "TACAN" || k == "DME";
}

bool writeAids(const NavData& data, const Region& region, const Trailer& trailer, int type,
               const std::filesystem::path& folder, const std::string& fileName,
               BuildSummary& summary, std::string& error) {
    OutFile file(folder, fileName);
    long count = 0;
    // Type 3 rows are VORs and get 26 characters of name; other types get 42.
    const size_t nameLength = type == 3 ? 26 : 42;
    for (const SourceNavaid& n : data.navaids) {
        if (n.type != type) {
            continue;
        }
        if (!region.contains(n.lat, n.lon)) {
            ++summary.outsideRegion;
            continue;
        }
        std::string name = n.rest;
        std::string kind = type == 3 ? "VOR" : "NDB";
        // A kind word at the end of the name moves to the type field: "CHICAGO VORTAC" gives kind
        // VORTC and name CHICAGO. A name that is only a kind word is replaced by the ident.
        if (const size_t last = name.rfind(' ');
            last != std::string::npos && isKindWord(name.substr(last + 1))) {
            kind = kindWord(name.substr(last + 1));
            name.resize(last);
        } else if (isKindWord(name)) {
            kind = kindWord(name);
            name = n.ident;
        }
        const std::string frequency =
            type == 3 ? format("%.2f", n.frequency / 100.0) : format("%g", n.frequency);
        file.out() << fileWord(n.ident, 7) << ' ' << kind << ' ' << frequency << ' '
                   << position(n.lat, n.lon) << ' ' << fileWord(upper(name), nameLength)
                   << " * --\n";
        ++count;
    }
    file.out() << trailer.records(count);
    summary.records[fileName] = count;
    return file.close(error);
}

// A four-letter code starting with K loses the K, so KORD gives ORD; any other code is kept.
std::string faaAirport(const std::string& icao) {
    if (icao.size() == 4 && icao[0] == 'K') {
        return icao.substr(1);
    }
    return icao;
}

bool writeIls(const NavData& data, const Region& region, const Trailer& trailer,
              const std::filesystem::path& folder, BuildSummary& summary, std::string& error) {
    // Pointers into data.navaids stay valid for the whole call, since data is not changed. Glide
    // slopes are keyed by ident, airport and runway, the last two being the first two words of
    // rest; a later glide slope with the same key replaces an earlier one.
    std::vector<const SourceNavaid*> vors;
    std::unordered_map<std::string, const SourceNavaid*> glideSlopes;
    auto key = [](const SourceNavaid& n) {
        std::istringstream in(n.rest);
        std::string airport;
        std::string runway;
        in >> airport >> runway;
        return n.ident + "|" + airport + "|" + runway;
    };
    for (const SourceNavaid& n : data.navaids) {
        if (n.type == 3) {
            vors.push_back(&n);
        } else if (n.type == 6) {
            glideSlopes[key(n)] = &n;
        }
    }
    OutFile file(folder, "ilsfile.lst");
    long count = 0;
    for (const SourceNavaid& n : data.navaids) {
        if (n.type != 4 && n.type != 5) {
            continue;
        }
        if (!region.contains(n.lat, n.lon)) {
            ++summary.outsideRegion;
            continue;
        }
        // Variation of the nearest VOR, west positive, as written.
        const GeoPoint here = pointFromDegrees(n.lat, n.lon);
        double west = 0;
        double best = 1e9;
        // Every VOR is compared with every ILS, so the cost grows with their product.
        for (const SourceNavaid* v : vors) {
            const double d = distance(here, pointFromDegrees(v->lat, v->lon));
            if (d < best) {
                best = d;
                // The VOR's extra is negated, so an extra of -3.5 becomes 3.5 and is written as
                // 3.500W.
                west = -v->extra;
            }
        }
        // Without any VOR the variation stays 0, and each ILS adds one to this count.
        if (vors.empty()) {
            ++summary.skipped["nav.dat: ILS without any VOR for its variation (0 taken)"];
        }
        // Rounding to thousandths makes the course and the printed variation agree.
        west = std::round(west * 1000) / 1000;
        // Two fmods bring any sum into 0..360: 358 plus 4 gives 2, and 1 plus -3 gives 358.
        const double magnetic = std::fmod(std::fmod(n.extra + west, 360.0) + 360.0, 360.0);
        std::istringstream rest(n.rest);
        std::string airport;
        std::string runway;
        rest >> airport >> runway;
        // Localizer-only rows of type 5, and ILS rows without a matching glide slope, keep the
        // single word 0.
        std::string glide = "0";
        const auto gs = glideSlopes.find(key(n));
        if (n.type == 4 && gs == glideSlopes.end()) {
            ++summary.skipped["nav.dat: ILS without its glide slope (written without one)"];
        }
        if (n.type == 4 && gs != glideSlopes.end()) {
            const SourceNavaid& g = *gs->second;
            // angle x 100000 + course: 300139.879 is 3.00 degrees on 139.879
            const long degrees = std::lround(std::floor(g.extra / 1000.0) / 100.0);
            // An angle that rounds to 0 leaves the field as 0.
            if (degrees != 0) {
                glide = format("%ld ", degrees) + position(g.lat, g.lon) + " " +
                        std::to_string(clampFeet(g.elevationFt));
            }
        }
        // The line reads IDENT AIRPORT MAGNETIC VARIATION FREQ LAT LON GLIDE NAME * --, where
        // GLIDE is either 0 or four words.
        file.out() << fileWord(n.ident, 7) << ' ' << fileWord(faaAirport(airport), 7) << ' '
                   << format("%.3f", magnetic) << ' '
                   << format("%.3f%c", std::fabs(west), west >= 0 ? 'W' : 'E') << ' '
                   << format("%.2f", n.frequency / 100.0) << ' ' << position(n.lat, n.lon) << ' '
                   << glide << ' ' << fileWord(airport + "_RWY_" + runway, 42) << " * --\n";
        ++count;
    }
    file.out() << trailer.records(count);
    summary.records["ilsfile.lst"] = count;
    return file.close(error);
}

bool writeMarkers(const NavData& data, const Region& region, const Trailer& trailer,
                  const std::filesystem::path& folder, BuildSummary& summary, std::string& error) {
    OutFile file(folder, "marker.lst");
    long count = 0;
    for (const SourceNavaid& n : data.navaids) {
        // Rows 7, 8 and 9 are the outer, middle and inner markers.
        const int type = n.type == 7   ? outerMarker
                         : n.type == 8 ? middleMarker
                         : n.type == 9 ? innerMarker
                                       : 0;
        if (type == 0) {
            continue;
        }
        if (!region.contains(n.lat, n.lon)) {
            ++summary.outsideRegion;
            continue;
        }
        file.out() << type << " 0 " << position(n.lat, n.lon) << '\n';
        ++count;
    }
    file.out() << trailer.records(count);
    summary.records["marker.lst"] = count;
    return file.close(error);
}

bool writeFixes(const NavData& data, const Region& region, const Trailer& trailer,
                const std::filesystem::path& folder, BuildSummary& summary, std::string& error) {
    OutFile file(folder, "fixfile.lst");
    long count = 0;
    for (const SourceFix& f : data.fixes) {
        if (!region.contains(f.lat, f.lon)) {
            ++summary.outsideRegion;
            continue;
        }
        file.out() << fileWord(f.ident, 7) << ' ' << position(f.lat, f.lon) << " --\n";
        ++count;
    }
    file.out() << trailer.records(count);
    summary.records["fixfile.lst"] = count;
    return file.close(error);
}

// One airway as chains of points: each chain is a walk over segments not yet used.
struct Chain {
    // reversed[i] is true when segments[i] was walked from its second end to its first.
    std::string name;
    std::vector<size_t> segments;  // in walking order
    std::vector<bool> reversed;
};

// Groups the kept segments by airway name and walks each group into chains. A segment is kept when
// either end lies in the region. Its names, joined by '-', put it under each airway it belongs to.
std::vector<Chain> chainAirways(const NavData& data, const Region& region, BuildSummary& summary) {
    std::map<std::string, std::vector<size_t>> byName;
    for (size_t i = 0; i < data.segments.size(); ++i) {
        const SourceSegment& s = data.segments[i];
        if (!region.contains(s.lat1, s.lon1) && !region.contains(s.lat2, s.lon2)) {
            ++summary.outsideRegion;
            continue;
        }
        std::istringstream names(s.names);
        std::string name;
        while (std::getline(names, name, '-')) {
            if (!name.empty()) {
                byName[name].push_back(i);
            }
        }
    }
    // Points are matched by ident and position to six decimals, so one ident at two places gives
    // two nodes.
    auto nodeKey = [](const std::string& ident, double lat, double lon) {
        return ident + format("@%.6f,%.6f", lat, lon);
    };
    std::vector<Chain> chains;
    for (const auto& [name, segments] : byName) {
        // Each segment is listed under both of its end nodes, by its index k within this airway's
        // list.
        std::map<std::string, std::vector<size_t>> at;  // node -> positions in segments
        for (size_t k = 0; k < segments.size(); ++k) {
            const SourceSegment& s = data.segments[segments[k]];
            at[nodeKey(s.ident1, s.lat1, s.lon1)].push_back(k);
            at[nodeKey(s.ident2, s.lat2, s.lon2)].push_back(k);
        }
        std::vector<bool> used(segments.size(), false);
        size_t left = segments.size();
        while (left > 0) {
            // Start at an end of the airway when there is one, else anywhere unused.
            std::string start;
            // A node with exactly one unused segment is an end and is taken at once. Failing that,
            // the first node in key order with any unused segment starts the chain, as in a closed
            // loop. While left is above 0, some unused segment is listed at its two nodes, so a
            // start is always found and each pass uses at least one segment.
            for (const auto& [node, list] : at) {
                const auto free =
                    std::count_if(list.begin(), list.end(), [&](size_t k) { return !used[k]; });
                if (free == 1 || (free > 0 && start.empty())) {
                    start = node;
                    if (free == 1) {
                        break;
                    }
                }
            }
            Chain chain;
            chain.name = name;
            std::string node = start;
            // The walk takes the first unused segment at the current node and moves to its other
            // end. At a branch only one way is followed; the rest start later chains.
            for (;;) {
                const std::vector<size_t>& list = at[node];
                const auto next =
                    std::find_if(list.begin(), list.end(), [&](size_t k) { return !used[k]; });
                if (next == list.end()) {
                    break;
                }
                used[*next] = true;
                --left;
                const SourceSegment& s = data.segments[segments[*next]];
                // The segment runs forward when its first end is the node just reached.
                const bool forward = nodeKey(s.ident1, s.lat1, s.lon1) == node;
                chain.segments.push_back(segments[*next]);
                chain.reversed.push_back(!forward);
                node =
                    forward ? nodeKey(s.ident2, s.lat2, s.lon2) : nodeKey(s.ident1, s.lat1, s.lon1);
            }
            chains.push_back(chain);
        }
    }
    return chains;
}

bool writeAirways(const NavData& data, const Region& region, const Trailer& trailer,
                  const std::filesystem::path& folder, BuildSummary& summary, std::string& error) {
    // Chains arrive in airway-name order.
    std::deque<Chain> waiting;
    for (Chain& c : chainAirways(data, region, summary)) {
        waiting.push_back(std::move(c));
    }
    OutFile file(folder, "awyfile.lst");
    long count = 0;
    std::string lastName;
    while (!waiting.empty()) {
        // Two chains of one airway written one after the other would read as one: put
        // another airway between them where there is one.
        auto pick = std::find_if(waiting.begin(), waiting.end(),
                                 [&](const Chain& c) { return fileWord(c.name, 7) != lastName; });
        if (pick == waiting.end()) {
            pick = waiting.begin();
            ++summary.skipped
                  ["awy.dat: airway pieces that read as joined (no other airway "
                   "to put between)"];
        }
        // Copied before erase, which ends the life of *pick.
        const Chain chain = *pick;
        waiting.erase(pick);
        const std::string name = fileWord(chain.name, 7);
        // A chain of n segments gives n+1 point lines.
        for (size_t i = 0; i <= chain.segments.size(); ++i) {
            // Point i: the start of segment 0, then the end of each segment.
            const size_t k = i == 0 ? 0 : i - 1;
            const SourceSegment& s = data.segments[chain.segments[k]];
            // The first point is segment 0's start in walking order, and each later point is the
            // end of segment i-1; reversed swaps which source end that is.
            const bool atStart = (i == 0) != chain.reversed[k];
            const std::string& ident = atStart ? s.ident1 : s.ident2;
            const double lat = atStart ? s.lat1 : s.lat2;
            const double lon = atStart ? s.lon1 : s.lon2;
            // Levels come from the segment the point was taken from, so the first two points share
            // segment 0's levels.
            file.out() << name << ' ' << s.baseFl << ' ' << (s.level == 2 ? "HIGH" : "LOW") << ' '
                       << s.topFl << " - " << position(lat, lon) << ' ' << fileWord(ident, 7)
                       << '\n';
            // The trailer count is of point lines, not of airways.
            ++count;
        }
        lastName = name;
    }
    file.out() << trailer.records(count);
    summary.records["awyfile.lst"] = count;
    return file.close(error);
}

}  // namespace

bool writeDatabase(const NavData& data, const BuildOptions& options, BuildSummary& summary,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(options.to, ec);
    if (ec) {
        error = "cannot make the folder " + options.to.string();
        return false;
    }
    Trailer trailer;
    // The cycle comes from --cycle, else from the source header, else it is UNKNOWN.
    trailer.cycle =
        options.cycle.empty() ? (data.cycle.empty() ? "UNKNOWN" : data.cycle) : options.cycle;
    trailer.from = options.validFrom;
    trailer.to = options.validTo;
    // Without --valid the AIRAC dates are used; a name that is not a cycle, such as UNKNOWN,
    // becomes both validity words.
    if (trailer.from.empty() && !airacValidity(trailer.cycle, trailer.from, trailer.to)) {
        trailer.from = trailer.cycle;
        trailer.to = trailer.cycle;
    }
    summary.cycle = trailer.cycle;
    summary.validFrom = trailer.from;
    summary.validTo = trailer.to;
    // The reader's skip counts join the summary before the writers add theirs.
    summary.skipped.insert(data.skipped.begin(), data.skipped.end());
    const Region region(options);
    const std::filesystem::path& to = options.to;
    // The && chain stops at the first failing writer. Files already renamed into place before it
    // stay, and the rest are not written.
    return writeAirports(data, region, trailer, to, summary, error) &&
           writeAids(data, region, trailer, 3, to, "vorfile.lst", summary, error) &&
           writeAids(data, region, trailer, 2, to, "ndbfile.lst", summary, error) &&
           writeIls(data, region, trailer, to, summary, error) &&
           writeMarkers(data, region, trailer, to, summary, error) &&
           writeFixes(data, region, trailer, to, summary, error) &&
           writeAirways(data, region, trailer, to, summary, error);
}

bool buildDatabase(const BuildOptions& options, BuildSummary& summary, std::string& error) {
    NavData data;
    if (!readXplane(options.from, data, error)) {
        return false;
    }
    return writeDatabase(data, options, summary, error);
}

// The airport line also shows the runway count, and the region line appears only when something
// was left out.
std::string summaryText(const BuildSummary& summary) {
    std::string text = "data cycle " + summary.cycle + ", valid " + summary.validFrom + " to " +
                       summary.validTo + "\n";
    for (const auto& [file, count] : summary.records) {
        text += format("%-12s %8ld records", file.c_str(), count);
        if (file == "aptfile.lst") {
            text += format(", %ld runway lines", summary.runways);
        }
        text += "\n";
    }
    if (summary.outsideRegion > 0) {
        text += format("%ld records outside the region left out\n", summary.outsideRegion);
    }
    if (summary.skipped.empty()) {
        text += "no rows skipped\n";
    }
    for (const auto& [why, count] : summary.skipped) {
        text += format("skipped %8ld: %s\n", count, why.c_str());
    }
    return text;
}

}  // namespace corvan::navbuild
