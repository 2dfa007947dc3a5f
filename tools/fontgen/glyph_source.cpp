/*
 * Parses the text glyph source into a GlyphSource and answers ink queries on it. The reader keeps
 * one piece of state, rows, which points at the glyph named by the last code line. Until that
 * glyph holds height rows, each line read is taken as a row before any keyword or comment test. A
 * cell line must come before the first code line, since rows are checked against its width.
 */
#include "tools/fontgen/glyph_source.hpp"

#include <sstream>

namespace corvan::fontgen {

bool GlyphSource::ink(int code, int x, int y) const {
    // code is not checked here; fontFileBytes only asks for codes 0x10 up to 0x7F. A glyph never
    // given has no rows and reads as background.
    const auto& rows = glyphs[static_cast<std::size_t>(code - firstCode)];
    if (y < 0 || y >= static_cast<int>(rows.size())) {
        return false;
    }
    const std::string& row = rows[static_cast<std::size_t>(y)];
    return x >= 0 && x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(x)] == '#';
}

bool readGlyphSource(std::istream& in, GlyphSource& font, std::string& error) {
    std::string line;
    int lineNumber = 0;
    int code = -1;  // the glyph whose rows are being read
    std::vector<std::string>* rows = nullptr;
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A row may start with '#', so rows must be taken before the comment test below.
        if (rows != nullptr && static_cast<int>(rows->size()) < font.height) {
            if (static_cast<int>(line.size()) != font.width ||
                line.find_first_not_of("#.") != std::string::npos) {
                return fail("expected a row of " + std::to_string(font.width) + " '#' or '.'");
            }
            rows->push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "cell") {
            if (!(words >> font.width >> font.height) || font.width < 1 || font.width > 10 ||
                font.height < 1 || font.height > 16) {
                return fail("cell size must be 1..10 x 1..16");
            }
        } else if (keyword == "code") {
            if (font.width == 0) {
                return fail("code before cell");
            }
            std::string number;
            words >> number;
            std::size_t used = 0;
            try {
                // Base 0 accepts 0x10, 16 or 020 alike. Trailing text such as 0x1G leaves used
                // short of the word and is refused below.
                code = std::stoi(number, &used, 0);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != number.size() || code < GlyphSource::firstCode ||
                code >= GlyphSource::firstCode + GlyphSource::glyphCount) {
                return fail("code must be 0x10..0x7F");
            }
            rows = &font.glyphs[static_cast<std::size_t>(code - GlyphSource::firstCode)];
            // A finished glyph always holds height rows, at least one, so a non-empty vector means
            // this code came before.
            if (!rows->empty()) {
                return fail("code given twice");
            }
        } else {
            return fail("unknown line '" + line + "'");
        }
    }
    // The input ended inside a glyph.
    if (rows != nullptr && static_cast<int>(rows->size()) < font.height) {
        return fail("glyph 0x" + std::to_string(code) + " has too few rows");
    }
    // A source with no cell line, even an empty one, is refused.
    if (font.width == 0) {
        return fail("no cell size");
    }
    return true;
}

}  // namespace corvan::fontgen
