/*
 * Tracks which user-point numbers from 0 to 999 are in use, through names of the form "#ddd".
 * Registering a name takes its number or hands out the lowest free one, and releasing a name gives
 * its number back.
 */
#include "navdb/user_points.hpp"

#include <cctype>

#include "platform/text_format.hpp"

namespace corvan {

namespace {

// The number of a name "#ddd", or -1.
int numberOf(const std::string& name) {
    if (name.size() != 4 || name[0] != '#') {
        return -1;
    }
    int n = 0;
    for (size_t i = 1; i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            return -1;
        }
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

void UserPointNumbers::registerName(std::string& name) {
    if (name.empty()) {
        int n = 0;
        // A linear scan from 0 finds the lowest free number; for example, with 0, 1 and 3 used it
        // yields 2, named "#002".
        while (n < 1000 && used_.count(n) != 0) {
            ++n;
        }
        // When all numbers are used, "#999" is handed out without inserting anything, so it shares
        // the number already held.
        if (n == 1000) {
            name = "#999";
            return;
        }
        used_.insert(n);
        name = formatText("#%03d", n);
        return;
    }
    if (const int n = numberOf(name); n >= 0) {
        used_.insert(n);
    }
}

void UserPointNumbers::release(const std::string& name) {
    if (const int n = numberOf(name); n >= 0) {
        used_.erase(n);
    }
}

}  // namespace corvan
