/*
 * Builds window-coordinate display lists from the records the last search found and replays them
 * through a MapPainter. rebuild gives every node back to its pool and stores the projection and
 * sources. It then adds symbols for each kind the type mask selects, runway outlines, ILS symbols,
 * feathers and airport labels; outlines, feathers and labels are added only at scales large enough
 * for them. rebuildIfChanged skips that work while the projection and mask are unchanged. paint
 * draws airways straight from the stored sources, then the labels, symbols, outlines and feathers.
 */
#include "planner/map/planner_map.hpp"

#include <cstring>

#include "navdb/ring.hpp"
#include "planner/map/record_kinds.hpp"

namespace corvan::planner {

namespace {

// Feet to nautical miles, for runway lengths, widths and threshold offsets.
constexpr double kNmPerFoot = 0.0001643925694558606;
// Quarter and half turns as the outline and feather sums use them.
constexpr Angle kQuarterTurn = (1u << 30) - 1;
// Angles wrap round on overflow, so adding kHalfTurn reverses a direction and subtracting
// kQuarterTurn turns it a quarter turn across.
constexpr Angle kHalfTurn = (1u << 31) - 1;
constexpr Angle kHalfDegree = 5965232;
constexpr Angle kOneDegree = 11930464;
constexpr double kFeatherNm = 3.0;

// Copy-returning form of move, so that corners can be chained one from another.
GeoPoint moved(GeoPoint p, Angle dir, double nm) {
    move(p, PolarVector{dir, static_cast<float>(nm)});
    return p;
}

// Paint order of the symbol lists.
constexpr std::array<PointedType, kPointedTypes> kPaintOrder{
    PointedType::fix, PointedType::vor, PointedType::ndb, PointedType::airport, PointedType::ils};

// Pairs each plain symbol kind with its mask bit and its icon, so that rebuild can loop over them.
struct SymbolKind {
    PointedType type;
    int bit;
    MapIcon icon;
};

// Rebuild order of the plain symbol lists; the ILS follows the runway outlines.
constexpr std::array<SymbolKind, 4> kSymbolKinds{{
    {PointedType::fix, kShowFixes, MapIcon::fix},
    {PointedType::vor, kShowVors, MapIcon::vor},
    {PointedType::ndb, kShowNdbs, MapIcon::ndb},
    {PointedType::airport, kShowAirports, MapIcon::airport},
}};

}  // namespace

bool PlannerMap::rebuildIfChanged(const Projection& projection, const MapSources& sources,
                                  int mask) {
    // Even without a rebuild the new sources are kept, since paintAirways reads their airway
    // points on every paint.
    if (built_ && mask == mask_ && projection == projection_) {
        sources_ = sources;
        return false;
    }
    rebuild(projection, sources, mask);
    return true;
}

void PlannerMap::rebuild(const Projection& projection, const MapSources& sources, int mask) {
    releaseAll();
    projection_ = projection;
    sources_ = sources;
    for (const auto& [type, bit, icon] : kSymbolKinds) {
        if ((mask & bit) != 0) {
            addSymbols(type, icon);
        }
    }
    // Outlines and feathers appear only from kOutlineScale up, and labels from the eight times
    // smaller kLabelScale, so labels still show at ranges too wide for outlines.
    if (projection_.latScale >= kOutlineScale) {
        addRunwayOutlines();
    }
    if ((mask & kShowIls) != 0) {
        addIlsSymbols();
    }
    if (projection_.latScale >= kOutlineScale) {
        addFeathers();
    }
    if (projection_.latScale >= kLabelScale) {
        addLabels();
    }
    // Recorded last, so rebuildIfChanged compares against what the lists were built with.
    mask_ = mask;
    built_ = true;
}

void PlannerMap::reset() {
    releaseAll();
    // Clearing built_ makes the next rebuildIfChanged rebuild even with an equal projection and
    // mask.
    built_ = false;
}

void PlannerMap::releaseAll() {
    for (auto& list : symbols_) {
        // Each list gives its nodes back to the pool it was made with.
        list.release();
    }
    runways_.release();
    feathers_.release();
    labels_.release();
}

void PlannerMap::addSymbols(PointedType type, MapIcon icon) {
    auto& list = symbols_[static_cast<size_t>(type)];
    forEachReal(type, [&](const NavRecord& record) {
        // One node per found record, at its window point; paint shifts it by 8 dots to centre the
        // 16-dot icon.
        list.add() = SymbolNode{projection_.windowPoint(record.pos), icon};
    });
}

void PlannerMap::addIlsSymbols() {
    auto& list = symbols_[static_cast<size_t>(PointedType::ils)];
    forEachReal(PointedType::ils, [&](const NavRecord& record) {
        list.add() = SymbolNode{projection_.windowPoint(record.pos), MapIcon::localizer};
        const IlsMarks marks = ilsMarks(record);
        // The glide slope symbol is added only when the ILS has a positive glide slope value, and
        // it goes at the glide slope's own position.
        if (marks.gsvalue > 0) {
            list.add() = SymbolNode{projection_.windowPoint(marks.gspos), MapIcon::glideSlope};
        }
    });
}

void PlannerMap::addRunwayOutlines() {
    forEachReal(PointedType::airport, [&](const NavRecord& record) {
        ring::forEach(asAirport(record).runways, [&](RingLink* link) {
            const auto& runway = *static_cast<const Runway*>(link);
            const Angle b = runway.heading;
            const double length = runway.length * kNmPerFoot;
            const double halfWidth = (runway.width / 2) * kNmPerFoot;
            auto& node = runways_.add();
            auto& c = node.corners;
            // c[4] is the centre-line point e3 feet along the heading from the runway position.
            // c[0] lies half the width a quarter turn off the heading, and c[1] a runway length
            // beyond it. c[2] is a full width back across, and c[3] is a length back on the
            // reverse heading, across the start end from c[0].
            c[4] = moved(runway.pos, b, runway.e3 * kNmPerFoot);
            c[0] = moved(runway.pos, b - kQuarterTurn, halfWidth);
            c[1] = moved(c[0], b, length);
            c[2] = moved(c[1], b - kQuarterTurn, -runway.width * kNmPerFoot);
            c[3] = moved(c[2], b + kHalfTurn, length);
            for (size_t i = 0; i < c.size(); ++i) {
                // Window points are worked out once here, so paint does no projection work for
                // outlines.
                node.points[i] = projection_.windowPoint(c[i]);
            }
        });
    });
}

void PlannerMap::addFeathers() {
    forEachReal(PointedType::ils, [&](const NavRecord& record) {
        // The ILS course is a 16-bit angle, and shifting it up 16 bits puts it on the Angle scale:
        // 0x4000 becomes 0x40000000, a quarter turn.
        const Angle course = static_cast<Angle>(static_cast<uint16_t>(ilsMarks(record).course))
                             << 16;
        // Q1 points along the reciprocal course half a degree to one side and Q2 half a degree to
        // the other, so the V is one degree wide and 3 NM long.
        const Angle q1 = course + kHalfTurn - kHalfDegree;
        auto& node = feathers_.add();
        node.positions = {moved(record.pos, q1, kFeatherNm), record.pos,
                          moved(record.pos, q1 + kOneDegree, kFeatherNm)};
        for (size_t i = 0; i < node.positions.size(); ++i) {
            node.points[i] = projection_.windowPoint(node.positions[i]);
        }
    });
}

void PlannerMap::addLabels() {
    forEachReal(PointedType::airport, [&](const NavRecord& record) {
        auto& label = labels_.add();
        // strnlen keeps the copy within the identifier even when the identifier fills its array
        // without a terminator; the label's extra byte holds the '\0'.
        const size_t n = strnlen(record.ident, sizeof record.ident);
        std::memcpy(label.text, record.ident, n);
        label.text[n] = '\0';
        // Placed 12 dots east of the airport, as eastDots measures, on the airport's row, beyond
        // the 8-dot half width of its icon.
        label.at = {projection_.eastDots(record.pos) + 12, projection_.windowPoint(record.pos).y};
    });
}

void PlannerMap::paint(MapPainter& painter) const {
    // Airways are painted first, before everything else, and only when either airway bit is set.
    if ((mask_ & (kShowVictorAirways | kShowJetAirways)) != 0) {
        paintAirways(painter);
    }
    labels_.forEach([&](const LabelNode& label) { painter.text(label.at, label.text); });
    for (const PointedType type : kPaintOrder) {
        symbols_[static_cast<size_t>(type)].forEach([&](const SymbolNode& symbol) {
            // The stored point is the symbol's centre, while the painter takes the top-left corner
            // of the 16 x 16 icon.
            painter.icon({symbol.at.x - 8, symbol.at.y - 8}, symbol.icon);
        });
    }
    runways_.forEach([&](const RunwayOutlineNode& outline) {
        const auto& p = outline.points;
        // The polyline runs round the four corners, through the threshold point, and back to the
        // first corner.
        const std::array<MapPoint, 6> closed{p[0], p[1], p[2], p[3], p[4], p[0]};
        painter.polyline(closed);
    });
    feathers_.forEach([&](const FeatherNode& feather) { painter.polyline(feather.points); });
}

void PlannerMap::paintAirways(MapPainter& painter) const {
    for (const NavRecord* point : sources_.airwayPoints) {
        // The identifier's first letter gives the airway kind: 'V' follows the victor bit, 'J' the
        // jet bit, and any other letter is never drawn.
        const char kind = point->ident[0];
        const bool shown = (kind == 'V' && (mask_ & kShowVictorAirways) != 0) ||
                           (kind == 'J' && (mask_ & kShowJetAirways) != 0);
        const NavRecord* previous = airwayPrevious(*point);
        // Each point draws only the segment from its predecessor, so a point without one draws
        // nothing.
        if (shown && previous != nullptr) {
            const std::array<MapPoint, 2> segment{projection_.windowPoint(previous->pos),
                                                  projection_.windowPoint(point->pos)};
            painter.polyline(segment);
        }
    }
}

const DisplayList<SymbolNode>& PlannerMap::symbols(PointedType type) const {
    return symbols_[static_cast<size_t>(type)];
}

size_t PlannerMap::nodesAllocated() const {
    // Counts the nodes handed out by all four pools.
    return symbolPool_.allocated() + runwayPool_.allocated() + featherPool_.allocated() +
           labelPool_.allocated();
}

}  // namespace corvan::planner
