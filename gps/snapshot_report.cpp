/*
 * Builds the report from a SnapshotResult alone. The hemisphere letters are chosen by sign, and
 * the magnitudes are printed without it.
 */
#include "gps/snapshot_report.hpp"

#include <cmath>

#include "gps/survey_units.hpp"
#include "platform/text_format.hpp"

namespace corvan {

std::string snapshotReportText(const SnapshotResult& result) {
    const char northSouth = result.latitude > 0 ? 'N' : 'S';
    const char westEast = result.longitude >= 0 ? 'W' : 'E';
    // The longitude spread is scaled by cos(latitude) so that both deviations use the north-south
    // length of a degree; at 60 degrees a longitude deviation counts half.
    const double eastSpread =
        result.longitudeDeviation * std::cos(radiansFromDegrees(result.latitude));
    const double spreadFeet =
        std::sqrt(eastSpread * eastSpread + result.latitudeDeviation * result.latitudeDeviation) *
        feetPerDegree;
    // Seconds of arc are degrees times 3600, so 41.865 prints as 150714.00000.
    return formatText("Location = %11.7f%c Latitude %11.7f%c Longitude\n",
                      std::fabs(result.latitude), northSouth, std::fabs(result.longitude),
                      westEast) +
           formatText("%4d Samples -> Standard deviation of %0.1f feet\n", result.samples,
                      spreadFeet) +
           formatText("FAA format in seconds: %12.5f%c %12.5f%c\n",
                      std::fabs(result.latitude * 3600), northSouth,
                      std::fabs(result.longitude * 3600), westEast);
}

}  // namespace corvan
