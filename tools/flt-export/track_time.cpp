/*
 * Turns a point's packed ddmmyy date and its seconds of the day into a UTC timestamp with
 * std::chrono. recordedDay unpacks the date, validRecordedDate rejects days that do not exist, and
 * pointTime adds the rounded time of day to midnight before splitting the sum back into date and
 * clock.
 */
#include "tools/flt-export/track_time.hpp"

#include <chrono>
#include <cmath>

#include "platform/text_format.hpp"
#include "tools/flt-export/flight_track.hpp"

namespace corvan {

namespace {

std::chrono::year_month_day recordedDay(int ddmmyy) {
    const int twoDigitYear = ddmmyy % 100;
    const int year = twoDigitYear >= 80 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
    // 150723 splits into day 15, month 7 and two-digit year 23, that is 2023.
    return std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(ddmmyy / 100 % 100)) /
           std::chrono::day(static_cast<unsigned>(ddmmyy / 10000));
}

}  // namespace

bool validRecordedDate(int ddmmyy) {
    return ddmmyy > 0 && ddmmyy <= 311299 && recordedDay(ddmmyy).ok();
}

std::optional<std::string> pointTime(const TrackPoint& point) {
    if (!validRecordedDate(point.date)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const auto seconds = static_cast<long long>(std::lround(point.timeOfDay));
    // Adding the seconds to the day, rather than formatting timeOfDay directly, lets a rounded
    // 86400 s roll over to 00:00:00 of the next date.
    const sys_seconds moment = sys_days(recordedDay(point.date)) + std::chrono::seconds(seconds);
    const auto day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss clock(moment - day);
    return formatText("%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()),
                      static_cast<int>(clock.seconds().count()));
}

}  // namespace corvan
