#include "tools/localserver/LocalKeptTroopRoutes.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::ModifierTrait;
using Model::TroopCategory;
using RouteValues::Arg;
using TroopMap = Model::UserComponents::UserTreatmentComponent::TroopMap;

// The client's clock may run a moment ahead of the server's: a job whose end is that close is over.
constexpr int32_t ClockGrace = 2;
// How early the client may end the wake-up.
constexpr int32_t WakeupEarlySeconds = 10;

// Pays a cost's instant price: its gold (none when short) and the resources held of it.
bool PayInstant(Model::User& user, const Model::Cost& cost) {
    auto& inventory = user.Inventory();
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price = cost.GetInstantCash(inventory.Resource(), consumed, 0);
    if (inventory.Gold() < price) return false;
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
    return true;
}

// Finishes a job at once for the gold of its remaining time.
bool PayShorten(Model::User& user, Model::CityQueue& queue, int32_t price) {
    if (user.Inventory().Gold() < price) return false;
    user.Inventory().PayGold(price, false, true);
    queue.Shorten(queue.GetRemainTime(user.Time()));
    return true;
}

// Training.

// An order the barracks takes: a known troop, at least one, golems within their capacity.
std::shared_ptr<const Model::Troop> Order(const Model::User& user, int32_t troopID, int32_t count) {
    auto troop = Model::Troop::Get(troopID);
    if (!troop || !troop->Cost() || count < 1) return nullptr;
    if (troop->Category() == TroopCategory::Golem &&
        int64_t{user.Army().TotalGolemCount()} + count >
            user.Status().Item(ModifierTrait::CapacityGolemValue))
        return nullptr;
    return troop;
}

// The order's whole cost and the one its category's speed-up reduces.
std::shared_ptr<Model::Cost> TrainingCost(const Model::User& user, const Model::Troop& troop, int32_t count,
                                          std::shared_ptr<Model::Cost>& cost, int32_t& speedBoost) {
    cost = *troop.Cost() * count;
    ModifierTrait rate = ModifierTrait::SpeedupTrainSoldierRate;
    if (troop.Category() == TroopCategory::Dragon)
        rate = ModifierTrait::SpeedupTrainDragonRate;
    else if (troop.Category() == TroopCategory::Golem)
        rate = ModifierTrait::SpeedupTrainGolemRate;
    speedBoost = user.Status().Item(rate);
    return cost->AsReduced(speedBoost);
}

std::shared_ptr<Model::CityQueue> Training(Model::User& user, int32_t buildingKey) {
    const auto* found = user.Army().Trainings().TryGet(buildingKey);
    return found ? *found : nullptr;
}

void StartTraining(Model::User& user, int32_t buildingKey, int32_t troopID, int32_t count) {
    const auto troop = Order(user, troopID, count);
    if (!troop || user.Army().Trainings().ContainsKey(buildingKey)) return;
    std::shared_ptr<Model::Cost> cost;
    int32_t speedBoost = 0;
    const auto reduced = TrainingCost(user, *troop, count, cost, speedBoost);
    if (!user.Inventory().Available(*reduced)) return;
    user.Inventory().Consume(*reduced);
    user.Army().AddTraining(buildingKey,
                            std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), troopID, count,
                                                               user.Time(), cost, speedBoost, false));
}

void InstantTraining(Model::User& user, int32_t, int32_t troopID, int32_t count) {
    const auto troop = Order(user, troopID, count);
    if (!troop) return;
    std::shared_ptr<Model::Cost> cost;
    int32_t speedBoost = 0;
    if (!PayInstant(user, *TrainingCost(user, *troop, count, cost, speedBoost))) return;
    user.Army().AddTroops(troopID, count);
    user.Statistics().Train(*troop, count);
}

