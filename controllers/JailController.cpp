/*
 * Handles the player's captives and the player's own captured heroes: executing or releasing
 * captives, extracting their gems, and paying bail. Most actions check the local model first,
 * change it and then send the request, while gem extraction and the two list requests wait for a
 * reply. Captures and paid bails come the other way, as server notices registered in the
 * constructor. An execution also starts or extends a city buff, announced through the buff hooks
 * of the item controller.
 */
#include "controllers/JailController.h"

#include <any>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/Wire.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TriggerManager.h"
#include "core/Utf16.h"
#include "data/HeroLevelData.h"
#include "data/Item.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/Gem.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::Captive;

namespace {
// Clamps to the nearest int32 limit where a plain cast would change the value: 3,000,000,000
// becomes 2,147,483,647.
int32_t Saturated(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}
} // namespace

// Both handlers hold this pointer, so the controller must be alive whenever a notice is delivered.
JailController::JailController(GameController& game) : game(game) {
    auto& net = game.Net();
    Wire::Register(net, Notices::Jail::Capture,
                   [this](const std::shared_ptr<Captive>& captive) { ProcessCapture(captive); });
    Wire::Register(net, Notices::Jail::ResponseBail, [this](int64_t captiveID, int32_t rewardCash) {
        ProcessResponseBail(captiveID, rewardCash);
    });
}

Model::User& JailController::User() const {
    return game.LoggedInUser();
}

// The length is counted in UTF-16 units, not bytes or visible characters, so one emoji outside the
// basic plane counts as two. A message of exactly MaxMessageLength passes.
void JailController::CheckMessage(const std::string& message) const {
    if (Utf16::Length(message) > static_cast<size_t>(MaxMessageLength))
        Fail(ExceptionCode::GeneralMessageTooLong);
}

void JailController::Execute(int64_t captiveID, const std::string& message) {
    auto& user = User();
    // The server refuses a longer message; checking it here keeps the captive in the jail.
    CheckMessage(message);
    auto& jail = user.Jail();
    // The lookup gives a pointer to the stored entry, or null. Copying the entry keeps the captive
    // and its hero usable after Remove takes it out of the jail.
    const auto* found = jail.captives->TryGet(captiveID);
    const auto captive = found ? *found : nullptr;
    if (!captive || !captive->Hero()) Fail(ExceptionCode::JailInvalidCaptiveID);
    // A refused execution leaves the captive where it is.
    if ((user.Now() - captive->CapturedTime()).Ticks() < Captive::ImpossibleExecuteDuration.Ticks())
        Fail(ExceptionCode::JailInvalidExecutionTime);
    // ApplyExecutionBuff reads this item without a test of its own, so its presence is settled
    // before the captive is removed.
    if (!Model::Item::Get(ExecutionBuffItemID)) Fail(ExceptionCode::ItemInvalidID);
    jail.Remove(captiveID);

    const auto& hero = *captive->Hero();
    ApplyExecutionBuff(user, *captive);
    user.Statistics().Excute(hero.Rank());
    Wire::Send(game.Net(), Routes::Jail::Execute, captiveID, message);

    const auto& alliance = game.CurrentAlliance();
    // The execution is logged only for a member of an alliance whose territory passes HasAlter;
    // for everyone else the work ends with the request.
    if (user.Alliance().AllianceID() >= 1 && alliance && alliance->Territory().HasAlter()) {
        const auto level = Model::HeroLevelData::Get(hero.Level());
        if (!level) Fail(ExceptionCode::HeroInvalidLevel);
        alliance->Territory().AddHeroExcutionLog(
            hero.FamilyID(), hero.Level(), hero.Rank(), captive->OwnerUserName().value_or(std::string()),
            captive->OwnerAllianceName().value_or(std::string()),
            user.General().Name().value_or(std::string()), level->ExecutionPoint());
    }
}

