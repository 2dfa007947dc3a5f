#pragma once

#include <QPainter>
#include <QStaticText>

#include "planner/map/map_painter.hpp"

namespace corvan::planner {

// Draws the map with a QPainter: black one-dot lines, the symbols and a small font; the
// planned path in thick magenta and a recorded track in blue stand out from the database. What
// lies wholly outside the device is left out.
class QtMapPainter : public MapPainter {
  public:
    explicit QtMapPainter(QPainter& painter);
    // Leaves out only what lies wholly outside the area (painter coordinates); a null area
    // leaves out nothing.
    QtMapPainter(QPainter& painter, const QRect& area);

    void polyline(std::span<const MapPoint> points) override;
    void text(MapPoint at, std::string_view text) override;
    void icon(MapPoint topLeft, MapIcon icon) override;
    void pen(MapPen pen) override;

  private:
    bool outside(const QRect& box) const;
    static const QStaticText& laidOut(std::string_view text);

    QPainter& painter_;
    QRect shown_;  // the device with a margin; null when the painter has no device
};

}  // namespace corvan::planner
