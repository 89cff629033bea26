#include "model/user/UserQuestComponent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "model/user/QuestHelper.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

constexpr int32_t MaxOpenMainQuests = Quest::MaxQuestCount;

uint32_t BoxBit(int32_t rewardIndex) {
    return 1u << (static_cast<uint32_t>(rewardIndex) & 31u);
}

int64_t DailyTarget(const DailyQuest& quest) {
    return int64_t{quest.Value()} * quest.MaxStepCount();
}

} // namespace

void UserQuestComponent::Setup() {
    if (mainQuests->Count() >= MaxOpenMainQuests) return;
    const auto tableSize = static_cast<int64_t>(Quest::All().size());
    if (int64_t{completedMainQuests->Count()} + mainQuests->Count() < tableSize) AddMainQuests();
}

void UserQuestComponent::CheckDailyQuest(DateTime now) {
    if (now < dailyResetTime) return;
    // The baselines are measured before anything changes, so a measure that fails leaves the day as it was.
    const auto family = DailyQuest::GetProperFamily(GetUser().City().CastleLevel());
    std::vector<std::pair<int32_t, int64_t>> baselines;
    if (family && family->Quests()) {
        for (const auto& quest : *family->Quests()) {
            if (quest)
                baselines.emplace_back(quest->ID(), QuestHelper::GetAccumulatedProgress(
                                                        GetUser(), quest->QuestGoalTrait(), quest->Key()));
        }
    }
    // A castle above every family's level gets an empty day rather than a stale one.
    dailyResetTime = TimeHelper::GetNextDate(now);
    rewardedFlags = 0;
    dailyQuestFamilyID = family ? family->ID() : 0;
    dailyQuests->Clear();
    for (const auto& [questID, baseline] : baselines)
        dailyQuests->Set(questID, baseline);
    completedDailyQuests->Clear();
}

int64_t UserQuestComponent::GetAccumulatedProgress(const Model::User& user, const Quest& quest) {
    return QuestHelper::GetAccumulatedProgress(user, quest.GoalTrait(), quest.Key());
}

void UserQuestComponent::AddMainQuests() {
    // Which quests open depends only on the completed ones, so every baseline is measured before the first
    // quest is entered.
    std::vector<std::pair<int32_t, int64_t>> opening;
    int32_t open = mainQuests->Count();
    for (const auto& quest : Quest::OrderedQuests()) {
        if (open >= MaxOpenMainQuests) break;
        if (!quest) continue;
        const int32_t id = quest->ID();
        if (completedMainQuests->ContainsKey(id) || mainQuests->ContainsKey(id)) continue;
        if (quest->PrecedingID() > 0 && !completedMainQuests->ContainsKey(quest->PrecedingID())) continue;
        opening.emplace_back(id, quest->Reset() ? GetAccumulatedProgress(GetUser(), *quest) : 0);
        ++open;
    }
    for (const auto& [id, baseline] : opening)
        mainQuests->Add(id, baseline);
}

int64_t UserQuestComponent::GetMainProgress(int32_t questID) const {
    const int64_t* baseline = mainQuests->TryGet(questID);
    const auto quest = Quest::Get(questID);
    if (!baseline || !quest) throw SkarvoException(ExceptionCode::QuestNotStarted);
    return MathHelper::Clamp(GetAccumulatedProgress(GetUser(), *quest) - *baseline, int64_t{0},
                             int64_t{quest->Value()});
}

int32_t UserQuestComponent::GetMainRewardableCount() const {
    int32_t count = 0;
    for (const auto& [questID, baseline] : *mainQuests) {
        const auto quest = Quest::Get(questID);
        if (quest && GetMainProgress(questID) >= quest->Value()) ++count;
    }
    return count;
}

void UserQuestComponent::CompleteMain(int32_t questID) {
    const int64_t progress = GetMainProgress(questID);
    const auto quest = Quest::Get(questID);
    if (progress < quest->Value()) throw SkarvoException(ExceptionCode::QuestNotCompleted);
    // The reward goes first: a reward that fails leaves the quest open to claim again.
    GiveReward(quest->Reward());
    mainQuests->Remove(questID);
    completedMainQuests->Set(questID, GetUser().Now());
    UserTrailSink::Report().UserMainQuestComplete(GetUser(), questID, "Quest");
    AddMainQuests();
}

int64_t UserQuestComponent::GetDailyProgress(int32_t questID) const {
    const auto quest = DailyQuest::Get(questID);
    if (!quest) return 0;
    const int64_t* baseline = dailyQuests->TryGet(questID);
    const int64_t progress =
        QuestHelper::GetAccumulatedProgress(GetUser(), quest->QuestGoalTrait(), quest->Key()) -
        (baseline ? *baseline : 0);
    return MathHelper::Clamp(progress, int64_t{0}, std::max(int64_t{0}, DailyTarget(*quest)));
}

int32_t UserQuestComponent::GetDailyTotalPoint() const {
    int64_t total = 0;
    for (const auto& [questID, baseline] : *dailyQuests) {
        const auto quest = DailyQuest::Get(questID);
        // Whole steps only; a quest without a step size scores nothing.
        if (!quest || quest->Value() <= 0) continue;
        const int32_t progress = MathHelper::ClampToInt32(GetDailyProgress(questID));
        total += int64_t{quest->PointPerStep()} * (progress / quest->Value());
    }
    // A quest completes only with every step done, so it scores all of them.
    for (const auto& [questID, time] : *completedDailyQuests) {
        if (const auto quest = DailyQuest::Get(questID))
            total += int64_t{quest->PointPerStep()} * quest->MaxStepCount();
    }
    return MathHelper::ClampToInt32(total);
}

