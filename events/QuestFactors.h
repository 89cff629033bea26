#pragma once

// The view models of the quest screens: one factor per quest row that reads the player's progress on every
// access (main quests, achievements, chapter quests, daily quests), the list-row data that carries a factor
// with its claim and guidance actions, the expiring event that reports whether main quests or daily rewards
// can be claimed, and the one-time step that turns the quest description keys into display texts. Factors
// read the current user of the game controller; none holds a copy of the progress. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/ISimpleExpireEvent.h"
#include "data/Achievement.h"
#include "data/GoalTrait.h"
#include "data/Quest.h"

namespace Tarnwick::Skarvo::Model {
class Achievement;
class DailyQuest;
class Quest;
class Reward;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

namespace QuestText {
// The display description of a quest row: its text key with the two parameters of its goal.
std::string Translate(const Model::Quest& quest);
std::string Translate(const Model::Achievement& quest);
// Replaces the descriptions of every main quest, achievement and chapter quest row by their display texts.
void TranslateData();
// Installs TranslateData as the data manager's quest text step (run once, at the city's first start).
void Install();
} // namespace QuestText

// The player of the game controller; null before login.
Model::User* QuestUser();

// What every quest factor shows of its row (a Quest or an Achievement).
template <class T> class AbstractQuestFactor {
public:
    explicit AbstractQuestFactor(std::shared_ptr<const T> row) : data(std::move(row)) {}
    virtual ~AbstractQuestFactor() = default;

    std::int32_t ID() const { return data->ID(); }
    std::int32_t Key() const { return data->Key(); }
    Model::TextView Desc() const { return data->Desc(); }
    Model::GoalTrait GoalTrait() const { return data->GoalTrait(); }
    // "UI_Img/<icon>".
    std::string IconPath() const { return "UI_Img/" + data->Icon(); }
    std::int32_t MaxCount() const { return data->Value(); }
    virtual std::int64_t CurrentCount() const = 0;
    bool IsCompleted() const { return CurrentCount() >= static_cast<std::int64_t>(MaxCount()); }
    bool HasGuidance() const { return data->ExposeGuidance(); }
    std::shared_ptr<const Model::Reward> Reward() const;
    const std::shared_ptr<const T>& Row() const { return data; }

protected:
    std::shared_ptr<const T> data;
};

// The row's reward, or the empty reward for a row without one.
std::shared_ptr<const Model::Reward> RewardOrEmpty(const std::shared_ptr<const Model::Reward>& reward);

template <class T> std::shared_ptr<const Model::Reward> AbstractQuestFactor<T>::Reward() const {
    return RewardOrEmpty(data->Reward());
}

class QuestFactor : public AbstractQuestFactor<Model::Quest> {
public:
    explicit QuestFactor(std::shared_ptr<const Model::Quest> row);
    std::int64_t CurrentCount() const override;
    bool ExposeTip() const;
};

class AchievementFactor : public AbstractQuestFactor<Model::Achievement> {
public:
    explicit AchievementFactor(std::shared_ptr<const Model::Achievement> row);
    std::int64_t CurrentCount() const override;
};

class ChapterQuestFactor : public AbstractQuestFactor<Model::Quest> {
public:
    explicit ChapterQuestFactor(std::shared_ptr<const Model::Quest> row);
    std::int64_t CurrentCount() const override;
    bool ExposeTip() const;
};

class DailyQuestFactor {
public:
    explicit DailyQuestFactor(std::shared_ptr<const Model::DailyQuest> row) : data(std::move(row)) {}

    std::int32_t ID() const;
    std::int32_t Key() const;
    Model::TextView Name() const;
    Model::TextView Comment() const;
    std::shared_ptr<const Model::Reward> Reward() const;
    std::int32_t Order() const;
    bool ExposeGuidance() const;
    Model::GoalTrait GoalTrait() const;
    std::string IconPath() const;
    // The description with its value, points per step and step count, kept after the first read.
    const std::string& Desc() const;
    std::int32_t MaxPoint() const;
    std::int32_t MaxProgress() const;
    std::int32_t CurrentProgress() const;
    float Percentage() const;
    bool IsRewardable() const;
    bool IsRewarded() const;

private:
    std::shared_ptr<const Model::DailyQuest> data;
    mutable std::optional<std::string> formattedDesc;
};

// A goal and quest key the scene starts guidance towards.
struct GuidanceRequest {
    Model::GoalTrait Goal = Model::GoalTrait::Invalid;
    std::int32_t QuestKey = 0;
};

template <class T> struct AbstractQuestListData {
    std::shared_ptr<T> Factor;
    std::function<void(const std::shared_ptr<T>&)> Complete;
    std::function<void(void* sender, const std::shared_ptr<T>&)> StartGuidance;
};
using QuestListData = AbstractQuestListData<QuestFactor>;
using AchievementListData = AbstractQuestListData<AchievementFactor>;
using ChapterQuestListData = AbstractQuestListData<ChapterQuestFactor>;

struct DailyQuestGridData {
    std::shared_ptr<DailyQuestFactor> Factor;
    std::function<void(const std::shared_ptr<DailyQuestFactor>&)> Click;
};

enum class QuestRewardableTrait : std::int32_t { Main = 0, Daily = 1, All = 2 };

// Reports whether main quests (and achievements) or daily rewards became claimable or stopped being so.
class QuestRewardableEvent : public ISimpleExpireEvent {
public:
    using Handler = std::function<void(QuestRewardableTrait)>;

    // Reports the first state at once (All).
    explicit QuestRewardableEvent(Handler onChangedRewardable);

    bool IsLoop() override { return true; }
    bool UpdateExpire() override;

    std::int32_t MainRewardableCount = 0;
    bool DailyRewardable = false;

private:
    static std::int32_t CountMain();
    static bool Daily();

    Handler changedRewardable;
};

} // namespace Tarnwick::Skarvo::Client
