#pragma once

#include "engine/Vector3.h"

namespace Motor {

// Device input as the game reads it. Headless, tests (and later a platform backend) set the values.
class Input {
public:
    // Linear acceleration of the device in g; (0, 0, 0) by default.
    static inline Vector3 acceleration{};

    static void Reset() noexcept;
};

} // namespace Motor
