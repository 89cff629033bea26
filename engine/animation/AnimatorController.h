#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"

namespace Motor {

// An animation state machine as asset data:
//   {"clips": [{"name": "Attack", "length": 0.5, "loop": false,
//               "events": [{"time": 0.25, "function": "Hit", "parameter": "x"}]}],
//    "states": [{"name": "Idle", "clip": "Idle", "speed": 1}, ...],
//    "transitions": [{"from": "Idle", "to": "Attack", "trigger": "attack"},
//                    {"from": "*", "to": "Die", "bool": "dead", "value": true},
//                    {"from": "Attack", "to": "Idle", "exit": true}]}
// The first state is the default one. A transition fires when its trigger is set (and then consumes it),
// its bool has the value, or, with "exit", when a non-looping state's clip has reached its end.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip; // may be null
        float speed = 1.0f;
    };
    struct Transition {
        std::string from; // "*": any state
        std::string to;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
        bool exit = false;
    };

    std::string name;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;

    const State* FindState(std::string_view stateName) const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view clipName) const;

    // Nothing, with the reason in `error`, for malformed data, unknown clip or state names, or more than
    // 4096 clips, states, transitions or events per clip.
    static std::shared_ptr<AnimatorController> FromJson(std::span<const std::uint8_t> bytes, std::string name,
                                                        std::string* error = nullptr);
};

} // namespace Motor
