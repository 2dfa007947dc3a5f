/*
 * Reads the glyph source named by the first argument, renders it with fontFileBytes, and writes
 * the bytes to the second argument through a .tmp file that is renamed over it. Exits with 2 on
 * wrong usage and with 1 on any read, parse, write or rename failure.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tools/fontgen/font_file_writer.hpp"
#include "tools/fontgen/glyph_source.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fontgen GLYPH_SOURCE.txt FONT.bmp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "fontgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    corvan::fontgen::GlyphSource font;
    std::string error;
    if (!corvan::fontgen::readGlyphSource(in, font, error)) {
        std::cerr << "fontgen: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    const auto bytes = corvan::fontgen::fontFileBytes(font);
    // Write beside the target and rename, so a failed run never leaves half a font.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing first makes buffered write failures show in the stream state; the closing brace
        // then closes the file before the rename.
        out.flush();
        if (!out) {
            std::cerr << "fontgen: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "fontgen: cannot replace " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
