#pragma once

#include <functional>
#include <string>

namespace corvan {

// Shows a message box through the current host (stderr when there is none).
void databaseMessage(const std::string& text);

// Shows text only the first time this flag is met in the run.
void showMessageOnce(bool& shown, const std::string& text);

// A database file that fails its check ends the program after its message. The ending goes
// through a replaceable hook so that tests can watch it; the default exits with the code.
using DatabaseExitHook = std::function<void(int code)>;
void setDatabaseExitHook(DatabaseExitHook hook);  // an empty hook restores the default
void failDatabase(const std::string& message);

}  // namespace corvan
