/*
 * Parses a control-socket line into its first word and the rest. It answers the state, guidance,
 * data and page queries from the window, writes screenshots through the host, and posts any
 * "<code> <value>" pair as a panel command.
 */
#include "shell/control_commands.hpp"

#include <charconv>
#include <limits>

#include "config/flight_director.hpp"
#include "platform/host.hpp"
#include "shell/corvan_dlg.hpp"

namespace corvan {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits off the first blank-delimited word.
std::string_view firstWord(std::string_view& text) {
    text = trimmed(text);
    // find_first_of gives npos for a single word; the min turns that into the whole text, which
    // leaves the rest empty.
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    std::string_view word = text.substr(0, end);
    text = trimmed(text.substr(end));
    return word;
}

bool parseInt(std::string_view word, int& value) {
    // from_chars takes no leading plus sign, so it is removed first: "+12" gives 12.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Rejects an empty word, trailing characters as in "12x", and values out of int range.
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

}  // namespace

std::string answerControlLine(std::string_view line, CorvanDlg& window, Host& host) {
    std::string_view rest = line;
    const std::string_view word = firstWord(rest);
    // The query words take no argument: "state now" falls through to the number check and is
    // answered "error unknown request".
    if (word == "state" && rest.empty()) {
        return window.stateText();
    }
    if (word == "guidance" && rest.empty()) {
        return flightDirector().guidanceLine();
    }
    if (word == "data" && rest.empty()) {
        return window.dataText();
    }
    if (word == "page" && rest.empty()) {
        return window.pageText();
    }
    if (word == "screenshot") {
        if (rest.empty()) {
            return "error screenshot needs a file name";
        }
        std::string reason;
        if (!host.saveScreenshot(std::string(rest), reason)) {
            return "error " + reason;
        }
        return "ok";
    }
    int code = 0;
    int value = 0;
    if (parseInt(word, code)) {
        const std::string_view valueWord = firstWord(rest);
        // Exactly two numbers are needed: "35" alone or "35 0 1" is refused and nothing is posted.
        if (!parseInt(valueWord, value) || !rest.empty()) {
            return "error expected <code> <value>";
        }
        host.post(code, value);
        return "ok";
    }
    return "error unknown request";
}

}  // namespace corvan
