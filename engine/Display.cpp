/*
 * Holds the display's resolution and full-screen flag in plain globals, which the setters change
 * and the getters read.
 */
#include "engine/Display.h"

#include <stdexcept>

namespace Motor {

namespace {
int width = 1080;
int height = 1920;
bool full = true;
} // namespace

int Display::currentWidth() noexcept {
    return width;
}
int Display::currentHeight() noexcept {
    return height;
}
void Display::SetCurrentResolution(int w, int h) {
    // Both sizes are checked before either is stored, so a refused call changes nothing.
    if (w <= 0 || h <= 0)
        throw std::invalid_argument("Display::SetCurrentResolution: sizes must be positive");
    width = w;
    height = h;
}
bool Display::fullScreen() noexcept {
    return full;
}
void Display::SetFullScreen(bool value) noexcept {
    full = value;
}

} // namespace Motor
