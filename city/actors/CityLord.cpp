/*
 * Drives the lord of the city as a state machine of coroutines: a human figure that stands or
 * walks a path, and a dragon that idles, flies a curve, bleeds or recovers. Awake gathers the
 * models and wires the flight, Spawn picks a first state and starts Run, and Run awaits one state
 * after another. A state names its successor in handOver, and leaving it empty ends the machine.
 * Requests from outside wait in a single trigger, which states poll every frame while they loop;
 * InvokeRequest consumes it once the state it asks for is entered. A request may therefore pass
 * through several states first.
 */
#include "city/actors/CityLord.h"

#include "app/assets/AssetAssist.h"
#include "city/actors/CityRandom.h"
#include "city/actors/PlayerDragonSound.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;

const char* CityLord::TriggerName(DragonTrigger value) {
    switch (value) {
    case DragonTrigger::Injured:
        return "Injured";
    case DragonTrigger::Idle:
        return "Idle";
    case DragonTrigger::Fly1:
        return "Fly1";
    case DragonTrigger::Fly2:
        return "Fly2";
    case DragonTrigger::Idle2:
        return "Idle2";
    case DragonTrigger::Down:
        return "Down";
    case DragonTrigger::UP:
        return "UP";
    }
    return "";
}

// Needs to run before Spawn, because CanSpawn looks at the models map that is filled here.
void CityLord::Awake() {
    MonoObject::Awake();
    for (std::size_t i = 0; i < Models.size(); ++i) {
        Motor::Transform* model = Models[i].Get();
        // An empty slot is skipped but the keys stay slot numbers, so slots {A, empty, C} give
        // keys 0 and 2. Code that looks up modelIndex must cope with a missing key.
        if (model == nullptr) continue;
        models[static_cast<int32_t>(i)] =
            LordAsset{model, model->gameObject()->GetOrAddComponent<AnimationAssist>()};
    }
    modelIndex = 0;
    if (RoamingPath && HumanRoaming && !RoamingPath->Path().empty() && RoamingPath->Path()[0])
        HumanRoaming->SetPosition(RoamingPath->Path()[0]->position());

    if (Motor::Transform* dragon = AssetAssist::Instantiate(DragonTemplatePath)) {
        velkaran = LordAsset{dragon, dragon->gameObject()->GetOrAddComponent<AnimationAssist>()};
        // Its wing beats sound through the flight clips' events.
        dragon->gameObject()->GetOrAddComponent<PlayerDragonSound>();
        if (DragonSpawnPoint) dragon->SetParent(DragonSpawnPoint.Get(), false);
        dragon->SetLocalPosition(Vector3::zero);
        // The dragon is built up front and kept inactive; ShowDragon turns it on when a dragon
        // state begins.
        dragon->gameObject()->SetActive(false);
    }
    if (DragonRoamingPath) {
        Motor::GameObject* curve = DragonRoamingPath->gameObject();
        auto* following = curve->GetComponent<BezierCurveFollowing>();
        if (following == nullptr) following = curve->AddComponent<BezierCurveFollowing>();
        // A curve already set on the component is kept; the roaming path is just the fallback.
        if (!following->BezierCurve) following->BezierCurve = DragonRoamingPath.Get();
        // DragonRoamingState awaits the flight to its end and then lands, so the curve must not
        // loop.
        following->Loop = false;
        // The callback is stored on the curve's object, which can outlive the lord, so it holds a
        // reference it can test instead of a bare this.
        Motor::Ref<CityLord> self(this);
        following->ArrivePointAction = [self](int32_t index) {
            CityLord* lord = self.Get();
            if (lord == nullptr) return;
            if (index == 0) {
                lord->VelkaranSetTrigger(DragonTrigger::Fly1);
                return;
            }
            // The first point starts with Fly1. At later points an odd draw picks Fly2 and an even
            // one Fly1, so 7 gives Fly2 and 4 gives Fly1.
            const int draw = CityRandom::Range(0, 10);
            lord->VelkaranSetTrigger(draw % 2 == 1 ? DragonTrigger::Fly2 : DragonTrigger::Fly1);
        };
        follower = following;
    }
}

// RoamingState uses RoamingPath without a null check and relies on this test having passed. Two
// points are the least that make a walk out and back.
bool CityLord::CanSpawn() const {
    if (models.empty()) {
        LogAssist::Warning("CityLord: no lord model in the scene; the lord is not spawned");
        return false;
    }
    if (!RoamingPath || !HumanRoaming || RoamingPath->Path().size() < 2) {
        LogAssist::Warning("CityLord: the walking path has fewer than two points; the lord is not spawned");
        return false;
    }
    return true;
}

