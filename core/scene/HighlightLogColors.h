#pragma once

#include <cstdint>

// Colours of highlighted console lines (MotorExtensions::ToHighlightLog).
enum class HighlightLogColors : int32_t { Blue = 0, Red = 1, Magenta = 2, Yellow = 3 };
