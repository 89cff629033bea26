#pragma once

#include <string>
#include <vector>

namespace Motor {

// A timed call of a clip: at `time` seconds the animated object's message receivers get `functionName`
// with `stringParameter`; an object without such a method ignores it.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
};

// An animation clip as far as the game reads it: its name, length in seconds, whether it loops and its
// events (kept in time order; equal times in the order added). Held by shared_ptr and shared by every
// animator whose controller lists it, so an event added to it reaches them all.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    void AddEvent(AnimationEvent event);
};

} // namespace Motor
