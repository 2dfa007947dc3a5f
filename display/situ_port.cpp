/*
 * Builds and repaints the round situation port. createx makes the icon children and the message
 * line once and fills the speed fractions. draw then repaints the whole disc on each call, layer
 * after layer, into an offscreen surface, and reads estimates and wind through the pointer given
 * to setInputs. PortPen turns unit coordinates about the centre into dots and honours the portrait
 * flag. The point, route and aim helpers place their icons on drawing_, which holds the target
 * only while draw runs.
 */
#include "display/situ_port.hpp"

#include <algorithm>
#include <cmath>

#include "config/adaptation.hpp"
#include "display/compass_card.hpp"
#include "display/my_mem.hpp"
#include "display/path_source.hpp"
#include "display/port_pen.hpp"

namespace corvan {

namespace {

constexpr Colour black = rgb(0, 0, 0);

bool smallFont() {
    return theAdaptation().cxa == 6;
}

double radians(Angle a) {
    return a / kUnitsPerRadian;
}

// Icons of the symbols: the normal set, then the set for the small font.
constexpr int navIcons[2][SituPort::navSymbolCount] = {
    {165, 166, 168, 169, 167, 170, 213, 214, 215}, {183, 184, 185, 195, 196, 197, 219, 220, 221}};
constexpr int routeIcons[2][SituPort::routeSymbolCount] = {{176, 175, 174, 173, 172, 171},
                                                           {189, 190, 191, 192, 193, 194}};
constexpr int markerIcons[2][SituPort::markerSymbolCount] = {{216, 217, 218}, {222, 223, 224}};

}  // namespace

// Picks the second icon row when the font is small. It stops at the first child that fails to
// create and returns 0, leaving the earlier children made. It returns 1 only after setting the
// speed fractions.
int SituPort::createx() {
    const int set = smallFont() ? 1 : 0;
    for (int i = 0; i < navSymbolCount; ++i) {
        Iconfig& icon = navSymbols_[static_cast<std::size_t>(i)];
        if (icon.create(noSurfaceStyle, 0, 0, 32, 32, this) == 0) {
            return 0;
        }
        icon.set(navIcons[set][i], 0, Iconfig::keyed);
    }
    for (int i = 0; i < routeSymbolCount; ++i) {
        Iconfig& icon = routeSymbols_[static_cast<std::size_t>(i)];
        // The 25-dot route icons start 12 dots up and left, so they are centred on the port's
        // centre.
        if (icon.create(noSurfaceStyle, centreX() - 12, centreY() - 12, 25, 25, this) == 0) {
            return 0;
        }
        icon.set(routeIcons[set][i], 0, Iconfig::keyed);
    }
    for (int i = 0; i < markerSymbolCount; ++i) {
        Iconfig& icon = markers_[static_cast<std::size_t>(i)];
        if (icon.create(noSurfaceStyle, 0, 0, 25, 25, this) == 0) {
            return 0;
        }
        icon.set(markerIcons[set][i], 0, Iconfig::keyed);
    }
    if (aircraft_.create(noSurfaceStyle, 0, 0, 32, 22, this) == 0 ||
        target_.create(noSurfaceStyle, 0, 0, 19, 19, this) == 0 ||
        pathSymbol_.create(noSurfaceStyle, 0, 0, 13, 15, this) == 0) {
        return 0;
    }
    aircraft_.set(137, 0, Iconfig::keyed);
    target_.set(235, 0, Iconfig::keyed);
    pathSymbol_.set(236, 0, Iconfig::keyed);
    const bool small = smallFont();
    if (message_.create(0, centreX() - (small ? 75 : 120), centreY() + (small ? 15 : 20),
                        small ? 150 : 300, small ? 10 : 23, this) == 0) {
        return 0;
    }
    setSpeeds();
    return 1;
}

void SituPort::Show(int on, int draw) {
    // The message line is never shown by itself: draw flashes it into the picture.
    shown_ = on;
    for (Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child != &message_) {
            child->Show(on, draw);
        }
    }
    message_.Show(0, 0);
}

