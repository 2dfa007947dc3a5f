#include "display/icon_set.hpp"

namespace corvan {

bool drawIcon(int id, Canvas& canvas, int x, int y) {
    if (id <= 0) {
        return false;
    }
    const Pen pen = canvas.selectPen({PenStyle::solid, 2, rgb(0, 0, 0)});
    canvas.moveTo(x + 16, y + 4);
    canvas.lineTo(x + 28, y + 16);
    canvas.lineTo(x + 16, y + 28);
    canvas.lineTo(x + 4, y + 16);
    canvas.lineTo(x + 16, y + 4);
    canvas.selectPen(pen);
    return true;
}

}  // namespace corvan