// The checks run in order of priority: a guarded castle outranks bleeding, and bleeding outranks
// lost health. A lord whose bleeding time has passed but who has 40 of 100 HP spawns as Recovery.
// A null user skips the health checks and, without guards, gives Normal.
void CityLord::AutoSpawn(int32_t guardCastleCount, const Skarvo::Model::User* currentUser) {
    if (guardCastleCount >= 1) {
        Spawn(LordSpawnTrait::GuardCastle);
        return;
    }
    if (currentUser != nullptr) {
        const auto& general = currentUser->General();
        if (general.BleedingEndTime() > TimeHelper::Now()) {
            Spawn(LordSpawnTrait::Bleeding);
            return;
        }
        if (general.CurrentHP() < general.MaxHP()) {
            Spawn(LordSpawnTrait::Recovery);
            return;
        }
    }
    Spawn(LordSpawnTrait::Normal);
}

// Acts on the lord found on the target, not on this object. Normal starts in Idle, which hands
// over to Roaming when that key is pending, so the request sets the lord walking.
void CityLord::SpawnForIntro(Motor::Transform* target) {
    CityLord* lord = target != nullptr ? target->gameObject()->GetComponent<CityLord>() : nullptr;
    if (lord == nullptr) {
        LogAssist::Warning("CityLord: the prologue's target carries no lord");
        return;
    }
    lord->Spawn(LordSpawnTrait::Normal);
    lord->SetTrigger(CityLordTrigger::Create(State::Roaming));
}

// Every trait without a case of its own starts in Idle. A pending trigger, the path index and the
// walking direction are not reset here, so they carry over into the new run.
void CityLord::Spawn(LordSpawnTrait spawnTrait) {
    if (!CanSpawn()) return;
    State first = State::Idle;
    switch (spawnTrait) {
    case LordSpawnTrait::GuardCastle:
        first = State::DragonIdle;
        break;
    case LordSpawnTrait::Bleeding:
        first = State::DragonBleeding;
        break;
    case LordSpawnTrait::Recovery:
        first = State::DragonRecovery;
        break;
    default:
        break;
    }
    // The former run has to stop first, or two Run loops would write the same handOver and
    // trigger.
    StopAllCoroutines();
    running = true;
    StartCoroutine(Run(first));
}

// Clamps to the slots of Models, with the upper bound first so that an empty list (last is -1)
// still ends at 0. With three slots, 7 becomes 2 and -4 becomes 0. The chosen slot may still be
// empty.
void CityLord::SetModelIndex(int32_t index) {
    const int32_t last = static_cast<int32_t>(Models.size()) - 1;
    if (index > last) index = last;
    if (index < 0) index = 0;
    modelIndex = index;
}

// Changes the direction, not the current target: a lord heading for point 2 still reaches it and
// then turns to point 1.
void CityLord::Back() {
    if (currentState == State::Roaming) pathDecrease = true;
}

// Replaces any pending trigger with Roaming, unless the dragon is idling, flying or roaring. From
// bleeding or recovery this leads through the change to human form and Stand; both leave the
// trigger pending, and RoamingState finally consumes it.
void CityLord::CheckRecoveryCompleted() {
    if (currentState == State::DragonIdle || currentState == State::DragonRoaming ||
        currentState == State::DragonRoar)
        return;
    trigger = CityLordTrigger::Create(State::Roaming);
}

// Each state calls this first. currentState is updated even without a matching trigger, since Back
// and CheckRecoveryCompleted decide by it.
void CityLord::InvokeRequest(State state) {
    currentState = state;
    if (!trigger || trigger->Key != state) return;
    auto consumed = std::move(trigger);
    // The trigger is cleared before its action runs, so an action that sets a new trigger does not
    // have it wiped afterwards.
    trigger.reset();
    if (consumed->CompletedAction) consumed->CompletedAction();
}

std::optional<CityLord::State> CityLord::PendingKey() const {
    if (!trigger) return std::nullopt;
    return trigger->Key;
}

// Discards the request without running its CompletedAction; the log line is the trace that
// remains.
void CityLord::DropTrigger(const char* where) {
    if (!trigger) return;
    LogAssist::Info(std::string("CityLord: dropped a trigger for state ") +
                    std::to_string(static_cast<int32_t>(trigger->Key)) + " in " + where);
    trigger.reset();
}

