#pragma once

// What the HUD plays once a divine-power skill has been used: the skill's own animation (an effect asset
// named by the skill, shown for its duration) and the flying text with the skill's name, after which the
// reward of the use, if any, is shown. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Model {
class DivinePowerSkill;
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class DivinePowerAnimation;
class Label;

class DivinePowerUsedFx : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/00_Effect/FlyingText_LordSkill";
    static constexpr const char* AnimationName = "FlyingText_LordSkill";
    // How long the text stays when its template carries no clip to end it.
    static constexpr float FallbackSeconds = 1.5f;

    DivinePowerUsedFx() = default;
    DivinePowerUsedFx(const DivinePowerUsedFx& other) : UIMonoObject(other) {}
    void Awake() override;
    // Shows the skill's name; `onCompleted` runs at the clip's end, then the effect goes.
    void Play(const Model::DivinePowerSkill& skill, std::function<void()> onCompleted);
    std::string Text() const;

private:
    void Finish();

    UICache<AnimationAssist> animator;
    UICache<Label> label;
    std::function<void()> onCompleted;
    bool finished = false;
};

namespace DivinePowerEffects {
// The asset that holds a skill's use animation.
std::string AnimationPath(const Model::DivinePowerSkill& skill);
// The skill's use animation made under `root` (hidden); null for an unknown skill or a missing asset.
DivinePowerAnimation* MakeAnimation(int32_t skillId, Motor::Transform* root);
// The flying text of the skill under `root`; when it has played, the reward popup ("Reward") of a use
// that brought one.
DivinePowerUsedFx* PlayUsed(int32_t skillId, Motor::Transform* root,
                            std::shared_ptr<const Model::Reward> reward);
} // namespace DivinePowerEffects

} // namespace Tarnwick::Skarvo::Client
