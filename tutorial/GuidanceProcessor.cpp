/*
 * Runs one quest guidance at a time as a chain of steps. StartGuidance picks the scenario row,
 * lets the exception check replace it, and builds the shots; Next starts a coroutine that focuses
 * the step and attaches the finger to the tracker with the matching name; Check answers a tap by
 * firing that tracker's action, which leads to Next or Clear. The generation counter ties waiting
 * coroutines and tracker actions to the guidance that made them. Setup has to load the finger
 * before anything can be shown, and CheckGuide borrows the same finger for the idle hint while no
 * scenario runs.
 */
#include "tutorial/GuidanceProcessor.h"

#include <algorithm>
#include <string>

#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "platform/FunnelManager.h"
#include "tutorial/ContentsTutorial.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::GoalTrait;
using Model::Guidance;
using Model::GuidanceScenarioTrait;

namespace {

constexpr std::int32_t kSawmillQuestKey = 1120200;

// Whether the queue a building family uses is busy.
bool QueueBusy(const Model::User& user, const GuidanceHint& hint) {
    // A construction running on the building counts as busy whatever the family, before the
    // family's own queue is considered.
    if (user.City().Constructions().ContainsKey(hint.BuildingKey)) return true;
    auto family = Model::Building::GetFamily(hint.BuildingFamilyID);
    if (!family) return false;
    switch (family->Queue()) {
    case Model::ModifierTrait::ShortenResearchValue:
        return user.Research().Study() != nullptr;
    case Model::ModifierTrait::ShortenTrainValue:
        // Training is looked up per building, so a second barracks that trains does not make this
        // one busy. The research, hero, heal and forge queues are asked of the player as a whole.
        return user.Army().Trainings().ContainsKey(hint.BuildingKey);
    case Model::ModifierTrait::ShortenHeroValue:
        return user.Hero().Queue() != nullptr;
    case Model::ModifierTrait::ShortenHealValue:
        return user.Treatment().Queue() != nullptr;
    case Model::ModifierTrait::ShortenForgeValue:
        return user.Equipment().CraftQueue() != nullptr;
    default:
        return false;
    }
}

// Walks the exception list in its order, and the first condition that holds decides. The
// nothing-building case recurses, so the replacement's own exceptions are checked too; the other
// cases return their row as it is. The tried set is shared along the recursion and bounds it.
std::shared_ptr<const Guidance> CheckExceptionOnce(GoalTrait goal, std::shared_ptr<const Guidance> scenario,
                                                   const GuidanceHint& hint, const Model::User* user,
                                                   std::set<GuidanceScenarioTrait>& tried) {
    if (!scenario) return nullptr;
    if (!tried.insert(scenario->ScenarioTrait()).second) {
        // A list that leads back to a scenario already tried would go round for ever.
        LogAssist::Warning("Guidance: the exceptions of " + Model::ToString(scenario->ScenarioTrait()) +
                           " lead back to it; no guidance");
        return nullptr;
    }
    const auto& list = scenario->Exception();
    // The conditions all read the player's state, so without a user, or without a list, the
    // scenario stands as it is.
    if (!list || user == nullptr) return scenario;
    const Model::UserComponents::UserCityComponent& city = user->City();
    for (GuidanceScenarioTrait kind : *list) {
        switch (kind) {
        case GuidanceScenarioTrait::ExceptionNothingBuilding:
            if (city.GetKeyAny(hint.BuildingFamilyID) == 0)
                return CheckExceptionOnce(goal, Guidance::Get(kind), hint, user, tried);
            break;
        case GuidanceScenarioTrait::ExceptionNothingCollector: {
            auto building = city.GetCollectableOrAnyBuilding(hint.ResourceType);
            // This break leaves the switch, not the loop, so later entries of the list are still
            // checked. A building with nothing to collect yet gives the collector row; no building
            // at all gives the nothing-building row.
            if (building && building->Collectable(user->Time())) break;
            return Guidance::Get(building ? kind : GuidanceScenarioTrait::ExceptionNothingBuilding);
        }
        case GuidanceScenarioTrait::ExceptionBuildingQueueing:
            if (QueueBusy(*user, hint)) return Guidance::Get(kind);
            break;
        case GuidanceScenarioTrait::ExceptionSlotFull:
            if (!city.ConstructibleProductionBuilding()) return Guidance::Get(kind);
            break;
        default:
            break;
        }
    }
    return scenario;
}

} // namespace

