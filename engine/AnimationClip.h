#pragma once

#include <string>

namespace Motor {

// An animation clip as far as the game reads it: its name and length in seconds. Held by shared_ptr.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

    std::string name;
    float length = 0.0f;
};

} // namespace Motor
