#include "display/icon_set.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace corvan {

namespace {

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour darkGrey = rgb(64, 64, 64);
constexpr Colour airportBlue = rgb(0, 90, 200);
constexpr Colour vorBlue = rgb(0, 60, 160);
constexpr Colour ndbRed = rgb(170, 0, 80);
constexpr Colour fixBlack = rgb(20, 20, 20);
constexpr Colour ilsGreen = rgb(0, 140, 60);
// Dark faces of the marker lamps, in the colours of the beacons they answer.
constexpr Colour innerLampFace = rgb(80, 80, 80);
constexpr Colour middleLampFace = rgb(90, 60, 0);
constexpr Colour outerLampFace = rgb(0, 0, 90);
constexpr Colour userOrange = rgb(230, 110, 0);
// The three navigation lines A, B and C keep one colour each wherever they are shown.
constexpr std::array<Colour, 3> lineColours = {rgb(200, 0, 200), rgb(0, 150, 170),
                                               rgb(200, 120, 0)};

// Drawing at an icon's place with a scale, so one drawing serves the normal and the narrow
// (small font) set.
class Pad {
  public:
    Pad(Canvas& canvas, int x, int y, double scale)
        : canvas_(canvas), x_(x), y_(y), scale_(scale) {}

    int px(double v) const { return x_ + static_cast<int>(std::lround(v * scale_)); }
    int py(double v) const { return y_ + static_cast<int>(std::lround(v * scale_)); }

