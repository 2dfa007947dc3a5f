/*
 * Holds the path source in use and falls back to the neutral one whenever null is set.
 */
#include "display/path_source.hpp"

namespace corvan {

namespace {
PathSource neutralSource;
PathSource* currentSource = &neutralSource;
}  // namespace

const std::vector<RouteLeg>& PathSource::legs() const {
    // A static, so the reference returned stays valid after the call.
    static const std::vector<RouteLeg> none;
    return none;
}

PathSource& pathSource() {
    return *currentSource;
}

void setPathSource(PathSource* source) {
    currentSource = source != nullptr ? source : &neutralSource;
}

}  // namespace corvan
