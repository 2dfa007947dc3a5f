#include "guidance/pictograms.hpp"

#include <cmath>
#include <utility>

namespace corvan::pictogram {

namespace {

constexpr double pi = 3.1415926535;
constexpr double degree = pi / 180;

// Lays a drawing out the way a pattern lays out its route: a pen that goes ahead along its
// course (degrees clockwise from up) and turns.
class Pen {
  public:
    Pen& moveTo(double x, double y, double course = 0) {
        x_ = x;
        y_ = y;
        course_ = course;
        steps_.push_back({PictogramStep::moveTo, x, y});
        return *this;
    }
    Pen& lineTo(double x, double y) {
        x_ = x;
        y_ = y;
        steps_.push_back({PictogramStep::drawTo, x, y});
        return *this;
    }
    Pen& go(double distance) {
        return lineTo(x_ + distance * std::sin(course_ * degree),
                      y_ + distance * std::cos(course_ * degree));
    }
    Pen& turn(double degrees) {
        course_ += degrees;
        return *this;
    }
    // A turn on a circle of that radius (positive degrees to the right), in chords of at
    // most 30 degrees.
    Pen& arc(double degrees, double radius) {
        const int pieces = static_cast<int>(std::ceil(std::fabs(degrees) / 30));
        const double step = degrees / pieces;
        for (int i = 0; i < pieces; ++i) {
            turn(step / 2);
            go(2 * radius * std::sin(std::fabs(step) / 2 * degree));
            turn(step / 2);
        }
        return *this;
    }
    // An arrowhead at the pen, pointing along its course; the pen stays where it is.
    Pen& arrow() {
        const double x = x_;
        const double y = y_;
        const double back = course_ + 180;
        steps_.push_back({PictogramStep::moveTo, x + 6 * std::sin((back - 35) * degree),
                          y + 6 * std::cos((back - 35) * degree)});
        steps_.push_back({PictogramStep::drawTo, x, y});
        steps_.push_back({PictogramStep::drawTo, x + 6 * std::sin((back + 35) * degree),
                          y + 6 * std::cos((back + 35) * degree)});
        steps_.push_back({PictogramStep::moveTo, x, y});
        return *this;
    }
    double y() const { return y_; }
    std::vector<PictogramStep> done() {
        steps_.push_back({});
        return std::move(steps_);
    }

  private:
    std::vector<PictogramStep> steps_;
    double x_ = 0;
    double y_ = 0;
    double course_ = 0;
};

// Parallel legs one turn diameter apart, each reversal a half turn, the first to the side
// given (+1 right, -1 left).
std::vector<PictogramStep> sweep(double x, double y, double course, int firstTurn) {
    constexpr double leg = 80;
    constexpr double spacing = 15;
    Pen pen;
    pen.moveTo(x, y, course).go(leg / 2).arrow().go(leg / 2);
    for (int k = 1; k < 6; ++k) {
        pen.arc(k % 2 == 1 ? 180 * firstTurn : -180 * firstTurn, spacing / 2).go(leg);
    }
    return pen.done();
}

}  // namespace

const std::vector<PictogramStep>& straightLine() {
    static const std::vector<PictogramStep> line{
        {PictogramStep::moveTo, -60, -10}, {PictogramStep::drawTo, 50, -10}, {}};
    return line;
}

// Inbound up to the fix (the cross), turns to the right.
const std::vector<PictogramStep>& racetrack() {
    static const std::vector<PictogramStep> drawing = Pen()
                                                          .moveTo(-18, -30)
                                                          .go(30)
                                                          .arrow()
                                                          .go(30)
                                                          .arc(180, 18)
                                                          .go(60)
                                                          .arc(180, 18)
                                                          .moveTo(-23, 25)
                                                          .lineTo(-13, 35)
                                                          .moveTo(-23, 35)
                                                          .lineTo(-13, 25)
                                                          .done();
    return drawing;
}

// Out from the final approach point (the bar), 45 degrees off, the procedure turn back and
// in along the final approach course to the runway.
const std::vector<PictogramStep>& ilsApproach() {
    static const std::vector<PictogramStep> drawing = [] {
        Pen pen;
        constexpr double turnRadius = 8;
        constexpr double away = 28;
        // Back on the 45 degree leg to where it meets the final approach course, then up it.
        pen.moveTo(0, 0, 180).go(16).turn(45).go(away).arc(-180, turnRadius);
        pen.go(away - 2 * turnRadius).turn(-45).go(20 - pen.y()).arrow().go(20);
        pen.moveTo(-4, 40).lineTo(4, 40).lineTo(4, 56).lineTo(-4, 56).lineTo(-4, 40);
        pen.moveTo(-6, 0).lineTo(6, 0);
        return pen.done();
    }();
    return drawing;
}

// Out along the path offset to the right, a half turn, and back offset to the left.
const std::vector<PictogramStep>& trackline() {
    static const std::vector<PictogramStep> drawing =
        Pen().moveTo(10, -50).go(40).arrow().go(45).arc(-180, 10).go(45).arrow().go(40).done();
    return drawing;
}

// Legs along the direction, stepping to the right.
const std::vector<PictogramStep>& parallelTrack() {
    static const std::vector<PictogramStep> drawing = sweep(-37.5, -40, 0, 1);
    return drawing;
}

// Legs across the direction, the first to the right, creeping along the direction.
const std::vector<PictogramStep>& creepingLine() {
    static const std::vector<PictogramStep> drawing = sweep(-40, -37.5, 90, -1);
    return drawing;
}

// Legs growing by one spacing every second turn, round the commence point.
const std::vector<PictogramStep>& expandingSquare() {
    static const std::vector<PictogramStep> drawing = [] {
        constexpr double spacing = 14;
        Pen pen;
        pen.moveTo(-spacing / 2, -spacing / 2).go(spacing / 2).arrow().go(spacing / 2);
        for (int leg = 2; leg <= 10; ++leg) {
            pen.turn(90).go(spacing * ((leg + 1) / 2));
        }
        return pen.done();
    }();
    return drawing;
}

// Three triangles through the commence point, 60 degrees between the radials.
const std::vector<PictogramStep>& sector() {
    static const std::vector<PictogramStep> drawing = [] {
        constexpr double length = 50;
        constexpr double across = length * pi * 0.5 / 3;
        Pen pen;
        // Out along a radial, across in two legs, back through the commence point and on
        // along the next radial.
        pen.moveTo(0, 0).go(length / 2).arrow().go(length / 2);
        for (int k = 0; k < 3; ++k) {
            if (k > 0) {
                pen.go(length);
            }
            pen.turn(90).go(across).turn(60).go(across).turn(90).go(length);
        }
        return pen.done();
    }();
    return drawing;
}

const std::vector<PictogramStep>& forName(std::string_view patternName) {
    static const std::pair<std::string_view, const std::vector<PictogramStep>& (*)()> named[] = {
        {"HOLDING", racetrack},
        {"TRACKLINE", trackline},
        {"PARALLEL TRACK", parallelTrack},
        {"CREEPING LINE", creepingLine},
        {"SQUARE", expandingSquare},
        {"SECTOR", sector},
    };
    for (const auto& [name, drawing] : named) {
        if (name == patternName) {
            return drawing();
        }
    }
    return straightLine();
}

}  // namespace corvan::pictogram
