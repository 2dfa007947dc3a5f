/*
 * Parses one receiver line at a time. parse strips the line ends, classifies the head, checks the
 * checksum and logs the line while the sentence page is shown. It then dispatches the body up to
 * "*" to the position, altitude or satellite handlers. These feed the linked situation, recorder,
 * snapshot and stale-tick objects only with a fix that passes its checks. They refresh the sky
 * plot texts whenever that page is shown.
 */
#include "gps/sentence_parser.hpp"

#include <cmath>

#include "gps/fix_checks.hpp"
#include "gps/fix_sink.hpp"
#include "gps/flight_line.hpp"
#include "gps/flight_recorder.hpp"
#include "gps/gps_pages.hpp"
#include "gps/nmea_checksum.hpp"
#include "gps/nmea_conversions.hpp"
#include "gps/nmea_number.hpp"
#include "gps/nmea_tokenizer.hpp"
#include "gps/snapshot_sink.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {

// Line ends that reached the parser belong to no field.
std::string_view withoutLineEnd(std::string_view line) {
    // Removes any run of trailing CR and LF, so neither the last field nor the checksum carries
    // them.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    return line;
}

// The sentence up to its first "*": what follows is the checksum or another sentence run
// into this one, never a field of it.
std::string_view sentenceBody(std::string_view line) {
    const std::size_t star = line.find('*');
    // The "*" is kept because NmeaTokenizer ends the last field there; without it the last field
    // would read as empty.
    return star == std::string_view::npos ? line : line.substr(0, star + 1);
}

std::string clockText(std::string_view time) {
    // "123456.00" becomes "12:34:56.00", while a short field such as "1" becomes "1::".
    std::string text(time.substr(0, 2));
    text += ':';
    if (time.size() > 2) {
        text += time.substr(2, 2);
    }
    text += ':';
    if (time.size() > 4) {
        text += time.substr(4);
    }
    return text;
}

}  // namespace

bool SentenceParser::parse(std::string_view rawLine) {
    const std::string_view line = withoutLineEnd(rawLine);
    const SentenceHead head = classifySentence(line);
    // The checksum result is known before the log is written, so a damaged line still appears on
    // the page, in the row for unknown lines.
    const bool damaged = checksumMismatch(line);
    if (links_.pages != nullptr && links_.pages->sentencePageShown()) {
        sentences_.show(line, head, damaged);
        links_.pages->sentencesChanged();
    }
    // A damaged line returns here before any handler runs, so none of its fields reach a fix or
    // the satellite table.
    if (damaged) {
        return false;
    }
    const std::string_view body = sentenceBody(line);
    switch (head.kind) {
        case SentenceKind::rmc:
            positionFix(body, line);
            return true;
        case SentenceKind::gga:
            altitudeFix(body, line);
            return true;
        case SentenceKind::gsa:
            satellitesInUse(body, head.gpsTalker);
            return true;
        case SentenceKind::gsv:
            // The slots are GPS satellites; the other systems' numbers would collide.
            if (head.gpsTalker) {
                // Skips the head so that satellitesInView starts at the total-messages field.
                NmeaTokenizer tokens(body);
                tokens.skip();
                skyPlot_.satellites.satellitesInView(tokens.rest());
            }
            return true;
        case SentenceKind::prwiz:
        case SentenceKind::pgrme:
        case SentenceKind::pgrmt:
        case SentenceKind::pgrmb:
        case SentenceKind::pgrmm:
            // These count as known, but none of their fields are used.
            return true;
        case SentenceKind::other:
            break;
    }
    return false;
}

bool SentenceParser::skyPlotShown() const {
    return links_.pages != nullptr && links_.pages->skyPlotShown();
}

