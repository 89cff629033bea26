/*
 * Turns quest rows into display text and live progress. TranslateRow picks two text parameters by
 * the row's goal and feeds them to the translator; Install hands the bulk version of that step to
 * the data manager. The factors look up the player through QuestUser on each progress read, so
 * with no player they give zero or false. The rewardable event compares fresh claim states with
 * the pair it last stored and calls its handler only when something differs, apart from one report
 * made while it is constructed.
 */
#include "events/QuestFactors.h"

#include <string>
#include <utility>

#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/CardgameHand.h"
#include "data/ChapterQuest.h"
#include "data/DailyQuest.h"
#include "data/HeroFamily.h"
#include "data/Monster.h"
#include "data/PlantationTrait.h"
#include "data/Research.h"
#include "data/ResourceType.h"
#include "data/ResourceTypeExtension.h"
#include "data/Reward.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "data/client/DataManager.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserQuestComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::GoalTrait;

// The two substitutions of a description text, in order. An empty string stands for a parameter
// the goal does not use, so TranslateRow can pass both every time.
struct Parameters {
    std::string first;
    std::string second;
};

// A key that matches no row gives an empty name, so the description loses that word but is still
// built.
template <class Row> std::string NameOrEmpty(const std::shared_ptr<const Row>& row) {
    return row ? std::string(row->Name()) : std::string();
}

// Chooses what the two placeholders mean for a goal: often a name looked up by key, then the
// amount. The order must match the placeholders of the translated texts. Amounts of resources and
// troops use the shortened form, most others the plain number, and power the form with commas.
Parameters ParametersOf(GoalTrait goal, std::int32_t key, std::int32_t value) {
    const std::string plain = std::to_string(value);
    const std::string omitted = UITextExtension::AsOmittedString(value);
    switch (goal) {
    case GoalTrait::HourlyProductionRss:
    case GoalTrait::HarvestRss:
    case GoalTrait::PlunderRss:
        return {Model::ResourceTypeExtension::GetName(static_cast<Model::ResourceType>(key)), omitted};
    case GoalTrait::GatherPlantation:
    case GoalTrait::GatherSuperPlantation:
        return {Localization::Translator::Get(Model::ToString(static_cast<Model::PlantationTrait>(key))),
                omitted};
    case GoalTrait::IncreasedPower:
    case GoalTrait::Power:
        return {UITextExtension::AsCommaString(value), ""};
    case GoalTrait::HuntMonster:
    case GoalTrait::HeroCount:
    case GoalTrait::EquipGem:
    case GoalTrait::ForgeEquipment:
    case GoalTrait::EnhanceEquipment:
    case GoalTrait::TryEnhanceEquipment:
    case GoalTrait::CapturePrisoner:
    case GoalTrait::ReleasePrisoner:
    case GoalTrait::ExecutePrisoner:
    case GoalTrait::HuntHellgate:
        // A key of 1 or more is a parameter of its own and comes first. With key 5 and value 10
        // the result is "5" and "10"; with key 0 it is "10" and nothing, so the amount moves to
        // the first place.
        if (key >= 1) return {std::to_string(key), plain};
        return {plain, ""};
    case GoalTrait::HuntMonsterID:
    case GoalTrait::StartHuntMonsterID:
        return {NameOrEmpty(Model::Monster::Get(key)), plain};
    case GoalTrait::ResearchID:
    case GoalTrait::StartResearch:
        return {NameOrEmpty(Model::Research::Get(key)), plain};
    case GoalTrait::UpgradeBuilding:
    case GoalTrait::BuildingCount:
    case GoalTrait::StartConstruction:
        return {NameOrEmpty(Model::Building::Get(key)), plain};
    case GoalTrait::TrainTroop: {
        std::string name;
        // Key 0 covers all troops, keys up to 6 are cast to a troop category, and 7 has a fixed
        // word. A key above 7 matches no branch and leaves the name empty.
        if (key == 0)
            name = "All";
        else if (key <= 6)
            name = Model::ToString(static_cast<Model::TroopCategory>(key));
        else if (key == 7)
            name = "Soldier";
        return {name, omitted};
    }
    case GoalTrait::TrainTroopID:
        return {NameOrEmpty(Model::Troop::Get(key)), omitted};
    case GoalTrait::RankupHero:
    case GoalTrait::KillPvPTroopTier:
        return {"", ""};
    case GoalTrait::RankupHeroID:
    case GoalTrait::StartRankupHeroID:
        return {NameOrEmpty(Model::HeroFamily::Get(key)), plain};
    case GoalTrait::MathCardGame:
        return {NameOrEmpty(Model::CardgameHand::Get(static_cast<Model::HandRankTrait>(key))), plain};
    default: {
        const auto number = static_cast<std::int32_t>(goal);
        // Goals numbered 1 to 56 without a case above show their amount alone. Numbers outside
        // that range get two empty parameters, so a new goal beyond 56 that needs an amount must
        // get its own case or a wider range.
        if (number >= 1 && number <= 56) return {plain, ""};
        return {"", ""};
    }
    }
}

