/*
 * Checks a lord action against the logged-in user's data, applies the result to the local model at
 * once and then sends the action to the server without waiting for an answer. A rename and the
 * level-up reward go the other way: they are requests, and the model changes only when the reply
 * comes. Checks stand before changes, and the code after a Fail relies on it not returning. Active
 * talents pass through the hooks in talentQueue, which start their timers; FinishBuff and
 * FinishCooltime later take the matching queue entries out of the model.
 */
#include "controllers/LordController.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/EventArgs.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/StringHelper.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Player.h"
#include "data/PlayerIcon.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "data/Talent.h"
#include "data/ToastTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/LordRename.h"
#include "model/user/TalentExhibit.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ModifierTrait;

namespace {
// The first and last keys are gold prices for PayConstant; the middle one is the amount of health
// RecoverHP adds. They are looked up at each use, so no value is kept here.
constexpr std::string_view RecoverHPCostKey = "magic.InitValue.CostOfRecoveryLordHP";
constexpr std::string_view RecoverHPValueKey = "magic.InitValue.RecoveryLordHPValue";
constexpr std::string_view StitchCostKey = "magic.InitValue.CostOfPreventBleeding";

// Turns an unknown id into a failure, so a caller can use the result without a null test.
// FinishBuff and FinishCooltime call it for the check alone.
std::shared_ptr<const Model::Talent> RequireTalent(int32_t talentID) {
    auto talent = Model::Talent::Get(talentID);
    if (!talent) Fail(ExceptionCode::TalentInvalidID);
    return talent;
}

// The first item of the table whose effect is that trait (1702 when none).
std::shared_ptr<const Model::Item> RequireFirstItem(ModifierTrait trait) {
    // A null list, an empty list and a null first entry all count as bad data, which lets callers
    // dereference the result directly.
    const auto items = Model::Item::Get(trait);
    if (!items || items->empty() || !items->front()) Fail(ExceptionCode::ItemInvalidData);
    return items->front();
}

// A named gold price, paid with the shortfall check on.
void PayConstant(Model::User& user, std::string_view key) {
    // The test stands before PayGold so that a shortfall takes nothing. Gold equal to the price is
    // enough: with 50 gold a price of 50 passes and 51 fails.
    const int32_t price = Model::MagicValue::Get(key);
    if (user.Inventory().Gold() < price) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
}
} // namespace

LordController::LordController(GameController& game) : game(game) {
    // The handler keeps a bare pointer to this controller, which must therefore still exist
    // whenever the notice arrives.
    Wire::Register(game.Net(), Notices::Lord::ActivateSlaughter, [this] { ActivateSlaughter(); });
}

Model::User& LordController::User() const {
    return game.LoggedInUser();
}

void LordController::ChangeIconIndex(int32_t index) {
    // An unknown index fails before the model changes or anything is sent. After that the new icon
    // shows at once, ahead of the server.
    if (!Model::PlayerIcon::Get(index)) Fail(ExceptionCode::LordInvalidIconIndex);
    User().General().SetIconIndex(index);
    SceneHelper::Content::UpdateProfile();
    Wire::Send(game.Net(), Routes::Lord::ChangeIconIndex, index);
}

void LordController::ChangeName(const std::string& name, std::function<void()> callback) {
    StringHelper::CheckLordName(name);
    // The item is not used here. The call makes the rename fail before any request when the table
    // has no rename item.
    RequireFirstItem(ModifierTrait::RenamePlayer);
    // An empty name that gets this far ends with a toast: no request goes out and the callback
    // does not run.
    if (name.empty()) {
        if (game.Presenter().ShowToast)
            game.Presenter().ShowToast(Model::ToastTrait::EmptyName, std::string(), std::string(), 0);
        return;
    }
    const auto request = Wire::Request(game.Net(), Routes::Lord::ChangeName, name);
    Wire::OnComplete<bool>(
        request, [this, name, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
            // A refused name costs nothing and changes nothing.
            if (!accepted) return;
            auto& user = User();
            // The server's copy pays by the same rule: a held rename item, else its gold price.
            Model::PayRename(user);
            user.General().SetName(name);
            SceneHelper::Content::UpdateProfile();
            SceneHelper::Content::UpdateResource();
            // Runs last, so the caller sees the new name, the payment and the refreshed views.
            // After a refusal it does not run.
            if (callback) callback();
        });
}

