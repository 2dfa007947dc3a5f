// Arbitrary bytes on the switch-box port: the decoder, the pair logic and the key sender
// must take anything without crashing, and never hand out a line longer than 84.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/null_host.hpp"
#include "shell/key_sender.hpp"
#include "shell/switch_decoder.hpp"

namespace {

// The key sender needs synthetic input and a minimised state to drive.
class QuietHost : public corvan::NullHost {
  public:
    void minimise() override { minimised = true; }
    void restore() override { minimised = false; }
    bool isMinimised() const override { return minimised; }
    bool syntheticInputAvailable() const override { return true; }

    bool minimised = false;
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
