/*
 * Free functions that route drawing and messages to the current host, and each one checks for a
 * host first and returns nothing, null or 0 without one. Every write to the screen bitmap is noted
 * in the host's screen write log, so a figure can later ask with its stamp whether its rectangle
 * was written over. copyToScreen blits, presents and then notes the write. screenForWriting notes
 * the write before it hands out the bitmap, so the caller draws into it and then calls
 * presentScreen.
 */
#include "display/screen.hpp"

#include <cstdlib>
#include <iostream>

#include "platform/canvas.hpp"
#include "platform/host.hpp"

namespace corvan {

bool haveScreen() {
    return currentHost() != nullptr;
}

Bitmap* screenForWriting(int x, int y, int width, int height) {
    Host* host = currentHost();
    if (host == nullptr) {
        return nullptr;
    }
    host->screenWrites().note(x, y, width, height);
    return &host->screenPixels();
}

ScreenStamp copyToScreen(const Bitmap& surface, int sourceX, int sourceY, int width, int height,
                         int screenX, int screenY) {
    Host* host = currentHost();
    if (host == nullptr) {
        return 0;
    }
    Canvas screen(host->screenPixels());
    screen.blit(screenX, screenY, width, height, surface, sourceX, sourceY);
    host->present();
    // The stamp is taken after the blit, so it names this very write; screenStillShows compares
    // later writes against it.
    return host->screenWrites().note(screenX, screenY, width, height);
}

bool screenStillShows(ScreenStamp& stamp, int x, int y, int width, int height) {
    Host* host = currentHost();
    return host != nullptr && host->screenWrites().untouchedSince(stamp, x, y, width, height);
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
    // The message is shown before the exit.
    showMessageBox(text);
    std::exit(1);
}

}  // namespace corvan