void LordController::Learn(int32_t talentID, int32_t incresedLevel) {
    auto& user = User();
    auto& talents = user.Talent();
    const auto talent = RequireTalent(talentID);
    const auto prerequisite = talent->Prerequisite();
    // A talent without a prerequisite needs a count of 0. The required count itself is enough:
    // needing 5 with a category total of 5 passes.
    if (talents.GetTotalCount(Model::Talent::GetCategoryID(talentID)) <
        (prerequisite ? prerequisite->Count() : 0))
        Fail(ExceptionCode::TalentPrerequisiteCountInvalid);
    if (talents.UsableTalentPoint() < incresedLevel) Fail(ExceptionCode::TalentUsablePointInvalid);
    const int32_t current = talents.GetTalentLevel(talentID);
    // A step of zero or less can get past the points check above and is stopped here. The sum is
    // 64-bit so that a huge step cannot wrap round to a small level. With a maximum of 10 and a
    // current level of 7, a step of 3 passes and 4 fails.
    if (incresedLevel <= 0 || int64_t{current} + incresedLevel > talent->TalentMaxPoint())
        Fail(ExceptionCode::TalentLevelInvalid);

    const int32_t level = current + incresedLevel;
    talents.SetUsableTalentPoint(talents.UsableTalentPoint() - incresedLevel);
    talents.AddTalent(talentID, level);
    // Only talents that are not active feed the status here. The value is the total for the new
    // level, not the added part: an interval of 5 on going from level 2 to 3 passes 15.
    if (!talent->Active())
        user.Status().UpdateValue(talent->ModifierTrait(), talentID,
                                  static_cast<int32_t>(std::clamp<int64_t>(
                                      int64_t{talent->ModifierInterval()} * level, INT32_MIN, INT32_MAX)));
    // The step travels, not the resulting level.
    Wire::Send(game.Net(), Routes::Lord::Learn, talentID, incresedLevel);
    SceneHelper::Content::UpdateProfile();
}

void LordController::Exhibit(int32_t talentID) {
    // The rule the server's copy follows too; this side adds the toasts, the popup, the timers' views and the
    // request.
    const auto result = Model::ExhibitTalent(User(), talentID);
    auto toast = [this](Model::ToastTrait kind) {
        if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, std::string(), std::string(), 0);
    };
    // Both full outcomes return before the send, so the server hears nothing of a use that was
    // turned down.
    switch (result.outcome) {
    case Model::TalentExhibitOutcome::StaminaFull:
        toast(Model::ToastTrait::ActiveTalentStaminaFull);
        return;
    case Model::TalentExhibitOutcome::GolemFull:
        toast(Model::ToastTrait::ActiveTalentGolemFull);
        return;
    case Model::TalentExhibitOutcome::Used:
        break;
    }
    if (result.reward && game.Presenter().CreateRewardPopup)
        game.Presenter().CreateRewardPopup("Reward", result.reward, std::string(), 0);
    // The effect and the cool-down are tested separately, as a result may ask for either. An
    // uninstalled hook is an empty function and must be tested before the call.
    if (result.buffStarted && talentQueue.StartBuff) talentQueue.StartBuff(talentID);
    if (result.cooltimeStarted && talentQueue.StartCooltime) talentQueue.StartCooltime(talentID);
    Wire::Send(game.Net(), Routes::Lord::Exhibit, talentID);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

// Answers the server's notice, so nothing is sent back. The model is updated first; the cool-down
// timer follows if the data has a slaughter talent and the hook is installed.
void LordController::ActivateSlaughter() {
    User().Talent().ProcessAfterSlaughter();
    if (const auto slaughter = Model::Talent::SlaughterTalent(); slaughter && talentQueue.StartCooltime)
        talentQueue.StartCooltime(slaughter->ID());
}

void LordController::FinishBuff(int32_t talentID) {
    auto& talents = User().Talent();
    RequireTalent(talentID);
    // The effect must still be queued. The first call removes the entry, so a second one for the
    // same effect fails here and does not raise the event again.
    if (!talents.BuffQueues().ContainsKey(talentID)) Fail(ExceptionCode::TalentBuffQueueInvalid);
    talents.RemoveBuffQueue(talentID);
    if (ActiveSkillFinish) {
        EventArgs<> args;
        ActiveSkillFinish.Invoke(this, args);
    }
    Wire::Send(game.Net(), Routes::Lord::FinishBuff, talentID);
}

