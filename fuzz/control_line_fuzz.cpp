// Lines from outside senders on the control socket: whatever arrives is answered with one
// line and never crashes the program.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/null_host.hpp"
#include "shell/control_commands.hpp"
#include "shell/corvan_dlg.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static corvan::NullHost host;
    static corvan::CorvanDlg window(host);
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = corvan::answerControlLine(line, window, host);
    if (answer.empty()) {
        __builtin_trap();
    }
    return 0;
}
