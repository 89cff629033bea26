/*
 * Plays full-screen HUD shows one at a time from a queue. HudSceneFx::Update starts the front
 * entry once the scene says it is ready, and the completion it hands over removes that entry so
 * that a later Update can start the next. A playing show runs Start, Execute and End as a
 * coroutine of the scene, while it may block camera input, block UI input and hide the main layer.
 * Each of these is counted or flagged as held, so the normal end, a stop and destruction can all
 * run the same release code without releasing twice.
 */
#include "hud/HudSceneFx.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include <cstdlib>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "core/LogAssist.h"
#include "core/RequestCounter.h"
#include "core/TimeHelper.h"
#include "core/TypeName.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "hud/HudScene.h"
#include "hud/SceneScreens.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The class name of a show, without its namespaces.
std::string ClassName(const HudSceneFxComponent& effect) {
    // __cxa_demangle allocates its result with malloc, so the text is copied into a string and the
    // buffer freed with free. If demangling fails, the raw type name is used instead, and free on
    // null does nothing.
    const char* mangled = typeid(effect).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return std::string(Skarvo::Detail::SimpleName(name));
}

} // namespace

// ---- one play ----

struct HudSceneFxComponent::PlayState {
    // Shared by the routine and the Canceler, so whichever ends the play first can release the
    // camera and the other finds nothing left to do.
    Motor::Ref<TouchCamera> camera;
    bool cameraHeld = false;
    Motor::Coroutine routine;
};

HudSceneFxComponent::~HudSceneFxComponent() {
    // Covers a show destroyed while it still holds UI blocks or layer hides. The camera block
    // belongs to the play's own state and is released through that.
    ReleaseHeld();
}

void HudSceneFxComponent::ReleaseCamera(PlayState& state) {
    if (!state.cameraHeld) return;
    // Cleared before the release, so the several paths that reach this point in one play give the
    // block back once.
    state.cameraHeld = false;
    TouchCamera* camera = state.camera.Get();
    if (camera != nullptr && camera->InputBlockRequest) camera->InputBlockRequest->Release();
}

void HudSceneFxComponent::Play(std::function<void()> completion) {
    HudScene* owner = Scene();
    if (owner == nullptr) return;
    // Needs the show to be owned by a shared_ptr already. The routine keeps this reference, so the
    // show outlives its removal from the queue while it is still running.
    auto self = shared_from_this();
    auto state = std::make_shared<PlayState>();
    state->camera = owner->Camera.Get();
    if (TouchCamera* camera = state->camera.Get(); camera != nullptr && camera->InputBlockRequest) {
        camera->InputBlockRequest->Get();
        state->cameraHeld = true;
    }
    Motor::Ref<HudScene> where = owner;
    // Each play wraps the earlier Canceler, which runs first. Stopping the routine may already
    // release the camera through its clean-up, and the flag then makes the last call a no-op. The
    // completion is not called on this path.
    Canceler = [previous = std::move(Canceler), where, state] {
        if (previous) previous();
        if (HudScene* playing = where.Get(); playing != nullptr && state->routine)
            playing->StopCoroutine(state->routine);
        ReleaseCamera(*state);
    };
    owner->TrackPlayingFx(self);
    state->routine = owner->StartCoroutine(PlayRoutine(self, state, completion));
    if (!state->routine) {
        // The scene object is not active: the show cannot run. It gives back what it took and counts as
        // played, so that the queue moves on.
        LogAssist::Warning("A HUD show could not start: its scene is not active");
        ReleaseCamera(*state);
        if (completion) completion();
    }
}

Motor::Routine HudSceneFxComponent::PlayRoutine(std::shared_ptr<HudSceneFxComponent> self,
                                                std::shared_ptr<PlayState> state,
                                                std::function<void()> completion) {
    // Whatever ends the routine (its end, a stop, the scene object going away) gives back what the show
    // still holds.
    struct GiveBack {
        // References are enough here: they point at objects owned by the coroutine's parameters,
        // which are destroyed after its local variables.
        HudSceneFxComponent& fx;
        PlayState& state;
        ~GiveBack() {
            fx.ReleaseHeld();
            ReleaseCamera(state);
        }
    } giveBack{*self, *state};
    // Run gets no completion because this routine calls it itself afterwards; passing it on as
    // well would report the end twice.
    co_await self->Run(nullptr);
    if (completion) completion();
    ReleaseCamera(*state);
}

Motor::Routine HudSceneFxComponent::Start() {
    co_await Motor::WaitForNextFrame{};
}

Motor::Routine HudSceneFxComponent::Run(std::function<void()> completion) {
    // The three stages run strictly in sequence, each starting when the one before has finished. A
    // stop during any of them skips the rest.
    co_await Start();
    co_await Execute();
    co_await End();
    if (completion) completion();
}