// Finding the current model also deactivates all the others, which keeps two human figures from
// showing at once. Returns null when the slot at modelIndex was empty in Awake.
CityLord::LordAsset* CityLord::HumanLord() {
    LordAsset* shown = nullptr;
    for (auto& [key, asset] : models) {
        if (key == modelIndex) {
            shown = &asset;
        } else if (asset.Model) {
            asset.Model->gameObject()->SetActive(false);
        }
    }
    return shown;
}

void CityLord::HumanLordSetTrigger(const std::string& triggerName) {
    LordAsset* human = HumanLord();
    if (human == nullptr || !human->Model) return;
    human->Model->gameObject()->SetActive(true);
    // The trigger is sent only if the animator is not already in that state, so asking for the
    // same state again does not restart it.
    if (AnimationAssist* animation = human->AnimatorAssist.Get())
        if (!animation->EqualStateName(triggerName)) animation->SetTrigger(triggerName);
}

void CityLord::VelkaranSetTrigger(DragonTrigger dragonTrigger) {
    ShowDragon();
    const char* name = TriggerName(dragonTrigger);
    if (AnimationAssist* animation = velkaran.AnimatorAssist.Get())
        if (!animation->EqualStateName(name)) animation->SetTrigger(name);
}

// Leaves modelIndex alone, so the next HumanLordSetTrigger brings the same figure back.
void CityLord::HideHuman() {
    for (auto& [key, asset] : models)
        if (asset.Model) asset.Model->gameObject()->SetActive(false);
}

void CityLord::ShowDragon() {
    if (velkaran.Model) velkaran.Model->gameObject()->SetActive(true);
}

void CityLord::HideDragon() {
    if (velkaran.Model) velkaran.Model->gameObject()->SetActive(false);
}

// Creates the effect under the lord on first use and keeps it in the caller's reference for reuse.
// The result can be null, which callers check.
MonoObject* CityLord::Effect(Motor::Ref<MonoObject>& held, const char* name) {
    if (!held) held = AssetAssist::InstantiateEffect3D(name, transform());
    return held.Get();
}

void CityLord::ShowTransformFx() {
    // Must be read before Effect fills the reference. An effect that already existed is switched
    // off and on again to get a fresh activation; a new one is just switched on.
    const bool made = transformFx.Get() != nullptr;
    MonoObject* fx = Effect(transformFx, TransformFxName);
    if (fx == nullptr) return;
    if (made) fx->gameObject()->SetActive(false);
    fx->gameObject()->SetActive(true);
}

void CityLord::ActiveBleedingFx(bool isActive) {
    if (MonoObject* fx = Effect(bleedingFx, BleedingFxName)) fx->gameObject()->SetActive(isActive);
}

void CityLord::ActiveRecoveryFx(bool isActive) {
    if (MonoObject* fx = Effect(recoveryFx, RecoveryFxName)) fx->gameObject()->SetActive(isActive);
}

// Walks the path back and forth. At either end a call flips the direction and leaves the index as
// it is, so with three points the index goes 0, 1, 2, 2, 1, 0, 0. The closing clamp covers a path
// that has become shorter than the stored index.
void CityLord::SetNextPathIndex() {
    const int32_t count = RoamingPath ? static_cast<int32_t>(RoamingPath->Path().size()) : 0;
    if (count <= 0) return;
    if (!pathDecrease) {
        if (pathIndex >= count - 1)
            pathDecrease = true;
        else
            ++pathIndex;
    } else {
        if (pathIndex <= 0)
            pathDecrease = false;
        else
            --pathIndex;
    }
    if (pathIndex < 0) pathIndex = 0;
    if (pathIndex > count - 1) pathIndex = count - 1;
}

// Polled by the human states so that a new toModelIndex takes effect without restarting the state.
// The trigger is sent again because each model has its own animator.
void CityLord::ModelCheck(const char* humanTrigger) {
    if (toModelIndex == modelIndex) return;
    SetModelIndex(toModelIndex);
    // An index out of range is clamped: take the clamped one as asked, or it would be applied every frame.
    toModelIndex = modelIndex;
    HumanLordSetTrigger(humanTrigger);
}

// ---- the states ----

