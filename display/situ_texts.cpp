#include "display/situ_texts.hpp"

#include <algorithm>
#include <cmath>

#include "platform/fixed_text.hpp"
#include "platform/text_format.hpp"

namespace corvan {

namespace {
// Values a text can show without overflowing the integer parts of its format.
double bounded(double value, double limit) {
    return value == value ? std::clamp(value, -limit, limit) : 0;
}
}  // namespace

std::string timeText(double t) {
    t = bounded(t, 1e7);
    const int hours = static_cast<int>(t / 3600);
    const int minutes = static_cast<int>((t - 3600.0 * hours) / 60);
    const int seconds = static_cast<int>(t - 3600.0 * hours - 60.0 * minutes);
    return formatText("%02d:%02d:%02d ", hours, minutes, seconds);
}

std::string groundSpeedText(double knots) {
    return fixedText(knots, 4, 0) + " KTs ";
}

std::string altitudeText(double feet) {
    feet = bounded(feet, 1e7);
    if (feet >= 1000) {
        int thousands = static_cast<int>(feet * 0.001);
        // Rounded as the text rounds, so that 999.6 tens carry into the thousands rather
        // than show as "1,1000".
        double tens = std::nearbyint((feet - 1000.0 * thousands) * 0.1);
        if (tens >= 100) {
            ++thousands;
            tens -= 100;
        }
        return fixedText(thousands, 2, 0) + ',' + fixedText(tens, 2, 0, true) + "0 FT ";
    }
    return fixedText(feet * 0.1, 5, 0) + "0 FT ";
}

double limitedClimbRate(double rate) {
    // Scaled rather than cut, as the reading has always been.
    if (std::fabs(rate) > 9999) {
        return rate * 9999 / std::fabs(rate);
    }
    return rate;
}

std::string verticalSpeedText(double feetPerSecond) {
    return fixedText(limitedClimbRate(feetPerSecond) * 6, 3, 0) + "0 FPM ";
}

std::string fixKindCaption(int quality) {
    static const char* const captions[8] = {
        "NONE:", "GPS: ", "WAAS:", "??3: ", "??4: ", "??5: ", "EST: ", "??7:"};
    return captions[static_cast<unsigned>(quality) & 7u];
}

std::string fixLineText(int quality, int satellites) {
    return formatText("%s %02d ", fixKindCaption(quality).c_str(), satellites);
}

std::string heightText(bool on, int feet) {
    return formatText(on ? "HT: %5d" : "OFF %5d", feet);
}

std::string rangeText(int range) {
    return range != 0 ? formatText("Range: %d", range) : std::string();
}

}  // namespace corvan
