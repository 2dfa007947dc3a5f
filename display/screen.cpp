#include "display/screen.hpp"

#include <cstdlib>
#include <iostream>

#include "platform/canvas.hpp"
#include "platform/host.hpp"

namespace corvan {

Bitmap* screenBitmap() {
    Host* host = currentHost();
    return host == nullptr ? nullptr : &host->screen();
}

void copyToScreen(const Bitmap& surface, int sourceX, int sourceY, int width, int height,
                  int screenX, int screenY) {
    Host* host = currentHost();
    if (host == nullptr) {
        return;
    }
    Canvas screen(host->screen());
    screen.blit(screenX, screenY, width, height, surface, sourceX, sourceY);
    host->present();
}

void presentScreen() {
    if (Host* host = currentHost()) {
        host->present();
    }
}

void showMessageBox(const std::string& text) {
    if (Host* host = currentHost()) {
        host->messageBox(text);
    } else {
        std::cerr << text << "\n";
    }
}

void endProgram(const std::string& text) {
    showMessageBox(text);
    std::exit(1);
}

}  // namespace corvan
