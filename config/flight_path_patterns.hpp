#pragma once

namespace corvan {

class FlightPathPage;
class PatternSetup;

// Joins the flight path page and the pattern setup page: the path's HOLD/SEARCH PATTERN
// point becomes the pattern point, the armed pattern is the setup page's chosen one, and
// the trackline over this path takes its place among the setup page's patterns.
void connectPatterns(FlightPathPage& path, PatternSetup& setup);

}  // namespace corvan
