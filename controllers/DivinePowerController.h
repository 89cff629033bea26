#pragma once

// The divine-power controller: the lord's skill tree and the one place where it meets the server. It sends
// the six divine-power requests, applies each accepted answer to the player's divine-power state, applies
// the client-side effect of a used skill, follows the skills that cool down with charges left (raising the
// scene event FinishSkill once one of them is over) and handles the two divine-power notices. Made once by
// the hub, directly after the lord controller; Apply runs at every completed login.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class DivinePowerPurgeResult;
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class DivinePowerController {
public:
    using Callback = std::function<void(bool)>;
    using UseCallback = std::function<void(bool, std::shared_ptr<const Model::Reward>)>;
    // Shortens a running city job by seconds and moves its timed task earlier by as much (the city's queue
    // manager; a job it does not hold is ignored).
    using ShortenQueueHook = std::function<void(const std::shared_ptr<Model::CityQueue>&, int32_t)>;

    // The skills whose cool-down runs with charges left, checked once per frame. One id may stand in the
    // list more than once; each occurrence leaves it on its own.
    class SkillHandler {
    public:
        void SetController(DivinePowerController* owner) { controller = owner; }
        // A new list of every skill that has a use record (no charge spent).
        void SetupSkills();
        // When `useImmy`, one charge is spent first; the skill is followed only while it cools down with at
        // least one charge left.
        void Regist(int32_t skillID, bool useImmy);
        // Follows the skill as Regist does, without spending a charge, or spending one first.
        void Add(int32_t skillID) { Regist(skillID, false); }
        void AddAndUsed(int32_t skillID) { Regist(skillID, true); }
        // One charge off the skill's use record.
        void Used(int32_t skillID);
        void Check();
        void RemoveAndPush(int32_t skillID);
        const std::vector<int32_t>& TargetSkills() const { return targetSkills; }

    private:
        DivinePowerController* controller = nullptr;
        std::vector<int32_t> targetSkills;
    };

    // Registers the "DivinePower/Used" and "DivinePower/KilledMonsters" notices.
    explicit DivinePowerController(GameController& game);
    DivinePowerController(const DivinePowerController&) = delete;
    DivinePowerController& operator=(const DivinePowerController&) = delete;

    GameController& Game() const { return game; }

    // The login step: rebuilds the followed skills and starts the per-frame check (once per hub).
    void Apply();

    void RequestResetAll(Callback callback);
    void RequestLearnSkill(int32_t skillID, Callback callback);
    void RequestLearnSubSkill(int32_t subSkillID, Callback callback);
    void RequestMaxLevelSubSkill(int32_t subSkillID, Callback callback);
    void RequestEquipSkill(int32_t tableIndex, int32_t slotIndex, int32_t skillID, Callback callback);
    void RequestUseSkill(int32_t skillID, UseCallback callback);

    // The charges and the cool-down (seconds) a use of the skill gets now; false for an unknown skill.
    bool GetSkillFactors(int32_t skillID, int32_t& activeChance, int32_t& cooltime) const;
    // The use after an accepted answer; the reward of a wild growth, else null.
    std::shared_ptr<const Model::Reward> ProcessCommonUseSkill(int32_t skillID);
    void OnPurgeResult(const std::shared_ptr<Model::DivinePowerPurgeResult>& result);

    SkillHandler& Handler() { return skillHandler; }
    // Installed by the composition root (the city's queue manager); unset, time control changes nothing.
    ShortenQueueHook ShortenQueue;

private:
    GameController& game;
    SkillHandler skillHandler;
    bool applied = false;
};

} // namespace Tarnwick::Skarvo::Client::Controller
