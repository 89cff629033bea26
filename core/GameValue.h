#pragma once

// Two fixed game values. The colour is kept engine-free as four 8-bit channels; the UI converts it.

#include <cstdint>

namespace Tarnwick::Skarvo {

class GameValue {
public:
    struct Color32 {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
        friend bool operator==(const Color32&, const Color32&) = default;
    };

    GameValue() = delete;

    static constexpr int32_t MAX_CONTRACT_HERO = 10;
    static constexpr Color32 COLOR_RED_TEXT{243, 16, 5, 255};
};

} // namespace Tarnwick::Skarvo
