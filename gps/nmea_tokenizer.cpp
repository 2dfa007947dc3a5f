/*
 * Each nextField returns the text before the next separator and drops that text together with the
 * separator, so successive calls walk the sentence field by field.
 */
#include "gps/nmea_tokenizer.hpp"

namespace corvan {

std::string_view NmeaTokenizer::nextField() {
    if (working_.empty()) {
        return {};
    }
    std::size_t end = working_.find(',');
    if (end == std::string_view::npos) {
        end = working_.find('*');
    }
    if (end == std::string_view::npos) {
        return {};
    }
    const std::string_view field = working_.substr(0, end);
    working_.remove_prefix(end + 1);
    return field;
}

}  // namespace corvan
