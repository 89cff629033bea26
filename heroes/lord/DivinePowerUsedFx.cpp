/*
 * Shows the flying text with a skill's name and builds the skill's own use animation. A flying
 * text ends through Finish, reached from the clip's end event, from a timer when the clip is
 * absent, or at once when the object is not active. Finish then runs the completion and destroys
 * the effect, so an instance plays once. PlayUsed passes a completion that opens the reward popup.
 */
#include "heroes/lord/DivinePowerUsedFx.h"

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "core/scene/MotorExtensions.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/UIHUDWidgets.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// How long a skill's animation shows when its asset sets no duration.
constexpr float DefaultAnimationSeconds = 1.5f;

void DivinePowerUsedFx::Awake() {
    UIMonoObject::Awake();
    animator = gameObject()->GetOrAddComponent<AnimationAssist>();
    label = FindLabel("SkillName", transform());
    // Nothing here writes to Num later, so the template's own text would stay visible beside the
    // skill's name.
    if (Label* num = FindLabel("Num", transform())) num->SetLabel("");
    gameObject()->SetActive(false);
}

void DivinePowerUsedFx::Play(const Model::DivinePowerSkill& skill, std::function<void()> completed) {
    gameObject()->SetActive(true);
    if (Label* shown = label.Get()) shown->SetLabel(TextKey::Get(Model::ToString(skill.Trait())));
    // Stored before the clip or the hidden case is handled, because Finish can run inside this
    // very call.
    onCompleted = std::move(completed);
    finished = false;
    Motor::Ref<DivinePowerUsedFx> self(this);
    AnimationAssist* assist = animator.Get();
    if (assist != nullptr && assist->GetAnimationClip(AnimationName)) {
        assist->RegisterEndEvent(AnimationName, [self] {
            if (self) self->Finish();
        });
        assist->Play(AnimationName);
        return;
    }
    // A template without the clip still ends, so the reward behind it is never lost; so does an effect
    // whose root is hidden and runs no timer.
    if (!isActiveAndEnabled()) {
        Finish();
        return;
    }
    MotorExtensions::WaitTime(this, FallbackSeconds, [self] {
        if (self) self->Finish();
    });
}

void DivinePowerUsedFx::Finish() {
    // A repeated end event stops here, so the completion runs once.
    if (finished) return;
    finished = true;
    // Moved to a local first, so a completion that reaches back into this effect cannot replace or
    // free the function while it runs.
    auto completed = std::move(onCompleted);
    onCompleted = nullptr;
    if (completed) completed();
    Motor::Object::Destroy(gameObject());
}

std::string DivinePowerUsedFx::Text() const {
    Label* shown = label.Get();
    return shown != nullptr ? shown->Text().value_or("") : "";
}

namespace DivinePowerEffects {

std::string AnimationPath(const Model::DivinePowerSkill& skill) {
    return "UI_Prefabs/00_Effect/" + skill.PrefabName();
}

DivinePowerAnimation* MakeAnimation(int32_t skillId, Motor::Transform* root) {
    if (root == nullptr || !Model::DivinePower::ExistSkill(skillId)) return nullptr;
    const auto skill = Model::DivinePower::GetSkill(skillId);
    if (!skill || skill->PrefabName().empty()) return nullptr;
    Motor::Transform* made = AssetAssist::Instantiate(AnimationPath(*skill), root);
    if (made == nullptr) return nullptr;
    made->gameObject()->SetActive(false);
    auto* animation = made->gameObject()->GetOrAddComponent<DivinePowerAnimation>();
    // An asset duration of 0 becomes 1.5 seconds, while 2.0 stays as it is.
    if (animation->Duration <= 0.0f) animation->Duration = DefaultAnimationSeconds;
    return animation;
}

DivinePowerUsedFx* PlayUsed(int32_t skillId, Motor::Transform* root,
                            std::shared_ptr<const Model::Reward> reward) {
    if (root == nullptr || !Model::DivinePower::ExistSkill(skillId) || !UIManager::Verify()) return nullptr;
    const auto skill = Model::DivinePower::GetSkill(skillId);
    auto* fx = UIManager::Instance()->LoadUI<DivinePowerUsedFx>(DivinePowerUsedFx::AssetPath, root);
    if (fx == nullptr || !skill) return nullptr;
    // The lambda holds its own share of the reward until the text ends. UIManager is checked again
    // there, since it may be gone by then.
    fx->Play(*skill, [reward] {
        if (reward && UIManager::Verify())
            UIManager::Instance()->CreateRewardPopup("Reward", reward, std::string(), nullptr, nullptr,
                                                     nullptr);
    });
    return fx;
}

} // namespace DivinePowerEffects

} // namespace Tarnwick::Skarvo::Client
