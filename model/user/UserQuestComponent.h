#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/ChapterQuest.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/Quest.h"
#include "data/Reward.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's quests. Main quests: a chain of up to ten open at once, each opened when the one before it is
// completed. Daily quests: the day's set for the castle level, whose steps earn points that open up to 32
// reward boxes. Chapter quests: one chapter at a time, each with one reward. Progress is never stored: it is
// the goal counter now minus the baseline kept when the quest was opened (0 for main quests that do not
// reset).
class UserQuestComponent : public UserComponent<UserQuestComponent> {
public:
    static constexpr std::string_view TypeName = "UserQuestComponent";
    using CompletionMap = Dictionary<int32_t, DateTime>;
    using BaselineMap = Dictionary<int32_t, int64_t>;

    UserQuestComponent()
        : completedMainQuests(std::make_shared<CompletionMap>()), mainQuests(std::make_shared<BaselineMap>()),
          completedDailyQuests(std::make_shared<CompletionMap>()),
          dailyQuests(std::make_shared<BaselineMap>()) {}
    explicit UserQuestComponent(Model::User& owner) : UserQuestComponent() { Attach(owner); }

    // Tops up the main quests while fewer than ten are open and the table has quests left.
    void Setup();
    // From the daily reset time on: the day's family for the castle level, its quests at their current
    // counters, no boxes taken, and the next reset at the next midnight.
    void CheckDailyQuest(DateTime now);

    ReadOnlyDictionary<int32_t, int64_t> MainQuests() const { return mainQuests; }
    ReadOnlyDictionary<int32_t, DateTime> CompletedMainQuests() const { return completedMainQuests; }
    ReadOnlyDictionary<int32_t, int64_t> DailyQuests() const { return dailyQuests; }
    ReadOnlyDictionary<int32_t, DateTime> CompletedDailyQuests() const { return completedDailyQuests; }
    uint32_t RewardedFlags() const { return rewardedFlags; }
    int32_t DailyQuestFamilyID() const { return dailyQuestFamilyID; }
    void SetDailyQuestFamilyID(int32_t value) { dailyQuestFamilyID = value; }
    DateTime DailyResetTime() const { return dailyResetTime; }
    void SetDailyResetTime(DateTime value) { dailyResetTime = value; }
    int32_t ChapterQuestIndex() const { return chapterQuestIndex; }
    void SetChapterQuestIndex(int32_t value) { chapterQuestIndex = value; }

    // The goal counter of a quest.
    static int64_t GetAccumulatedProgress(const Model::User& user, const Quest& quest);

    // Main quests. GetMainProgress and CompleteMain throw QuestNotStarted for a quest that is not open;
    // CompleteMain throws QuestNotCompleted short of the goal.
    void AddMainQuests();
    int64_t GetMainProgress(int32_t questID) const;
    int32_t GetMainRewardableCount() const;
    void CompleteMain(int32_t questID);

    // Daily quests and boxes.
    int64_t GetDailyProgress(int32_t questID) const;
    int32_t GetDailyTotalPoint() const;
    // Open today with every step done.
    bool IsDailyRewardable(int32_t questID) const;
    bool IsRewarded(int32_t rewardIndex) const;
    bool IsBoxRewardable(int32_t rewardIndex) const;
    bool IsDailyRewardableAll() const;
    // Throws QuestNotStarted for a quest not open today, QuestNotCompleted before every step is done.
    void CompleteDaily(int32_t questID);
    // Throws QuestInvalidBoxReward when today's family has no reward at that position.
    void RewardDaily(int32_t rewardIndex);
    // The boxes that can be taken, in order, then the daily quests that can be completed.
    void RewardDailyAll();
    // What RewardDailyAll would give now; changes nothing.
    std::shared_ptr<const Reward> GetTotalRewardableReward() const;
    void ResetDailyResetTime() { dailyResetTime = DateTime::MinValue; }

    // Chapter quests. CompleteChapterQuest throws QuestNotCompleted for any chapter but the current one.
    int64_t GetChapterSubProgress(int32_t questID) const;
    void CompleteChapterQuest(int32_t chapterID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("completedMainQuests", self.completedMainQuests);
        v("mainQuests", self.mainQuests);
        v("completedDailyQuests", self.completedDailyQuests);
        v("dailyQuests", self.dailyQuests);
        v("rewardedFlags", self.rewardedFlags);
        v("dailyQuestFamilyID", self.dailyQuestFamilyID);
        v("dailyResetTime", self.dailyResetTime);
        v("chapterQuestIndex", self.chapterQuestIndex);
    }

    uint32_t rewardedFlags = 0;
    int32_t dailyQuestFamilyID = 0;
    DateTime dailyResetTime;
    int32_t chapterQuestIndex = 1;

private:
    // Today's box at that position with a reward to give; null when there is none.
    std::shared_ptr<const DailyQuestFamilyReward> FindBox(int32_t rewardIndex) const;
    void GiveReward(const std::shared_ptr<const Reward>& reward) const;

public:
    // Read and set by the codec.
    std::shared_ptr<CompletionMap> completedMainQuests;
    std::shared_ptr<BaselineMap> mainQuests;
    std::shared_ptr<CompletionMap> completedDailyQuests;
    std::shared_ptr<BaselineMap> dailyQuests;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
