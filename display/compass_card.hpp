#pragma once

#include <vector>

namespace corvan {

// One point of the compass card in port fractions (u right, v up, north at the top): a
// move, or a line to it from the point before.
struct CardPoint {
    bool move = false;
    double u = 0;
    double v = 0;
};

// The compass card: ticks every 15 degrees, N E S W, and the tens of degrees 3, 6, 12, 15,
// 21, 24, 30 and 33, each a little polyline between 0.85 and 0.98 of the radius. Built once.
const std::vector<CardPoint>& compassCard();

}  // namespace corvan
