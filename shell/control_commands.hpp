#pragma once

#include <string>
#include <string_view>

namespace corvan {

class CorvanDlg;
class Host;

// Answers one text line from an outside sender on the control socket:
//   "<code> <value>"     posts that panel command            -> "ok"
//   "screenshot <file>"  writes the screen bitmap as a PNG    -> "ok" or "error <reason>"
//   "state"              page, view, nearest airport and runway, last message
//                          -> "page P view V airport A runway R message M"
//   "data"               the DATA page's lines                -> "data | line | line ..."
//   "page"               the active text page                 -> "page | title | line ..."
// Anything else is answered "error <reason>" and changes nothing.
std::string answerControlLine(std::string_view line, CorvanDlg& window, Host& host);

}  // namespace corvan