template <class Row> std::string TranslateRow(const Row& row) {
    const Parameters p = ParametersOf(row.GoalTrait(), row.Key(), row.Value());
    // The separate description key wins when the row has one; otherwise the description itself is
    // used as the key.
    const std::string key = row.DescKey() ? *row.DescKey() : row.Desc();
    return Localization::Translator::Get(key, {FormatArg(p.first), FormatArg(p.second)});
}

} // namespace

// ---- description texts ----

std::string QuestText::Translate(const Model::Quest& quest) {
    return TranslateRow(quest);
}

std::string QuestText::Translate(const Model::Achievement& quest) {
    return TranslateRow(quest);
}

void QuestText::TranslateData() {
    Model::Quest::ReplaceDescriptions(
        [](const Model::Quest& row) -> std::optional<std::string> { return Translate(row); });
    Model::Achievement::ReplaceDescriptions(
        [](const Model::Achievement& row) -> std::optional<std::string> { return Translate(row); });
    // Chapter quests are plain Quest rows held by the chapters, so they need their own pass
    // although the lambda is the same as for main quests.
    Model::ChapterQuest::ReplaceDescriptions(
        [](const Model::Quest& row) -> std::optional<std::string> { return Translate(row); });
}

void QuestText::Install() {
    // Nothing is translated here; the data manager calls the stored function later.
    DataManager::SetQuestTextTranslation([] { TranslateData(); });
}

// The controller is checked before its instance is used. The result is a raw pointer that owns
// nothing, so callers fetch it anew for each use and test it for null.
Model::User* QuestUser() {
    if (!Controller::GameController::Verify()) return nullptr;
    return Controller::GameController::Instance()->CurrentUser().get();
}

std::shared_ptr<const Model::Reward> RewardOrEmpty(const std::shared_ptr<const Model::Reward>& reward) {
    return reward ? reward : Model::Reward::Empty();
}

// ---- factors ----

QuestFactor::QuestFactor(std::shared_ptr<const Model::Quest> row) : AbstractQuestFactor(std::move(row)) {}

std::int64_t QuestFactor::CurrentCount() const {
    const Model::User* user = QuestUser();
    return user != nullptr ? user->Quest().GetMainProgress(ID()) : 0;
}

bool QuestFactor::ExposeTip() const {
    return data->ExposeTip();
}

AchievementFactor::AchievementFactor(std::shared_ptr<const Model::Achievement> row)
    : AbstractQuestFactor(std::move(row)) {}

std::int64_t AchievementFactor::CurrentCount() const {
    const Model::User* user = QuestUser();
    // Progress is looked up by family, not by row ID as in the other factors, so the steps of one
    // family share one counter and differ in the amount they ask for.
    return user != nullptr ? user->Achievement().GetProgress(data->FamilyID()) : 0;
}

ChapterQuestFactor::ChapterQuestFactor(std::shared_ptr<const Model::Quest> row)
    : AbstractQuestFactor(std::move(row)) {}

std::int64_t ChapterQuestFactor::CurrentCount() const {
    const Model::User* user = QuestUser();
    return user != nullptr ? user->Quest().GetChapterSubProgress(ID()) : 0;
}

bool ChapterQuestFactor::ExposeTip() const {
    return data->ExposeTip();
}

