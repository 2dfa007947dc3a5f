#pragma once

#include <array>

#include "navdb/geodesy.hpp"
#include "planner/map/display_list.hpp"
#include "planner/map/map_painter.hpp"
#include "planner/map/map_sources.hpp"
#include "planner/map/projection.hpp"

namespace corvan::planner {

// Type mask bits: which kinds the map shows.
inline constexpr int kShowAirports = 1;
inline constexpr int kShowNdbs = 2;
inline constexpr int kShowVors = 4;
inline constexpr int kShowFixes = 8;
inline constexpr int kShowIls = 16;
inline constexpr int kShowVictorAirways = 32;
inline constexpr int kShowJetAirways = 64;

// Runway outlines and ILS feathers need this many dots per angle unit, labels the second.
inline constexpr double kOutlineScale = 0.0001;
inline constexpr double kLabelScale = 0.0000125;

struct SymbolNode {
    MapPoint at;
    MapIcon icon = MapIcon::airport;
};

// P1 to P4 are the corners, P5 the displaced threshold on the centre line.
struct RunwayOutlineNode {
    std::array<GeoPoint, 5> corners{};
    std::array<MapPoint, 5> points{};
};

// Q1, the antenna, Q2: a narrow V opening away from the runway.
struct FeatherNode {
    std::array<GeoPoint, 3> positions{};
    std::array<MapPoint, 3> points{};
};

struct LabelNode {
    char text[sizeof(NavRecord::ident) + 1] = {};  // the whole identifier
    MapPoint at;
};

// The display lists of the map in window coordinates, rebuilt from the databases when the
// projection or the type mask changes, and painted on every paint.
class PlannerMap {
  public:
    PlannerMap() = default;
    PlannerMap(const PlannerMap&) = delete;
    PlannerMap& operator=(const PlannerMap&) = delete;

    // Rebuilds unless the projection and the mask equal those of the last rebuild; true when
    // it rebuilt.
    bool rebuildIfChanged(const Projection& projection, const MapSources& sources, int mask);
    void rebuild(const Projection& projection, const MapSources& sources, int mask);
    // Empties the lists; the next rebuild-if-changed runs whatever it is given.
    void reset();

    void paint(MapPainter& painter) const;

    const Projection& projection() const { return projection_; }
    int mask() const { return mask_; }

    // For tests and the benchmark.
    const DisplayList<SymbolNode>& symbols(PointedType type) const;
    const DisplayList<RunwayOutlineNode>& runwayOutlines() const { return runways_; }
    const DisplayList<FeatherNode>& feathers() const { return feathers_; }
    const DisplayList<LabelNode>& labels() const { return labels_; }
    size_t nodesAllocated() const;

  private:
    void releaseAll();
    // Every record of the type found by the last search, nearest first (pseudo records are
    // never found).
    template <typename F>
    void forEachReal(PointedType type, F f) const {
        const auto found = sources_.found(type);
        for (size_t i = 0; i < found.size(); ++i) {
            // The records lie all over memory: ask for the ones a little ahead early.
            if (i + kReadAhead < found.size()) {
                __builtin_prefetch(&found[i + kReadAhead]->pos);
            }
            f(*found[i]);
        }
    }
    static constexpr size_t kReadAhead = 8;
    void addSymbols(PointedType type, MapIcon icon);
    void addIlsSymbols();
    void addRunwayOutlines();
    void addFeathers();
    void addLabels();
    void paintAirways(MapPainter& painter) const;

    // Pools first: the lists give their nodes back to them when destroyed.
    NodePool<SymbolNode> symbolPool_;
    NodePool<RunwayOutlineNode> runwayPool_;
    NodePool<FeatherNode> featherPool_;
    NodePool<LabelNode> labelPool_;

    // Indexed by pointed type (airport, NDB, VOR, fix, ILS).
    std::array<DisplayList<SymbolNode>, kPointedTypes> symbols_{
        DisplayList<SymbolNode>(symbolPool_), DisplayList<SymbolNode>(symbolPool_),
        DisplayList<SymbolNode>(symbolPool_), DisplayList<SymbolNode>(symbolPool_),
        DisplayList<SymbolNode>(symbolPool_)};
    DisplayList<RunwayOutlineNode> runways_{runwayPool_};
    DisplayList<FeatherNode> feathers_{featherPool_};
    DisplayList<LabelNode> labels_{labelPool_};

    Projection projection_;
    MapSources sources_;
    int mask_ = 0;
    bool built_ = false;
};

}  // namespace corvan::planner