Motor::Routine CityLord::Run(State first) {
    std::optional<State> next = first;
    while (next) {
        // Cleared before each state so that a state returning without a choice ends the loop
        // instead of repeating the previous successor.
        handOver.reset();
        switch (*next) {
        case State::Idle:
            co_await IdleState();
            break;
        case State::Roaming:
            co_await RoamingState();
            break;
        case State::Stand:
            co_await StandState();
            break;
        case State::DragonIdle:
            co_await DragonIdleState();
            break;
        case State::DragonRoaming:
            co_await DragonRoamingState();
            break;
        case State::DragonBleeding:
            co_await DragonBleedingState();
            break;
        case State::DragonRecovery:
            co_await DragonRecoveryState();
            break;
        // Has no routine, so handOver stays empty and the machine stops.
        case State::DragonRoar:
            break;
        }
        next = handOver;
        // Every hand-over waits a frame.
        if (next) co_await Motor::WaitForNextFrame{};
    }
    running = false;
}

Motor::Routine CityLord::IdleState() {
    InvokeRequest(State::Idle);
    HumanLordSetTrigger("Idle");
    while (true) {
        if (auto key = PendingKey()) {
            if (*key == State::Roaming) {
                handOver = State::Roaming;
                co_return;
            }
            // Stand and the two dragon keys end the routine with handOver empty and the trigger
            // still pending; other keys are dropped and idling goes on.
            if (*key != State::Stand && *key != State::DragonIdle && *key != State::DragonBleeding) {
                DropTrigger("Idle");
            } else {
                // The lord stays still in human form until it is spawned again.
                co_return;
            }
        }
        ModelCheck("Idle");
        co_await Motor::WaitForNextFrame{};
    }
}

// One round trip along the path, ending in Stand at point 0. Requests are not acted on here: they
// turn the lord homeward and stay pending for StandState.
Motor::Routine CityLord::RoamingState() {
    InvokeRequest(State::Roaming);
    HumanLordSetTrigger("Move");
    while (true) {
        if (auto key = PendingKey()) {
            if (*key == State::Roaming || *key == State::Stand || *key == State::DragonIdle ||
                *key == State::DragonBleeding)
                pathDecrease = true;
            else
                DropTrigger("Roaming");
        }
        ModelCheck("Move");
        const auto& path = RoamingPath->Path();
        Motor::Transform* walker = HumanRoaming.Get();
        Motor::Transform* target =
            pathIndex >= 0 && pathIndex < static_cast<int32_t>(path.size()) ? path[pathIndex].Get() : nullptr;
        if (walker != nullptr && target != nullptr) {
            const float dt = Motor::Time::deltaTime();
            const Vector3 goal = target->position();
            walker->SetPosition(Vector3::MoveTowards(walker->position(), goal, WalkSpeed * dt));
            // The goal is taken at the walker's own height, so it turns without tilting on slopes.
            // A zero heading gives no direction to look in and is skipped.
            Vector3 heading = Vector3(goal.x, walker->position().y, goal.z) - walker->position();
            if (heading != Vector3::zero)
                walker->SetRotation(
                    Quaternion::Slerp(walker->rotation(), Quaternion::LookRotation(heading), WalkSpeed * dt));
            if (Vector3::Distance(walker->position(), goal) < 1.0f) {
                // Read before SetNextPathIndex, which flips pathDecrease at point 0. At the start
                // of a walk the lord is also at point 0, but with pathDecrease false, so that does
                // not count as coming home.
                const bool home = pathIndex == 0 && pathDecrease;
                SetNextPathIndex();
                if (home) {
                    handOver = State::Stand;
                    co_return;
                }
            }
        }
        co_await Motor::WaitForNextFrame{};
    }
}

