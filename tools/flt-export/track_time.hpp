#pragma once

#include <optional>
#include <string>

namespace corvan {

struct TrackPoint;

// A recorded date ddmmyy that names a real day; two-digit years 80..99 are 1980..1999,
// the rest 2000..2079, as GPS receivers count them.
bool validRecordedDate(int ddmmyy);

// The point's UTC time as "YYYY-MM-DDThh:mm:ssZ", or nothing when it has no date.
std::optional<std::string> pointTime(const TrackPoint& point);

}  // namespace corvan
