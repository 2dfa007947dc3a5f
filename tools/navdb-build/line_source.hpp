#pragma once

#include <zlib.h>

#include <filesystem>
#include <string>

namespace corvan::navbuild {

// Reads text lines from a plain or gzip-compressed file.
class LineSource {
  public:
    LineSource() = default;
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;
    ~LineSource();

    // Opens DIR/name, or DIR/name.gz when the plain file is absent. False with a message
    // when neither can be opened.
    bool open(const std::filesystem::path& folder, const std::string& name, std::string& error);
    // Next line without its line end; false at the end of the file or on a read error.
    bool next(std::string& line);
    // True when reading stopped on an error rather than at the end.
    bool failed() const { return failed_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    gzFile file_ = nullptr;
    std::filesystem::path path_;
    bool failed_ = false;
};

}  // namespace corvan::navbuild
