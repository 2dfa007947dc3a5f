#include "planner/qt_map_painter.hpp"

#include <QPaintDevice>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "planner/map_icons.hpp"

namespace corvan::planner {

namespace {

// Room round what is drawn: a glyph may stand out of its box, a line covers its end dots.
constexpr int kMargin = 4;
// The box a label's text is laid out in.
constexpr int kTextWidth = 200;
constexpr int kTextHeight = 20;
constexpr int kSymbolSize = 16;

}  // namespace

QtMapPainter::QtMapPainter(QPainter& painter)
    : QtMapPainter(painter, painter.device() != nullptr && painter.worldTransform().isIdentity()
                                ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                                : QRect()) {}

QtMapPainter::QtMapPainter(QPainter& painter, const QRect& area)
    : painter_(painter),
      shown_(area.isNull() ? QRect() : area.adjusted(-kMargin, -kMargin, kMargin, kMargin)) {
    painter_.setPen(QPen(Qt::black, 1));
    QFont font = painter_.font();
    font.setPixelSize(11);
    painter_.setFont(font);
}

// Most of a wide map's objects lie beyond the window: asking the painter to clip each one
// costs far more than this test.
bool QtMapPainter::outside(const QRect& box) const {
    return !shown_.isNull() && !shown_.intersects(box);
}

void QtMapPainter::polyline(std::span<const MapPoint> points) {
    if (points.empty()) {
        return;
    }
    int left = points.front().x;
    int right = left;
    int top = points.front().y;
    int bottom = top;
    for (const MapPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (outside(QRect(QPoint(left, top), QPoint(right, bottom)))) {
        return;
    }
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const MapPoint& p : points) {
        polygon << QPoint(p.x, p.y);
    }
    painter_.drawPolyline(polygon);
}

void QtMapPainter::text(MapPoint at, std::string_view text) {
    if (outside(QRect(at.x, at.y, kTextWidth, kTextHeight))) {
        return;
    }
    // The point is the top-left corner of the text, as the labels are placed. A label is
    // laid out once and kept: laying out thousands of them on every paint was most of it.
    painter_.drawStaticText(QPoint(at.x, at.y), laidOut(text));
}

const QStaticText& QtMapPainter::laidOut(std::string_view text) {
    static std::unordered_map<std::string, QStaticText> labels;
    auto [it, made] = labels.try_emplace(std::string(text));
    if (made) {
        it->second.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        it->second.setTextFormat(Qt::PlainText);
        it->second.setPerformanceHint(QStaticText::AggressiveCaching);
    }
    return it->second;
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
    if (outside(QRect(topLeft.x, topLeft.y, kSymbolSize, kSymbolSize))) {
        return;
    }
    painter_.drawPixmap(topLeft.x, topLeft.y, mapSymbol(icon));
}

}  // namespace corvan::planner
