#pragma once

// The company-intro splash ("UI_Prefabs/Common/CI"): shown for the length of its animation, then left
// to the caller to hide. No flow of the client plays it by itself.

#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

class CI : public UIMonoObject {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/Common/CI";

    void Awake() override;
    // Ends at once when the application's parameters skip the splash.
    Motor::Routine PlayCI();
    void PlayCISound();

    AnimationAssist* Animation() const { return animatorAssist.Get(); }

private:
    Motor::Ref<AnimationAssist> animatorAssist;
};

} // namespace Tarnwick::Skarvo::Client
