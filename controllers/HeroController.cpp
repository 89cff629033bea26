/*
 * Takes heroes through summon, rank-up, revive, gems and council by editing the logged-in player's
 * model and then sending the step to the server. A timed step puts one job in a queue and
 * schedules a notification; the matching Complete method later checks the end time, clears the job
 * and applies the result. The Instant methods skip the queue and settle at once. Checks stand
 * before the changes they protect, because nothing here rolls back a half-done step. Server
 * notices enter through the handlers registered in the constructor and update the stored heroes.
 */
#include "controllers/HeroController.h"

#include <any>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/Fail.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "core/TriggerManager.h"
#include "data/GemRestoreCost.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/PushNotification.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "platform/LocalPushNotificationManager.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::HeroStatus;

namespace {
// Callers dereference the result without a null check, so they count on Fail not returning. The
// rank-up and revive methods drop the result and use the call purely to check the id.
std::shared_ptr<const Model::HeroFamily> RequireFamily(int32_t heroID) {
    auto family = Model::HeroFamily::Get(heroID);
    if (!family) Fail(ExceptionCode::HeroInvalidID);
    return family;
}

// The cost of a family's starting rank (what a summon costs).
std::shared_ptr<const Model::Cost> StartingCost(const Model::HeroFamily& family) {
    const auto& ranks = family.RankData();
    // Ranks count from 1 and the list from 0: starting rank 1 reads entry 0, while a starting rank
    // of 0 gives -1 and is refused below.
    const int32_t index = family.StartingRank() - 1;
    // A missing list, a rank outside it, an empty entry and an entry without a cost end in the
    // same error, so callers can use the returned cost directly.
    if (!ranks || index < 0 || index >= static_cast<int32_t>(ranks->size()) || !(*ranks)[index] ||
        !(*ranks)[index]->Cost())
        Fail(ExceptionCode::HeroInvalidID);
    return (*ranks)[index]->Cost();
}

// Gives each rank its own counter by offsetting from HeroRankUp: reaching rank 3 counts under
// HeroRankUp + 3. Renumbering the statistics around that value would move these counters.
int32_t RankUpKey(int32_t rank) {
    return static_cast<int32_t>(Model::GameStatistics::HeroRankUp) + rank;
}

// An unset hook is skipped, so a notice can still update the model when no UI has installed one.
void Toast(GameController& game, Model::ToastTrait kind, const std::string& target) {
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), 0);
}
} // namespace

// The handlers capture this, so the controller has to stay alive for as long as net may call them.
// Copying is deleted in the header, which keeps a copy from existing without its own
// registrations.
HeroController::HeroController(GameController& game) : game(game) {
    auto& net = game.Net();
    Wire::Register(net, Notices::Hero::Captured,
                   [this](const HeroList& heroes, const PillageMap& ids) { ProcessCaptured(heroes, ids); });
    Wire::Register(net, Notices::Hero::Execute, [this](auto hero) { ProcessExecute(hero); });
    Wire::Register(net, Notices::Hero::Release, [this](auto hero) { ProcessReleased(hero); });
    // A hero with extracted gems is just stored again; unlike the three notices above, no toast or
    // trigger follows.
    Wire::Register(net, Notices::Hero::GemExtracted, [this](auto hero) { UpdateHero(hero); });
}

Model::User& HeroController::User() const {
    return game.LoggedInUser();
}

std::shared_ptr<Model::Hero> HeroController::Owned(int32_t heroID) const {
    return User().Hero().Get(heroID);
}

std::shared_ptr<Model::Hero> HeroController::RequireOwned(int32_t heroID) const {
    auto hero = Owned(heroID);
    if (!hero) Fail(ExceptionCode::HeroNotExist);
    return hero;
}

