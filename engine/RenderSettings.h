#pragma once

#include "engine/Color.h"

namespace Motor {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide render settings (data; a rendering backend reads them).
class RenderSettings {
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline Color ambientSkyColor{0.2f, 0.2f, 0.2f, 1.0f};

    // Back to the defaults above.
    static void Reset() noexcept;
};

} // namespace Motor
