#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "navdb/messages.hpp"
#include "platform/host.hpp"

namespace corvan::fuzz {

// A host that swallows the readers' message boxes.
class QuietHost : public Host {
  public:
    QuietHost() : screen_(1, 1) {}
    void post(int, int) override {}
    bool startTimer(int, int) override { return true; }
    void killTimer(int) override {}
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void beep() override {}
    Bitmap& screen() override { return screen_; }
    void present() override {}
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    void setTitle(const std::string&) override {}
    void minimise() override {}
    void restore() override {}
    bool isMinimised() const override { return false; }
    void setCursorPos(int, int) override {}
    void setCrossCursor() override {}
    bool syntheticInputAvailable() const override { return false; }
    void sendMouseMove(int, int) override {}
    void sendMouseButton(int, bool) override {}
    void sendKey(int, bool) override {}
    void shutdownSystem() override {}
    void close() override {}

  private:
    Bitmap screen_;
};

// Writes the input as the named database file in a folder of this process and returns the
// folder; the readers then run on it as on a real database. Database exits are ignored.
inline std::filesystem::path databaseFolder(const uint8_t* data, size_t size,
                                            const char* fileName) {
    static QuietHost host;
    static const std::filesystem::path folder = [] {
        const auto f =
            std::filesystem::temp_directory_path() / ("navdb_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    setCurrentHost(&host);
    setDatabaseExitHook([](int) {});
    std::ofstream(folder / fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return folder;
}

}  // namespace corvan::fuzz
