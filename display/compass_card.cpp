/*
 * Builds the compass card once as a list of polyline points. Each tick, letter and digit is drawn
 * on a small grid in hundredths of the radius, measured from the rim, and add rotates it to its
 * bearing and appends it. compassCard keeps the result in a function-local static, so every caller
 * shares the same vector.
 */
#include "display/compass_card.hpp"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace corvan {

namespace {

// A grid point of a character: 0.01 of the radius, x to the right, y inward from the rim.
// A move starts a new stroke.
struct Grid {
    int x;
    int y;
    bool move = false;
};
using Figure = std::initializer_list<Grid>;

// M marks a grid point that starts a new stroke; plain braces continue the current one.
Grid M(int x, int y) {
    return {x, y, true};
}

const Figure tick = {M(0, 15), {0, 10}};
const Figure letterN = {M(-4, 10), {-4, 2}, {4, 10}, {4, 2}};
const Figure letterE = {M(4, 2), {-4, 2}, {-4, 10}, {4, 10}, M(1, 6), {-4, 6}};
const Figure letterS = {M(4, 3), {3, 2}, {-3, 2}, {-4, 3}, {-4, 5},  {-3, 6},
                        {3, 6},  {4, 7}, {4, 9},  {3, 10}, {-3, 10}, {-4, 9}};
const Figure letterW = {M(-4, 2), {-2, 10}, {0, 2}, {2, 10}, {4, 2}};
const Figure digit0 = {M(-4, 4), {-2, 2},  {2, 2},  {4, 4}, {4, 8},
                       {2, 10},  {-2, 10}, {-4, 8}, {-4, 4}};
const Figure digit1 = {M(-2, 4), {0, 2}, {0, 10}, M(-4, 10), {4, 10}};
const Figure digit2 = {M(-4, 3), {-3, 2}, {3, 2},  {4, 3},   {4, 5},
                       {3, 6},   {-3, 6}, {-4, 7}, {-4, 10}, {4, 10}};
const Figure digit3 = {M(-4, 2), {4, 2},  {-1, 6},  {3, 6}, {4, 7},
                       {4, 9},   {3, 10}, {-3, 10}, {-4, 9}};
const Figure digit4 = {M(-3, 2), {-4, 6}, {4, 6}, M(1, 2), {1, 10}};
const Figure digit5 = {M(4, 2), {-4, 2}, {-4, 6},  {3, 6}, {4, 7},
                       {4, 9},  {3, 10}, {-3, 10}, {-4, 9}};
const Figure digit6 = {M(4, 3), {3, 2}, {-3, 2}, {-4, 3}, {-4, 9}, {-3, 10},
                       {3, 10}, {4, 9}, {4, 7},  {3, 6},  {-3, 6}, {-4, 7}};

void add(std::vector<CardPoint>& card, const Figure& figure, double bearingDegrees) {
    const double a = bearingDegrees * 3.1415926535 / 180;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (const Grid& g : figure) {
        const double x = 0.01 * g.x;
        // Grid y counts inward from the rim, so y 2 lies at 0.98 of the radius and y 15 at 0.85;
        // the tick runs from 0.85 to 0.90.
        const double y = 1 - 0.01 * g.y;
        // The rotation is clockwise by the bearing: at 90 degrees a point at the top, (0, r),
        // moves to (r, 0) on the right, and each character stays upright along its radius.
        card.push_back({g.move, x * c + y * s, y * c - x * s});
    }
}

std::vector<CardPoint> buildCard() {
    std::vector<CardPoint> card;
    // Twenty-four ticks, from 0 to 345 degrees.
    for (int bearing = 0; bearing < 360; bearing += 15) {
        add(card, tick, bearing);
    }
    add(card, letterN, 0);
    add(card, letterE, 90);
    add(card, letterS, 180);
    add(card, letterW, 270);
    // 3, 6, then the tens as two characters 4 degrees either side of their bearing.
    const std::pair<const Figure*, double> characters[] = {
        {&digit3, 30},  {&digit6, 60},  {&digit1, 116}, {&digit2, 124}, {&digit1, 146},
        {&digit5, 154}, {&digit2, 206}, {&digit1, 214}, {&digit2, 236}, {&digit4, 244},
        {&digit3, 296}, {&digit0, 304}, {&digit3, 326}, {&digit3, 334}};
    for (const auto& [figure, bearing] : characters) {
        add(card, *figure, bearing);
    }
    return card;
}

}  // namespace

const std::vector<CardPoint>& compassCard() {
    // Built on the first call and returned by reference afterwards.
    static const std::vector<CardPoint> card = buildCard();
    return card;
}

}  // namespace corvan
