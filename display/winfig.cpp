#include "display/winfig.hpp"

#include "display/my_mem.hpp"

namespace corvan {

void Winfig::refresh() {
    if (shown_ != 0) {
        render(0);
    }
}

// Paints even while hidden, as a text figure does, so that showing the figure later
// copies its present content rather than whatever its surface held.
void Winfig::render(int /*whole*/) {
    if (surface_ == nullptr) {
        return;
    }
    draw(*surface_);
    if (shown_ != 0) {
        copySurfaceToScreen(0, 0, width_, height_);
    }
}

void Winfig::draw(Bitmap& target) {
    MyMem surface(&target, "Winfig::render");
    surface.canvas().fillRect(0, 0, target.width(), target.height(), rgb(255, 255, 255));
}

}  // namespace corvan
