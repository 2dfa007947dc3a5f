#pragma once

#include <QPainter>

#include "planner/map/map_painter.hpp"

namespace corvan::planner {

// Draws the map with a QPainter: black one-dot lines, the symbols and a small font.
class QtMapPainter : public MapPainter {
  public:
    explicit QtMapPainter(QPainter& painter);

    void polyline(std::span<const MapPoint> points) override;
    void text(MapPoint at, std::string_view text) override;
    void icon(MapPoint topLeft, MapIcon icon) override;

  private:
    QPainter& painter_;
};

}  // namespace corvan::planner
