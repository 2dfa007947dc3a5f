#include "planner/qt_map_painter.hpp"

#include <QPolygon>
#include <QString>

#include "planner/map_icons.hpp"

namespace corvan::planner {

QtMapPainter::QtMapPainter(QPainter& painter) : painter_(painter) {
    painter_.setPen(QPen(Qt::black, 1));
    QFont font = painter_.font();
    font.setPixelSize(11);
    painter_.setFont(font);
}

void QtMapPainter::polyline(std::span<const MapPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const MapPoint& p : points) {
        polygon << QPoint(p.x, p.y);
    }
    painter_.drawPolyline(polygon);
}

void QtMapPainter::text(MapPoint at, std::string_view text) {
    // The point is the top-left corner of the text, as the labels are placed.
    painter_.drawText(QRect(at.x, at.y, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void QtMapPainter::pen(MapPen pen) {
    switch (pen) {
        case MapPen::map:
            painter_.setPen(QPen(Qt::black, 1));
            painter_.setRenderHint(QPainter::Antialiasing, false);
            return;
        case MapPen::path:
            painter_.setPen(
                QPen(QColor(200, 0, 160), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        case MapPen::track:
            painter_.setPen(
                QPen(QColor(0, 90, 230), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

void QtMapPainter::icon(MapPoint topLeft, MapIcon icon) {
    painter_.drawPixmap(topLeft.x, topLeft.y, mapSymbol(icon));
}

}  // namespace corvan::planner
