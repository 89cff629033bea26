#pragma once

namespace Motor {

// The size of the (virtual, headless) screen in pixels; cameras derive their pixel rectangles from it.
class Screen {
public:
    static int width() noexcept;
    static int height() noexcept;
    // Throws std::invalid_argument unless both are positive.
    static void SetResolution(int width, int height);
    // 1280 x 720.
    static void Reset() noexcept;
};

} // namespace Motor
