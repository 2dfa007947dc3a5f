/*
 * Translates cockpit font text to UTF-8 byte by byte, reserving a little extra room for the
 * two-byte sequences.
 */
#include "planner/map/desktop_text.hpp"

namespace corvan::planner {

std::string desktopText(std::string_view cockpitText) {
    std::string text;
    text.reserve(cockpitText.size() + 8);
    for (const char c : cockpitText) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '`') {
            text += "\xC2\xB0";  // the degree sign
        } else if (c == '\x1E') {
            text += '.';
        } else if (c == '\x1D') {
            text += '-';
        } else if (byte >= 0x80) {
            // A byte from 0x80 to 0xFF becomes two UTF-8 bytes; for example, 0xE9 gives 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace corvan::planner
