#pragma once

#include <string>
#include <string_view>

namespace corvan {

// The NMEA checksum: exclusive-or of the characters between "$" and "*".
unsigned nmeaChecksum(std::string_view body);
// "$" + body + "*" + two upper-case hex digits.
std::string withChecksum(std::string_view body);

// A sentence carries a checksum when two hex digits (either case) follow its first "*".
// Such a sentence is damaged when they do not match what precedes the "*" (after a leading
// "$"). A sentence without checksum digits is never called damaged.
bool checksumMismatch(std::string_view line);

}  // namespace corvan