    void pen(Colour colour, int width = 1) { canvas_.selectPen({PenStyle::solid, width, colour}); }
    void brush(Colour colour) { canvas_.selectBrush(Brush::solid(colour)); }
    void hollow() { canvas_.selectBrush(Brush::none()); }
    void polyline(std::initializer_list<std::pair<double, double>> points) {
        bool first = true;
        for (const auto& [u, v] : points) {
            if (first) {
                canvas_.moveTo(px(u), py(v));
                first = false;
            } else {
                canvas_.lineTo(px(u), py(v));
            }
        }
    }
    // A closed outline drawn with its last point included.
    void polygon(std::initializer_list<std::pair<double, double>> points) {
        polyline(points);
        canvas_.lineTo(px(points.begin()->first), py(points.begin()->second));
    }
    void ellipse(double left, double top, double right, double bottom) {
        canvas_.ellipse(px(left), py(top), px(right), py(bottom));
    }
    void rect(double left, double top, double right, double bottom, Colour colour) {
        canvas_.fillRect(px(left), py(top), px(right), py(bottom), colour);
    }
    // A filled convex shape: outline scanned row by row between its edges.
    void fill(std::initializer_list<std::pair<double, double>> points, Colour colour) {
        std::array<std::pair<double, double>, 8> p{};
        std::size_t n = 0;
        for (const auto& point : points) {
            if (n < p.size()) {
                p[n++] = {point.first * scale_ + x_, point.second * scale_ + y_};
            }
        }
        double top = p[0].second;
        double bottom = p[0].second;
        for (std::size_t i = 0; i < n; ++i) {
            top = std::min(top, p[i].second);
            bottom = std::max(bottom, p[i].second);
        }
        for (int row = static_cast<int>(std::ceil(top)); row <= static_cast<int>(bottom); ++row) {
            double left = 1e9;
            double right = -1e9;
            for (std::size_t i = 0; i < n; ++i) {
                const auto& a = p[i];
                const auto& b = p[(i + 1) % n];
                if ((row >= a.second && row <= b.second) || (row >= b.second && row <= a.second)) {
                    const double t =
                        a.second == b.second ? 0 : (row - a.second) / (b.second - a.second);
                    const double x = a.first + t * (b.first - a.first);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            if (left <= right) {
                canvas_.fillRect(static_cast<int>(std::lround(left)), row,
                                 static_cast<int>(std::lround(right)) + 1, row + 1, colour);
            }
        }
    }
    // The letters A, B and C as strokes in a cell of 6 x 8 with its top-left at (u, v).
    void letter(int line, double u, double v) {
        switch (line) {
            case 0:
                polyline({{u, v + 8}, {u + 3, v}, {u + 6, v + 8}});
                polyline({{u + 1.2, v + 5}, {u + 4.8, v + 5}});
                break;
            case 1:
                polyline({{u, v},
                          {u, v + 8},
                          {u + 5, v + 8},
                          {u + 6, v + 6},
                          {u + 5, v + 4},
                          {u, v + 4}});
                polyline({{u, v}, {u + 4, v}, {u + 5, v + 2}, {u + 4, v + 4}});
                break;
            default:
                polyline({{u + 6, v + 1},
                          {u + 5, v},
                          {u + 1, v},
                          {u, v + 2},
                          {u, v + 6},
                          {u + 1, v + 8},
                          {u + 5, v + 8},
                          {u + 6, v + 7}});
                break;
        }
    }

  private:
    Canvas& canvas_;
    int x_;
    int y_;
    double scale_;
};

void airport(Pad& pad) {
    pad.pen(airportBlue, 2);
    pad.hollow();
    pad.ellipse(6, 6, 26, 26);
    pad.pen(airportBlue, 3);
    pad.polyline({{10, 22}, {22, 10}});  // the runway
}

void vor(Pad& pad) {
    pad.pen(vorBlue, 2);
    pad.polygon({{10, 5}, {22, 5}, {28, 16}, {22, 27}, {10, 27}, {4, 16}});
    pad.rect(14.5, 14.5, 17.5, 17.5, vorBlue);
}

void ndb(Pad& pad) {
    pad.hollow();
    for (double r : {12.0, 8.0}) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * std::numbers::pi / 8;
            const double u = 16 + r * std::cos(a);
            const double v = 16 + r * std::sin(a);
            pad.rect(u - 0.5, v - 0.5, u + 1, v + 1, ndbRed);
        }
    }
    pad.pen(ndbRed);
    pad.brush(ndbRed);
    pad.ellipse(13, 13, 19, 19);
}

void fix(Pad& pad) {
    pad.pen(fixBlack, 2);
    pad.polygon({{16, 6}, {26, 25}, {6, 25}});
}

void localizer(Pad& pad) {
    // The feather: two long halves meeting at the antenna, one of them filled.
    pad.fill({{16, 3}, {21, 28}, {16, 24}}, ilsGreen);
    pad.pen(ilsGreen);
    pad.polygon({{16, 3}, {11, 28}, {16, 24}});
}

void glideSlope(Pad& pad) {
    pad.fill({{16, 10}, {24, 16}, {16, 22}, {8, 16}}, ilsGreen);
}

void userPoint(Pad& pad, Colour colour) {
    // A flag on a pole.
    pad.pen(colour, 2);
    pad.polyline({{10, 28}, {10, 4}});
    pad.fill({{11, 4}, {25, 9}, {11, 14}}, colour);
}

void offsetMark(Pad& pad) {
    // A small arrow from the point to where the offset takes it.
    pad.pen(black);
    pad.polyline({{18, 24}, {28, 24}});
    pad.polyline({{25, 21}, {28, 24}, {25, 27}});
}

void aircraft(Pad& pad) {
    // Seen from above, nose up, within 32 x 22.
    pad.fill({{15, 0}, {17, 0}, {17, 21}, {15, 21}}, black);
    pad.fill({{1, 8}, {31, 8}, {31, 11}, {1, 11}}, black);
    pad.fill({{10, 18}, {22, 18}, {22, 20}, {10, 20}}, black);
}

void lamp(Pad& pad, Colour face, int size) {
    pad.pen(darkGrey, 2);
    pad.brush(face);
    pad.ellipse(1, 1, size - 1, size - 1);
}

void litLamp(Pad& pad, int size) {
    lamp(pad, rgb(255, 255, 160), size);
    pad.pen(white, 2);
    pad.polyline({{size * 0.3, size * 0.35}, {size * 0.45, size * 0.25}});
}

void pointer(Pad& pad) {
    // Within 28 x 12, under the track box: a wedge pointing down at the compass card.
    pad.fill({{6, 0}, {21, 0}, {13.5, 11}}, black);
}

void barSwitch(Pad& pad, bool on) {
    // A toggle within 12 x 28: lever up and green when on, down and grey when off.
    pad.rect(1, 11, 11, 17, darkGrey);
    if (on) {
        pad.rect(4, 1, 8, 12, rgb(0, 180, 0));
    } else {
        pad.rect(4, 16, 8, 27, rgb(130, 130, 130));
    }
}

void target(Pad& pad) {
    // Within 19 x 19: a ring with cross hairs.
    pad.pen(rgb(220, 0, 0), 2);
    pad.hollow();
    pad.ellipse(3, 3, 16, 16);
    pad.pen(rgb(220, 0, 0));
    pad.polyline({{9, 0}, {9, 19}});
    pad.polyline({{0, 9}, {19, 9}});
}

void pathPoint(Pad& pad) {
    // Within 13 x 15: a waypoint diamond of the path.
    pad.fill({{6, 0}, {12, 7}, {6, 14}, {0, 7}}, rgb(0, 0, 200));
}

// The symbols of a navigation line: shape by its state, filled when the line is being set
// (OBS knob mode), and the line's letter. size is the cell used (32, or 20 when narrow).
void lineSymbol(Pad& pad, int line, int shape, bool active) {
    const Colour colour = lineColours[static_cast<std::size_t>(line)];
    pad.pen(colour, 2);
    if (active) {
        pad.brush(colour);
    } else {
        pad.hollow();
    }
    switch (shape) {
        case 0:  // a bearing pointer
            if (active) {
                pad.fill({{12, 2}, {20, 14}, {12, 10}, {4, 14}}, colour);
            } else {
                pad.polygon({{12, 2}, {20, 14}, {12, 10}, {4, 14}});
            }
            pad.polyline({{12, 10}, {12, 22}});
            break;
        case 1:  // a course bar
            if (active) {
                pad.rect(9, 2, 15, 22, colour);
            } else {
                pad.polygon({{9, 2}, {15, 2}, {15, 22}, {9, 22}});
            }
            break;
        case 2:  // a marker diamond
            if (active) {
                pad.fill({{12, 2}, {22, 12}, {12, 22}, {2, 12}}, colour);
            } else {
                pad.polygon({{12, 2}, {22, 12}, {12, 22}, {2, 12}});
            }
            break;
        default:  // a ring: the line shows no course
            pad.ellipse(3, 3, 22, 22);
            break;
    }
    pad.pen(active ? black : colour);
    pad.letter(line, 22, 14);
}

// The icons of the navigation lines: per line A, B, C the eight symbols (state 0 to 3, not
// set and set), normal and narrow.
struct LineIcon {
    int id;
    int line;
    int shape;
    bool active;
    bool narrow;
};

constexpr std::array<int, 24> normalLineIcons = {165, 169, 213, 144, 176, 173, 216, 179,
                                                 166, 167, 214, 145, 175, 172, 217, 178,
                                                 168, 170, 215, 146, 174, 171, 218, 177};
constexpr std::array<int, 24> narrowLineIcons = {183, 195, 219, 180, 189, 192, 222, 186,
                                                 184, 196, 220, 181, 190, 193, 223, 187,
                                                 185, 197, 221, 182, 191, 194, 224, 188};

bool findLineIcon(int id, LineIcon& found) {
    for (std::size_t i = 0; i < normalLineIcons.size(); ++i) {
        for (bool narrow : {false, true}) {
            if ((narrow ? narrowLineIcons : normalLineIcons)[i] == id) {
                found = {id, static_cast<int>(i / 8), static_cast<int>(i % 4), (i % 8) >= 4,
                         narrow};
                return true;
            }
        }
    }
    return false;
}

// The class of the point a line holds: user points (marked with an offset, marked and
// surveyed, marked, unmarked), an airport, an ILS without and with offset, any other point
// without and with offset. Normal and narrow ids by class.
constexpr std::array<int, 9> normalClassIcons = {212, 204, 207, 205, 206, 208, 209, 211, 210};
constexpr std::array<int, 9> narrowClassIcons = {231, 228, 225, 232, 226, 229, 227, 230, 233};

void pointClass(Pad& pad, int pointClass) {
    switch (pointClass) {
        case 0:
            userPoint(pad, userOrange);
            offsetMark(pad);
            break;
        case 1:
            userPoint(pad, rgb(0, 150, 0));
            break;
        case 2:
            userPoint(pad, userOrange);
            break;
        case 3:
            userPoint(pad, rgb(120, 120, 120));
            break;
        case 4:
            airport(pad);
            break;
        case 5:
            localizer(pad);
            break;
        case 6:
            localizer(pad);
            offsetMark(pad);
            break;
        case 7:
            fix(pad);
            break;
        default:
            fix(pad);
            offsetMark(pad);
            break;
    }
}

}  // namespace