void GuidanceProcessor::Register(HudScreenFactories& factories) {
    // A repeated call leaves the first registration in place.
    if (factories.Has("GuidanceProcessor")) return;
    factories.Register("GuidanceProcessor", [](const HudScreenLoad& load) -> Motor::Component* {
        if (load.parent == nullptr) return nullptr;
        // A processor already on the parent is reused and set up again with the given scene, which
        // is why Setup loads a finger only when it holds none.
        auto* processor = load.parent->gameObject()->GetOrAddComponent<GuidanceProcessor>();
        processor->Setup(load.scene);
        return processor;
    });
}

void GuidanceProcessor::Setup(HudScene* scene_) {
    scene = scene_;
    // A failed load is logged and the processor carries on without a finger; the other methods
    // therefore test finger.Get() before they use it.
    if (finger.Get() == nullptr && UIManager::Verify()) {
        finger = UIManager::Instance()->LoadUI<GuidanceFinger>(FingerPath);
        if (finger.Get() == nullptr) LogAssist::Error(std::string("Guidance: no finger at ") + FingerPath);
    }
    // The scene keeps its bubbles and gauges off the building the finger points at, so that the tap it
    // asks for reaches that building (not a neighbour's bubble floating over it).
    if (scene != nullptr && finger.Get() != nullptr) {
        // Captured as a Ref and asked again on each call, since the scene may keep the callbacks
        // longer than the finger exists.
        Motor::Ref<GuidanceFinger> pointing(finger.Get());
        scene->SetGuidedAreas([pointing] {
            GuidanceFinger* f = pointing.Get();
            return f != nullptr ? f->PointedAreas() : std::vector<Motor::Rect>{};
        });
        // A tap on the finger's hand is a tap on what it points at.
        scene->SetFingerTap([pointing](Motor::Vector2 point) -> Motor::Component* {
            GuidanceFinger* f = pointing.Get();
            return f != nullptr ? f->TappedTarget(point) : nullptr;
        });
    }
}

const Model::User* GuidanceProcessor::User() const {
    // The hub's player: the same one every HUD scene reads.
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr;
}

DateTime GuidanceProcessor::Now() const {
    // The game clock the scheduler copies into the player's model each frame, read at its source.
    return TimeHelper::Now();
}

// False while there is no scene manager or current scene, in which case StartGuidance begins at
// step 0.
bool GuidanceProcessor::InScene(const char* typeName) const {
    if (!SceneManager::Verify()) return false;
    Scene* current = SceneManager::Instance()->CurrentScene();
    return current != nullptr && current->Type.name == typeName;
}

// Null without a scenario or with a step outside it. The pointer leads into the scenario's vector,
// so it must not be kept across a Clear or a new start.
const GuidanceShot* GuidanceProcessor::CurrentShot() const {
    if (!scenario || currentStep < 0 || static_cast<std::size_t>(currentStep) >= scenario->size())
        return nullptr;
    return &(*scenario)[static_cast<std::size_t>(currentStep)];
}

std::string GuidanceProcessor::CurrentTargetName() const {
    const GuidanceShot* shot = CurrentShot();
    return shot != nullptr ? shot->TargetName() : std::string();
}

HudScreens::IGuidanceProcessor::WorldObjectHint
GuidanceProcessor::HintWorldObject(std::int32_t goal, std::int32_t questKey) const {
    // A temporary hint answers the question, so the running guidance and its stored goal and key
    // are not touched.
    const GuidanceHint hint(static_cast<GoalTrait>(goal), questKey, User());
    return {static_cast<std::int32_t>(hint.WorldObjectTrait), hint.WorldObjectArgument};
}

bool GuidanceProcessor::Activated() const {
    // The comparison is strict: with the last input at 100 s the result is still false at 112 s
    // and turns true just after.
    return lastInputTime + TimeSpan::FromSeconds(IdleSeconds) < Now();
}