void ShortenTraining(Model::User& user, int32_t buildingKey) {
    if (const auto queue = Training(user, buildingKey))
        PayShorten(user, *queue, user.GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteTraining(Model::User& user, int32_t buildingKey) {
    const auto queue = Training(user, buildingKey);
    const auto troop = queue ? Model::Troop::Get(queue->TargetID()) : nullptr;
    if (!troop || user.Time() + ClockGrace < queue->EndTime()) return;
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.Statistics().Train(*troop, queue->Count());
    user.Army().RemoveTraining(buildingKey);
}

void CancelTraining(Model::User& user, int32_t buildingKey) {
    if (const auto queue = Training(user, buildingKey)) {
        user.Inventory().Refund(queue->Cost(), 0.5f);
        user.Army().RemoveTraining(buildingKey);
    }
}

void Retire(Model::User& user, int32_t troopID, int32_t count) {
    if (count >= 1 && count <= user.Army().GetTroopCount(troopID)) user.Army().RemoveTroops(troopID, count);
}

// Healing.

// The healing's cost: the troops' resources at the clinic's rate, reduced by the healing speed-up; null for
// a troop not known or more than lie wounded.
std::shared_ptr<Model::Cost> HealingCost(const Model::User& user, const TroopMap& troops) {
    auto sum = std::make_shared<Model::Cost>();
    for (const auto& [troopID, count] : troops) {
        const auto troop = Model::Troop::Get(troopID);
        if (!troop || !troop->Cost() || count < 1 || count > user.Army().GetWoundedTroopCount(troopID))
            return nullptr;
        sum->Add(*troop->Cost()->MulDivCeilOnlyResource(count, 1));
    }
    const auto scaled =
        sum->MulDivCeilOnlyResource(Model::MagicValue::Get("magic.InitValue.CostOfHealRate"), 1000);
    return scaled->AsReduced(user.Status().Item(ModifierTrait::SpeedupHealRate));
}

void Heal(Model::User& user, int32_t troopID, int32_t count) {
    user.Army().AddTroops(troopID, count);
    const auto troop = Model::Troop::Get(troopID);
    const int64_t power = troop ? int64_t{troop->Power()} * count / 10 : 0;
    user.Statistics().IncreasePower(troopID, power);
    user.Statistics().Increase(Model::GameStatistics::TreatedTroopCount, count);
}

TroopMap Chosen(const Model::TreatmentParameter& parameter) {
    TroopMap troops;
    for (const auto& [troopID, count] : parameter.Troops())
        troops.Set(troopID, count);
    return troops;
}

void StartHealing(Model::User& user, const Model::TreatmentParameter& parameter) {
    if (user.Treatment().Queue()) return;
    const TroopMap troops = Chosen(parameter);
    const auto cost = HealingCost(user, troops);
    if (!cost || !user.Inventory().Available(cost->Resource())) return;
    user.Inventory().DecreaseResource(cost->Resource());
    auto queue = std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), 0, user.Time(), cost, 0);
    for (const auto& [troopID, count] : troops)
        user.Army().RemoveWoundedTroops(troopID, count);
    user.Treatment().SetData(troops, std::move(queue));
}

void InstantHealing(Model::User& user, const Model::TreatmentParameter& parameter) {
    const TroopMap troops = Chosen(parameter);
    const auto cost = HealingCost(user, troops);
    if (!cost || !PayInstant(user, *cost)) return;
    for (const auto& [troopID, count] : troops) {
        user.Army().RemoveWoundedTroops(troopID, count);
        Heal(user, troopID, count);
    }
}

void ShortenHealing(Model::User& user) {
    if (const auto& queue = user.Treatment().Queue())
        PayShorten(user, *queue, Model::Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteHealing(Model::User& user) {
    const auto& queue = user.Treatment().Queue();
    if (!queue || user.Time() + ClockGrace < queue->EndTime()) return;
    TroopMap healed;
    for (const auto& [troopID, count] : user.Treatment().Troops())
        healed.Set(troopID, count);
    for (const auto& [troopID, count] : healed)
        Heal(user, troopID, count);
    user.Treatment().ClearAll();
}

// Research.

void StartResearch(Model::User& user, int32_t researchID) {
    const auto next = user.Research().CheckStudy(researchID);
    if (!next || !next->Cost() || user.Research().Study()) return;
    const int32_t speedBoost = user.Status().Item(ModifierTrait::SpeedupResearchRate);
    const auto reduced = next->Cost()->AsReduced(speedBoost);
    if (!user.Inventory().Available(*reduced)) return;
    user.Inventory().Consume(*reduced);
    user.Research().SetStudy(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), researchID,
                                                                user.Time(), next->Cost(), speedBoost));
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
}

void InstantResearch(Model::User& user, int32_t researchID) {
    const auto next = user.Research().CheckStudy(researchID);
    if (!next || !next->Cost() ||
        !PayInstant(user, *next->Cost()->AsReduced(user.Status().Item(ModifierTrait::SpeedupResearchRate))))
        return;
    user.Research().AddResearch(next->ID());
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
}

