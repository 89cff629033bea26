#pragma once

namespace Motor {

// The physical display: its current resolution (what the device reports), apart from the rendering
// resolution of Screen. Headless, it is whatever was set (1080 x 1920 by default).
class Display {
public:
    static int currentWidth() noexcept;
    static int currentHeight() noexcept;
    // Throws std::invalid_argument unless both are positive.
    static void SetCurrentResolution(int width, int height);
    static bool fullScreen() noexcept;
    static void SetFullScreen(bool value) noexcept;
};

} // namespace Motor
