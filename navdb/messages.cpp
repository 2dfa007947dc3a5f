/*
 * Sends database messages to the current host's message box, or to stderr without a host. A failed
 * database check ends the run through a hook that can be replaced, falling back to exit.
 */
#include "navdb/messages.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/host.hpp"

namespace corvan {

namespace {

DatabaseExitHook& exitHook() {
    // A function-local static is built on first use, so setting the hook does not depend on static
    // initialization order across files.
    static DatabaseExitHook hook;
    return hook;
}

}  // namespace

void databaseMessage(const std::string& text) {
    if (Host* host = currentHost()) {
        host->messageBox(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void showMessageOnce(bool& shown, const std::string& text) {
    if (!shown) {
        shown = true;
        databaseMessage(text);
    }
}

void setDatabaseExitHook(DatabaseExitHook hook) {
    exitHook() = std::move(hook);
}

void failDatabase(const std::string& message) {
    databaseMessage(message);
    if (exitHook()) {
        exitHook()(0);
    } else {
        std::exit(0);
    }
}

}  // namespace corvan