void ShortenResearch(Model::User& user) {
    if (const auto& queue = user.Research().Study())
        PayShorten(user, *queue, Model::Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteResearch(Model::User& user) {
    const auto queue = user.Research().Study();
    if (!queue || user.Time() + ClockGrace < queue->EndTime()) return;
    const auto target = Model::Research::Get(queue->TargetID());
    const auto next = target ? target->NextResearch() : nullptr;
    if (!next) return;
    user.Research().AddResearch(next->ID());
    user.Research().ClearStudy();
}

void CancelResearch(Model::User& user) {
    if (const auto queue = user.Research().Study()) {
        user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
        user.Research().ClearStudy();
    }
}

// The wake-up of the city's first troops: its job starts at once; it ends (a moment early, as the client
// may end it) with the troops at home.
void StartWakeup(Model::User& user) {
    if (!user.City().WakeupQueue()) user.City().StartWakeup();
}

void CompleteWakeup(Model::User& user) {
    const auto queue = user.City().WakeupQueue();
    if (!queue || !queue->Finished(user.Time() + WakeupEarlySeconds + ClockGrace)) return;
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.City().CompleteWakeup();
}

template <class Signature> std::string Name(const Model::Net::Route<Signature>& route) {
    return std::string(route.Name);
}

} // namespace

void InstallKeptTroopRoutes(LocalGameServer& server) {
    const auto order = [](void (*step)(Model::User&, int32_t, int32_t, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            const auto key = Arg<int32_t>(request, 0);
            const auto troop = Arg<int32_t>(request, 1);
            const auto count = Arg<int32_t>(request, 2);
            if (key && troop && count) step(user, *key, *troop, *count);
        };
    };
    const auto one = [](void (*step)(Model::User&, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            if (const auto value = Arg<int32_t>(request, 0)) step(user, *value);
        };
    };
    const auto bare = [](void (*step)(Model::User&)) {
        return [step](Model::User& user, const ReceivedRequest&) { step(user); };
    };
    const auto troops = [](void (*step)(Model::User&, const Model::TreatmentParameter&)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            const auto parameter = Arg<std::shared_ptr<Model::TreatmentParameter>>(request, 0);
            if (parameter && *parameter) step(user, **parameter);
        };
    };
    KeepOnSender(server, Name(Routes::Training::StartTraining), order(StartTraining));
    KeepOnSender(server, Name(Routes::Training::InstantTraining), order(InstantTraining));
    KeepOnSender(server, Name(Routes::Training::ShortenTraining), one(ShortenTraining));
    KeepOnSender(server, Name(Routes::Training::CompleteTraining), one(CompleteTraining));
    KeepOnSender(server, Name(Routes::Training::CancelTraining), one(CancelTraining));
    KeepOnSender(server, Name(Routes::Training::Retire),
                 [](Model::User& user, const ReceivedRequest& request) {
                     const auto troop = Arg<int32_t>(request, 0);
                     const auto count = Arg<int32_t>(request, 1);
                     if (troop && count) Retire(user, *troop, *count);
                 });
    KeepOnSender(server, Name(Routes::Treatment::Start), troops(StartHealing));
    KeepOnSender(server, Name(Routes::Treatment::Instant), troops(InstantHealing));
    KeepOnSender(server, Name(Routes::Treatment::Shorten), bare(ShortenHealing));
    KeepOnSender(server, Name(Routes::Treatment::Complete), bare(CompleteHealing));
    KeepOnSender(server, Name(Routes::Study::Start), one(StartResearch));
    KeepOnSender(server, Name(Routes::Study::Instant), one(InstantResearch));
    KeepOnSender(server, Name(Routes::Study::Shorten), bare(ShortenResearch));
    KeepOnSender(server, Name(Routes::Study::Complete), bare(CompleteResearch));
    KeepOnSender(server, Name(Routes::Study::StudyCancel), bare(CancelResearch));
    KeepOnSender(server, Name(Routes::Wakeup::Start), bare(StartWakeup));
    KeepOnSender(server, Name(Routes::Wakeup::Complete), bare(CompleteWakeup));
    // A march formation kept in one of the player's slots.
    KeepOnSender(server, Name(Routes::TroopFormation::SetFormation),
                 [](Model::User& user, const ReceivedRequest& request) {
                     const auto slot = Arg<int32_t>(request, 0);
                     const auto formation = Arg<std::shared_ptr<Model::TroopFormation>>(request, 1);
                     if (slot && formation && *slot >= 1 && *slot <= Model::TroopFormation::MaxFormationCount)
                         user.Formation().SetFormation(*slot, *formation);
                 });
}

} // namespace Tarnwick::Skarvo::Tools
