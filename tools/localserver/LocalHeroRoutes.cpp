/*
 * Answers the hero requests of the local game server by changing the player's model in place.
 * InstallHeroRoutes registers one handler per route, and a shared wrapper finds the player, runs
 * the handler and turns a thrown refusal into a reply carrying its code. Timed work takes its
 * price first and puts a job in the player's hero queue; a later completion request applies the
 * result once the job's end time has passed, while the instant routes pay and apply in one step.
 * Nothing undoes a half-done handler, so refusals come before the first change to the player. The
 * SetUp functions at the end prepare players with a hero, a dead hero or a gem for these routes to
 * work on.
 */
#include "tools/localserver/LocalHeroRoutes.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/GemRestoreCost.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "model/common/Gem.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalCityRoutes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::HeroStatus;
using RouteValues::Arg;
using RouteValues::Refused;

// Leaves a handler by throwing; the wrapper in InstallHeroRoutes catches it and replies with the
// code. Being noreturn, it lets callers use a pointer right after the test that refused a null
// one.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// Never returns null: an id with no family ends the request. Several handlers call it for that
// check alone and drop the result.
std::shared_ptr<const Model::HeroFamily> Family(int32_t id) {
    auto family = Model::HeroFamily::Get(id);
    if (!family) Refuse(ExceptionCode::HeroInvalidID);
    return family;
}

// The hero as the player holds it, never null. Changes made through the returned pointer are
// changes to the player's own hero.
std::shared_ptr<Model::Hero> Owned(Model::User& player, int32_t id) {
    auto hero = player.Hero().Get(id);
    if (!hero) Refuse(ExceptionCode::HeroNotExist);
    return hero;
}

// The cost stored with the family's starting rank. Ranks count from 1 and the list from 0, so
// starting rank 1 reads entry 0. A missing list, a rank outside it, an empty entry or an entry
// without a cost is refused as an invalid hero, so callers may dereference the result.
std::shared_ptr<const Model::Cost> StartingCost(const Model::HeroFamily& family) {
    const auto& ranks = family.RankData();
    const int32_t index = family.StartingRank() - 1;
    if (!ranks || index < 0 || index >= static_cast<int32_t>(ranks->size()) || !(*ranks)[index] ||
        !(*ranks)[index]->Cost())
        Refuse(ExceptionCode::HeroInvalidID);
    return (*ranks)[index]->Cost();
}

// Reads one argument by position and refuses the request when no int32 can be had there. The range
// of the value is left to the caller.
int32_t IntArg(const ReceivedRequest& request, std::size_t index) {
    const auto value = Arg<int32_t>(request, index);
    if (!value) Refuse(ExceptionCode::General);
    return *value;
}

// A job's id comes from the ids the client gives its new jobs, as the client's copy numbers the same job.
void StartQueue(Model::User& player, int32_t heroID, std::shared_ptr<const Model::Cost> cost) {
    // The starting handlers make this same test before they take any payment. Here it guards the
    // queue itself: SetQueue must not replace a running job, whose kept cost would be lost with
    // it.
    if (player.Hero().IsQueue()) Refuse(ExceptionCode::HeroQueueAlreadyExist);
    player.Hero().SetQueue(std::make_shared<Model::CityQueue>(player.ReserveClientObjectID(), heroID, 1,
                                                              player.Time(), std::move(cost), 0, false));
}

// Returns the player's job if it has ended, and leaves it in the queue. The caller clears it after
// its own checks, so a refused completion can be asked for again. `early` is the code for a job
// still running, which differs between summon, rank-up and revive.
std::shared_ptr<Model::CityQueue> FinishedQueue(Model::User& player, ExceptionCode early) {
    const auto queue = player.Hero().Queue();
    if (!queue) Refuse(ExceptionCode::HeroInvalidQueue);
    if (!JobEnded(player.Time(), queue->EndTime())) Refuse(early);
    return queue;
}