// The junction between human and dragon form. Without a usable request it waits StandSeconds and
// walks again; a Roaming request cuts the wait short.
Motor::Routine CityLord::StandState() {
    InvokeRequest(State::Stand);
    HumanLordSetTrigger("Idle");
    float standTime = StandSeconds;
    while (true) {
        ModelCheck("Idle");
        standTime -= Motor::Time::deltaTime();
        auto key = PendingKey();
        if (key && *key != State::Roaming && *key != State::DragonIdle && *key != State::DragonBleeding) {
            // Stand cannot act on it, and Roaming would bring it straight back here.
            DropTrigger("Stand");
            // The local copy must go as well, or the test below would take the dropped request for
            // a live one and end the stand early.
            key.reset();
        }
        if (key || standTime <= 0.0f) {
            if (key && (*key == State::DragonIdle || *key == State::DragonBleeding)) {
                ShowTransformFx();
                co_await Motor::WaitForSeconds(TransformSeconds);
                HideHuman();
                // The trigger is read again because it may have changed during the wait. Anything
                // other than DragonIdle, even no trigger, leads to DragonBleeding.
                handOver = PendingKey() == State::DragonIdle ? State::DragonIdle : State::DragonBleeding;
                co_return;
            }
            handOver = State::Roaming;
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
    }
}

// Shared by DragonIdle and DragonRecovery. The dragon stays visible until the effect has played
// for TransformSeconds, and StandState then shows the human.
Motor::Routine CityLord::TransformToHuman() {
    ShowTransformFx();
    co_await Motor::WaitForSeconds(TransformSeconds);
    HideDragon();
    handOver = State::Stand;
}

Motor::Routine CityLord::DragonIdleState() {
    InvokeRequest(State::DragonIdle);
    ShowDragon();
    VelkaranSetTrigger(DragonTrigger::Idle);
    float countdown = DragonIdleSeconds;
    while (true) {
        countdown -= Motor::Time::deltaTime();
        if (auto key = PendingKey()) {
            if (*key == State::DragonBleeding) {
                handOver = State::DragonBleeding;
            } else if (*key == State::Roaming) {
                co_await TransformToHuman();
            } else {
                DropTrigger("DragonIdle");
                // Handing over to itself restarts the state with a full countdown.
                handOver = State::DragonIdle;
            }
            co_return;
        }
        if (countdown <= 0.0f) {
            const int draw = CityRandom::Range(0, 3);
            // A draw of 0 idles for another round; 1 or more takes off.
            handOver = draw >= 1 ? State::DragonRoaming : State::DragonIdle;
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
    }
}

// Triggers are not polled during flight or landing, so a request waits until DragonIdle follows.
// Without a follower or a dragon the flight is skipped, but the landing wait still runs.
Motor::Routine CityLord::DragonRoamingState() {
    InvokeRequest(State::DragonRoaming);
    BezierCurveFollowing* following = follower.Get();
    Motor::Transform* dragon = velkaran.Model.Get();
    if (following != nullptr && dragon != nullptr) {
        ShowDragon();
        co_await following->Follow(dragon);
    }
    // The model is fetched again because it may have gone during the flight. Resetting the
    // rotation undoes whatever turn the curve left on it.
    if (Motor::Transform* landed = velkaran.Model.Get()) landed->SetLocalRotation(Quaternion::identity);
    VelkaranSetTrigger(DragonTrigger::Down);
    co_await Motor::WaitForSeconds(LandingSeconds);
    VelkaranSetTrigger(DragonTrigger::Idle);
    handOver = State::DragonIdle;
}

// The bleeding effect is turned off on each way out except the one that re-enters this state.
Motor::Routine CityLord::DragonBleedingState() {
    InvokeRequest(State::DragonBleeding);
    ActiveBleedingFx(true);
    ShowDragon();
    VelkaranSetTrigger(DragonTrigger::Injured);
    while (true) {
        if (auto key = PendingKey()) {
            if (*key == State::Roaming) {
                ShowTransformFx();
                ActiveBleedingFx(false);
                co_await Motor::WaitForSeconds(TransformSeconds);
                HideDragon();
                handOver = State::Stand;
            } else if (*key == State::DragonIdle || *key == State::DragonRecovery) {
                ActiveBleedingFx(false);
                // The trigger stays pending, so the next state's InvokeRequest consumes it and
                // runs its action.
                handOver = *key;
            } else {
                DropTrigger("DragonBleeding");
                handOver = State::DragonBleeding;
            }
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
    }
}

// Unlike DragonBleeding, this state drops a DragonBleeding request and re-enters itself;
// DragonIdle and Roaming are the keys that lead out.
Motor::Routine CityLord::DragonRecoveryState() {
    InvokeRequest(State::DragonRecovery);
    ActiveRecoveryFx(true);
    ShowDragon();
    VelkaranSetTrigger(DragonTrigger::Injured);
    while (true) {
        if (auto key = PendingKey()) {
            if (*key == State::DragonIdle) {
                ActiveRecoveryFx(false);
                handOver = State::DragonIdle;
            } else if (*key == State::Roaming) {
                ActiveRecoveryFx(false);
                co_await TransformToHuman();
            } else {
                DropTrigger("DragonRecovery");
                handOver = State::DragonRecovery;
            }
            co_return;
        }
        co_await Motor::WaitForNextFrame{};
    }
}

} // namespace Tarnwick::Skarvo::Client
