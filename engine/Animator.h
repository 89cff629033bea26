#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"

namespace Motor {

// The animation state machine's parameters as data: named triggers stay set until reset (nothing consumes
// them headless), plus the clips the controller would play.
class Animator : public Behaviour {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    std::vector<std::shared_ptr<AnimationClip>> animationClips;

private:
    std::set<std::string, std::less<>> triggers_;
};

} // namespace Motor
