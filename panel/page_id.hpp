#pragma once

namespace corvan {

// The page that receives panel commands; its number is also the page shown.
enum class PageId : int {
    rnav = 0,
    situ = 1,  // commands go to the situation display; the RNAV page stays shown
    flightPath = 2,
    adaptation = 3,
    options = 4,
    pathPanic = 5,
    gotoMenu = 6,
    data = 7,
    none = 8,  // commands are ignored
    patternSetup = 9,
    leave = 10,  // transient: the situation display refreshes its texts, then page 0
    snapshot = 11,
    fileList = 12,
    faaFiles = 13,
    savedFiles = 14,
    intro = 15,
    noHandler = 16,
};

// The large view above or beside the page panel.
enum class ViewId : int {
    situ = 0,
    skyPlot = 1,
    sentences = 2,
};

}  // namespace corvan