bool drawIcon(int id, Canvas& canvas, int x, int y) {
    const Pen pen = canvas.pen();
    const Brush brush = canvas.brush();
    const Canvas::Clip clip = canvas.clip();
    canvas.setClip(std::max(x, clip.left), std::max(y, clip.top), std::min(x + 32, clip.right),
                   std::min(y + 32, clip.bottom));
    bool known = true;
    Pad normal(canvas, x, y, 1.0);
    Pad narrow(canvas, x, y, 0.6);
    LineIcon lineIcon{};
    if (findLineIcon(id, lineIcon)) {
        Pad& pad = lineIcon.narrow ? narrow : normal;
        lineSymbol(pad, lineIcon.line, lineIcon.shape, lineIcon.active);
    } else {
        bool drawn = false;
        for (std::size_t i = 0; i < normalClassIcons.size() && !drawn; ++i) {
            if (normalClassIcons[i] == id || narrowClassIcons[i] == id) {
                pointClass(narrowClassIcons[i] == id ? narrow : normal, static_cast<int>(i));
                drawn = true;
            }
        }
        if (!drawn) {
            switch (id) {
                case 131:
                    airport(normal);
                    break;
                case 132:
                    fix(normal);
                    break;
                case 133:
                    ndb(normal);
                    break;
                case 134:
                    vor(normal);
                    break;
                case 135:
                    localizer(normal);
                    break;
                case 136:
                    userPoint(normal, userOrange);
                    break;
                case 137:
                    aircraft(normal);
                    break;
                case 138:  // marker lamps, dark: 1 inner (white), 2 middle (amber), 3 outer (blue)
                    lamp(normal, innerLampFace, 28);
                    break;
                case 139:
                    lamp(normal, middleLampFace, 28);
                    break;
                case 140:
                    lamp(normal, outerLampFace, 28);
                    break;
                case 141:
                    glideSlope(normal);
                    break;
                case 143:
                    pointer(normal);
                    break;
                case 155:
                    litLamp(normal, 28);
                    break;
                case 198:  // the small-font lamps 1, 3, 2 in the same colours
                    lamp(normal, innerLampFace, 16);
                    break;
                case 199:
                    lamp(normal, outerLampFace, 16);
                    break;
                case 200:
                    lamp(normal, middleLampFace, 16);
                    break;
                case 201:
                    litLamp(normal, 16);
                    break;
                case 203:
                    barSwitch(normal, false);
                    break;
                case 234:
                    barSwitch(normal, true);
                    break;
                case 235:
                    target(normal);
                    break;
                case 236:
                    pathPoint(normal);
                    break;
                default:
                    known = false;
                    break;
            }
        }
    }
    canvas.setClip(clip.left, clip.top, clip.right, clip.bottom);
    canvas.selectPen(pen);
    canvas.selectBrush(brush);
    return known;
}

}  // namespace corvan