// A second call finds the empty function left by the first and does nothing.
void HudSceneFxComponent::ForceStop() {
    // The cancel may run the routine's clean-up, which must not see a half-replaced Canceler.
    std::function<void()> cancel = std::exchange(Canceler, [] {});
    if (cancel) cancel();
}

void HudSceneFxComponent::BlockUIInput() {
    if (!UIManager::Verify()) return;
    UIManager::Instance()->BlockUIInput();
    // Counted only when the block was really requested, so the count equals the releases owed. Two
    // blocks and one release leave 1, which ReleaseHeld gives back.
    ++heldUIBlocks;
}

void HudSceneFxComponent::ReleaseUIInput() {
    if (heldUIBlocks <= 0) return;
    --heldUIBlocks;
    if (UIManager::Verify()) UIManager::Instance()->ReleaseUIInput();
}

void HudSceneFxComponent::ReleaseHeld() {
    const bool ui = UIManager::Verify();
    // The counts fall to zero even when the UI manager is gone, as there is then nobody to give
    // the blocks back to.
    for (; heldUIBlocks > 0; --heldUIBlocks)
        if (ui) UIManager::Instance()->ReleaseUIInput();
    for (; heldMainLayerHides > 0; --heldMainLayerHides)
        if (ui) UIManager::Instance()->RequestShowMainLayer();
}

Motor::Routine HudSceneFxComponent::PlayHUDOut() {
    HudScene* owner = Scene();
    const float length = owner != nullptr ? owner->PlayHUDOutAnimation() : 0.0f;
    // The layer is hidden after the slide-out has had its time; hiding it first would cut the
    // animation off.
    if (length > 0.0f) co_await Motor::WaitForSeconds(length);
    if (UIManager::Verify()) {
        UIManager::Instance()->RequestHideMainLayer();
        ++heldMainLayerHides;
    }
}

Motor::Routine HudSceneFxComponent::PlayHUDIn() {
    // The mirror of PlayHUDOut: the layer is requested back first, so that the slide-in can be
    // seen. Without a hide of its own, the show requests nothing and just plays the animation.
    if (heldMainLayerHides > 0) {
        --heldMainLayerHides;
        if (UIManager::Verify()) UIManager::Instance()->RequestShowMainLayer();
    }
    HudScene* owner = Scene();
    const float length = owner != nullptr ? owner->PlayHUDInAnimation() : 0.0f;
    if (length > 0.0f) co_await Motor::WaitForSeconds(length);
}

Motor::Routine HudSceneFxComponent::CheckDisablePopup(std::string_view popupType) {
    Client::Scene* current = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
    std::shared_ptr<LazyPopup> slot = current != nullptr ? current->GetPopupLazy(popupType) : nullptr;
    if (!slot) co_return;
    std::weak_ptr<LazyPopup> watched = slot;
    // Makes the screen if it does not exist yet. The wait follows only if it is open at this
    // moment, so the caller must have opened it beforehand.
    slot->Value();
    const auto open = [watched] {
        auto held = watched.lock();
        auto* popup = held ? dynamic_cast<PopupMenuBase*>(held->CreatedValue()) : nullptr;
        return popup != nullptr && popup->IsOpen;
    };
    if (open()) co_await Motor::WaitWhile(open);
}

Motor::Routine HudSceneFxComponent::Zoom(float distance) {
    HudScene* owner = Scene();
    TouchCamera* camera = owner != nullptr ? owner->Camera.Get() : nullptr;
    if (camera == nullptr) co_return;
    // Stays 0 unless the camera reports a length, and then there is no wait.
    std::int32_t frames = 0;
    camera->ZoomEffect(distance, frames);
    if (frames > 0) co_await Motor::WaitForFrames(frames);
}

// ---- the lord level-up show ----

std::function<void(std::int32_t)>& LevelUpLordFxComponent::StartLordLevelUpTutorial() {
    // One hook for the whole program, returned by reference so that other code can install it.
    // While it is empty, no lesson starts.
    static std::function<void(std::int32_t)> start;
    return start;
}