// Returns the shared pointer by value, so a caller's job stays valid after ClearQueue has dropped
// the component's own reference.
std::shared_ptr<Model::CityQueue> HeroController::RequireQueue() const {
    const auto& queue = User().Hero().Queue();
    if (!queue) Fail(ExceptionCode::HeroInvalidQueue);
    return queue;
}

// The job starts at the player's current time and keeps the cost it is given, from which Cancel
// later refunds. Callers therefore pass what was really paid, not the price before reductions.
void HeroController::StartQueue(int32_t heroID, const std::shared_ptr<const Model::Cost>& cost) {
    auto& user = User();
    user.Hero().SetQueue(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), heroID, 1,
                                                            user.Time(), cost, 0, false));
}

// Schedules the alarm under the hero's id, the same key RemovePush uses to withdraw it. A missing
// text row costs the player the alarm but not the job, which has already been started and sent by
// then.
void HeroController::LocalPush(int32_t heroID, std::string_view rowKey, int32_t seconds) {
    const auto row = Model::PushNotification::Get(rowKey);
    if (!row) {
        Logger::Warning("No push notification row {0}", {FormatArg(std::string(rowKey))});
        return;
    }
    const auto family = Model::HeroFamily::Get(heroID);
    std::string message = row->Desc();
    // Replaces the first {0}, which is three characters long: "{0} is ready" becomes "Ada is
    // ready" for a family named Ada. A text without the mark is used as it stands.
    if (const auto at = message.find("{0}"); at != std::string::npos)
        message.replace(at, 3, family ? family->Name() : std::string());
    // The alarm is timed by the notification manager's Clock when one is set and by UTC otherwise,
    // not by the player's time that the job itself runs on.
    const DateTime local =
        LocalPushNotificationManager::Clock ? LocalPushNotificationManager::Clock() : TimeHelper::UtcNow();
    // Widening seconds first keeps the multiplication in 64 bits. With ticks of 100 ns, 300
    // seconds are 3,000,000,000 ticks, already past the 32-bit limit.
    LocalPushNotificationManager::Instance()->SendLocalPush(
        heroID, DateTime(local.Ticks() + int64_t{seconds} * TimeSpan::TicksPerSecond), message, row->Key(),
        row->SettingGroup());
}

void HeroController::RemovePush(int32_t heroID) {
    LocalPushNotificationManager::Instance()->RemoveLocalPush(heroID);
}

// ---- Timed jobs ----

void HeroController::StartSummon(int32_t heroID) {
    auto& user = User();
    const auto family = RequireFamily(heroID);
    // The hall holds one job at a time, shared by summon, rank-up and revive, so a running job of
    // one kind blocks the other two.
    if (user.Hero().IsQueue()) Fail(ExceptionCode::HeroQueueAlreadyExist);
    if (Owned(heroID)) Fail(ExceptionCode::HeroAlreadyExist);
    // The same reduced cost serves the check, the payment, the job and the alarm. That keeps a
    // cancel refund at half of the reduced price and the alarm in step with the job's length.
    const auto cost =
        StartingCost(*family)->AsReduced(user.Status().Item(Model::ModifierTrait::SpeedupHeroRate));
    if (!user.Inventory().Available(*cost)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*cost);
    StartQueue(heroID, cost);
    user.Statistics().StartRankUpHeroID(heroID, family->StartingRank());
    Wire::Send(game.Net(), Routes::Hero::StartSummon, heroID);
    SceneHelper::Content::UpdateResource();
    LocalPush(heroID, "Push_AlarmSummonHeroComplete", cost->Time());
}

