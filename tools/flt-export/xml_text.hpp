#pragma once

#include <string>
#include <string_view>

namespace corvan {

// Text as XML character data or attribute value.
inline std::string xmlText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // Control bytes have no place in XML 1.0; a file name may still hold them.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
                    escaped += '?';
                } else {
                    escaped.push_back(c);
                }
        }
    }
    return escaped;
}

}  // namespace corvan