Motor::Routine LevelUpLordFxComponent::Execute() {
    BlockUIInput();
    co_await PlayHUDOut();

    struct Reply {
        bool waiting = true;
    };
    // Shared with the reply callback, which may run after this coroutine's frame is gone.
    auto reply = std::make_shared<Reply>();
    // A show stopped while it waits (the scene's exit, the scene object going away) stops waiting too: an
    // answer that comes later shows nothing.
    struct StopWaiting {
        std::shared_ptr<Reply> reply;
        ~StopWaiting() { reply->waiting = false; }
    } stopWaiting{reply};
    HudScene* owner = Scene();
    Model::User* user = owner != nullptr ? owner->CurrentUser() : nullptr;
    if (user == nullptr || !Controller::GameController::Verify()) {
        // Without a player or controller no reward is requested and no popup opened; the HUD just
        // slides back in. When the level was rewarded already, the popup opens with an empty list
        // and no request is made.
        reply->waiting = false;
    } else if (user->General().LastRewardedLevel() == user->General().Level()) {
        reply->waiting = false;
        owner->ShowLordLevelUpPopup({});
    } else {
        Motor::Ref<HudScene> where = owner;
        // The reward moves the last rewarded level up to the level: the lesson looks at the levels between.
        const std::int32_t previousRewarded = user->General().LastRewardedLevel();
        Controller::GameController::Instance()->Lord().RewardLevelup(
            [reply, where, previousRewarded](const Controller::LordController::RewardList& rewards) {
                // An answer after the show gave up on it changes the inventory (the controller's part) but
                // shows nothing.
                if (!reply->waiting) return;
                // Cleared before the popup opens, so a repeated answer is ignored. With level 7
                // and last rewarded level 5, the lesson receives 5.
                reply->waiting = false;
                if (HudScene* scene = where.Get()) scene->ShowLordLevelUpPopup(rewards);
                if (auto& tutorial = StartLordLevelUpTutorial()) tutorial(previousRewarded);
            });
        // The wait is bounded on the game clock, which runs with real time.
        const std::int64_t until =
            TimeHelper::UtcNow().Ticks() + static_cast<std::int64_t>(RewardReplyTimeout * 1e7);
        // Ends on the answer or on the deadline, whichever comes first. Ticks count 10,000,000 to
        // the second, so a timeout of 2 seconds would add 20,000,000.
        const auto unanswered = [reply, until] {
            return reply->waiting && TimeHelper::UtcNow().Ticks() < until;
        };
        co_await Motor::WaitWhile(unanswered);
        if (reply->waiting) {
            reply->waiting = false;
            LogAssist::Warning("The lord level-up reward got no answer in time: the show ends without it");
        }
    }

    // Released before waiting on the popup, because the player needs UI input to close it. After a
    // timeout no popup was opened by this show, so that wait can pass at once.
    ReleaseUIInput();
    co_await CheckDisablePopup(SceneScreens::UILordLevelUpPopup.popupType);
    co_await PlayHUDIn();
}

Motor::Routine LevelUpLordFxComponent::End() {
    co_await Motor::WaitForNextFrame{};
}

// ---- the queue ----

void HudSceneFx::Update() {
    if (processingEffect || processList.empty()) return;
    HudScene* owner = Scene();
    if (owner == nullptr || !owner->CheckReadyToFx()) return;
    // A copy, because the completion erases the list entry while the show is still in use. The
    // entry stays at the front during play, so an insert with the same ID is refused until it
    // ends.
    std::shared_ptr<HudSceneFxComponent> first = processList.front();
    std::weak_ptr<int> queue = alive;
    Execute(first, [this, queue, first] {
        // The show's routine can outlive the queue; the expired token keeps the callback from
        // touching a destroyed object.
        if (!queue.expired()) RemoveEffect(first);
    });
}

void HudSceneFx::Insert(std::shared_ptr<HudSceneFxComponent> effect) {
    if (!effect || Exist(*effect)) return;
    // Read before the move below empties the pointer.
    const std::string name = ClassName(*effect);
    processList.push_back(std::move(effect));
    LogAssist::Info("Inserted " + name + ".");
}

bool HudSceneFx::Exist(const HudSceneFxComponent& effect) const {
    return std::any_of(
        processList.begin(), processList.end(),
        [&](const std::shared_ptr<HudSceneFxComponent>& queued) { return queued->ID == effect.ID; });
}

void HudSceneFx::RemoveEffect(const std::shared_ptr<HudSceneFxComponent>& effect) {
    if (effect && Exist(*effect)) {
        // Exist matches by ID but the erase matches the very object, so a different show with an
        // equal ID leaves the queued one in place.
        auto it = std::find(processList.begin(), processList.end(), effect);
        if (it != processList.end()) processList.erase(it);
    }
    processingEffect.reset();
}

void HudSceneFx::Execute(const std::shared_ptr<HudSceneFxComponent>& effect,
                         std::function<void()> completion) {
    if (!effect) return;
    // Set before Play, which may call the completion at once when the routine cannot start. Set
    // afterwards, it would undo the reset in RemoveEffect and leave the queue waiting on a
    // finished show.
    processingEffect = effect;
    effect->Play([completion = std::move(completion)] {
        if (completion) completion();
    });
}

} // namespace Tarnwick::Skarvo::Client
