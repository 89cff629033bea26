#pragma once

// The quest controller: completing main quests, daily quests, achievements and chapter quests, taking the
// daily reward boxes, and the task that resets the daily quests at the day's end. Every completion checks
// its rule, applies the reward to the player's model at once and sends without waiting for a reply.

#include <cstdint>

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

    void CompleteMain(int32_t questID);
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
};

} // namespace Tarnwick::Skarvo::Client::Controller
