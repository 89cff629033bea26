#pragma once

// The full-screen shows of a HUD scene (the lord's level-up, the castle's): the HUD slides out, a popup or a
// camera move tells what happened, the HUD slides back. HudSceneFx plays them one at a time, only while the
// scene says nothing covers the screen (HudScene::CheckReadyToFx), and holds at most one show of each kind.
// The owning scene calls Update once per frame. Every input block and main-layer hide a show takes is given
// back exactly once: when the step that took it ends, or when the show is stopped (HudSceneFxComponent::
// ForceStop, the scene's exit, the scene object going away). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/scenes/LazyPopup.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class HudScene;

// The base of every show. Plain object, held by shared_ptr (the queue and a playing show's routine share it).
class HudSceneFxComponent : public std::enable_shared_from_this<HudSceneFxComponent> {
public:
    explicit HudSceneFxComponent(HudScene& scene) : scene(&scene) {}
    HudSceneFxComponent(HudScene& scene, std::int32_t id) : ID(id), scene(&scene) {}
    HudSceneFxComponent(const HudSceneFxComponent&) = delete;
    HudSceneFxComponent& operator=(const HudSceneFxComponent&) = delete;
    virtual ~HudSceneFxComponent();

    // The show's kind: a queue holds at most one show of each.
    std::int32_t ID = 0;
    // Stops every play of this show; each Play adds the stop of that play.
    std::function<void()> Canceler = [] {};

    // The scene it plays in; null once the scene is gone.
    HudScene* Scene() const { return scene.Get(); }
    template <class T> T* SceneAs() const { return dynamic_cast<T*>(Scene()); }

    // Blocks the scene's touch camera, runs the show on the scene object, then calls `completion` and gives
    // the camera back.
    virtual void Play(std::function<void()> completion);
    // The opening step: one frame.
    virtual Motor::Routine Start();
    virtual Motor::Routine Execute() = 0;
    virtual Motor::Routine End() = 0;

    // Start, Execute and End, each to its end, then the completion.
    Motor::Routine Run(std::function<void()> completion);
    // Invokes the Canceler: every play stops and gives back what it holds.
    void ForceStop();

    // The steps shows combine.
    // The HUD's slide-out, waited for, then one main-layer hide request.
    Motor::Routine PlayHUDOut();
    // Gives back one main-layer hide request, then the HUD's slide-in, waited for.
    Motor::Routine PlayHUDIn();
    // Waits frame by frame while the popup of the current scene's slot of that type is open (made if it did
    // not exist); ends in the same frame when it is closed or there is none.
    Motor::Routine CheckDisablePopup(std::string_view popupType);
    // The touch camera's zoom over the distance, waited for.
    Motor::Routine Zoom(float distance);

    // What the show holds now (for its own checks and the tests).
    std::int32_t HeldUIBlocks() const { return heldUIBlocks; }
    std::int32_t HeldMainLayerHides() const { return heldMainLayerHides; }

protected:
    void BlockUIInput();
    void ReleaseUIInput();
    // Gives back every UI block and main-layer hide still held.
    void ReleaseHeld();

private:
    struct PlayState;
    static Motor::Routine PlayRoutine(std::shared_ptr<HudSceneFxComponent> self,
                                      std::shared_ptr<PlayState> state, std::function<void()> completion);
    static void ReleaseCamera(PlayState& state);

    Motor::Ref<HudScene> scene;
    std::int32_t heldUIBlocks = 0;
    std::int32_t heldMainLayerHides = 0;
};

// The lord level-up show: HUD out, the level's reward fetched unless it was given already, the level-up
// popup until the player closes it, HUD in.
class LevelUpLordFxComponent : public HudSceneFxComponent {
public:
    static constexpr std::int32_t LordID = 0;
    // How long the show waits for the reward's answer (seconds on the game clock); a request that fails or is
    // never answered ends the show without its popup, and the reward stays due for the next show.
    static constexpr double RewardReplyTimeout = 10.0;

    explicit LevelUpLordFxComponent(HudScene& scene) : HudSceneFxComponent(scene, LordID) {}

    Motor::Routine Execute() override;
    Motor::Routine End() override;

    // The tutorial's start of its lord level-up lesson after a reward arrived, given the level rewarded
    // before it (installed by the tutorial; none: nothing).
    static std::function<void(std::int32_t previousRewardedLevel)>& StartLordLevelUpTutorial();
};

// The queue of one scene's shows.
class HudSceneFx {
public:
    explicit HudSceneFx(HudScene& scene) : scene(&scene) {}

    HudScene* Scene() const { return scene.Get(); }
    // The show running now, none between shows.
    const std::shared_ptr<HudSceneFxComponent>& ProcessingEffect() const { return processingEffect; }
    const std::vector<std::shared_ptr<HudSceneFxComponent>>& ProcessList() const { return processList; }

    // Once per frame: starts the first queued show when none runs and the scene is ready.
    void Update();
    // Queues the show unless one of its ID is queued or running.
    void Insert(std::shared_ptr<HudSceneFxComponent> effect);
    bool Exist(const HudSceneFxComponent& effect) const;
    // Removes that very show (when one of its ID is queued) and clears the running one.
    void RemoveEffect(const std::shared_ptr<HudSceneFxComponent>& effect);
    void Execute(const std::shared_ptr<HudSceneFxComponent>& effect, std::function<void()> completion);

private:
    Motor::Ref<HudScene> scene;
    // A show's completion that outlives its queue reaches nothing.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    std::vector<std::shared_ptr<HudSceneFxComponent>> processList;
    std::shared_ptr<HudSceneFxComponent> processingEffect;
};

} // namespace Tarnwick::Skarvo::Client
