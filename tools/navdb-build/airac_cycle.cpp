/*
 * Turns a cycle name into the first days of that cycle and of the next. The name is read as
 * YYYY.N, YYYY.NN or YYNN. The first cycle start on or after 1 January of the year is found by
 * counting 28-day steps from the epoch, and the numbered cycle must still start within that year.
 */
#include "tools/navdb-build/airac_cycle.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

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
    auto digits = [&](size_t first, size_t count) {
        int value = 0;
        for (size_t i = first; i < first + count; ++i) {
            value = value * 10 + (cycle[i] - '0');
        }
        return value;
    };
    const bool allDigits = !cycle.empty() && std::all_of(cycle.begin(), cycle.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
    int yearNumber = 0;
    int number = 0;
    const size_t dot = cycle.find('.');
    if (allDigits && dot == 4 && (cycle.size() == 6 || cycle.size() == 7) &&
        cycle.find('.', dot + 1) == std::string::npos) {
        yearNumber = digits(0, 4);
        number = digits(5, cycle.size() - 5);
    } else if (allDigits && dot == std::string::npos && cycle.size() == 4) {
        // 1310 reads as year 2013, cycle 10.
        yearNumber = 2000 + digits(0, 2);
        number = digits(2, 2);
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
    // Rounding up picks the first start on or after 1 January: for 1999, the 337 days since the
    // epoch give 13 cycles and a first start of 28 January 1999.
    const auto cyclesBefore = (sinceEpoch + 27) / 28;
    const sys_days first = epoch + days(cyclesBefore * 28);
    const sys_days start = first + days((number - 1) * 28);
    // Cycle 14 exists only in some years: 1999.14 would start on 27 January 2000 and is refused.
    if (year_month_day(start).year() != year(yearNumber)) {
        return false;
    }
    from = dayText(start);
    to = dayText(start + days(28));
    return true;
}

}  // namespace corvan::navbuild
