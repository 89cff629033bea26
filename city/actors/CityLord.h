#pragma once

// The player's lord as a figure in the 3D city. In human form one of the selectable lord models walks its
// path back and forth and now and then stands at the path's start; in dragon form the dragon rests at its
// spawn point, now and then flies its curve over the city, and bleeds or recovers while the lord is
// wounded. Other features never set the state: they leave a pending trigger naming the state they want,
// and the running state decides how to get there (a walking human first walks back to the path's start,
// stands, then transforms). A trigger the running form cannot act on is dropped, and every hand-over from
// one state to the next waits a frame, so no pair of states can pass a trigger back and forth within one
// frame. Main thread only; the states are routines of the lord's object.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "core/scene/BezierCurve.h"
#include "core/scene/BezierCurveFollowing.h"
#include "core/scene/MonoObject.h"
#include "core/scene/RoamingPath.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class CityLordTrigger;

class CityLord : public MonoObject {
public:
    enum class State : int32_t {
        Idle = 0,
        Roaming = 1,
        Stand = 2,
        DragonIdle = 3,
        DragonRoaming = 4,
        DragonRoar = 5,
        DragonBleeding = 6,
        DragonRecovery = 7,
    };
    enum class DragonTrigger : int32_t {
        Injured = 0,
        Idle = 1,
        Fly1 = 2,
        Fly2 = 3,
        Idle2 = 4,
        Down = 5,
        UP = 6
    };
    enum class LordSpawnTrait : int32_t { Normal = 0, GuardCastle = 1, Bleeding = 2, Recovery = 3 };

    struct LordAsset {
        Motor::Ref<Motor::Transform> Model;
        Motor::Ref<AnimationAssist> AnimatorAssist;
    };

    static constexpr const char* DragonTemplatePath = "character_prefab/player/Player_dragon";
    static constexpr const char* TransformFxName = "LordTransform";
    static constexpr const char* BleedingFxName = "DragonBleeding";
    static constexpr const char* RecoveryFxName = "DragonRestore";
    static constexpr float WalkSpeed = 10.0f;
    static constexpr float StandSeconds = 5.0f;
    static constexpr float DragonIdleSeconds = 3.0f;
    static constexpr float TransformSeconds = 1.5f;
    static constexpr float LandingSeconds = 5.5f;

    static const char* TriggerName(DragonTrigger trigger);

    // ---- set in the scene ----
    std::vector<Motor::Ref<Motor::Transform>> Models;
    Motor::Ref<Motor::Transform> HumanRoaming;
    Motor::Ref<Client::RoamingPath> RoamingPath;
    Motor::Ref<Motor::Transform> DragonSpawnPoint;
    Motor::Ref<Client::BezierCurve> DragonRoamingPath;

    CityLord() = default;
    // A copy takes the scene's set-up; its state, models and pending trigger are its own from its Awake on.
    CityLord(const CityLord& other)
        : MonoObject(other), Models(other.Models), HumanRoaming(other.HumanRoaming),
          RoamingPath(other.RoamingPath), DragonSpawnPoint(other.DragonSpawnPoint),
          DragonRoamingPath(other.DragonRoamingPath) {}

    void Awake() override;

    // Starts the first state from the player's state: dragon idle with enemies at the castle, else
    // bleeding, recovering or idle by the lord's health.
    void AutoSpawn(int32_t guardCastleCount, const Skarvo::Model::User* currentUser);
    void Spawn(LordSpawnTrait spawnTrait);
    void NormalSpawn() { Spawn(LordSpawnTrait::Normal); }
    // The prologue's lord: the lord on `target` spawns normally and is sent roaming; nothing without one.
    static void SpawnForIntro(Motor::Transform* target);
    // False (and a log line) when the scene's set-up cannot carry the lord: no human model, or fewer than
    // two walking points.
    bool CanSpawn() const;

    void SetTrigger(std::unique_ptr<CityLordTrigger> value) { trigger = std::move(value); }
    const CityLordTrigger* PendingTrigger() const { return trigger.get(); }
    void ChangeModel(int32_t index) { toModelIndex = index; }
    void SetModelIndex(int32_t index);
    int32_t ModelIndex() const { return modelIndex; }
    void Back();
    void CheckRecoveryCompleted();
    // Entered by every state: notes the state and runs (then clears) a pending trigger that names it.
    void InvokeRequest(State state);

    LordAsset* HumanLord();
    void HumanLordSetTrigger(const std::string& triggerName);
    void VelkaranSetTrigger(DragonTrigger dragonTrigger);
    void HideHuman();
    void ShowTransformFx();
    void ActiveBleedingFx(bool isActive);
    void ActiveRecoveryFx(bool isActive);
    void SetNextPathIndex();

    State CurrentState() const { return currentState; }
    // Whether a state routine runs.
    bool Spawned() const { return running; }
    int32_t PathIndex() const { return pathIndex; }
    bool PathDecrease() const { return pathDecrease; }
    const LordAsset& Velkaran() const { return velkaran; }
    BezierCurveFollowing* Follower() const { return follower.Get(); }
    MonoObject* BleedingFx() const { return bleedingFx.Get(); }
    MonoObject* RecoveryFx() const { return recoveryFx.Get(); }
    MonoObject* TransformFx() const { return transformFx.Get(); }

private:
    Motor::Routine Run(State first);
    Motor::Routine IdleState();
    Motor::Routine RoamingState();
    Motor::Routine StandState();
    Motor::Routine DragonIdleState();
    Motor::Routine DragonRoamingState();
    Motor::Routine DragonBleedingState();
    Motor::Routine DragonRecoveryState();
    Motor::Routine TransformToHuman();

    std::optional<State> PendingKey() const;
    // Clears the pending trigger without its action.
    void DropTrigger(const char* where);
    void ModelCheck(const char* humanTrigger);
    void ShowDragon();
    void HideDragon();
    MonoObject* Effect(Motor::Ref<MonoObject>& held, const char* name);

    std::map<int32_t, LordAsset> models;
    LordAsset velkaran;
    Motor::Ref<BezierCurveFollowing> follower;
    int32_t modelIndex = 0;
    std::unique_ptr<CityLordTrigger> trigger;
    int32_t toModelIndex = 0;
    State currentState = State::Idle;
    // The state the running one hands over to; none ends the lord's behaviour.
    std::optional<State> handOver;
    bool pathDecrease = false;
    int32_t pathIndex = 0;
    bool running = false;
    Motor::Ref<MonoObject> transformFx;
    Motor::Ref<MonoObject> bleedingFx;
    Motor::Ref<MonoObject> recoveryFx;
};

// A wish for the lord's state, left pending until the state it names is entered.
class CityLordTrigger {
public:
    CityLordTrigger(CityLord::State key, std::function<void()> completedAction)
        : Key(key), CompletedAction(std::move(completedAction)) {}
    static std::unique_ptr<CityLordTrigger> Create(CityLord::State targetState,
                                                   std::function<void()> completedAction = nullptr) {
        return std::make_unique<CityLordTrigger>(targetState, std::move(completedAction));
    }

    CityLord::State Key;
    std::function<void()> CompletedAction;
};

} // namespace Tarnwick::Skarvo::Client