void LordController::FinishCooltime(int32_t talentID) {
    auto& talents = User().Talent();
    RequireTalent(talentID);
    if (!talents.CooltimeQueues().ContainsKey(talentID)) Fail(ExceptionCode::TalentCooltimeQueueInvalid);
    // The entry goes before the event, so a handler that looks at the cool-down queues no longer
    // finds this talent.
    talents.RemoveCooltimeQueue(talentID);
    if (CooltimeFinish) {
        EventArgs<> args;
        CooltimeFinish.Invoke(this, args);
    }
    Wire::Send(game.Net(), Routes::Lord::FinishCooltime, talentID);
}

void LordController::Unlearn() {
    auto& user = User();
    auto& inventory = user.Inventory();
    const auto resetItem = RequireFirstItem(ModifierTrait::ResetTalent);
    // The price must be at hand even when a reset item is held.
    if (inventory.Gold() < resetItem->Cash()) Fail(ExceptionCode::TalentUnlearnCashInvalid);
    // A held reset item is used in place of gold. With a price of 100, 100 gold and two items, the
    // player ends with 100 gold and one item.
    if (inventory.GetItemCount(resetItem->ID()) <= 0)
        inventory.PayGold(resetItem->Cash(), false, true);
    else
        inventory.RemoveItem(resetItem->ID(), 1);

    auto& talents = user.Talent();
    // Must run before ClearTalents, because the talent list tells which status values to clear. A
    // talent without a data row is skipped.
    for (const auto& [talentID, level] : talents.Talents()) {
        if (const auto talent = Model::Talent::Get(talentID))
            user.Status().ClearValue(talent->ModifierTrait(), talentID);
    }
    talents.ClearTalents();
    talents.ClearBuffQueues();
    talents.SetSlaughterActivate(false);
    const auto player = Model::Player::Get(user.General().Level());
    // The points are not added up from the cleared talents but set to the figure for the lord's
    // level, or 0 when that level has no data row.
    talents.SetUsableTalentPoint(player ? player->DivinePowerPoint() : 0);
    if (talentQueue.ClearBuffs) talentQueue.ClearBuffs();
    Wire::Send(game.Net(), Routes::Lord::Unlearn);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void LordController::RecoverHP() {
    auto& user = User();
    PayConstant(user, RecoverHPCostKey);
    auto& general = user.General();
    // Added in 64 bits and then capped: 900 health plus 300 with a maximum of 1000 gives 1000. The
    // amount and its time are stored together.
    const int64_t recovered = int64_t{general.CurrentHP()} + Model::MagicValue::Get(RecoverHPValueKey);
    general.SetLastUpdatedHP(static_cast<int32_t>(std::min<int64_t>(recovered, general.MaxHP())));
    general.SetHPUpdateTime(user.Now());
    Wire::Send(game.Net(), Routes::Lord::RecoverHP);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void LordController::Stitch() {
    auto& user = User();
    PayConstant(user, StitchCostKey);
    auto& general = user.General();
    // The current health is read and stored before the update time and the end of bleeding are
    // changed.
    general.SetLastUpdatedHP(general.CurrentHP());
    general.SetHPUpdateTime(user.Now());
    general.SetBleedingEndTime(user.Now());
    Wire::Send(game.Net(), Routes::Lord::Stitch);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
}

void LordController::RewardLevelup(std::function<void(const RewardList&)> callback) {
    const auto request = Wire::Request(game.Net(), Routes::Lord::RewardLevelup);
    Wire::OnComplete<RewardList>(
        request, [this, callback = Wire::Caller(request, std::move(callback))](const RewardList& rewards) {
            auto& user = User();
            for (const auto& [itemID, count] : rewards)
                user.Inventory().AddItem(itemID, count);
            // The items are already in the inventory at this point, but the last rewarded level
            // still has its old value.
            if (callback) callback(rewards);
            // Also reached with an empty reward list, so a level that brings no items is marked as
            // rewarded too.
            user.General().SetLastRewardedLevel(user.General().Level());
            SceneHelper::Content::UpdateProfile();
            SceneHelper::Content::UpdateResource();
        });
}

} // namespace Tarnwick::Skarvo::Client::Controller