void JailController::ApplyExecutionBuff(Model::User& user, const Captive& captive) {
    // The hero's buff time and the player's bonus are added in 64 bits and then clamped, so a huge
    // bonus gives the longest time an int32 can hold instead of a negative one.
    const int32_t seconds =
        Saturated(int64_t{captive.Hero()->GetExecutionBuffTime()} +
                  user.Status().GetFinalValue(Model::ModifierTrait::IncreaseExecutionBuffValue));
    const Model::ModifierTrait trait = Model::Item::Get(ExecutionBuffItemID)->ModifierTrait();
    const DateTime now = user.Now();
    auto& hooks = game.Item().BuffQueue();
    const auto* found = user.Buff().CityBuffs().TryGet(trait);
    // A running buff is extended and any other is started afresh. With 100 seconds left and 600
    // earned it ends in 700 seconds; a finished buff still in the list is replaced by one of 600
    // seconds from now.
    if (found && *found && !(*found)->IsFinished(now)) {
        (*found)->IncreaseEndTime(seconds);
        if (hooks.IncreaseQueue) hooks.IncreaseQueue(trait, seconds);
    } else {
        user.Buff().AddCityBuff(
            trait, std::make_shared<Model::SimpleQueue>(ExecutionBuffItemID, now, now.AddSeconds(seconds)));
        if (hooks.StartQueue) hooks.StartQueue(trait);
    }
}

// Has no waiting time after the capture and gives no buff, in contrast to Execute.
void JailController::Release(int64_t captiveID, const std::string& message) {
    auto& user = User();
    CheckMessage(message);
    auto& jail = user.Jail();
    const auto* found = jail.captives->TryGet(captiveID);
    if (!found || !*found || !(*found)->Hero()) Fail(ExceptionCode::JailInvalidCaptiveID);
    // From here on the captive returned by Remove is used, because found points into the container
    // that has just changed.
    const auto captive = jail.Remove(captiveID);
    user.Statistics().Release(captive->Hero()->Rank());
    Wire::Send(game.Net(), Routes::Jail::Release, captiveID, message);
}

// The local checks come first, but the server decides whether the gem survives. Nothing in the
// model changes until its answer arrives, and resultAction then receives that answer.
void JailController::ExtractGem(int64_t captiveID, int32_t slotIndex,
                                std::function<void(bool)> resultAction) {
    auto& user = User();
    const auto captive = user.Jail().Get(captiveID);
    if (!captive || !captive->Hero()) Fail(ExceptionCode::JailInvalidCaptiveID);
    const auto hero = captive->Hero();
    if (hero->Status() != Model::HeroStatus::Captured) Fail(ExceptionCode::HeroInvalidStatus);
    const auto gems = hero->Gems();
    const auto* slot = gems.TryGet(slotIndex);
    if (!slot || !*slot) Fail(ExceptionCode::JailExtractionGemInvalid);
    const auto gem = *slot;
    if (gem->State() != Model::GemState::Installed) Fail(ExceptionCode::JailExtractionGemInvalidState);
    // GemExtractionTime is the earliest moment for the next attempt on this captive, set by the
    // reply handler below.
    if (captive->GemExtractionTime() > TimeHelper::Now()) Fail(ExceptionCode::JailExtractionGemInvalid);

    const auto request = Wire::Request(game.Net(), Routes::Jail::ExtractGem, captiveID, slotIndex);
    // The callback keeps the captive, hero and gem that were checked instead of looking them up
    // again, so it does not depend on the captive still being in the jail when the reply comes.
    Wire::OnComplete<bool>(
        request, [this, captive, hero, gem, slotIndex,
                  resultAction = Wire::Caller(request, std::move(resultAction))](bool intact) {
            auto& user = User();
            user.Statistics().Increase(Model::GameStatistics::TriedExtractCaptiveGem, 1);
            if (intact) {
                user.Statistics().Increase(Model::GameStatistics::SucceedExtractCaptiveGem, 1);
                // The stone reaches the inventory before it leaves the hero, so an unknown item keeps it set.
                user.Inventory().AddItem(gem->ItemID(), 1);
                hero->RemoveGem(slotIndex);
            } else {
                // A gem that broke stays in its slot as Damaged, so the Installed test above
                // refuses a second attempt on it.
                gem->SetState(Model::GemState::Damaged);
            }
            // The waiting period starts at the reply and applies to both outcomes, and it covers
            // the captive's other gems too.
            captive->SetGemExtractionTime(TimeHelper::Now().AddSeconds(Captive::JewelExtractPeriod()));
            if (resultAction) resultAction(intact);
        });
}