// Pays a cost at once: the items it names must be held, while its other parts are priced in gold
// against the resources the player has. Both checks stand before the first deduction, so a player
// short of items or gold loses nothing.
void PayInstant(Model::User& player, const Model::Cost& cost) {
    auto& inventory = player.Inventory();
    if (!inventory.Available(cost.Items())) Refuse(ExceptionCode::GeneralInsufficientItem);
    std::shared_ptr<Model::Resource> used;
    // Fills `used` with the resources that go towards the cost, which are taken below along with
    // the gold. It may stay null, and then no resources are taken.
    const int32_t price = cost.GetInstantCash(inventory.Resource(), used, 0);
    if (inventory.Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    inventory.Consume(cost.Items());
    inventory.PayGold(price, false, true);
    if (used) inventory.DecreaseResource(*used);
}

// The gem in a slot, never null. A slot outside 0 to MaxGemSlot - 1 and an empty slot get
// different codes.
std::shared_ptr<Model::Gem> GemAt(const Model::Hero& hero, int32_t slot) {
    if (slot < 0 || slot >= Model::Hero::MaxGemSlot) Refuse(ExceptionCode::GemInvalidSlotIndex);
    const auto* gem = hero.Gems().TryGet(slot);
    if (gem == nullptr || !*gem) Refuse(ExceptionCode::GemNotExist);
    return *gem;
}

} // namespace

