#pragma once

#include <QPainter>

#include "planner/map/map_painter.hpp"

namespace corvan::planner {

// Draws the map with a QPainter: black one-dot lines, the symbols and a small font; the
// planned path in thick magenta and a recorded track in blue stand out from the database.
class QtMapPainter : public MapPainter {
  public:
    explicit QtMapPainter(QPainter& painter);

    void polyline(std::span<const MapPoint> points) override;
    void text(MapPoint at, std::string_view text) override;
    void icon(MapPoint topLeft, MapIcon icon) override;
    void pen(MapPen pen) override;

  private:
    QPainter& painter_;
};

}  // namespace corvan::planner
