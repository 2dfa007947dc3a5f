/*
 * Draws SituPort's navigation points, routes and aim marks. draw calls these while drawing_ holds
 * the surface, so icons placed here land in the picture being built. Positions are in port units
 * where 1 is the rim and the configured PortRange maps to radius 0.85. Points are turned so that
 * the track lies along the v axis.
 */
#include <algorithm>
#include <cmath>

#include "config/adaptation.hpp"
#include "display/path_source.hpp"
#include "display/port_pen.hpp"
#include "display/situ_port.hpp"

namespace corvan {

namespace {

constexpr double pi = 3.1415926535;

double radians(Angle a) {
    return a / kUnitsPerRadian;
}

// The route's pens: runways and the flown path.
void routePen(PortPen& pen, int width, Colour colour) {
    pen.canvas().selectPen({PenStyle::solid, width, colour});
}

}  // namespace

// The slot, less 2, is clamped to 0..2, and the course flag is clamped to 0..2. An inactive point
// in slot 3 with flag 1 gets navSymbols_[4], and an active point with flag 2 takes a marker.
Iconfig& SituPort::symbolFor(const NavPoint& point) {
    const auto line = static_cast<std::size_t>(std::clamp(point.slot - 2, 0, 2));
    const int state = std::clamp(point.courseFlag, 0, 2);
    if (point.active) {
        return state == 2 ? markers_[line]
                          : routeSymbols_[static_cast<std::size_t>(state) * 3 + line];
    }
    return navSymbols_[static_cast<std::size_t>(state) * 3 + line];
}

void SituPort::drawPoint(PortPen& pen, const NavPoint& point, double track) {
    const Adaptation& a = theAdaptation();
    // Kind 4 points and points beyond PortRange sit on the 0.85 ring. Otherwise the radius is
    // proportional, so a distance of 5 in a range of 10 gives 0.425.
    double r = 0.85;
    if (point.kind != 4 && point.distance < a.PortRange) {
        r = 0.85 * point.distance / a.PortRange;
    }
    const double angle = radians(point.bearing) - track;
    const double x = r * std::sin(angle);
    const double y = r * std::cos(angle);
    pen.moveTo(x, y);
    // A course flag other than 0 or 2 draws a course line of length r with an arrow on it; toFlag
    // swaps tip and base to reverse the arrow. Flags 0 and 2 draw a bearing line to the centre.
    if (point.courseFlag != 0 && point.courseFlag != 2) {
        pen.canvas().selectPen({PenStyle::solid, 3, a.col_vor});
        const double a2 = angle + radians(point.courseOffset);
        const double x2 = x - r * std::sin(a2);
        const double y2 = y - r * std::cos(a2);
        pen.lineTo(x2, y2);
        const double dx = x2 - x;
        const double dy = y2 - y;
        const double tip = point.toFlag ? 0.23 : 0.15;
        const double base = point.toFlag ? 0.15 : 0.23;
        pen.moveTo(x + tip * dx, y + tip * dy);
        pen.lineTo(x + base * dx + 0.05 * dy, y + base * dy - 0.05 * dx);
        pen.lineTo(x + base * dx - 0.05 * dy, y + base * dy + 0.05 * dx);
        pen.lineTo(x + tip * dx, y + tip * dy);
    } else {
        pen.canvas().selectPen({PenStyle::solid, 3, a.col_adf});
        pen.lineTo(0, 0);
    }
    symbolFor(point).place(*drawing_, x, y);
    if (point.courseFlag == 1 && point.deviationFlag && !point.secondFlag) {
        // A deviation of 85 puts the bar at -0.5, and the bar is held within 0.8 either way.
        const double bar = std::clamp(-point.deviation * 0.0058823529411764705, -0.8, 0.8);
        pen.line(-0.3, bar, 0.3, bar);
        pen.line(-0.3, bar, -0.35, bar + 0.05);
        pen.line(-0.3, bar, -0.35, bar - 0.05);
        pen.line(0.3, bar, 0.35, bar + 0.05);
        pen.line(0.3, bar, 0.35, bar - 0.05);
    }
}

void SituPort::drawRoute(PortPen& pen, const std::vector<RouteLeg>& legs, double track) {
    const Adaptation& a = theAdaptation();
    if (a.PortRange <= 0 || inputs_ == nullptr || inputs_->estimates == nullptr) {
        return;
    }
    const GeoPoint aircraft = inputs_->estimates->positionValue();
    const double scale = 0.85 / a.PortRange;
    const double c = std::cos(track);
    const double s = std::sin(track);
    bool arcOpen = false;
    int arcX = 0;
    int arcY = 0;
    int lastX = 0;
    int lastY = 0;
    for (const RouteLeg& leg : legs) {
        const double east = eastoffset(leg.position, aircraft);
        const double north = northoffset(leg.position, aircraft);
        // East and north offsets from the aircraft are rotated by the track and scaled so
        // PortRange lands on the 0.85 ring.
        const double u = (east * c - north * s) * scale;
        const double v = (north * c + east * s) * scale;
        const int px = pen.x(u, v);
        const int py = pen.y(u, v);
        // Kind 0 moves and kind 1 draws to the point. Kind 2 sets an arc centre for the next kind
        // 1, and kind 4 places the target icon. Kinds 5 and 6 switch to the runway or path pen and
        // move.
        switch (leg.kind) {
            case 0:
                pen.pixelMoveTo(px, py);
                break;
            case 1:
                if (!arcOpen) {
                    pen.pixelLineTo(px, py);
                    break;
                }
                {
                    // Round the remembered centre, the short way, in steps of about 4 dots.
                    arcOpen = false;
                    const double radius = std::hypot(lastX - arcX, lastY - arcY);
                    const double from = std::atan2(lastY - arcY, lastX - arcX);
                    double sweep = std::atan2(py - arcY, px - arcX) - from;
                    // The remainder keeps the sweep within plus or minus pi. A sweep of pi/2 at a
                    // radius of 100 dots gives 39 steps.
                    sweep = std::remainder(sweep, 2 * pi);
                    const int steps =
                        std::clamp(static_cast<int>(std::fabs(sweep) * radius / 4), 1, 400);
                    for (int i = 1; i < steps; ++i) {
                        const double angle = from + sweep * i / steps;
                        pen.pixelLineTo(arcX + toPixel(radius * std::cos(angle)),
                                        arcY + toPixel(radius * std::sin(angle)));
                    }
                    // The arc keeps the last point's radius, so this final line closes any gap to
                    // the leg's own point.
                    pen.pixelLineTo(px, py);
                }
                break;
            case 2:
                arcOpen = true;
                arcX = px;
                arcY = py;
                continue;  // the pen stays where it was
            case 4:
                target_.place(*drawing_, u, v);
                break;
            case 5:
                routePen(pen, a.thick_rwy, a.col_rwy);
                pen.pixelMoveTo(px, py);
                break;
            case 6:
                routePen(pen, a.thick_path, a.col_path);
                pen.pixelMoveTo(px, py);
                break;
            default:
                break;
        }
        lastX = px;
        lastY = py;
    }
}

void SituPort::drawAim(PortPen& pen, Bitmap& target) {
    const Aim aim = pathSource().aim();
    const double x = aim.x;
    const double y = aim.y;
    // Bit 2 puts a circle right of the aim, or else bit 1 puts one left. Bit 8 puts one up, or
    // else bit 4 puts one down.
    if ((aim.flags & 2) != 0) {
        pen.circle(x + 0.1, y, 5);
    } else if ((aim.flags & 1) != 0) {
        pen.circle(x - 0.1, y, 5);
    }
    if ((aim.flags & 8) != 0) {
        pen.circle(x, y + 0.1, 5);
    } else if ((aim.flags & 4) != 0) {
        pen.circle(x, y - 0.1, 5);
    }
    if (!aim.label.empty()) {
        atom(target, x, y, static_cast<unsigned char>(aim.label.front()));
    }
    pen.moveTo(x - 0.1, y);
    pen.lineTo(x, y + 0.1);
    pen.lineTo(x + 0.1, y);
    pen.lineTo(x, y - 0.1);
    pen.lineTo(x - 0.1, y);
    // At a rate of 1, the left line rises to y + 0.2 and the right one to y.
    if (aim.rate != 0) {
        const double lift = aim.rate > 0 ? 0.1 : -0.1;
        pen.line(x - 0.1, y, x, y + 0.1 * aim.rate + lift);
        pen.line(x + 0.1, y, x, y + 0.1 * aim.rate - lift);
    }
}

}  // namespace corvan