// Pays for the next rank and starts the job; the hero keeps its present rank until CompleteRankUp.
void HeroController::StartRankUp(int32_t heroID) {
    auto& user = User();
    RequireFamily(heroID);
    if (user.Hero().IsQueue()) Fail(ExceptionCode::HeroQueueAlreadyExist);
    const auto hero = RequireOwned(heroID);
    // Read once, so the price and the statistics entry refer to the same target rank.
    const int32_t nextRank = hero->NextRank();
    // No speed-up modifier is applied here, in contrast to summon and revive. A null cost is
    // refused with the same error as one the player cannot pay.
    const auto cost = hero->GetRankUpCost(nextRank);
    if (!cost || !user.Inventory().Available(*cost)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*cost);
    StartQueue(heroID, cost);
    user.Statistics().StartRankUpHeroID(heroID, nextRank);
    Wire::Send(game.Net(), Routes::Hero::StartRankUp, heroID);
    SceneHelper::Content::UpdateResource();
    LocalPush(heroID, "Push_AlarmUpgradeHeroComplete", cost->Time());
}

// Takes a dead hero and leaves it dead for the length of the job; CompleteRevive brings it back.
void HeroController::StartRevive(int32_t heroID) {
    auto& user = User();
    RequireFamily(heroID);
    if (user.Hero().IsQueue()) Fail(ExceptionCode::HeroQueueAlreadyExist);
    const auto hero = RequireOwned(heroID);
    if (hero->Status() != HeroStatus::Dead) Fail(ExceptionCode::HeroInvalidStatus);
    const auto base = hero->GetReviveCost();
    if (!base) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    const auto cost = base->AsReduced(user.Status().Item(Model::ModifierTrait::SpeedupHeroResurrectionRate));
    // A timed revive takes only the resources of its cost: its job keeps that part (a cancel gives back half
    // of what was paid, never of the soul shards an instant revival would have taken).
    const auto resource = cost->Resource();
    // A cost without resources skips both the check and the payment, and the job is then stored
    // with four zero amounts, so a cancel has no resources to return.
    if (resource && !user.Inventory().Available(resource)) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    if (resource) user.Inventory().DecreaseResource(resource);
    StartQueue(heroID, std::make_shared<Model::Cost>(
                           cost->Time(), resource ? resource->Food() : 0, resource ? resource->Wood() : 0,
                           resource ? resource->Iron() : 0, resource ? resource->Mana() : 0));
    Wire::Send(game.Net(), Routes::Hero::StartRevive, heroID);
    SceneHelper::Content::UpdateResource();
    LocalPush(heroID, "Push_AlarmRevivalHeroComplete", cost->Time());
}

// Applies a finished summon job. The target comes from the job and not from the caller, so the
// screen cannot complete a different hero than the one paid for.
void HeroController::CompleteSummon() {
    auto& user = User();
    const auto queue = RequireQueue();
    const int32_t heroID = queue->TargetID();
    if (Owned(heroID)) Fail(ExceptionCode::HeroAlreadyExist);
    // The exact end is accepted: with an end at 1000, a player time of 999 is refused and 1000
    // passes. The other Complete methods compare in the same way.
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::HeroFinishSummonTimeInvalid);
    const auto family = RequireFamily(heroID);
    // The last check is behind us here, so freeing the queue and adding the hero happen together;
    // a refusal above leaves the job in place to be tried again.
    user.Hero().ClearQueue();
    user.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &user));
    user.Statistics().Increase(RankUpKey(1), 1);
    Wire::Send(game.Net(), Routes::Hero::CompleteSummon);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    OpenCollectorEffectUI(HeroEffectType::Summoned, heroID);
    RemovePush(heroID);
}

// Applies a finished rank-up job to the hero it names, which must still be owned.
void HeroController::CompleteRankUp() {
    auto& user = User();
    const auto queue = RequireQueue();
    const int32_t heroID = queue->TargetID();
    const auto hero = RequireOwned(heroID);
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::HeroFinishRankUpTimeInvalid);
    user.Hero().ClearQueue();
    // Has to run before the counter line, which reads the rank just reached: going from 2 to 3
    // counts under HeroRankUp + 3.
    hero->RankUp();
    user.Statistics().Increase(RankUpKey(hero->Rank()), 1);
    Wire::Send(game.Net(), Routes::Hero::CompleteRankUp);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    OpenCollectorEffectUI(HeroEffectType::RankUp, heroID);
    RemovePush(heroID);
}

