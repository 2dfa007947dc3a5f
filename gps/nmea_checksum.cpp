/*
 * Computes and checks the NMEA exclusive-or checksum. withChecksum wraps a body in "$" and the hex
 * sum. checksumMismatch reads the two digits after the first star and compares them with the sum
 * of the body.
 */
#include "gps/nmea_checksum.hpp"

#include "platform/text_format.hpp"

namespace corvan {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

unsigned nmeaChecksum(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    return sum;
}

std::string withChecksum(std::string_view body) {
    return "$" + std::string(body) + formatText("*%02X", nmeaChecksum(body));
}

bool checksumMismatch(std::string_view line) {
    const std::size_t star = line.find('*');
    // Fewer than two characters after the star, or non-hex digits, mean the line has no checksum,
    // not that it is damaged.
    if (star == std::string_view::npos || line.size() < star + 3) {
        return false;
    }
    const int high = hexValue(line[star + 1]);
    const int low = hexValue(line[star + 2]);
    if (high < 0 || low < 0) {
        return false;
    }
    std::string_view body = line.substr(0, star);
    if (!body.empty() && body.front() == '$') {
        body.remove_prefix(1);
    }
    // Example: the digits "4A" give 4*16+10 = 74.
    return nmeaChecksum(body) != static_cast<unsigned>(high * 16 + low);
}

}  // namespace corvan
