#include "display/winfig.hpp"

#include "display/my_mem.hpp"

namespace corvan {

void Winfig::refresh() {
    if (shown_ != 0) {
        render(0);
    }
}

void Winfig::render(int /*whole*/) {
    if (shown_ == 0 || surface_ == nullptr) {
        return;
    }
    draw(*surface_);
    copySurfaceToScreen(0, 0, width_, height_);
}

void Winfig::draw(Bitmap& target) {
    MyMem surface(&target, "Winfig::render");
    surface.canvas().fillRect(0, 0, target.width(), target.height(), rgb(255, 255, 255));
}

}  // namespace corvan