void HeroController::CompleteRevive() {
    auto& user = User();
    const auto queue = RequireQueue();
    const int32_t heroID = queue->TargetID();
    const auto hero = RequireOwned(heroID);
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::HeroFinishReviveTimeInvalid);
    // Checked again although StartRevive did so, because a server notice can replace the stored
    // hero while the job is running.
    if (hero->Status() != HeroStatus::Dead) Fail(ExceptionCode::HeroInvalidStatus);
    user.Hero().ClearQueue();
    hero->Revive();
    Wire::Send(game.Net(), Routes::Hero::CompleteRevive);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    OpenCollectorEffectUI(HeroEffectType::Revived, heroID);
    RemovePush(heroID);
}

// Attaches the hero collector and changes neither the job nor the model; the job is settled by the
// Complete methods.
void HeroController::Finish() {
    SceneHelper::Collector::AttachHeroCollector();
}

// Buys off the time left on the job but does not clear it, so the matching Complete call is still
// needed to apply the result.
void HeroController::Shorten() {
    auto& user = User();
    const auto queue = RequireQueue();
    const int32_t remaining = queue->GetRemainTime(user.Time());
    // Payment comes before the cut, so a charge that fails leaves the job's end where it was.
    user.Inventory().PayGold(Model::Cost::GetShortenCash(remaining, 0), false, true);
    queue->Shorten(remaining);
    Wire::Send(game.Net(), Routes::Hero::Shorten);
    SceneHelper::Content::UpdateResource();
    // The alarm was set for the old end and would otherwise go off long after the job is done.
    RemovePush(queue->TargetID());
}

// Gives back half of the cost stored in the job, so 1000 food paid returns 500, and then frees the
// hall for a new job.
void HeroController::Cancel() {
    auto& user = User();
    const auto queue = RequireQueue();
    const int32_t heroID = queue->TargetID();
    user.Inventory().Refund(queue->Cost(), 0.5f);
    user.Hero().ClearQueue();
    Wire::Send(game.Net(), Routes::Hero::Cancel);
    // Ownership tells the kinds of job apart: a summon starts for a hero not yet owned, while
    // rank-up and revive require an owned one. Both of the latter share the training toast.
    if (Owned(heroID)) {
        const auto family = Model::HeroFamily::Get(heroID);
        Toast(game, Model::ToastTrait::HeroTrainCancel, family ? family->Name() : std::string());
    } else {
        Toast(game, Model::ToastTrait::HeroSummonCancel, std::string());
    }
    SceneHelper::Content::UpdateResource();
    RemovePush(heroID);
}

// Runs beside the hall's queue without looking at it, so the event hero can be summoned while
// another hero's job is under way.
void HeroController::StartEventQueue() {
    auto& user = User();
    constexpr int32_t heroID = Model::HeroFamily::EventHeroID;
    const auto family = RequireFamily(heroID);
    if (Owned(heroID)) Fail(ExceptionCode::HeroAlreadyExist);
    // Nothing is charged and no speed-up is applied. The copied cost goes into the job, and its
    // unreduced time sets the alarm.
    auto cost = StartingCost(*family)->Clone();
    user.Hero().StartEventQueue(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), heroID, 1,
                                                                   user.Time(), cost, 0, false));
    user.Statistics().StartRankUpHeroID(heroID, family->StartingRank());
    Wire::Send(game.Net(), Routes::Hero::StartEventQueue, heroID);
    LocalPush(heroID, "Push_AlarmSummonHeroZethosComplete", cost->Time());
}

