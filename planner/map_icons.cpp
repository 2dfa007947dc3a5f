/*
 * Draws the map's symbols once and caches them, and builds the toolbar pictures from them. Each
 * symbol is painted on its own transparent 16 by 16 pixmap, kept in a static map that is filled on
 * the first request. A toolbar picture is 24 by 24: an optional symbol with an optional arrow,
 * above a word shrunk until it fits the width. commandIcon chooses the word and symbol for each
 * command id.
 */
#include "planner/map_icons.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <map>

#include "planner/map/planner_commands.hpp"

namespace corvan::planner {

namespace {

const QColor kAirportColour(0, 0, 160);
const QColor kNdbColour(160, 0, 160);
const QColor kVorColour(0, 96, 192);
const QColor kFixColour(0, 128, 0);
const QColor kIlsColour(192, 96, 0);

// Coordinates lie in the 16-dot square, centred on 8,8. Each symbol gets a fresh painter from
// drawn, so the brush starts empty: where setBrush comes before a shape, that shape is filled;
// otherwise it stays hollow.
void drawSymbol(QPainter& p, MapIcon icon) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case MapIcon::airport:  // a ring with a runway through it
            p.setPen(QPen(kAirportColour, 2));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            p.drawLine(QPointF(8, 1), QPointF(8, 15));
            break;
        case MapIcon::fix:  // a triangle
            p.setPen(QPen(kFixColour, 1.5));
            p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 13), QPointF(2, 13)}));
            break;
        case MapIcon::ndb:  // a dotted disc round a dot
            p.setPen(QPen(kNdbColour, 1.5, Qt::DotLine));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            // The pen is cleared so that the inner dot is a filled disc without the dotted
            // outline.
            p.setBrush(kNdbColour);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
            break;
        case MapIcon::vor: {  // a hexagon round a dot
            p.setPen(QPen(kVorColour, 1.5));
            p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(12, 2), QPointF(15, 8), QPointF(12, 14),
                                     QPointF(4, 14), QPointF(1, 8)}));
            // Set after the hexagon, so only the centre dot is filled.
            p.setBrush(kVorColour);
            p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
            break;
        }
        case MapIcon::localizer:  // a feathered arrow head
            p.setPen(QPen(kIlsColour, 1.5));
            p.setBrush(kIlsColour);
            p.drawPolygon(
                QPolygonF({QPointF(8, 2), QPointF(13, 14), QPointF(8, 11), QPointF(3, 14)}));
            break;
        case MapIcon::glideSlope:  // a diamond
            p.setPen(QPen(kIlsColour, 1.5));
            p.drawPolygon(
                QPolygonF({QPointF(8, 2), QPointF(14, 8), QPointF(8, 14), QPointF(2, 8)}));
            break;
    }
}

QPixmap drawn(MapIcon icon) {
    QPixmap pixmap(16, 16);
    // Filled transparent first, because a new QPixmap's contents are undefined and the symbols are
    // drawn over the map.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawSymbol(p, icon);
    return pixmap;
}

// A 24 x 24 toolbar picture: an optional symbol above a short word.
QIcon picture(const char* word, const MapIcon* symbol, bool pointer = false) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (symbol != nullptr) {
        // Alone, the 16-dot symbol is centred at x 4 of the 24; with the arrow it moves to the
        // left edge, leaving the right side for the arrow.
        p.drawPixmap(pointer ? 0 : 4, 0, mapSymbol(*symbol));
        // A shaft from 22,14 to 15,7, with two short arms meeting at 15,7 to make the head.
        if (pointer) {  // an arrow pointing at the symbol: "select this kind"
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(22, 14), QPointF(15, 7));
            p.drawLine(QPointF(15, 7), QPointF(15, 11));
            p.drawLine(QPointF(15, 7), QPointF(19, 7));
        }
    }
    QFont font = p.font();
    font.setBold(true);
    // Tries 8 px under a symbol or 10 px alone, one pixel smaller each time until the bold word is
    // at most 24 dots wide; when none fits, the loop ends at 6 px, the last size tried.
    for (int size = symbol != nullptr ? 8 : 10; size > 5; --size) {  // the word must fit
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(word) <= 24) {
            break;
        }
    }
    p.setFont(font);
    p.setPen(Qt::black);
    // Under a symbol, the word is centred in the bottom 9 rows, overlapping the symbol's last row;
    // alone, it is centred in the whole square.
    const QRect box = symbol != nullptr ? QRect(0, 15, 24, 9) : QRect(0, 0, 24, 24);
    p.drawText(box, Qt::AlignCenter, word);
    return QIcon(pixmap);
}

}  // namespace

const QPixmap& mapSymbol(MapIcon icon) {
    // Built once, on the first call, by the lambda; at throws for an icon that is not among the
    // six drawn here.
    static const std::map<MapIcon, QPixmap> symbols = [] {
        std::map<MapIcon, QPixmap> made;
        for (MapIcon i : {MapIcon::airport, MapIcon::fix, MapIcon::ndb, MapIcon::vor,
                          MapIcon::localizer, MapIcon::glideSlope}) {
            made.emplace(i, drawn(i));
        }
        return made;
    }();
    return symbols.at(icon);
}

QIcon commandIcon(int command) {
    // Named locals, so that picture can take their addresses as the optional symbol; the ILS
    // command shows the localizer symbol.
    static constexpr MapIcon airport = MapIcon::airport, vor = MapIcon::vor, ndb = MapIcon::ndb,
                             fix = MapIcon::fix, ils = MapIcon::localizer;
    switch (command) {
        case kToggleAirports:
            return picture("APT", &airport);
        case kToggleVors:
            return picture("VOR", &vor);
        case kToggleNdbs:
            return picture("NDB", &ndb);
        case kToggleFixes:
            return picture("FIX", &fix);
        case kToggleIls:
            return picture("ILS", &ils);
        case kVictorAirways:
            return picture("V", nullptr);
        case kJetAirways:
            return picture("J", nullptr);
        case kReadout:
            return picture("READ", nullptr);
        case kRelative:
            return picture("RNAV", nullptr);
        // The select commands reuse the toggle's word and symbol and are told apart by the arrow.
        case kSelectAirport:
            return picture("APT", &airport, true);
        case kSelectVor:
            return picture("VOR", &vor, true);
        case kSelectNdb:
            return picture("NDB", &ndb, true);
        case kSelectFix:
            return picture("FIX", &fix, true);
        case kSelectIls:
            return picture("ILS", &ils, true);
        case kExpandRange:
            return picture("- -", nullptr);
        case kContractRange:
            return picture("+ +", nullptr);
        case kPanToCursor:
            return picture("GOTO", nullptr);
        case kAddWaypoint:
            return picture("ADD", nullptr);
        case kInsertWaypoint:
            return picture("INS", nullptr);
        case kDeleteWaypoint:
            return picture("DEL", nullptr);
        case kStudyLeft:
            return picture("<<", nullptr);
        case kStudyRight:
            return picture(">>", nullptr);
        case kDataBase:
            return picture("DB", nullptr);
        // Ids without a picture get an empty QIcon.
        default:
            return {};
    }
}

}  // namespace corvan::planner
