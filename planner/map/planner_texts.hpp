/*
 * Holds fixed strings of the planner window: the quick help text and a sample string that sizes
 * the status bar's position pane.
 */
#pragma once

namespace corvan::planner {

// One string whose lines each end in "\r\n", the same ending the leg table uses.
inline constexpr const char* kQuickHelpText =
    "   Quick Help for Planner (left to right)\r\n"
    "First 5 icons determine types shown\r\n"
    "Scroll icon toggles data readout\r\n"
    "Displacement icon for relative position\r\n"
    "Next 5 icons determine pointed to type\r\n"
    "Next 2 icons expand or contract display range\r\n"
    "Next 4 icons determine left click action\r\n"
    "   Move to cursor\r\n"
    "   Add waypoint\r\n"
    "   Insert waypoint\r\n"
    "   Delete waypoint\r\n"
    "Next 2 icons step through selection\r\n";

// Sizes the position pane of the status bar.
inline constexpr const char* kPositionPaneSample = "44`44.444' N 444`44.444' W";

}  // namespace corvan::planner
