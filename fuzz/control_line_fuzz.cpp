// Lines from outside senders on the control socket: whatever arrives is answered with one
// line and never crashes the program.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "navdb/messages.hpp"
#include "platform/null_host.hpp"
#include "shell/control_commands.hpp"
#include "shell/corvan_dlg.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static corvan::NullHost host;
    // No database here: the navigation page starts empty instead of ending the program.
    static const bool noDatabaseExit = [] {
        corvan::setDatabaseExitHook([](int) {});
        return true;
    }();
    static corvan::CorvanDlg window(host);
    (void)noDatabaseExit;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string answer = corvan::answerControlLine(line, window, host);
    if (answer.empty()) {
        __builtin_trap();
    }
    return 0;
}
