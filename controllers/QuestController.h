#pragma once

// The quest controller: completing main quests, daily quests, achievements and chapter quests, taking the
// daily reward boxes, and the task that resets the daily quests at the day's end. Every completion checks
// its rule, applies the reward to the player's model at once and sends without waiting for a reply; a main
// quest's claim given a completion asks instead, and the quest is completed and rewarded on the player's
// model only once the server answers it done.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class QuestController {
public:
    explicit QuestController(GameController& game) : game(game) {}
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;

    GameController& Game() const { return game; }
    Model::User& User() const;

    // `done`, when given, makes the claim wait for the server: the rule is checked now, the quest completes
    // and its reward lands once the server has answered the claim done, then `done` runs. A refusal reaches
    // the hub's error presentation and changes nothing; a second claim of the quest while the first waits
    // asks nothing.
    void CompleteMain(int32_t questID, std::function<void()> done = {});
    void CompleteDaily(int32_t questID);
    void RewardBox(int32_t rewardIndex);
    void RewardDailyAll();
    void CompleteAchievement(int32_t achievementID);
    void CompleteChapterQuest(int32_t chapterID);

    // Schedules the daily reset at the player's reset time (one task per call; the login flow calls it once
    // after the login is installed).
    void StartQueue();

private:
    void Updated() const;

    GameController& game;
    // The claims asked and not yet answered, by quest, with the player who asked them.
    std::map<int32_t, std::weak_ptr<Model::User>> claiming;
};

} // namespace Tarnwick::Skarvo::Client::Controller
