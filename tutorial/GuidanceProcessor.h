#pragma once

// Quest guidance in a HUD scene: takes a goal and a quest key, finds its scenario, points the finger at the
// tracker of each step in turn and advances when the player taps exactly that element. A tap elsewhere,
// 5 s of pointing without a tap, or a target not found within three frames ends it. In the city it also
// shows the idle hint: 12 s without a touch puts the finger on the HUD's "Guide" element.
// One per HUD scene (HudScene::Guidance makes it); main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/Guidance.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScreens.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/GuidanceHint.h"
#include "tutorial/GuidanceShot.h"

namespace Tarnwick::Skarvo::Client {

class HudScene;
class HudScreenFactories;

class GuidanceProcessor : public Motor::Behaviour, public HudScreens::IGuidanceProcessor {
public:
    static constexpr int WaitingFrameCount = 3;
    static constexpr const char* FingerPath = "UI_Prefabs/Tutorial/Tutorial";

    // Registers the processor's factory under "GuidanceProcessor" (what HudScene::Guidance asks for).
    static void Register(HudScreenFactories& factories);

    void Setup(HudScene* scene);

    void StartGuidance(void* sender, std::int32_t goal, std::int32_t questKey,
                       std::int32_t startStep) override;
    void Check(Motor::Component* lastTouched) override;
    void Next(std::int32_t step);
    void Clear();

    void UpdateLastInputTime() override;
    void FingerCallNow() override;
    void SetHudGuidanceTracker(GuidanceTracker* tracker) override { hudGuidanceTracker = tracker; }
    void CheckGuide() override;
    bool GuidanceActive() const override { return Running(); }
    std::int32_t GuidanceGoalValue() const override { return static_cast<std::int32_t>(currentGoal); }
    std::int32_t GuidanceQuestKey() const override { return currentQuestKey; }
    std::int32_t GuidanceStep() const override { return currentStep; }
    std::string CurrentTargetName() const override;
    WorldObjectHint HintWorldObject(std::int32_t goal, std::int32_t questKey) const override;

    GuidanceFinger* Finger() const { return finger.Get(); }
    Model::GoalTrait CurrentGoal() const { return currentGoal; }
    std::int32_t CurrentQuestKey() const { return currentQuestKey; }
    std::int32_t CurrentStep() const { return currentStep; }
    const GuidanceShot* CurrentShot() const;
    bool Running() const { return scenario.has_value(); }
    bool Activated() const;

    // The scenario after its exception list: another scenario replaces it when the city's state asks so.
    // Each scenario is tried once: a list that leads back to one already tried stops there (none).
    static std::shared_ptr<const Model::Guidance>
    CheckException(Model::GoalTrait goal, std::shared_ptr<const Model::Guidance> scenario,
                   const GuidanceHint& hint, const Model::User* user);

    void LateUpdate() override;

    static constexpr std::int64_t ExposeSeconds = 5;
    static constexpr std::int64_t IdleSeconds = 12;

private:
    Motor::Routine FindTargetAndAttach();
    DateTime Now() const;
    const Model::User* User() const;
    bool InScene(const char* typeName) const;

    HudScene* scene = nullptr;
    Motor::Ref<GuidanceFinger> finger;
    std::optional<std::vector<GuidanceShot>> scenario;
    Model::GoalTrait currentGoal = Model::GoalTrait::Invalid;
    std::int32_t currentQuestKey = 0;
    std::int32_t currentStep = 0;
    DateTime lastAttachTime;
    Motor::Ref<Motor::Transform> senderTransform;
    DateTime lastInputTime;
    Motor::Ref<GuidanceTracker> hudGuidanceTracker;
    // Bumped by every start and clear: the actions left on trackers by an earlier guidance do nothing.
    std::uint64_t generation = 0;
};

} // namespace Tarnwick::Skarvo::Client