// Registers the handlers for the hero routes, and the item route that merges loose gems. The
// handlers keep a plain pointer to `server`, so it must outlive them.
void InstallHeroRoutes(LocalGameServer& server) {
    LocalGameServer* self = &server;
    // Wraps a handler into the form SetRoute takes. The player is looked up anew for each request,
    // and an unknown user is refused before the handler runs. A handler that returns normally,
    // even early, yields an empty reply.
    const auto guarded = [self](std::function<void(Model::User&, const ReceivedRequest&)> handler) {
        return [self, handler = std::move(handler)](const ReceivedRequest& request) {
            const auto player = self->Player(request.UserID);
            if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
            try {
                handler(*player, request);
                return ServerReply::None();
            } catch (const SkarvoException& e) {
                // A refusal travels with its own code, while other standard exceptions become the
                // General code below. What the handler had already changed stays changed, which is
                // why payments follow the checks.
                return Refused(e.Code());
            } catch (const std::exception&) {
                return Refused(ExceptionCode::General);
            }
        };
    };
    namespace Hero = Routes::Hero;

    // ---- timed jobs ----
    server.SetRoute(Hero::StartSummon, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        const auto family = Family(id);
                        // Tested here although StartQueue tests it too: by then the cost has been
                        // consumed, and a refusal would leave the player without the payment and
                        // without the job.
                        if (player.Hero().IsQueue()) Refuse(ExceptionCode::HeroQueueAlreadyExist);
                        if (player.Hero().Get(id)) Refuse(ExceptionCode::HeroAlreadyExist);
                        // The player's speed-up modifier is applied once, and the same reduced
                        // cost is checked, consumed and kept by the job. Its end time and a refund
                        // on cancel therefore follow what was really paid.
                        const auto cost = StartingCost(*family)->AsReduced(
                            player.Status().Item(Model::ModifierTrait::SpeedupHeroRate));
                        if (!player.Inventory().Available(*cost))
                            Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        player.Inventory().Consume(*cost);
                        StartQueue(player, id, cost);
                    }));
    server.SetRoute(Hero::StartRankUp, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        Family(id);
                        if (player.Hero().IsQueue()) Refuse(ExceptionCode::HeroQueueAlreadyExist);
                        const auto hero = Owned(player, id);
                        const auto cost = hero->GetRankUpCost(hero->NextRank());
                        // A rank with no cost to read is refused with the same code as a cost the
                        // player cannot meet. Unlike the summon, no speed-up modifier is applied
                        // here.
                        if (!cost || !player.Inventory().Available(*cost))
                            Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        player.Inventory().Consume(*cost);
                        StartQueue(player, id, cost);
                    }));
    server.SetRoute(
        Hero::StartRevive, guarded([](Model::User& player, const ReceivedRequest& request) {
            const int32_t id = IntArg(request, 0);
            Family(id);
            if (player.Hero().IsQueue()) Refuse(ExceptionCode::HeroQueueAlreadyExist);
            const auto hero = Owned(player, id);
            if (hero->Status() != HeroStatus::Dead) Refuse(ExceptionCode::HeroInvalidStatus);
            const auto base = hero->GetReviveCost();
            if (!base) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
            const auto cost =
                base->AsReduced(player.Status().Item(Model::ModifierTrait::SpeedupHeroResurrectionRate));
            // Only the resources are taken, and kept by the job for its cancel.
            const auto resource = cost->Resource();
            // A revive cost without resources is allowed: nothing is checked or taken, and the job
            // runs for its time alone.
            if (resource && !player.Inventory().Available(resource))
                Refuse(ExceptionCode::GeneralUnsatisfiedCost);
            if (resource) player.Inventory().DecreaseResource(resource);
            // The job gets a new cost made of the reduced time and the four resource amounts.
            // Items named by the revive cost are not carried over, so a cancel cannot refund
            // something that was never taken.
            StartQueue(player, id,
                       std::make_shared<Model::Cost>(
                           cost->Time(), resource ? resource->Food() : 0, resource ? resource->Wood() : 0,
                           resource ? resource->Iron() : 0, resource ? resource->Mana() : 0));
        }));
    server.SetRoute(Hero::CompleteSummon, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto queue = FinishedQueue(player, ExceptionCode::HeroFinishSummonTimeInvalid);
                        const int32_t id = queue->TargetID();
                        // The hero may have come through InstantSummon while this job ran, so
                        // ownership is tested again. A finished rank-up or revive is turned away
                        // here too, because its hero is already owned.
                        if (player.Hero().Get(id)) Refuse(ExceptionCode::HeroAlreadyExist);
                        // Looked up before the queue is cleared, so an unknown family does not
                        // cost the player the job.
                        const auto family = Family(id);
                        player.Hero().ClearQueue();
                        player.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &player));
                    }));
    server.SetRoute(Hero::CompleteRankUp, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto queue = FinishedQueue(player, ExceptionCode::HeroFinishRankUpTimeInvalid);
                        const auto hero = Owned(player, queue->TargetID());
                        // The hero is found first, since a refusal after this line would have
                        // thrown the finished job away. `queue` is a shared pointer of its own and
                        // stays valid after the clearing.
                        player.Hero().ClearQueue();
                        hero->RankUp();
                    }));
    server.SetRoute(Hero::CompleteRevive, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto queue = FinishedQueue(player, ExceptionCode::HeroFinishReviveTimeInvalid);
                        const auto hero = Owned(player, queue->TargetID());
                        // InstantRevive does not look at the queue, so the hero may be alive again
                        // by the time the job ends.
                        if (hero->Status() != HeroStatus::Dead) Refuse(ExceptionCode::HeroInvalidStatus);
                        player.Hero().ClearQueue();
                        hero->Revive();
                    }));
    // The queue ends now, for the gold of the time that remained when the client asked (its price).
    server.SetRoute(Hero::Shorten, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto queue = player.Hero().Queue();
                        if (!queue) Refuse(ExceptionCode::HeroInvalidQueue);
                        // Two readings of the same job: `remaining` by the server's clock now,
                        // `asked` by the moment stamped on the request. The price comes from
                        // `asked`, the cut from `remaining`. If the client saw 60 left and the
                        // server sees 58, the player pays for 60 and the job is shortened by 58.
                        const int32_t remaining = queue->GetRemainTime(player.Time());
                        const int32_t asked = queue->GetRemainTime(
                            TimeHelper::ToShort(RouteValues::StampedMoment(request, player.Now())));
                        // Over by both clocks: the request succeeds without a charge. If just the
                        // server's clock has passed the end, the price the client saw is still
                        // paid and the job is left alone.
                        if (remaining <= 0 && asked <= 0) return;
                        const int32_t price = Model::Cost::GetShortenCash(std::max(asked, 0), 0);
                        if (player.Inventory().Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
                        player.Inventory().PayGold(price, false, true);
                        // Shortening by all that remains ends the job but does not apply it; the
                        // client still has to send the completion request.
                        if (remaining > 0) queue->Shorten(remaining);
                    }));
    server.SetRoute(Hero::Cancel, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto queue = player.Hero().Queue();
                        if (!queue) Refuse(ExceptionCode::HeroInvalidQueue);
                        // Gives back a 0.5 share of the cost stored in the job, not of the hero's
                        // current cost. It must come before ClearQueue, so that a refund that
                        // throws leaves the job in place.
                        player.Inventory().Refund(queue->Cost(), 0.5f);
                        player.Hero().ClearQueue();
                    }));
    // The event hero has a fixed id, so no argument is read. Its job sits in a queue of its own
    // and may run beside a summon, rank-up or revive. Nothing is taken from the inventory; the job
    // receives its own clone of the starting cost, which leaves the family's data untouched.
    server.SetRoute(Hero::StartEventQueue, guarded([](Model::User& player, const ReceivedRequest&) {
                        constexpr int32_t id = Model::HeroFamily::EventHeroID;
                        const auto family = Family(id);
                        if (player.Hero().Get(id)) Refuse(ExceptionCode::HeroAlreadyExist);
                        player.Hero().StartEventQueue(std::make_shared<Model::CityQueue>(
                            player.ReserveClientObjectID(), id, 1, player.Time(),
                            StartingCost(*family)->Clone(), 0, false));
                    }));
    server.SetRoute(Hero::CompleteEventSummon, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto& queue = player.Hero().EventQueue();
                        if (!queue) Refuse(ExceptionCode::HeroInvalidQueue);
                        if (!JobEnded(player.Time(), queue->EndTime()))
                            Refuse(ExceptionCode::HeroFinishSummonTimeInvalid);
                        // Copied out before CompletedEventQueue runs: `queue` is bound by
                        // reference, so nothing after that call should rely on it.
                        const int32_t id = queue->TargetID();
                        if (player.Hero().Get(id)) Refuse(ExceptionCode::HeroAlreadyExist);
                        const auto family = Family(id);
                        player.Hero().CompletedEventQueue();
                        player.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &player));
                    }));

    // ---- at once ----
    server.SetRoute(Hero::InstantSummon, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        const auto family = Family(id);
                        if (player.Hero().Get(id)) Refuse(ExceptionCode::HeroAlreadyExist);
                        // Uses the full starting cost, without the speed-up reduction of the timed
                        // summon. Payment comes after the ownership test, so a hero already held
                        // is not paid for twice.
                        PayInstant(player, *StartingCost(*family));
                        player.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &player));
                    }));
    server.SetRoute(Hero::InstantRankUp, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        Family(id);
                        const auto hero = Owned(player, id);
                        const auto cost = hero->GetRankUpCost(hero->NextRank());
                        if (!cost) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        PayInstant(player, *cost);
                        hero->RankUp();
                    }));
    server.SetRoute(Hero::InstantRevive, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        Family(id);
                        const auto hero = Owned(player, id);
                        if (hero->Status() != HeroStatus::Dead) Refuse(ExceptionCode::HeroInvalidStatus);
                        const auto cost = hero->GetReviveCost();
                        if (!cost) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        // Takes the items of the revive cost and nothing else, where the timed
                        // revive takes the resources and nothing else. No gold is charged, so
                        // PayInstant is not used.
                        if (!player.Inventory().Available(cost->Items()))
                            Refuse(ExceptionCode::GeneralInsufficientItem);
                        player.Inventory().Consume(cost->Items());
                        hero->Revive();
                    }));

    // ---- experience, gems, council ----
    server.SetRoute(Hero::FeedExpItem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = Owned(player, IntArg(request, 0));
                        const int32_t itemID = IntArg(request, 1);
                        const int32_t count = IntArg(request, 2);
                        if (count <= 0 || player.Inventory().GetItemCount(itemID) < count)
                            Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        const auto status = hero->Status();
                        if (status != HeroStatus::Normal && status != HeroStatus::Marching)
                            Refuse(ExceptionCode::HeroInvalidStatus);
                        // AddExp has the last word on whether the items can be used. They are
                        // removed after it succeeds, so a failed feeding costs the player nothing.
                        if (!hero->AddExp(player, itemID, count)) Refuse(ExceptionCode::HeroAddExpFailed);
                        player.Inventory().RemoveItem(itemID, count);
                    }));
    server.SetRoute(Hero::AddGem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = Owned(player, IntArg(request, 0));
                        const int32_t gemID = IntArg(request, 1);
                        const int32_t slot = IntArg(request, 2);
                        if (hero->Gems().ContainsKey(slot)) Refuse(ExceptionCode::GemAlreadyExist);
                        if (!Model::Item::Get(gemID)) Refuse(ExceptionCode::ItemInvalidID);
                        if (slot < 0 || slot >= Model::Hero::MaxGemSlot)
                            Refuse(ExceptionCode::GemInvalidSlotIndex);
                        if (player.Inventory().GetItemCount(gemID) < 1) Refuse(ExceptionCode::GemNotEnough);
                        // The gem is set before its item leaves the inventory, so an exception
                        // while setting it does not cost the player the item.
                        hero->AddGem(gemID, slot);
                        player.Inventory().RemoveItem(gemID, 1);
                    }));
    server.SetRoute(Hero::RemoveGem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = Owned(player, IntArg(request, 0));
                        const int32_t slot = IntArg(request, 1);
                        // Called for its refusals: a bad slot or an empty one ends the request
                        // here, and the gem it returns is not needed.
                        GemAt(*hero, slot);
                        hero->RemoveGem(slot);
                    }));
    server.SetRoute(Hero::StrengthenGem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = Owned(player, IntArg(request, 0));
                        const int32_t slot = IntArg(request, 1);
                        const auto gem = GemAt(*hero, slot);
                        // Four loose gems of the same id join the one in the slot, five in all,
                        // the same rate as the item route below. A gem whose next level has no
                        // item is refused before any are taken.
                        if (player.Inventory().GetItemCount(gem->ItemID()) < 4)
                            Refuse(ExceptionCode::GemNotEnough);
                        if (!Model::Item::Get(gem->GetNextLevelID()))
                            Refuse(ExceptionCode::GemAlreadyMaxLevel);
                        player.Inventory().RemoveItem(gem->ItemID(), 4);
                        hero->StrengthenGem(slot);
                    }));
    server.SetRoute(Hero::RestoreGem, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto hero = Owned(player, IntArg(request, 0));
                        const int32_t slot = IntArg(request, 1);
                        const auto gem = GemAt(*hero, slot);
                        // The price depends on the rank of the gem in the slot. A rank with no
                        // row, or a row with no cost, is refused like a price the player cannot
                        // pay.
                        const auto row = Model::GemRestoreCost::Get(gem->Rank());
                        if (!row || !row->Cost() || !player.Inventory().Available(*row->Cost()))
                            Refuse(ExceptionCode::GeneralUnsatisfiedCost);
                        player.Inventory().Consume(*row->Cost());
                        hero->RestoreGem(slot);
                    }));
    server.SetRoute(Hero::SetNomination, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t id = IntArg(request, 0);
                        const int32_t slot = IntArg(request, 1);
                        const auto hero = Owned(player, id);
                        // Slot 5 depends on a VIP buff, the others on a modifier that holds the
                        // highest open slot: a value of 2 opens slot 2 but not slot 3.
                        const bool open =
                            slot == 5
                                ? player.Vip().IsAvailableBuff(Model::ModifierTrait::UnlockFinalCouncilSlot)
                                : player.Status().Item(Model::ModifierTrait::UnlockCouncilSlotValue) >= slot;
                        if (!open) Refuse(ExceptionCode::HeroNominationSlotLocked);
                        if (player.Hero().IsNominationHero(id)) Refuse(ExceptionCode::HeroAlreadyNominated);
                        if (!hero->CanBeNominated()) Refuse(ExceptionCode::HeroCantBeNominated);
                        player.Hero().SetNomination(id, slot);
                    }));
    server.SetRoute(Routes::Item::StrengthenGem,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t itemID = IntArg(request, 0);
                        const int32_t count = IntArg(request, 1);
                        // The next level is the next id: the largest id has none.
                        if (itemID == std::numeric_limits<int32_t>::max() || !Model::Item::Get(itemID + 1))
                            Refuse(ExceptionCode::GemAlreadyMaxLevel);
                        // Five gems make one of the next level, so a count of 3 needs 15. The
                        // product is kept in 64 bits because a large count would overflow 32:
                        // 429496730 times 5 is 2147483650, just past the int32 limit. The test
                        // below refuses that, which makes the later narrowing exact.
                        const int64_t needed = int64_t{count} * 5;
                        if (count < 1 || needed > std::numeric_limits<int32_t>::max() ||
                            player.Inventory().GetItemCount(itemID) < needed)
                            Refuse(ExceptionCode::GemNotEnough);
                        player.Inventory().RemoveItem(itemID, static_cast<int32_t>(needed));
                        player.Inventory().AddItem(itemID + 1, count);
                    }));
}