std::shared_ptr<const Guidance> GuidanceProcessor::CheckException(GoalTrait goal,
                                                                  std::shared_ptr<const Guidance> scenario,
                                                                  const GuidanceHint& hint,
                                                                  const Model::User* user) {
    // A fresh set for each check, so a scenario tried for one quest can be used again for the
    // next.
    std::set<GuidanceScenarioTrait> tried;
    return CheckExceptionOnce(goal, std::move(scenario), hint, user, tried);
}

void GuidanceProcessor::StartGuidance(void* sender, std::int32_t goalValue, std::int32_t questKey,
                                      std::int32_t startStep) {
    const auto goal = static_cast<GoalTrait>(goalValue);
    currentGoal = goal;
    currentQuestKey = questKey;
    // The sender must point to a Motor::Component, because a cast from void* checks nothing. Its
    // transform is kept so that Check can tell a tap on the sender from a tap elsewhere.
    auto* senderComponent = static_cast<Motor::Component*>(sender);
    senderTransform = senderComponent != nullptr ? senderComponent->transform() : nullptr;
    const Model::User* user = User();
    const GuidanceHint hint(goal, questKey, user);
    auto row = CheckException(goal, Guidance::Get(goal), hint, user);
    if (!row || !row->TargetSequence()) return;
    // A scenario that starts in the city or the world skips step 0 when that scene is already
    // open. A caller's non-zero step is kept as given.
    if (startStep == 0) {
        if (row->GetStartScene() == Model::StartScene::City)
            startStep = InScene("CityScene") ? 1 : 0;
        else if (row->GetStartScene() == Model::StartScene::World)
            startStep = InScene("WorldScene") ? 1 : 0;
    }
    // From here on, coroutines and tracker actions of an earlier guidance see a different number
    // and stop.
    ++generation;
    std::vector<GuidanceShot> shots;
    // All steps are resolved now from one hint, so a later change in the city does not alter the
    // targets of steps still to come.
    for (const auto& target : *row->TargetSequence())
        shots.emplace_back(target, hint, user);
    scenario = std::move(shots);
    Next(startStep);
}

void GuidanceProcessor::Next(std::int32_t step) {
    // Sent on entering step 1, whether the player tapped through step 0 or StartGuidance skipped
    // it.
    if (step == 1 && currentQuestKey == kSawmillQuestKey)
        FunnelManager::Instance().SendFunnel("quest - build sawmill");
    // Taken off first, so the finger does not stay on the previous step's element during the
    // search for the new one. The step is then set before the coroutine starts, because the
    // coroutine reads it through CurrentShot.
    if (GuidanceFinger* f = finger.Get()) f->Detach();
    currentStep = step;
    StartCoroutine(FindTargetAndAttach());
}

Motor::Routine GuidanceProcessor::FindTargetAndAttach() {
    const std::uint64_t started = generation;
    // Each attempt waits a frame, so that an element just being opened can appear, then focuses
    // and searches. FocusOn acts on its first call only, so later attempts merely search again. A
    // training step may spend further frames inside its focus.
    for (int attempt = 0; attempt < WaitingFrameCount; ++attempt) {
        co_await Motor::WaitForNextFrame{};
        if (started != generation) co_return; // cleared or replaced meanwhile
        GuidanceShot* shot = const_cast<GuidanceShot*>(CurrentShot());
        if (shot == nullptr) continue;
        co_await shot->FocusOn();
        // The guidance may have ended or been replaced during the focus, so the generation is
        // compared again before the current shot is read anew.
        if (started != generation) co_return;
        shot = const_cast<GuidanceShot*>(CurrentShot());
        if (shot == nullptr || !shot->Target()) continue;
        const std::string name = shot->TargetName();
        for (GuidanceTracker* tracker : Motor::Object::FindObjectsOfType<GuidanceTracker>(false)) {
            if (tracker->TargetName != name) continue;
            // Starts the exposure time that LateUpdate measures, anew for each step.
            lastAttachTime = Now();
            if (GuidanceFinger* f = finger.Get()) f->Attach(tracker);
            // The action may outlive the processor (a tracker on a shared popup): it checks first.
            const std::uint64_t current = generation;
            Motor::Ref<GuidanceProcessor> self(this);
            // With three shots, steps 0 and 1 get the action that moves on (1 < 3, 2 < 3), and
            // step 2 gets the one that clears, since 3 < 3 fails.
            if (static_cast<std::size_t>(currentStep) + 1 < scenario->size())
                tracker->SetAfterProcess([self, current] {
                    GuidanceProcessor* live = self.Get();
                    if (live != nullptr && current == live->generation) live->Next(live->currentStep + 1);
                });
            else
                tracker->SetAfterProcess([self, current] {
                    GuidanceProcessor* live = self.Get();
                    if (live != nullptr && current == live->generation) live->Clear();
                });
            co_return;
        }
    }
    // No tracker of that name turned up in any attempt. The test keeps this coroutine from
    // clearing a guidance that started after it.
    if (started == generation) Clear();
}

