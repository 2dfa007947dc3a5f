/*
 * Pops one separated field at a time off the front of a text the caller holds.
 */
#include "display/next_field.hpp"

namespace corvan {

std::string nextField(std::string& text) {
    if (text.empty()) {
        return {};
    }
    // A comma wins wherever it is: "a*b,c" gives "a*b".
    std::size_t separator = text.find(',');
    if (separator == std::string::npos) {
        separator = text.find('*');
    }
    if (separator == std::string::npos) {
        return {};
    }
    std::string field = text.substr(0, separator);
    text.erase(0, separator + 1);
    return field;
}

}  // namespace corvan