void SituPort::setSpeeds() {
    const Adaptation& a = theAdaptation();
    // Never-exceed speed at 0.85 of the radius.
    fullSpeed_ = a.SpeedNe * 20 / 17;
    const double speeds[speedCount] = {a.SpeedNe, a.SpeedNo, a.SpeedFe, a.SpeedSi,
                                       a.SpeedSo, a.SpeedVy, a.SpeedVa};
    // With a SpeedNe of 170, full speed is 200, so Ne lands at 0.85 and a SpeedSo of 50 at 0.25.
    // With no positive full speed, every fraction is 0.
    for (int i = 0; i < speedCount; ++i) {
        fractions_[static_cast<std::size_t>(i)] = fullSpeed_ > 0 ? speeds[i] / fullSpeed_ : 0;
    }
}

// Steps become a fraction of the width, or of the height in portrait: 20 steps across 400 dots
// move the symbol 0.05. A port of no size leaves the offset unchanged.
void SituPort::moveSymbol(int steps) {
    const int across = portrait() != 0 ? height() : width();
    if (across <= 0) {
        return;
    }
    symbolOffset_ = std::clamp(symbolOffset_ + static_cast<double>(steps) / across,
                               -maxSymbolOffset, maxSymbolOffset);
}

void SituPort::draw(Bitmap& target) {
    static const SituEstimates still;
    static const SituWind calm;
    // Missing inputs fall back to default estimates and calm wind, so draw can run before
    // setInputs.
    const SituEstimates& est =
        inputs_ != nullptr && inputs_->estimates != nullptr ? *inputs_->estimates : still;
    const SituWind& wind = inputs_ != nullptr && inputs_->wind != nullptr ? *inputs_->wind : calm;
    const Adaptation& a = theAdaptation();
    const PathSource& path = pathSource();
    const bool hasLegs = !path.legs().empty();
    // The helpers in step 12 and later place icons on drawing_, so it must be set before they run.
    drawing_ = &target;

    MyMem surface(&target, "Situ::render");
    Canvas& canvas = surface.canvas();
    PenHolder pens(surface);
    BrushHolder brushes(surface);
    PortPen pen(canvas, centreX(), centreY(), portrait() != 0);
    const int w = target.width();
    const int h = target.height();
    const int cx = centreX();
    const int cy = centreY();

    // 1. Sky.
    brushes.set(a.col_sky);
    pens.set(PenStyle::solid, 5, a.col_port);
    canvas.ellipse(0, 0, w, h);

    // 2. Ground below the tilted horizon.
    const double t = std::tan(est.bank.value);
    const double p = est.pitch.value;
    brushes.set(a.col_horiz);
    pens.set(PenStyle::solid, 1, black);
    // The chord fills the disc on one side of the line through its two end points. With p and t
    // both 0, both ends lie on the centre line and the ground fills half the disc; pitch moves
    // both ends the same way, while bank moves them apart.
    if (portrait() != 0) {
        canvas.chord(0, 0, w, h, 0, cy + toPixel((p + t) * cy), w, cy + toPixel((p - t) * cy));
    } else {
        canvas.chord(0, 0, w, h, cx + toPixel((p + t) * cx), h, cx + toPixel((p - t) * cx), 0);
    }
    // With no brush from here on, the speed circles and other ellipses stay hollow.
    canvas.selectBrush(Brush::none());

    // 3. Bank scale.
    if (a.PortRange == 0 || a.ForceBank) {
        pens.set(PenStyle::solid, a.thick_bank, a.col_bank);
        drawBankScale(pen, p);
    }
    // 4. Cross.
    pens.set(PenStyle::solid, 1, black);
    pen.line(-1, 0, 1, 0);
    pen.line(0, -1, 0, 1);
    for (const double su : {-1.0, 1.0}) {
        for (const double sv : {-1.0, 1.0}) {
            // Each diagonal tick runs from radius 1 (0.707 on each axis) in to about 0.85.
            pen.line(su * 0.707, sv * 0.707, su * 0.6, sv * 0.6);
        }
    }
    // 5. Standard-rate marks.
    pens.set(PenStyle::solid, a.thick_rate, a.col_std_rate);
    drawStandardRate(pen, std::tan(est.standardRateBank), p);

    // 6 to 9. Speeds.
    const double vne = fraction(ne);
    const double vaFraction = fraction(SituPort::va);
    pens.set(PenStyle::solid, 6, a.col_speedne);
    pen.line(-0.05, vne, 0.05, vne);
    pens.set(PenStyle::solid, 6, a.col_high_spd);
    pen.line(-0.03, vne, -0.03, vaFraction);
    pens.set(PenStyle::solid, 6, a.col_norm_spd);
    pen.line(-0.03, vaFraction, -0.03, fraction(si));
    pens.set(PenStyle::solid, 6, a.col_flap_spd);
    pen.line(0.05, fraction(fe), 0.05, fraction(so));
    pens.set(PenStyle::dot, 1, a.col_crit_spd);
    // Vy has a fraction but gets no circle.
    for (const Speed s : {ne, no, SituPort::va, fe, si, so}) {
        pen.ellipse(fraction(s));
    }
    if (hasLegs && path.targetSpeed() > 0 && fullSpeed_ > 0) {
        pens.set(PenStyle::solid, a.thick_trk_spd, a.col_trk_spd);
        pen.ellipse(path.targetSpeed() / fullSpeed_);
    }
    pens.set(PenStyle::solid, a.thick_speed, a.col_speed);
    pen.ellipse(est.speedFraction.value);

    // 10. Compass card, track up.
    const double track = radians(est.track.value);
    const Angle reference = navSource().headingReference();
    // Without a known variation, the card turns with the track alone.
    const double theta =
        reference == kUnknownVariation ? track : radians(est.track.value + reference);
    pens.set(PenStyle::solid, smallFont() ? 1 : 2, a.col_compass);
    drawCard(pen, theta);

    // 11. Heading bug.
    pens.set(PenStyle::solid, 3, a.col_bug);
    const Angle bug = inputs_ != nullptr ? inputs_->bug : 0;
    drawBug(pen, radians(static_cast<Angle>(bug - est.track.value)));

    // 12. Navigation points, then the routes of the airports among them.
    const NavPoint* points[3] = {nullptr, nullptr, nullptr};
    for (int line = 2; line >= 0; --line) {
        points[line] = navSource().tickLine(line);
        if (points[line] != nullptr) {
            drawPoint(pen, *points[line], track);
        }
    }
    for (int line = 2; line >= 0; --line) {
        if (points[line] != nullptr && points[line]->kind == 0 && points[line]->routeShown) {
            drawRoute(pen, points[line]->route, track);
        }
    }
    // 13. The path, the direction bug and the target.
    if (hasLegs) {
        drawRoute(pen, path.legs(), track);
        pens.set(PenStyle::solid, 4, a.col_dirbug);
        drawBug(pen, radians(static_cast<Angle>(est.directionBug.value - est.track.value)));
        if (path.hasTarget()) {
            // The target goes through drawRoute as a one-leg route of kind 4, which places the
            // target icon.
            drawRoute(pen, {RouteLeg{4, path.target()}}, track);
        }
    }
    // 14, 15. Wind and climb ladder.
    pens.set(PenStyle::solid, 2, a.col_wind);
    if (wind.mode != SituWind::none) {
        drawWind(pen, track);
    }
    drawClimbLadder(pen, est.climb.value);

    // 16. Aircraft symbol.
    aircraft_.place(target, 0, est.climb.value + symbolOffset_);
    if (hasLegs) {
        pathSymbol_.place(target, 0, 0);
    }
    // 17. Aim.
    pens.set(PenStyle::solid, 3, a.col_aim);
    // The aim shows only while the path is active, and then only with no port range, with TrackAim
    // set, or with no legs.
    if (path.active() && (a.PortRange == 0 || a.TrackAim || !hasLegs)) {
        drawAim(pen, target);
    }
    // 18. Centre mark.
    if (centreMark_ != 1) {
        canvas.fillRect(cx, cy, cx + 20, cy + 20, centreMark_);
    }
    // 19. Message.
    pens.set(PenStyle::solid, 1, black);
    // The message is flashed last, so it lies over everything else.
    flashMessage(target);
    drawing_ = nullptr;
}

