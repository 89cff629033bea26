#pragma once

// The lord controller: the player's own lord. Portrait and name, the talent tree (learning, resetting),
// the active talents (using one, the end of its effect and of its cool-down), health (recovering, stopping
// the bleeding for gold) and the item reward of a new lord level. The timers of running active talents
// belong to the talent queue manager, reached through the hooks below; it calls FinishBuff and
// FinishCooltime when a timer ends.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventHandler.h"

namespace Tarnwick::Skarvo::Model {
class Talent;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class LordController {
public:
    // The items of a level-up reward: (item id, count).
    using RewardList = std::vector<std::pair<int32_t, int32_t>>;

    // Registers the "lord/ActivateSlaughter" notice.
    explicit LordController(GameController& game);
    LordController(const LordController&) = delete;
    LordController& operator=(const LordController&) = delete;

    GameController& Game() const { return game; }

    void ChangeIconIndex(int32_t index);
    // The new name is kept only when the server accepts it; then the rename item (or its gold price) goes.
    void ChangeName(const std::string& name, std::function<void()> callback);
    void Learn(int32_t talentID, int32_t incresedLevel);
    // Uses an active talent.
    void Exhibit(int32_t talentID);
    void FinishBuff(int32_t talentID);
    void FinishCooltime(int32_t talentID);
    // Resets every talent.
    void Unlearn();
    void RecoverHP();
    // Stops the bleeding.
    void Stitch();
    void RewardLevelup(std::function<void(const RewardList&)> callback);

    // Raised when an active talent's effect ends and when its cool-down ends (sender = this controller).
    EventHandler<> ActiveSkillFinish;
    EventHandler<> CooltimeFinish;

    // The talent queue manager's steps (installed with it): a talent's effect timer, its cool-down timer,
    // and ending every running effect at once (each then starts its cool-down timer).
    struct TalentQueueHooks {
        std::function<void(int32_t)> StartBuff;
        std::function<void(int32_t)> StartCooltime;
        std::function<void()> ClearBuffs;
    };
    TalentQueueHooks& TalentQueue() { return talentQueue; }

private:
    Model::User& User() const;
    // The talent's immediate effect; false when it refuses (shown as a toast).
    void ActivateSlaughter();

    GameController& game;
    TalentQueueHooks talentQueue;
};

} // namespace Tarnwick::Skarvo::Client::Controller
