#pragma once

namespace corvan::planner {

// Command ids of the toolbar, the menus and the popup menu.
enum CommandId : int {
    kToggleAirports = 32801,
    kToggleVors = 32802,
    kToggleNdbs = 32803,
    kToggleFixes = 32804,
    kToggleIls = 32805,
    kVictorAirways = 32821,
    kJetAirways = 32822,
    kReadout = 1028,
    kRelative = 1012,
    kSelectAirport = 1000,
    kSelectVor = 1001,
    kSelectNdb = 1003,
    kSelectFix = 1004,
    kSelectIls = 1005,
    kExpandRange = 1014,
    kContractRange = 1013,
    kPanToCursor = 1008,
    kAddWaypoint = 1009,
    kInsertWaypoint = 1010,
    kDeleteWaypoint = 1011,
    kStudyLeft = 1006,
    kStudyRight = 1007,
    kDataBase = 32819,
    kQuickHelp = 32818,
    kAbout = 57664,
};

// What a left click does.
enum class ClickAction { move = 0, add = 1, insert = 2, remove = 3 };

}  // namespace corvan::planner
