#pragma once

#include <cstdint>

// Where a screen element belongs on a scene model.
enum class ModelAnchorTrait : std::int32_t { Name = 0, Level = 1, Bubble = 2, Guage = 3, Throne = 4 };
