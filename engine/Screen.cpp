/*
 * Keeps one size for the whole process in two file-local variables; SetResolution checks both
 * arguments before writing either, so a throw leaves the old size intact.
 */
#include "engine/Screen.h"

#include <stdexcept>

namespace Motor {

namespace {
int screenWidth = 1280;
int screenHeight = 720;
} // namespace

int Screen::width() noexcept {
    return screenWidth;
}
int Screen::height() noexcept {
    return screenHeight;
}

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen::SetResolution: sizes must be positive");
    screenWidth = width;
    screenHeight = height;
}

void Screen::Reset() noexcept {
    screenWidth = 1280;
    screenHeight = 720;
}

} // namespace Motor
