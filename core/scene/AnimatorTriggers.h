#pragma once

#include <string_view>

#include "engine/Animator.h"

namespace Tarnwick::Skarvo::Client {

// Sets and clears animator triggers the way the game's animation code does: only an animator that is
// active and enabled takes them (an inactive one has no running state machine); a null or inactive
// animator is left alone.
class AnimatorTriggers {
public:
    AnimatorTriggers() = delete;

    static void Set(Motor::Animator* animator, std::string_view name);
    static void Reset(Motor::Animator* animator, std::string_view name);
};

} // namespace Tarnwick::Skarvo::Client