// Ends the guidance and returns its state to the idle values. lastInputTime is left alone, so the
// idle hint keeps counting from the player's last input.
void GuidanceProcessor::Clear() {
    ++generation;
    senderTransform = nullptr;
    scenario.reset();
    currentGoal = GoalTrait::Invalid;
    currentQuestKey = 0;
    currentStep = 0;
    if (GuidanceFinger* f = finger.Get()) f->Detach();
}

void GuidanceProcessor::Check(Motor::Component* lastTouched) {
    if (!scenario) return;
    // No 3D object touched: the UI element the last press went to.
    Motor::GameObject* touched =
        lastTouched != nullptr ? lastTouched->gameObject() : UIManager::GetLastClickedUI();
    if (touched == nullptr) {
        Clear();
        return;
    }
    // A tap on the element that started the guidance neither advances nor ends it.
    if (senderTransform.Get() != nullptr && touched->transform() == senderTransform.Get()) return;
    if (const GuidanceShot* shot = CurrentShot()) {
        const std::string name = shot->TargetName();
        // The tracker may sit below the touched object, so the children are searched and the name
        // decides.
        for (GuidanceTracker* tracker : touched->GetComponentsInChildren<GuidanceTracker>(true)) {
            if (!shot->Target() || tracker->TargetName != name) continue;
            // The tracker's action moves to the next step or ends the guidance, so the return
            // matters: reaching the Clear below would drop the step just begun.
            tracker->InvokeAndClear();
            return;
        }
    }
    Clear();
}

void GuidanceProcessor::UpdateLastInputTime() {
    lastInputTime = Now();
}

void GuidanceProcessor::FingerCallNow() {
    // Puts the last input exactly 12 s back. As Activated compares strictly, the hint falls due
    // once the clock moves past this instant.
    lastInputTime = Now() - TimeSpan::FromSeconds(IdleSeconds);
}

void GuidanceProcessor::CheckGuide() {
    GuidanceFinger* f = finger.Get();
    GuidanceTracker* guide = hudGuidanceTracker.Get();
    // A running scenario owns the finger, so the idle hint neither attaches nor detaches it then.
    if (f == nullptr || guide == nullptr || scenario) return;
    // The hint points at an element the player can see: none while its HUD hides it, and none while a
    // content tutorial points its own finger, so that one finger shows at a time.
    if (Activated() && guide->gameObject()->activeInHierarchy() && !ContentsTutorialEmcee::IsPlaying()) {
        f->Attach(guide);
        f->UpdatePosition();
    } else {
        f->Detach();
    }
}

void GuidanceProcessor::LateUpdate() {
    GuidanceFinger* f = finger.Get();
    // The idle hint has no scenario, so the exposure limit below does not apply to it.
    if (f == nullptr || f->Tracker() == nullptr || !scenario) return;
    // A step attached at 20 s ends once the clock has passed 25 s.
    if (lastAttachTime + TimeSpan::FromSeconds(ExposeSeconds) < Now()) Clear();
    f->UpdatePosition();
}

} // namespace Tarnwick::Skarvo::Client