// Follows the steps of CompleteSummon on the event queue, and leaves a job in the hall untouched.
void HeroController::CompleteEventSummon() {
    auto& user = User();
    const auto& queue = user.Hero().EventQueue();
    if (!queue) Fail(ExceptionCode::HeroInvalidQueue);
    // Copied out before the queue is completed, because the later steps still need the id.
    const int32_t heroID = queue->TargetID();
    if (Owned(heroID)) Fail(ExceptionCode::HeroAlreadyExist);
    if (user.Time() < queue->EndTime()) Fail(ExceptionCode::HeroFinishSummonTimeInvalid);
    const auto family = RequireFamily(heroID);
    user.Hero().CompletedEventQueue();
    user.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &user));
    Wire::Send(game.Net(), Routes::Hero::CompleteEventSummon);
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Content::UpdateResource();
    OpenCollectorEffectUI(HeroEffectType::Summoned, heroID);
    RemovePush(heroID);
}

// ---- At once ----

void HeroController::PayInstant(const Model::Cost& cost) {
    auto& inventory = User().Inventory();
    std::shared_ptr<Model::Resource> used;
    const auto& stock = inventory.Resource();
    // Works out the gold price against the current stock and reports through used which resources
    // are to be taken from it. When used stays null, no resources are deducted below.
    const int32_t price = cost.GetInstantCash(stock, used, 0);
    // The gold first: a charge that fails (1005) leaves the items and resources where they were.
    inventory.PayGold(price, false, true);
    // Consumed without a check of its own, so callers must have tested the items with Available
    // first.
    inventory.Consume(cost.Items());
    if (used) inventory.DecreaseResource(*used);
}

// Refuses missing items but not missing resources, which PayInstant settles through the gold
// price. It needs no free queue because it creates no job.
void HeroController::InstantSummon(int32_t heroID) {
    auto& user = User();
    const auto family = RequireFamily(heroID);
    if (Owned(heroID)) Fail(ExceptionCode::HeroAlreadyExist);
    const auto cost = StartingCost(*family);
    if (!user.Inventory().Available(cost->Items())) Fail(ExceptionCode::GeneralInsufficientItem);
    PayInstant(*cost);
    user.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &user));
    user.Statistics().Increase(RankUpKey(1), 1);
    user.Statistics().StartRankUpHeroID(heroID, family->StartingRank());
    Wire::Send(game.Net(), Routes::Hero::InstantSummon, heroID);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    OpenCollectorEffectUI(HeroEffectType::Summoned, heroID);
    RemovePush(heroID);
}

// Charges for the next rank and raises the hero in the same call, without a job. Missing items are
// refused before any gold is taken.
void HeroController::InstantRankUp(int32_t heroID) {
    auto& user = User();
    RequireFamily(heroID);
    const auto hero = RequireOwned(heroID);
    const auto cost = hero->GetRankUpCost(hero->NextRank());
    if (!cost) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    if (!user.Inventory().Available(cost->Items())) Fail(ExceptionCode::GeneralInsufficientItem);
    PayInstant(*cost);
    hero->RankUp();
    user.Statistics().Increase(RankUpKey(hero->Rank()), 1);
    user.Statistics().StartRankUpHeroID(heroID, hero->NextRank());
    Wire::Send(game.Net(), Routes::Hero::InstantRankUp, heroID);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
    OpenCollectorEffectUI(HeroEffectType::RankUp, heroID);
    RemovePush(heroID);
}

// Takes just the items of the revive cost: PayInstant is not called, so neither gold nor resources
// are charged. The timed revive is the counterpart that takes resources and no items.
void HeroController::InstantRevive(int32_t heroID) {
    auto& user = User();
    RequireFamily(heroID);
    const auto hero = RequireOwned(heroID);
    if (hero->Status() != HeroStatus::Dead) Fail(ExceptionCode::HeroInvalidStatus);
    const auto cost = hero->GetReviveCost();
    if (!cost) Fail(ExceptionCode::GeneralUnsatisfiedCost);
    if (!user.Inventory().Available(cost->Items())) Fail(ExceptionCode::GeneralInsufficientItem);
    user.Inventory().Consume(cost->Items());
    hero->Revive();
    Wire::Send(game.Net(), Routes::Hero::InstantRevive, heroID);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
    OpenCollectorEffectUI(HeroEffectType::Revived, heroID);
    RemovePush(heroID);
}

