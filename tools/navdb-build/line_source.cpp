/*
 * Wraps a zlib gzFile so that one reading path serves plain and gzip files alike, since gzopen
 * reads files without a gzip header as they are. open picks the file, next returns lines one at a
 * time, and failed tells a read error from the end.
 */
#include "tools/navdb-build/line_source.hpp"

#include <system_error>

namespace corvan::navbuild {

LineSource::~LineSource() {
    if (file_ != nullptr) {
        gzclose(file_);
    }
}

bool LineSource::open(const std::filesystem::path& folder, const std::string& name,
                      std::string& error) {
    std::error_code ec;
    // The plain name is tried first, so it wins when both files exist.
    for (const std::string& candidate : {name, name + ".gz"}) {
        const std::filesystem::path p = folder / candidate;
        if (std::filesystem::is_regular_file(p, ec)) {
            file_ = gzopen(p.c_str(), "rb");
            if (file_ == nullptr) {
                error = "cannot read " + p.string();
                return false;
            }
            path_ = p;
            return true;
        }
    }
    error = "missing input: neither " + (folder / name).string() + " nor " +
            (folder / (name + ".gz")).string() + " exists";
    return false;
}

bool LineSource::next(std::string& line) {
    line.clear();
    if (file_ == nullptr) {
        return false;
    }
    char buffer[4096];
    for (;;) {
        // Each gzgets call returns at most 4095 characters; a longer line arrives in pieces that
        // are appended here until one ends with a newline.
        if (gzgets(file_, buffer, sizeof buffer) == nullptr) {
            int code = Z_OK;
            gzerror(file_, &code);
            if (code != Z_OK && code != Z_STREAM_END) {
                failed_ = true;
                return false;
            }
            // A last line without a line end is still returned.
            return !line.empty();
        }
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return true;
        }
    }
}

}  // namespace corvan::navbuild
