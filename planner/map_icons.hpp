#pragma once

#include <QIcon>
#include <QPixmap>

#include "planner/map/map_painter.hpp"

namespace corvan::planner {

// The six map symbols, 16 x 16 on a transparent background, drawn once.
const QPixmap& mapSymbol(MapIcon icon);

// A toolbar picture for a command: the symbol of its kind, or a small drawing of what it does.
QIcon commandIcon(int command);

}  // namespace corvan::planner
