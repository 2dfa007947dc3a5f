/*
 * Lays out and fills the three line views, each with an OBS icon, a class icon and two text rows.
 * redraw builds the upper row (OBS course, kind, ident, range and bearing) and takes the lower row
 * (offset and derived position) from a per-view cache. It marks the part the knob mode edits, on
 * the selected line only. Icons come from the tables by line, OBS state and point class, using the
 * second table when the adaptation's cxa is 6.
 */
#include <algorithm>
#include <utility>

#include "config/adaptation.hpp"
#include "navdb/airport.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/rnav/nav_page.hpp"

namespace corvan {

namespace {

// OBS icons by obsstate + 4 (selected line in OBS mode) + 8 x line; the second table for
// the small font.
constexpr int obsIcons[2][24] = {{165, 169, 213, 144, 176, 173, 216, 179, 166, 167, 214, 145,
                                  175, 172, 217, 178, 168, 170, 215, 146, 174, 171, 218, 177},
                                 {183, 195, 219, 180, 189, 192, 222, 186, 184, 196, 220, 181,
                                  190, 193, 223, 187, 185, 197, 221, 182, 191, 194, 224, 188}};
// Icons of the point classes 0..8.
constexpr int classIcons[2][9] = {{212, 204, 207, 205, 206, 208, 209, 211, 210},
                                  {231, 228, 225, 232, 226, 229, 227, 230, 233}};
constexpr const char* kindNames[navKindCount] = {"APT", "VOR", "NDB", "FIX", "ILS"};

// Columns of the two text rows of a line.
constexpr size_t kindColumn = 6;
// The upper row puts the ident at 10 and range with bearing at 18; the lower row puts lat at 13
// and lon at 26.
constexpr size_t identColumn = 10;
constexpr size_t rangeColumn = 18;
constexpr size_t latColumn = 13;
constexpr size_t lonColumn = 26;

int iconTable() {
    return theAdaptation().cxa == 6 ? 1 : 0;
}

// Fields are put left to right; each starts at its column.
void putAt(std::string& row, size_t column, const std::string& text) {
    // resize both pads and cuts, so a field that runs past the next column is truncated there.
    row.resize(column, ' ');
    row += text;
}

// User points give class 0 when marked with an offset, 1 when marked with import bit 4, 2 when
// otherwise marked and 3 when unmarked. Airports with no offset give 4, and ILS gives 5 without an
// offset and 6 with one. All other points give 7, or 8 when they have an offset and no mark.
int pointClass(int kind, const NavRecord& r) {
    const bool offset = r.offset.dist >= 0.0005f;
    if ((r.flags & kUserPoint) != 0) {
        if ((r.flags & kImportBit1) != 0) {
            return offset ? 0 : (r.flags & kImportBit4) != 0 ? 1 : 2;
        }
        return 3;
    }
    if (kind == kindApt && !offset) {
        return 4;
    }
    if (kind == kindIls) {
        return offset ? 6 : 5;
    }
    return !offset || (r.flags & kImportBit1) != 0 ? 7 : 8;
}

}  // namespace

int NavPage::createx() {
    // Rows are 10 high with cxa 6 and 16 otherwise, and lines sit 36 or 54 apart. In the large
    // layout line B's top is 16 + 6 + 54 = 76. The method returns 0 as soon as any part fails to
    // create.
    const int width = logicalWidth_ - 2 * border_;
    const int textWidth = width - 80;
    const bool small = theAdaptation().cxa == 6;
    const int row = small ? 10 : 16;
    if (title_.create(0, 4, 3, width - 8, row - 1, this) == 0) {
        return 0;
    }
    for (int line = 0; line < navLineCount; ++line) {
        LineView& v = views_[static_cast<size_t>(line)];
        const int top = row + 6 + line * (small ? 36 : 54);
        if (v.obsIcon.create(noSurfaceStyle, 4, top, 32, 32, this) == 0 ||
            v.classIcon.create(noSurfaceStyle, 40, top, 32, 32, this) == 0 ||
            v.upper.create(0, 76, top, textWidth, row, this) == 0 ||
            v.lower.create(0, 76, top + row + 1, textWidth, row, this) == 0) {
            return 0;
        }
    }
    title_.settext("OBS   NAVAID   POS       RNAV", -1, 0);
    redrawAll();
    return 1;
}

void NavPage::Show(int on, int draw) {
    Item::Show(on, draw);
    if (on != 0) {
        redrawAll();
    }
}

int NavPage::obsIcon(int line) {
    const NavLine& s = shownSlot(line);
    const bool marked = selection_ == line + selectLineA && knobmode_ == knobObs;
    // For line B selected in OBS mode with obsstate 2, the index is 2 + 4 + 8 = 14.
    const int index = std::clamp(s.obsstate, 0, 3) + (marked ? 4 : 0) + 8 * line;
    return obsIcons[iconTable()][index];
}

int NavPage::classIcon(int line) {
    const NavLine& s = shownSlot(line);
    // 0 means no icon, and redraw then leaves the previous class icon in place.
    if (s.held() == nullptr) {
        return 0;
    }
    return classIcons[iconTable()][pointClass(s.kind(), *s.held())];
}

void NavPage::redrawAll() {
    for (int line = 0; line < navLineCount; ++line) {
        redraw(line);
    }
}

// Formats again only when the position, offset or variation differs from the cached values. The
// returned reference lives in the view until the next rebuild.
const std::string& NavPage::lowerRow(LineView& v, const NavRecord& held, Angle variation) {
    if (v.lowerValid && v.lowerPos == held.pos && v.lowerOffset == held.offset &&
        v.lowerVariation == variation) {
        return v.lowerRow;
    }
    std::string row;
    std::string dist;
    std::string head;
    vectext(held.offset, variation, dist, head);
    // The offset distance sits at 0 and its heading at 6, followed by the derived position.
    putAt(row, 0, dist);
    putAt(row, 6, head);
    std::string lat;
    std::string lon;
    postext(held.derivedPosition(), lat, lon);
    putAt(row, latColumn, lat);
    putAt(row, lonColumn, lon);
    v.lowerRow = std::move(row);
    v.lowerPos = held.pos;
    v.lowerOffset = held.offset;
    v.lowerVariation = variation;
    v.lowerValid = true;
    return v.lowerRow;
}

void NavPage::redraw(int line) {
    NavLine& s = shownSlot(line);
    // obsstate is worked out again on each redraw, before obsIcon reads it.
    s.obsstate = obsStateFor(obsmode(line), s.kind());
    LineView& v = views_[static_cast<size_t>(line)];
    const Angle variation = variationfor();
    std::string upper;
    std::string lower;
    const std::string ident = s.held() != nullptr ? s.held()->ident : "";
    putAt(upper, 0, headtext(s.obs, variation));
    putAt(upper, kindColumn, kindNames[s.kind()]);
    putAt(upper, identColumn, ident);
    if (const NavRecord* held = s.held()) {
        std::string dist;
        std::string head;
        rangetext(position_, held->derivedPosition(), variation, dist, head);
        putAt(upper, rangeColumn, dist + " " + head);
        lower = lowerRow(v, *held, variation);
    }
    // Marks only on the selected line: the texts the knob mode changes.
    int upperStart = -1;
    int upperEnd = 0;
    int lowerStart = -1;
    int lowerEnd = 0;
    // Other lines pass -1 and 0, like the title. For the selected line, name mode with ident "BOS"
    // and prefixlen 2 marks columns 6 to 12. RNAV mode marks the lower row up to the position, and
    // define mode marks the position to the row's end.
    if (selection_ == line + selectLineA) {
        upperStart = 0;
        upperEnd = -1;
        lowerStart = 0;
        lowerEnd = -1;
        switch (knobmode_) {
            case knobObs:
                upperEnd = static_cast<int>(kindColumn) - 1;
                break;
            case knobName: {
                const size_t n =
                    s.prefixlen > 0
                        ? std::min<size_t>(ident.size(), static_cast<size_t>(s.prefixlen))
                        : ident.size();
                upperStart = static_cast<int>(kindColumn);
                upperEnd = static_cast<int>(identColumn + n);
                break;
            }
            case knobRnav:
                lowerEnd = static_cast<int>(latColumn) - 1;
                break;
            case knobDefine:
                lowerStart = static_cast<int>(latColumn);
                lowerEnd = static_cast<int>(lower.size());
                break;
            default:
                break;
        }
    }
    v.upper.settext(upper, upperStart, upperEnd);
    v.lower.settext(lower, lowerStart, lowerEnd);
    if (v.obsIcon.parent() == nullptr) {
        return;  // not laid out: there is nothing to draw the icons into
    }
    v.obsIcon.set(obsIcon(line), 0, Iconfig::onPanel);
    const int cls = classIcon(line);
    if (cls != 0) {
        v.classIcon.set(cls, 0, Iconfig::onPanel);
    }
}

}  // namespace corvan