void SentenceParser::positionFix(std::string_view body, std::string_view line) {
    NmeaTokenizer tokens(body);
    // Skips the head. The RMC fields then follow in order: time, status, latitude, N/S, longitude,
    // E/W, speed, track, date, variation and its letter.
    tokens.skip();
    const std::string_view time = tokens.nextField();
    const std::string_view status = tokens.nextField();
    GpsFix fix;
    fix.timeOfDay = secondsFromHhmmss(time);
    const std::string_view latitude = tokens.nextField();
    fix.latitude = degreesFromDdmm(latitude);
    tokens.skip();  // N/S: every latitude is north
    const std::string_view longitude = tokens.nextField();
    fix.longitude = degreesFromDdmm(longitude);
    tokens.skip();  // E/W: every longitude is west
    fix.groundSpeed = fieldDouble(tokens.nextField());
    fix.track = fieldDouble(tokens.nextField());
    fix.date = fieldDouble(tokens.nextField());
    fix.variation = fieldDouble(tokens.nextField());
    const std::string_view variationLetter = tokens.nextField();
    // Variation is kept positive west, so an "E" letter negates it.
    if (!variationLetter.empty() && variationLetter.front() == 'E') {
        fix.variation = -fix.variation;
    }

    // A sentence cut short or filled with noise must not place the aircraft at 0 N 0 W.
    const bool positionGiven =
        isDecimalField(time) && isDecimalField(latitude) && isDecimalField(longitude);
    clearImpossibleExtras(fix);
    // A fix is passed on only with status "A", decimal time and coordinates, a valid time of day
    // and a plausible position.
    if (!status.empty() && status.front() == 'A' && positionGiven && isTimeOfDay(time) &&
        plausiblePosition(fix)) {
        if (links_.staleTicks != nullptr) {
            links_.staleTicks->resetStaleTicks();
        }
        if (links_.situation != nullptr) {
            links_.situation->position(fix);
        }
        if (links_.recorder != nullptr && links_.recorder->recording()) {
            links_.recorder->writeFixLine(FixPart::position, fix.timeOfDay, positionText(fix));
        }
        if (links_.snapshot != nullptr) {
            links_.snapshot->snapshotPosition(fix.latitude, fix.longitude);
        }
    }

    // The sky plot shows the parsed values even when the fix was refused, for example under status
    // "V".
    if (skyPlotShown()) {
        skyPlot_.time = clockText(time);
        skyPlot_.showRaw(std::string(line));
        skyPlot_.latitude = degreesDisplayText(fix.latitude);
        skyPlot_.longitude = degreesDisplayText(fix.longitude);
        links_.pages->skyPlotChanged();
    }
}

void SentenceParser::altitudeFix(std::string_view body, std::string_view line) {
    NmeaTokenizer tokens(body);
    tokens.skip();
    const std::string_view time = tokens.nextField();
    GpsAltitudeFix fix;
    fix.timeOfDay = secondsFromHhmmss(time);
    // Only time, quality, satellite count and altitude are taken from GGA.
    tokens.skip(4);  // latitude, N/S, longitude, E/W
    fix.quality = fieldInt(tokens.nextField());
    fix.satellites = fieldInt(tokens.nextField());
    tokens.skip();  // HDOP
    const std::string_view altitude = tokens.nextField();
    // The field is in metres; it is converted to feet before the checks and before the sky plot.
    fix.altitude = fieldDouble(altitude) * feetPerMetre;

    // A sentence cut short before its altitude must not put the aircraft at sea level.
    if (fix.satellites >= 4 && fix.quality >= 1 && isTimeOfDay(time) &&
        isDecimalField(altitude, true) && plausibleAltitude(fix.altitude)) {
        if (links_.situation != nullptr) {
            links_.situation->altitude(fix);
        }
        if (links_.recorder != nullptr && links_.recorder->recording()) {
            links_.recorder->writeFixLine(FixPart::altitude, fix.timeOfDay, altitudeText(fix));
        }
        if (links_.snapshot != nullptr) {
            links_.snapshot->snapshotAltitude(fix.altitude, fix.quality);
        }
    }

    if (skyPlotShown()) {
        skyPlot_.altitude = formatText("%6.1f", fix.altitude);
        skyPlot_.showRaw(std::string(line));
        links_.pages->skyPlotChanged();
    }
}

void SentenceParser::satellitesInUse(std::string_view line, bool gpsTalker) {
    NmeaTokenizer tokens(line);
    tokens.skip();
    // A combined-talker sentence names its satellite system in field 18 (NMEA 4.10); only
    // the GPS one speaks of the satellites the slots show. Other talkers never do.
    if (!gpsTalker) {
        if (line.substr(0, 3) != "$GN") {
            return;
        }
        // A copy is skipped ahead, so tokens still stands at the mode letter for the table.
        NmeaTokenizer fields = tokens;
        fields.skip(17);
        const std::string_view system = fields.nextField();
        // An empty or missing system field lets the sentence through; only a number other than 1
        // drops it.
        if (!system.empty() && fieldInt(system) != 1) {
            return;
        }
    }
    // rest() starts at the mode letter, which SatelliteTable::satellitesInUse skips itself.
    skyPlot_.satellites.satellitesInUse(tokens.rest());
}

}  // namespace corvan