// ---- Experience, gems, council ----

void HeroController::FeedExpItem(int32_t heroID, int32_t itemID, int32_t count) {
    auto& user = User();
    const auto hero = RequireOwned(heroID);
    // A count of zero or less is refused first; a negative one would otherwise pass the stock
    // comparison.
    if (count <= 0 || user.Inventory().GetItemCount(itemID) < count)
        Fail(ExceptionCode::GeneralUnsatisfiedCost);
    const auto status = hero->Status();
    if (status != HeroStatus::Normal && status != HeroStatus::Marching)
        Fail(ExceptionCode::HeroInvalidStatus);
    // The items are removed after AddExp has accepted them, so a hero that cannot take the
    // experience costs the player nothing.
    if (!hero->AddExp(user, itemID, count)) Fail(ExceptionCode::HeroAddExpFailed);
    user.Inventory().RemoveItem(itemID, count);
    Wire::Send(game.Net(), Routes::Hero::FeedExpItem, heroID, itemID, count);
    SceneHelper::Content::UpdateProfile();
}

// Valid slots run from 0 to MaxGemSlot - 1; MaxGemSlot itself is refused.
void HeroController::CheckGemSlot(int32_t slotIndex) const {
    if (slotIndex < 0 || slotIndex >= Model::Hero::MaxGemSlot) Fail(ExceptionCode::GemInvalidSlotIndex);
}

// Moves one gem from the inventory into an empty slot. An occupied slot is refused rather than
// overwritten, so the gem already there is not lost.
void HeroController::AddGem(int32_t heroID, int32_t gemID, int32_t slotIndex) {
    auto& user = User();
    const auto hero = RequireOwned(heroID);
    if (hero->Gems().ContainsKey(slotIndex)) Fail(ExceptionCode::GemAlreadyExist);
    const auto item = Model::Item::Get(gemID);
    if (!item) Fail(ExceptionCode::ItemInvalidID);
    CheckGemSlot(slotIndex);
    if (user.Inventory().GetItemCount(gemID) < 1) Fail(ExceptionCode::GemNotEnough);
    hero->AddGem(gemID, slotIndex);
    user.Inventory().RemoveItem(gemID, 1);
    // Reports the gem's modifier value to the statistics, which is why the item row is looked up
    // and not just its id.
    user.Statistics().Equip(item->ModifierValue());
    SceneHelper::Content::UpdateProfile();
    Wire::Send(game.Net(), Routes::Hero::AddGem, heroID, gemID, slotIndex);
}

// Merges four more gems of the same item into the one in the slot, raising it to its next level.
void HeroController::StrengthenGem(int32_t heroID, int32_t slotIndex) {
    auto& user = User();
    const auto hero = RequireOwned(heroID);
    CheckGemSlot(slotIndex);
    const auto* gem = hero->Gems().TryGet(slotIndex);
    if (gem == nullptr || !*gem) Fail(ExceptionCode::GemNotExist);
    // Taken before the gem changes, since the price is paid in the gem's present item and not in
    // that of the next level.
    const int32_t itemID = (*gem)->ItemID();
    // The fitted gem does not count towards the four: a stock of 3 is refused, and a stock of 4
    // passes and drops to 0.
    if (user.Inventory().GetItemCount(itemID) < 4) Fail(ExceptionCode::GemNotEnough);
    // The top level is recognised by its next id having no item row. Testing it before RemoveItem
    // keeps the four gems from being spent on a gem that cannot rise.
    if (!Model::Item::Get((*gem)->GetNextLevelID())) Fail(ExceptionCode::GemAlreadyMaxLevel);
    user.Inventory().RemoveItem(itemID, 4);
    hero->StrengthenGem(slotIndex);
    SceneHelper::Content::UpdateProfile();
    Wire::Send(game.Net(), Routes::Hero::StrengthenGem, heroID, slotIndex);
}