bool UserQuestComponent::IsDailyRewardable(int32_t questID) const {
    const auto quest = DailyQuest::Get(questID);
    // Only today's open quests: a completed one has left dailyQuests, and a quest of another day's family
    // would otherwise count its lifetime counter from 0.
    if (!quest || !dailyQuests->ContainsKey(questID)) return false;
    return GetDailyProgress(questID) == DailyTarget(*quest);
}

bool UserQuestComponent::IsRewarded(int32_t rewardIndex) const {
    return (rewardedFlags & BoxBit(rewardIndex)) != 0;
}

std::shared_ptr<const DailyQuestFamilyReward> UserQuestComponent::FindBox(int32_t rewardIndex) const {
    const auto family = DailyQuest::GetFamily(dailyQuestFamilyID);
    if (!family || rewardIndex < 0 || rewardIndex >= static_cast<int32_t>(family->Rewards().size()))
        return nullptr;
    auto box = family->Rewards()[static_cast<std::size_t>(rewardIndex)];
    return box && box->Reward() ? box : nullptr;
}

bool UserQuestComponent::IsBoxRewardable(int32_t rewardIndex) const {
    if (IsRewarded(rewardIndex)) return false;
    const auto box = FindBox(rewardIndex);
    return box && GetDailyTotalPoint() >= box->Point();
}

bool UserQuestComponent::IsDailyRewardableAll() const {
    for (const auto& [questID, baseline] : *dailyQuests) {
        if (IsDailyRewardable(questID)) return true;
    }
    const auto family = DailyQuest::GetFamily(dailyQuestFamilyID);
    if (!family) return false;
    const int32_t total = GetDailyTotalPoint();
    const auto& boxes = family->Rewards();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i] || total < boxes[i]->Point()) return false;
        if (!IsRewarded(static_cast<int32_t>(i))) return true;
    }
    return false;
}

void UserQuestComponent::CompleteDaily(int32_t questID) {
    const auto quest = DailyQuest::Get(questID);
    if (!quest || !dailyQuests->ContainsKey(questID)) throw SkarvoException(ExceptionCode::QuestNotStarted);
    // Every step must be done: a completed quest scores all its steps, and the completion record keeps no
    // step count.
    if (GetDailyProgress(questID) < DailyTarget(*quest))
        throw SkarvoException(ExceptionCode::QuestNotCompleted);
    GiveReward(quest->Reward());
    dailyQuests->Remove(questID);
    completedDailyQuests->Set(questID, GetUser().Now());
    UserTrailSink::Report().UserMainQuestComplete(GetUser(), questID, "DailyMission");
}

void UserQuestComponent::RewardDaily(int32_t rewardIndex) {
    const auto box = FindBox(rewardIndex);
    if (!box) throw SkarvoException(ExceptionCode::QuestInvalidBoxReward);
    // The bit is set only once the reward is given, so a failed claim can be tried again.
    GiveReward(box->Reward());
    rewardedFlags |= BoxBit(rewardIndex);
    UserTrailSink::Report().UserMainQuestComplete(GetUser(), rewardIndex, "DailyMissionProgress");
}

void UserQuestComponent::RewardDailyAll() {
    // Boxes first: the points that the completions below add are not used for boxes in the same call.
    if (const auto family = DailyQuest::GetFamily(dailyQuestFamilyID)) {
        for (const auto& box : family->Rewards()) {
            if (box && IsBoxRewardable(box->Index())) RewardDaily(box->Index());
        }
    }
    std::vector<int32_t> open;
    for (const auto& [questID, baseline] : *dailyQuests)
        open.push_back(questID);
    for (int32_t questID : open) {
        if (IsDailyRewardable(questID)) CompleteDaily(questID);
    }
}

std::shared_ptr<const Reward> UserQuestComponent::GetTotalRewardableReward() const {
    std::shared_ptr<const Reward> total = Reward::Empty();
    if (const auto family = DailyQuest::GetFamily(dailyQuestFamilyID)) {
        for (const auto& box : family->Rewards()) {
            if (box && IsBoxRewardable(box->Index())) total = *total + *box->Reward();
        }
    }
    for (const auto& [questID, baseline] : *dailyQuests) {
        if (!IsDailyRewardable(questID)) continue;
        if (const auto& reward = DailyQuest::Get(questID)->Reward()) total = *total + *reward;
    }
    return total;
}

int64_t UserQuestComponent::GetChapterSubProgress(int32_t questID) const {
    if (const auto chapter = ChapterQuest::Get(chapterQuestIndex)) {
        for (const auto& quest : chapter->Quest()) {
            if (quest && quest->ID() == questID)
                return MathHelper::Clamp(GetAccumulatedProgress(GetUser(), *quest), int64_t{0},
                                         int64_t{quest->Value()});
        }
    }
    // Not a quest of the current chapter: measured as no goal (the goal table warns about it).
    return QuestHelper::GetAccumulatedProgress(GetUser(), GoalTrait::Invalid, 0);
}

void UserQuestComponent::CompleteChapterQuest(int32_t chapterID) {
    const auto chapter = ChapterQuest::Get(chapterID);
    if (!chapter || chapterID > static_cast<int32_t>(ChapterQuest::All().size()))
        throw SkarvoException(ExceptionCode::QuestNotCompleted);
    // Only the current chapter: an earlier one was claimed already, a later one is not reached yet.
    if (chapterID != chapterQuestIndex) throw SkarvoException(ExceptionCode::QuestNotCompleted);
    GiveReward(chapter->Reward());
    UserTrailSink::Report().UserMainQuestComplete(GetUser(), chapterID, "ChapterQuest");
    chapterQuestIndex = chapterID + 1;
}

void UserQuestComponent::GiveReward(const std::shared_ptr<const Reward>& reward) const {
    if (reward) GetUser().Inventory().Reward(*reward);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
