// Arbitrary bytes on the switch-box port: the decoder, the pair logic and the key sender
// must take anything without crashing, and never hand out a line longer than 84.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/host.hpp"
#include "shell/key_sender.hpp"
#include "shell/switch_decoder.hpp"

namespace {

class QuietHost : public corvan::Host {
public:
    void post(int, int) override {}
    bool startTimer(int, int) override { return true; }
    void killTimer(int) override {}
    void messageBox(const std::string&) override {}
    bool askYesNo(const std::string&) override { return false; }
    void beep() override {}
    corvan::Bitmap& screen() override { return screen_; }
    void present() override {}
    bool saveScreenshot(const std::string&, std::string&) override { return false; }
    void setTitle(const std::string&) override {}
    void minimise() override { minimised = true; }
    void restore() override { minimised = false; }
    bool isMinimised() const override { return minimised; }
    void setCursorPos(int, int) override {}
    void setCrossCursor() override {}
    bool syntheticInputAvailable() const override { return true; }
    void sendMouseMove(int, int) override {}
    void sendMouseButton(int, bool) override {}
    void sendKey(int, bool) override {}
    void shutdownSystem() override {}
    void close() override {}

    bool minimised = false;

private:
    corvan::Bitmap screen_{1, 1};
};

class CheckedLines : public corvan::DecodedInput {
public:
    void line(std::string_view text) override {
        if (text.size() > corvan::SwitchDecoder::maxLine) {
            std::abort();
        }
    }
    void status(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietHost host;
    CheckedLines lines;
    corvan::KeySender keys(host);
    corvan::SwitchDecoder decoder(lines, host, keys);
    // The first byte's low bit chooses whether the window starts minimised; NAV restores it.
    if (size > 0) {
        host.minimised = (data[0] & 1) != 0;
    }
    for (std::size_t i = 0; i < size; ++i) {
        decoder.feed(data[i]);
    }
    return 0;
}
