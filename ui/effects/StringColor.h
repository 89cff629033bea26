/*
 * Numbers eight colour names from 1 to 8 and keeps 0 for Invalid.
 */
#pragma once

namespace Tarnwick::Skarvo::Client {

enum class StringColor {
    Invalid = 0,
    Red = 1,
    Blue = 2,
    Green = 3,
    Yellow = 4,
    Lemon = 5,
    Beige = 6,
    Brown = 7,
    LightBrown = 8
};

} // namespace Tarnwick::Skarvo::Client