// Clears a filled slot at no charge. The inventory is not touched in this method, whereas
// RestoreGem takes a payment.
void HeroController::RemoveGem(int32_t heroID, int32_t slotIndex) {
    const auto hero = RequireOwned(heroID);
    CheckGemSlot(slotIndex);
    if (!hero->Gems().ContainsKey(slotIndex)) Fail(ExceptionCode::GemNotExist);
    hero->RemoveGem(slotIndex);
    SceneHelper::Content::UpdateProfile();
    Wire::Send(game.Net(), Routes::Hero::RemoveGem, heroID, slotIndex);
}

void HeroController::RestoreGem(int32_t heroID, int32_t slotIndex) {
    auto& user = User();
    const auto hero = RequireOwned(heroID);
    CheckGemSlot(slotIndex);
    const auto* gem = hero->Gems().TryGet(slotIndex);
    if (gem == nullptr || !*gem) Fail(ExceptionCode::GemNotExist);
    // The price depends on the rank of the gem in the slot. A rank without a row or without a cost
    // is refused, not treated as free.
    const auto row = Model::GemRestoreCost::Get((*gem)->Rank());
    if (!row || !row->Cost() || !user.Inventory().Available(*row->Cost()))
        Fail(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*row->Cost());
    hero->RestoreGem(slotIndex);
    Wire::Send(game.Net(), Routes::Hero::RestoreGem, heroID, slotIndex);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

void HeroController::SetNomination(int32_t heroID, int32_t slotIndex) {
    auto& user = User();
    const auto hero = RequireOwned(heroID);
    // Slot 5 is opened by a VIP buff, the others by a status value that must reach the slot's
    // number: a value of 3 opens slot 3 but not slot 4.
    const bool open = slotIndex == 5
                          ? user.Vip().IsAvailableBuff(Model::ModifierTrait::UnlockFinalCouncilSlot)
                          : user.Status().Item(Model::ModifierTrait::UnlockCouncilSlotValue) >= slotIndex;
    if (!open) Fail(ExceptionCode::HeroNominationSlotLocked);
    // One hero can hold one council seat, so moving it to another slot is refused while it is
    // still nominated.
    if (user.Hero().IsNominationHero(heroID)) Fail(ExceptionCode::HeroAlreadyNominated);
    if (!hero->CanBeNominated()) Fail(ExceptionCode::HeroCantBeNominated);
    user.Hero().SetNomination(heroID, slotIndex);
    SceneHelper::Collector::RefreshEmptyNominationBubble();
    Wire::Send(game.Net(), Routes::Hero::SetNomination, heroID, slotIndex);
}

// ---- Queries ----

bool HeroController::IsHero(int32_t id) const {
    // CurrentUser is tested first, so the query answers false before login instead of asking
    // User() for a player. The next two queries are guarded in the same way.
    return game.CurrentUser() && Owned(id) != nullptr;
}

bool HeroController::IsQueueing() const {
    return game.CurrentUser() && User().Hero().IsQueue();
}

std::shared_ptr<Model::CityQueue> HeroController::GetCurrentQueue() const {
    return game.CurrentUser() ? User().Hero().Queue() : nullptr;
}

// Tells whether the family's building requirement is still unmet. A family without a prerequisite
// or without buildings in it counts as unlocked, and so does an unknown id.
bool HeroController::IsHeroLock(int32_t heroID) const {
    const auto family = Model::HeroFamily::Get(heroID);
    if (!family || !family->Prerequisite() || family->Prerequisite()->Buildings().empty()) return false;
    // The first building of the list decides; later entries are not looked at.
    const int32_t building = family->Prerequisite()->Buildings().front();
    // The last two digits of the building id are the level needed: an id of 1205 asks for level 5,
    // so level 4 is locked and level 5 is open.
    return User().City().GetCurrentLevel(building) < building % 100;
}

// Counts heroes that are at home or marching, the same two states FeedExpItem accepts: 3 normal, 1
// marching and 2 dead give 4.
int32_t HeroController::GetAvailableCount() const {
    int32_t count = 0;
    for (const auto& [id, hero] : User().Hero().Heroes()) {
        if (!hero) continue;
        const auto status = hero->Status();
        if (status == HeroStatus::Normal || status == HeroStatus::Marching) ++count;
    }
    return count;
}

// True means the callback was run, not that the speed-up went through, as the callback returns
// nothing.
bool HeroController::SpeedUpCashUpgrade() {
    if (!speedUpCashFunc || !heroModel) return false;
    // The model is passed on while its key is still among the city's constructions, so a hall that
    // is not being built gives false.
    if (!User().City().Constructions().ContainsKey(heroModelKey)) return false;
    speedUpCashFunc(heroModel);
    return true;
}

// Without an installed hook the effect is skipped, and the step that asked for it is already
// complete by then.
void HeroController::OpenCollectorEffectUI(HeroEffectType type, int32_t heroID) {
    if (LoadCollectorEffect) LoadCollectorEffect(type, heroID);
}

// ---- Notices ----

void HeroController::ProcessCaptured(const HeroList& heroes, const PillageMap& pillageUserIDs) {
    auto& component = User().Hero();
    // Empty entries are passed over. The stored hero is replaced first, then loses its council
    // seat, since a prisoner cannot keep one.
    for (const auto& hero : heroes) {
        if (!hero) continue;
        component.Update(hero);
        component.RemoveNominationIfExist(hero->FamilyID());
    }
    // Comes after the updates, so the captor ids are set on the heroes as this notice delivered
    // them.
    for (const auto& [familyID, userID] : pillageUserIDs)
        component.SetPillageUserID(familyID, userID);
    Toast(game, Model::ToastTrait::HeroBecomePrisoner, std::to_string(heroes.size()));
    // Dispatched last, so listeners find the model already changed. The payload is a HeroList
    // inside std::any, and a listener has to cast to exactly that type.
    TriggerManager::DispatchTrigger(TriggerType::HeroCaptured, {std::any(heroes)});
}

// Shared path of the release and execution notices. The toast and trigger arrive as plain integers
// and are cast back here, so swapping the two arguments would still compile.
void HeroController::NoticeOne(const std::shared_ptr<Model::Hero>& hero, int32_t toast, int32_t trigger) {
    if (!hero) return;
    User().Hero().Update(hero);
    Toast(game, static_cast<Model::ToastTrait>(toast), hero->Name());
    // The single hero is wrapped in a list so that listeners get the same payload type as from
    // ProcessCaptured.
    TriggerManager::DispatchTrigger(static_cast<TriggerType>(trigger), {std::any(HeroList{hero})});
}

void HeroController::ProcessReleased(const std::shared_ptr<Model::Hero>& hero) {
    NoticeOne(hero, static_cast<int32_t>(Model::ToastTrait::HeroReleased),
              static_cast<int32_t>(TriggerType::HeroReleased));
}

// The executed hero stays in the component with the state the server sent; it is updated, not
// removed.
void HeroController::ProcessExecute(const std::shared_ptr<Model::Hero>& hero) {
    NoticeOne(hero, static_cast<int32_t>(Model::ToastTrait::HeroExecuted),
              static_cast<int32_t>(TriggerType::HeroExecuted));
}

// Stores the server's version of the hero quietly; a null hero is ignored.
void HeroController::UpdateHero(const std::shared_ptr<Model::Hero>& hero) {
    if (hero) User().Hero().Update(hero);
}

} // namespace Tarnwick::Skarvo::Client::Controller
