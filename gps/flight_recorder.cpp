/*
 * Writes a flight recording. toggle or start opens a file, and writeFixLine turns fix parts with
 * equal times into lines. stop or the destructor closes the file and deletes it if nothing was
 * written. The display label follows the recording state, and a write failure is shown once per
 * file.
 */
#include "gps/flight_recorder.hpp"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "gps/flight_display.hpp"
#include "panel/message_line.hpp"
#include "platform/next_file_name.hpp"

namespace corvan {

FlightRecorder::~FlightRecorder() {
    finishFile();
}

void FlightRecorder::toggle() {
    if (recording()) {
        stop();
        return;
    }
    // A missing folder would lose the whole flight without a word: make it.
    std::error_code error;
    std::filesystem::create_directories("flight", error);
    const std::optional<std::string> name = nextFileName("flight/flt", "flt");
    if (!name || !open(*name, true)) {
        showMessage("RECORDING FAILED");
        return;
    }
}

bool FlightRecorder::open(const std::string& path, bool fresh) {
    if (recording()) {
        stop();
    }
    // A new recording must never cost an old one.
    file_ = std::fopen(path.c_str(), fresh ? "wx" : "w");
    if (file_ == nullptr) {
        return false;
    }
    fileName_ = path;
    writeFailed_ = false;
    if (display_ != nullptr) {
        display_->setFlightLabel("RECORD");
    }
    return true;
}

void FlightRecorder::stop() {
    if (!recording()) {
        return;
    }
    finishFile();
    if (display_ != nullptr) {
        display_->setFlightLabel(" ");
    }
}

void FlightRecorder::finishFile() {
    if (file_ == nullptr) {
        return;
    }
    std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    // The file is removed only when its size reads as zero without an error.
    if (std::filesystem::is_regular_file(fileName_, error) &&
        std::filesystem::file_size(fileName_, error) == 0 && !error) {
        std::filesystem::remove(fileName_, error);
    }
}

int FlightRecorder::removeEmptyFlights(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // A folder that cannot be read ends the loop with the count so far. Symlinks are skipped, so a
    // link to some other empty file is not removed.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().extension() == ".flt" && !entry->is_symlink(ignored) &&
            entry->is_regular_file(ignored) && entry->file_size(ignored) == 0 && !ignored &&
            std::filesystem::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    return removed;
}

void FlightRecorder::writeFixLine(FixPart which, double timeOfDay, const std::string& text) {
    // The first call only stores its part. On a later call with a repeated time, the line is built
    // from the stored parts before the new part replaces its own. Example: RMC at 10 then GGA at
    // 10 writes the stored RMC position with the altitude stored at 9, then stores the new
    // altitude.
    if (firstCall_) {
        firstCall_ = false;
    } else if (timeOfDay == lastTime_ && file_ != nullptr && !lastPosition_.empty() &&
               !lastAltitude_.empty()) {
        // Until both parts have been seen once a line would lack fields.
        const std::string line = flightLine(lastTime_, lastPosition_, lastAltitude_) + "\n";
        const bool written = std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0 &&
                             (!syncEachLine_ || fdatasync(fileno(file_)) == 0 || errno == EINVAL);
        if (!written && !writeFailed_) {
            showMessage("RECORDING FAILED");  // once: the disk is full or gone
        }
        writeFailed_ = writeFailed_ || !written;
    }
    lastTime_ = timeOfDay;
    (which == FixPart::position ? lastPosition_ : lastAltitude_) = text;
}

}  // namespace corvan
