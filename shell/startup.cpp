#include "shell/startup.hpp"

namespace corvan {

std::string hardwareName(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argument;
    }
    if (line.empty()) {
        return "form1";
    }
    return line.substr(0, 59);
}

}  // namespace corvan
