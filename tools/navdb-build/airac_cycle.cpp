#include "tools/navdb-build/airac_cycle.hpp"

#include <chrono>
#include <cstdio>
#include <regex>

namespace corvan::navbuild {

namespace {

using namespace std::chrono;

std::string dayText(sys_days day) {
    static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const year_month_day ymd(day);
    char text[32];
    std::snprintf(text, sizeof text, "%02u-%s-%04d", static_cast<unsigned>(ymd.day()),
                  kMonths[static_cast<unsigned>(ymd.month()) - 1], static_cast<int>(ymd.year()));
    return text;
}

}  // namespace

bool airacValidity(const std::string& cycle, std::string& from, std::string& to) {
    std::smatch m;
    int yearNumber = 0;
    int number = 0;
    if (std::regex_match(cycle, m, std::regex(R"((\d{4})\.(\d{1,2}))"))) {
        yearNumber = std::stoi(m[1]);
        number = std::stoi(m[2]);
    } else if (std::regex_match(cycle, m, std::regex(R"((\d{2})(\d{2}))"))) {
        yearNumber = 2000 + std::stoi(m[1]);
        number = std::stoi(m[2]);
    } else {
        return false;
    }
    if (number < 1 || number > 14 || yearNumber < 1998 || yearNumber > 2200) {
        return false;
    }
    // AIRAC dates follow each other every 28 days from 29 January 1998.
    const sys_days epoch = year(1998) / January / 29;
    const sys_days newYear = year(yearNumber) / January / 1;
    const auto sinceEpoch = (newYear - epoch).count();
    const auto cyclesBefore = (sinceEpoch + 27) / 28;
    const sys_days first = epoch + days(cyclesBefore * 28);
    const sys_days start = first + days((number - 1) * 28);
    if (year_month_day(start).year() != year(yearNumber)) {
        return false;
    }
    from = dayText(start);
    to = dayText(start + days(28));
    return true;
}

}  // namespace corvan::navbuild