// Prepares a player with the hall building, a ready hero and some experience items. Data that is
// not loaded is skipped without an error. A second call does not add the hero again, but does add
// five more potions.
void SetUpHeroHallPlayer(Model::User& user) {
    constexpr int32_t HallFamily = 1101700;
    constexpr int32_t StarterHero = 1401001;
    constexpr int32_t StartingExpItems = 5;
    PlaceFirstLevel(user, HallFamily, Model::BuildingSlotCategory::City);
    // The hall's first hero stands ready, with a few experience potions to level it up.
    if (const auto family = Model::HeroFamily::Get(StarterHero); family && !user.Hero().Get(StarterHero))
        user.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Normal, &user));
    // Takes the first item listed for the hero experience modifier, so no potion id is fixed here.
    // The list may be missing, empty or start with a null entry, and then no potions are given.
    if (const auto potions = Model::Item::Get(Model::ModifierTrait::AddHeroXPValue);
        potions && !potions->empty() && potions->front())
        user.Inventory().AddItem(potions->front()->ID(), StartingExpItems);
}

// Gives the player a dead hero, the state both revive routes require. A player who already has
// this hero keeps it as it is, alive or not.
void SetUpFallenHeroPlayer(Model::User& user) {
    constexpr int32_t FallenHero = 1401003;
    if (const auto family = Model::HeroFamily::Get(FallenHero); family && !user.Hero().Get(FallenHero))
        user.Hero().Add(std::make_shared<Model::Hero>(family, HeroStatus::Dead, &user));
}

// Gives one loose gem, enough for AddGem to set in a slot but too few for either strengthening
// route, which need four and five.
void SetUpGemHolderPlayer(Model::User& user) {
    constexpr int32_t HuntersGem = 1910101;
    if (Model::Item::Get(HuntersGem)) user.Inventory().AddItem(HuntersGem, 1);
}

} // namespace Tarnwick::Skarvo::Tools