std::int32_t DailyQuestFactor::ID() const {
    return data->ID();
}
std::int32_t DailyQuestFactor::Key() const {
    return data->Key();
}
Model::TextView DailyQuestFactor::Name() const {
    return data->Name();
}
Model::TextView DailyQuestFactor::Comment() const {
    return data->Comment();
}
std::shared_ptr<const Model::Reward> DailyQuestFactor::Reward() const {
    return RewardOrEmpty(data->Reward());
}
std::int32_t DailyQuestFactor::Order() const {
    return data->Order();
}
bool DailyQuestFactor::ExposeGuidance() const {
    return data->ExposeGuidance();
}
Model::GoalTrait DailyQuestFactor::GoalTrait() const {
    return data->QuestGoalTrait();
}
std::string DailyQuestFactor::IconPath() const {
    return "UI_Img/" + data->Icon();
}

const std::string& DailyQuestFactor::Desc() const {
    // The text is formatted on the first read and then kept for the life of this factor, which is
    // why the member is mutable and a reference can be returned.
    if (!formattedDesc) {
        const FormatArg args[] = {FormatArg(UITextExtension::AsCommaString(data->Value())),
                                  FormatArg(UITextExtension::AsCommaString(data->PointPerStep())),
                                  FormatArg(UITextExtension::AsCommaString(data->MaxStepCount()))};
        formattedDesc = Localization::Translator::FormatOrDefault(data->Desc(), args);
    }
    return *formattedDesc;
}

std::int32_t DailyQuestFactor::MaxPoint() const {
    // Points for all steps together: 10 points per step and 3 steps give 30.
    return data->PointPerStep() * data->MaxStepCount();
}

std::int32_t DailyQuestFactor::MaxProgress() const {
    // The amount for all steps together: a value of 5 with 3 steps gives 15, the scale on which
    // CurrentProgress is measured.
    return data->Value() * data->MaxStepCount();
}

std::int32_t DailyQuestFactor::CurrentProgress() const {
    const Model::User* user = QuestUser();
    return user != nullptr ? static_cast<std::int32_t>(user->Quest().GetDailyProgress(ID())) : 0;
}

float DailyQuestFactor::Percentage() const {
    const std::int32_t max = MaxProgress();
    // A fraction, not a number out of 100: 6 of 15 gives 0.4. A maximum of zero gives 0 instead of
    // a division by zero.
    return max != 0 ? static_cast<float>(CurrentProgress()) / static_cast<float>(max) : 0.0f;
}

bool DailyQuestFactor::IsRewardable() const {
    const Model::User* user = QuestUser();
    return user != nullptr && user->Quest().IsDailyRewardable(ID());
}

bool DailyQuestFactor::IsRewarded() const {
    // There is no stored flag to read here: a quest counts as claimed when its progress equals the
    // maximum and nothing is left to claim. Full progress with a claim still open gives false.
    return CurrentProgress() == MaxProgress() && !IsRewardable();
}

// ---- the claimable watcher ----

QuestRewardableEvent::QuestRewardableEvent(Handler onChangedRewardable)
    : changedRewardable(std::move(onChangedRewardable)) {
    // Both values are stored before the report. The handler runs inside the constructor, so a
    // caller that creates the event through a shared pointer does not hold that pointer yet.
    MainRewardableCount = CountMain();
    DailyRewardable = Daily();
    if (changedRewardable) changedRewardable(QuestRewardableTrait::All);
}

std::int32_t QuestRewardableEvent::CountMain() {
    const Model::User* user = QuestUser();
    return user != nullptr ? user->Quest().GetMainRewardableCount() + user->Achievement().GetRewardableCount()
                           : 0;
}

bool QuestRewardableEvent::Daily() {
    const Model::User* user = QuestUser();
    return user != nullptr && user->Quest().IsDailyRewardableAll();
}

bool QuestRewardableEvent::UpdateExpire() {
    const std::int32_t count = CountMain();
    const bool daily = Daily();
    const bool countChanged = count != MainRewardableCount;
    const bool dailyChanged = daily != DailyRewardable;
    if (!countChanged && !dailyChanged) return false;
    // The new state is stored before the handler runs, so a handler that reads the members sees
    // current values. If the count goes from 2 to 3 while the daily flag stays, the trait is Main;
    // if both change, it is All.
    MainRewardableCount = count;
    DailyRewardable = daily;
    const QuestRewardableTrait trait = countChanged && dailyChanged ? QuestRewardableTrait::All
                                       : countChanged               ? QuestRewardableTrait::Main
                                                                    : QuestRewardableTrait::Daily;
    if (changedRewardable) changedRewardable(trait);
    return true;
}

} // namespace Tarnwick::Skarvo::Client
