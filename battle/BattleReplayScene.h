#pragma once

// The scene that plays one recorded battle (a BattleLog) as an animated battlefield: turn by turn it
// creates or reinforces one model per troop formation or monster, moves them, lets them attack and lose
// troops, plays the heroes' skills, keeps the camp-power gauge and the situation board current, and at the
// end shows the victory or defeat banner. Every wait runs in game time, so the HUD's speed (the engine's
// time scale) plays the whole replay two or four times faster.
//
// Entry: set the class-wide ReplayLog, isSuccess and sceneName, then switch to the scene (Enter does both).
// FetchAndEnter asks the server for a log first and plays it on the field its sides call for (FieldOf); an
// answer without a log or without turns shows a toast and never enters. Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "battle/ReplayModel.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "model/world/BattleLog.h"

namespace Tarnwick::Skarvo::Model {
class Troop;
class Monster;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class MonsterReplayModel;
class SkillFxDirection;
class UIActiveSkillInformation;
class UIBattleReplay;
class UIReplayModelMarker;
class UISituationBoard;

class BattleReplayScene : public Scene {
public:
    using BattleLog = Model::World::BattleLog;

    static constexpr std::string_view BattleReplayUIPath = "UI_Prefabs/Replay/Battle_Replay";
    static constexpr std::string_view PlayerBattleSceneName = "Battle_Replay";
    static constexpr std::string_view MonsterBattleSceneName = "Battle_Replay_monster";
    static constexpr std::string_view HellgateBattleSceneName = "Battle_Replay_hellgate";
    static constexpr float tickToTimeValue = 1.0f / 60.0f;
    // Participant ids from here on are hell gates (their id is the hell gate's).
    static constexpr int32_t HellgateUserID = 5'300'000;

    // ---- class-wide entry values ----
    static std::shared_ptr<const BattleLog>& ReplayLog();
    static bool& isSuccess();
    static std::string& sceneName();
    static int32_t& battleAttackSpeed();

    // Sets the entry values and switches to the replay.
    static void Enter(std::shared_ptr<const BattleLog> log, bool success, std::string scenery);
    // A log the replay can play: present, with at least one turn.
    static bool IsPlayable(const BattleLog* log);
    // The field a battle is replayed on, from the sides it names: a hell gate's (a monster side under a hell
    // gate's id) HellgateBattleSceneName, a hunted monster's MonsterBattleSceneName, else the players'
    // PlayerBattleSceneName. Every way into a replay of a fetched battle picks its field here.
    static std::string_view FieldOf(const BattleLog& log);
    // Asks the server for the battle's log ("world/GetBattleLog") and enters the replay with it, on its
    // field; an answer without a playable log shows the toast ReplyExpired and stays where it is.
    static void FetchAndEnter(Controller::GameController& game, int64_t battleID, bool success);

    static float GetTurnTimeByTick(int32_t tick) { return static_cast<float>(tick) * tickToTimeValue + 1.0f; }

    // ---- state ----
    bool IsHunt = false;
    int32_t MonsterOriginHP = 0;
    int32_t MonsterPower = 0;
    Motor::Ref<UIBattleReplay> HUD;
    Motor::Ref<Motor::Transform> BattleField;
    std::vector<Motor::Ref<ReplayModel>> Models;
    std::deque<std::shared_ptr<BattleLog::Turn>> Turns;
    std::deque<std::shared_ptr<HeroFactor>> heroSkillQueues;
    std::vector<Motor::Ref<SkillFxDirection>> SkillFxDirections;
    float PrevTurnTime = 0;
    bool Stopped = false;

    UIReplayModelMarker* ModelMarker();
    UISituationBoard* SitualtionBoard();
    UIActiveSkillInformation* ActiveSkillInfo();
    float ProjectileTime();
    float FireSkillTime();
    float SkillPopupDelayTime();

    // ---- hooks ----
    void Awake() override;
    Motor::Routine StartSequence() override;
    void LateUpdate() override;

    // ---- timeline ----
    Motor::Routine BattleStart();
    Motor::Routine Process();
    void UpdateParticipants(const BattleLog::Turn& turn, bool isJoin);
    float BattleUpdate(const BattleLog::Turn& turn);
    Motor::Routine PlayHeroSkill();
    void UpdateCampPower();
    void UpdateTroopCountDirection();
    void Stop();
    void CallSituationBoard();

    // ---- models ----
    void AddTroops(int32_t userID, const std::string& ownerName,
                   const BattleLog::Participant::TroopList* placements, bool isAttacker, bool isJoin,
                   bool isHellgate);
    template <class T>
    T* AddTroop(ReplayModel* model, const std::shared_ptr<const Model::Troop>& troop, int32_t count,
                Coordinate location, bool isAttacker, bool isJoin, bool isHellgate);
    void AddMosnter(const BattleLog::Participant::TroopList* placements);
    template <class T>
    T* AddMonsterModel(const BattleLog::TroopPlacement& placement,
                       const std::shared_ptr<const Model::Monster>& monster);
    void InsertMarker(ReplayModel* model, bool isAttack);

    // ---- skills ----
    void FireSkill(ReplayModel* model, int32_t skillId, int32_t damage);
    void CompleteProjectile(SkillFxDirection* fx);
    void CompleteSkillHit(FxDirection* fx);

    // The first model standing on `location` (with troops left when `withTroops`); null when none.
    ReplayModel* FindModelAt(Coordinate location, bool withTroops) const;

private:
    Motor::Ref<UIReplayModelMarker> modelMarker;
    Motor::Ref<UISituationBoard> situationBoard;
    Motor::Ref<UIActiveSkillInformation> activeSkillInfo;
    float projectileTime = -1, fireSkillTime = -1, skillPopupDelayTime = -1;
};

} // namespace Tarnwick::Skarvo::Client