void SituPort::drawBankScale(PortPen& pen, double p) {
    struct Mark {
        double angle;
        double inner;
    };
    // Ticks sit at 60, 30, 20 and 10 degrees and at level, mirrored into all four quadrants and
    // shifted by the pitch. The 60, 30 and level ticks start at 0.4, the others at 0.5, and all of
    // them end at 0.6.
    constexpr Mark marks[] = {{1.047197551166667, 0.4},
                              {1.047197551166667 / 2, 0.4},
                              {1.047197551166667 / 3, 0.5},
                              {1.047197551166667 / 6, 0.5},
                              {0, 0.4}};
    constexpr double outer = 0.6;
    for (const Mark& m : marks) {
        const double c = std::cos(m.angle);
        const double s = std::sin(m.angle);
        for (const double sx : {1.0, -1.0}) {
            for (const double sy : {1.0, -1.0}) {
                pen.line(sx * m.inner * c, -p + sy * m.inner * s, sx * outer * c,
                         -p + sy * outer * s);
            }
        }
    }
}

void SituPort::drawStandardRate(PortPen& pen, double c, double d) {
    // Where the line tilted by the standard-rate bank through (0, -d) meets the unit circle.
    const double e = -2 * c * d;
    const double root = e * e - 4 * (c * c + 1) * (d * d - 1);
    if (!(root >= 0)) {
        return;
    }
    const double x = (std::sqrt(root) - e) / (2 * (c * c + 1));
    // Both ends use c * x, so the marks form a V meeting at (0, -d).
    pen.moveTo(-x, c * x - d);
    pen.lineTo(0, -d);
    pen.lineTo(x, c * x - d);
}