// Frees one of the player's own heroes for gold. All checks come before the payment, and holding
// exactly the bail is enough.
void JailController::RequestBail(int32_t heroFamilyID) {
    auto& user = User();
    const auto hero = user.Hero().Get(heroFamilyID);
    if (!hero) Fail(ExceptionCode::HeroNotExist);
    if (hero->Status() != Model::HeroStatus::Captured) Fail(ExceptionCode::HeroInvalidStatus);
    const int32_t bail =
        Model::UserComponents::UserJailComponent::GetCalculatedBailCost(hero->Rank(), hero->Level());
    if (user.Inventory().Gold() < bail) Fail(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(bail, false, true);
    // The HUD's gold shows what the bail left, where it kept the figure from before it.
    SceneHelper::Content::UpdateResource();
    // The hero becomes Normal and loses its pillage entry before the trigger fires, so listeners
    // find it already free, and RequestBailList no longer asks about it.
    hero->SetStatus(Model::HeroStatus::Normal);
    user.Hero().RemovePillageUserID(heroFamilyID);
    TriggerManager::DispatchTrigger(TriggerType::HeroReturned, {std::any(hero)});
    Wire::Send(game.Net(), Routes::Jail::RequestBail, heroFamilyID);
}

void JailController::RequestBailList(std::function<void(BailList)> resultAction) {
    std::vector<int32_t> familyIDs;
    // Only the keys, the hero families, are sent; the user each hero is held by is not needed in
    // the request.
    for (const auto& [familyID, userID] : User().Hero().PillageUserIDs())
        familyIDs.push_back(familyID);
    const auto request = Wire::Request(game.Net(), Routes::Jail::RequestBailList, familyIDs);
    Wire::OnComplete<BailList>(
        request, [resultAction = Wire::Caller(request, std::move(resultAction))](BailList list) {
            if (resultAction) resultAction(list);
        });
}

void JailController::RequestJailCaptiveList(int32_t userID, std::function<void(BailList)> resultAction) {
    const auto request = Wire::Request(game.Net(), Routes::Jail::RequestJailCaptiveList, userID);
    Wire::OnComplete<BailList>(
        request, [resultAction = Wire::Caller(request, std::move(resultAction))](BailList list) {
            if (resultAction) resultAction(list);
        });
}

// ---- Notices ----

void JailController::ProcessCapture(const std::shared_ptr<Captive>& captive) {
    auto& user = User();
    auto& jail = user.Jail();
    // Released captives are cleared even when the notice carries no captive.
    jail.CleanReleasedCaptives();
    if (!captive) return;
    // A captive already in the jail keeps its existing entry and is not added a second time.
    if (!jail.captives->ContainsKey(captive->CaptiveID())) jail.Add(captive);
    user.Statistics().Capture(captive->Hero() ? captive->Hero()->Rank() : 0);
    SceneHelper::Content::CheckJailCollector();
}

void JailController::ProcessResponseBail(int64_t captiveID, int32_t rewardCash) {
    auto& user = User();
    // A negative reward is refused before the captive leaves the jail.
    if (rewardCash < 0) Fail(ExceptionCode::GeneralInvalidGoldDeposit);
    // The captive is taken out before the gold is added, and the trigger fires after both, so its
    // listeners see the jail and the gold as the bail left them.
    const auto captive = user.Jail().Remove(captiveID);
    user.Inventory().DepositGold(rewardCash, 0);
    TriggerManager::DispatchTrigger(TriggerType::CaptiveBailed, {std::any(captive)});
    SceneHelper::Content::UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client::Controller