void SituPort::drawCard(PortPen& pen, double theta) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    for (const CardPoint& point : compassCard()) {
        // Each card point is rotated by theta and shrunk to 0.98, so the card sits inside the rim.
        const double u = (point.u * c - point.v * s) * 0.98;
        const double v = (point.v * c + point.u * s) * 0.98;
        if (point.move) {
            pen.moveTo(u, v);
        } else {
            pen.lineTo(u, v);
        }
    }
}

void SituPort::drawBug(PortPen& pen, double a) {
    // Draws a closed triangle with its tip at radius 0.9 and its base corners at 0.98, 0.1 radian
    // either side. Angle 0 points along the v axis.
    pen.moveTo(0.9 * std::sin(a), 0.9 * std::cos(a));
    pen.lineTo(0.98 * std::sin(a + 0.1), 0.98 * std::cos(a + 0.1));
    pen.lineTo(0.98 * std::sin(a - 0.1), 0.98 * std::cos(a - 0.1));
    pen.lineTo(0.9 * std::sin(a), 0.9 * std::cos(a));
}

void SituPort::drawWind(PortPen& pen, double track) {
    const SituWind& wind = *inputs_->wind;
    if (fullSpeed_ <= 0) {
        return;
    }
    const double d = static_cast<double>(wind.vector.dist) / fullSpeed_;
    // The arrow's length is the wind as a fraction of full speed; wind above full speed or near
    // zero is not drawn.
    if (d > 1 || d < 0.001) {
        return;
    }
    const double a = radians(wind.vector.dir) - track;
    const double tipU = d * std::sin(a);
    const double tipV = d * std::cos(a);
    pen.moveTo(tipU, tipV);
    // The barbs sit 0.02 / d radian off the shaft, so their spread stays nearly constant: at d =
    // 0.5 the offset is 0.04, about 0.022 at radius 0.55.
    pen.lineTo((d + 0.05) * std::sin(a + 0.02 / d), (d + 0.05) * std::cos(a + 0.02 / d));
    pen.line(0, 0, tipU, tipV);
    pen.line((d + 0.05) * std::sin(a - 0.02 / d), (d + 0.05) * std::cos(a - 0.02 / d), tipU, tipV);
}

void SituPort::drawClimbLadder(PortPen& pen, double climb) {
    pen.line(-0.2, climb, 0.2, climb);
    for (const double y : {0.054, 0.108, 0.162, 0.216}) {
        pen.line(-0.05, y, 0.05, y);
        pen.line(-0.05, -y, 0.05, -y);
    }
}

void SituPort::flashMessage(Bitmap& target) {
    if (message_.text().empty()) {
        return;
    }
    // A message with no count running starts a count of 10 draws and is cleared after the tenth. A
    // message set while a count runs gets only the draws left.
    if (countdown_ <= 0) {
        countdown_ = 10;
    }
    const double aspect = theAdaptation().aspect;
    if (smallFont()) {
        message_.flash(target, centreX() - 75, centreY() + toPixel(aspect * 15));
    } else {
        message_.flash(target, centreX() - 150, centreY() + toPixel(aspect * 50));
    }
    if (--countdown_ == 0) {
        message_.settext("");
    }
}

}  // namespace corvan
