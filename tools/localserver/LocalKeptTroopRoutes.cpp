#include "tools/localserver/LocalKeptTroopRoutes.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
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
using RouteValues::Required;
using TroopMap = Model::UserComponents::UserTreatmentComponent::TroopMap;

// How early the client may end the wake-up.
constexpr int32_t WakeupEarlySeconds = 10;

// A step the rules refuse, by the code the client's own check of that rule throws.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// Pays a cost's instant price: its gold (refused when short, before anything changes) and the resources
// held of it.
void PayInstant(Model::User& user, const Model::Cost& cost) {
    auto& inventory = user.Inventory();
    std::shared_ptr<Model::Resource> consumed;
    const int32_t price = cost.GetInstantCash(inventory.Resource(), consumed, 0);
    if (inventory.Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
}

// Finishes a job at once for the gold of its remaining time.
void PayShorten(Model::User& user, Model::CityQueue& queue, int32_t price) {
    if (user.Inventory().Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue.Shorten(queue.GetRemainTime(user.Time()));
}

// Training.

// An order the barracks takes: a known troop, at least one, golems within their capacity.
std::shared_ptr<const Model::Troop> Order(const Model::User& user, int32_t troopID, int32_t count) {
    auto troop = Model::Troop::Get(troopID);
    if (!troop || !troop->Cost()) Refuse(ExceptionCode::TroopInvalidID);
    if (count < 1) Refuse(ExceptionCode::TroopInvalidCount);
    if (troop->Category() == TroopCategory::Golem &&
        int64_t{user.Army().TotalGolemCount()} + count >
            user.Status().Item(ModifierTrait::CapacityGolemValue))
        Refuse(ExceptionCode::TroopGolemCapacityExceed);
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
    if (!found || !*found) Refuse(ExceptionCode::TrainingQueueInvalid);
    return *found;
}

void StartTraining(Model::User& user, int32_t buildingKey, int32_t troopID, int32_t count) {
    const auto troop = Order(user, troopID, count);
    if (user.Army().Trainings().ContainsKey(buildingKey)) Refuse(ExceptionCode::TrainingQueueAlreadyExist);
    std::shared_ptr<Model::Cost> cost;
    int32_t speedBoost = 0;
    const auto reduced = TrainingCost(user, *troop, count, cost, speedBoost);
    if (!user.Inventory().Available(*reduced)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    user.Army().AddTraining(buildingKey,
                            std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), troopID, count,
                                                               user.Time(), cost, speedBoost, false));
}

void InstantTraining(Model::User& user, int32_t, int32_t troopID, int32_t count) {
    const auto troop = Order(user, troopID, count);
    std::shared_ptr<Model::Cost> cost;
    int32_t speedBoost = 0;
    PayInstant(user, *TrainingCost(user, *troop, count, cost, speedBoost));
    user.Army().AddTroops(troopID, count);
    user.Statistics().Train(*troop, count);
}

void ShortenTraining(Model::User& user, int32_t buildingKey) {
    const auto queue = Training(user, buildingKey);
    PayShorten(user, *queue, user.GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteTraining(Model::User& user, int32_t buildingKey) {
    const auto queue = Training(user, buildingKey);
    if (!JobEnded(user.Time(), queue->EndTime())) Refuse(ExceptionCode::TrainingFinishTimeInvalid);
    const auto troop = Model::Troop::Get(queue->TargetID());
    if (!troop) Refuse(ExceptionCode::TroopInvalidID);
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.Statistics().Train(*troop, queue->Count());
    user.Army().RemoveTraining(buildingKey);
}

void CancelTraining(Model::User& user, int32_t buildingKey) {
    const auto queue = Training(user, buildingKey);
    user.Inventory().Refund(queue->Cost(), 0.5f);
    user.Army().RemoveTraining(buildingKey);
}

void Retire(Model::User& user, int32_t troopID, int32_t count) {
    if (count < 1) Refuse(ExceptionCode::TroopInvalidCount);
    if (count > user.Army().GetTroopCount(troopID)) Refuse(ExceptionCode::TroopInsufficient);
    user.Army().RemoveTroops(troopID, count);
}

// Healing.

// The healing's cost: the troops' resources at the clinic's rate, reduced by the healing speed-up; a troop
// not known is refused, then (as the client checks, after the whole cost) more than lie wounded.
std::shared_ptr<Model::Cost> HealingCost(const Model::User& user, const TroopMap& troops) {
    auto sum = std::make_shared<Model::Cost>();
    for (const auto& [troopID, count] : troops) {
        const auto troop = Model::Troop::Get(troopID);
        if (!troop || !troop->Cost()) Refuse(ExceptionCode::TroopInvalidID);
        sum->Add(*troop->Cost()->MulDivCeilOnlyResource(count, 1));
    }
    for (const auto& [troopID, count] : troops)
        if (count < 1 || count > user.Army().GetWoundedTroopCount(troopID))
            Refuse(ExceptionCode::TreatmentInvalidCount);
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
    if (user.Treatment().Queue()) Refuse(ExceptionCode::TreatmentQueueAlreadyExist);
    const TroopMap troops = Chosen(parameter);
    const auto cost = HealingCost(user, troops);
    if (!user.Inventory().Available(cost->Resource())) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().DecreaseResource(cost->Resource());
    auto queue = std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), 0, user.Time(), cost, 0);
    for (const auto& [troopID, count] : troops)
        user.Army().RemoveWoundedTroops(troopID, count);
    user.Treatment().SetData(troops, std::move(queue));
}

void InstantHealing(Model::User& user, const Model::TreatmentParameter& parameter) {
    const TroopMap troops = Chosen(parameter);
    PayInstant(user, *HealingCost(user, troops));
    for (const auto& [troopID, count] : troops) {
        user.Army().RemoveWoundedTroops(troopID, count);
        Heal(user, troopID, count);
    }
}

void ShortenHealing(Model::User& user) {
    const auto& queue = user.Treatment().Queue();
    if (!queue) Refuse(ExceptionCode::TreatmentInvalidQueue);
    PayShorten(user, *queue, Model::Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteHealing(Model::User& user) {
    const auto& queue = user.Treatment().Queue();
    if (!queue) Refuse(ExceptionCode::TreatmentInvalidQueue);
    if (!JobEnded(user.Time(), queue->EndTime())) Refuse(ExceptionCode::TreatmentInvalidFinishTime);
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
    if (!next) Refuse(ExceptionCode::ResearchInvalidID);
    if (user.Research().Study()) Refuse(ExceptionCode::StudyQueueAlreadyExist);
    if (!next->Cost()) Refuse(ExceptionCode::ResearchNextDataInvalid);
    const int32_t speedBoost = user.Status().Item(ModifierTrait::SpeedupResearchRate);
    const auto reduced = next->Cost()->AsReduced(speedBoost);
    if (!user.Inventory().Available(*reduced)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    user.Research().SetStudy(std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), researchID,
                                                                user.Time(), next->Cost(), speedBoost));
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
}

void InstantResearch(Model::User& user, int32_t researchID) {
    const auto next = user.Research().CheckStudy(researchID);
    if (!next) Refuse(ExceptionCode::ResearchInvalidID);
    if (!next->Cost()) Refuse(ExceptionCode::ResearchNextDataInvalid);
    const auto cost = next->Cost()->AsReduced(user.Status().Item(ModifierTrait::SpeedupResearchRate));
    // The gold stands for the time and the resources; the study's items are taken as they are.
    if (!user.Inventory().Available(cost->Items())) Refuse(ExceptionCode::GeneralInsufficientItem);
    PayInstant(user, *cost);
    user.Inventory().Consume(cost->Items());
    user.Research().AddResearch(next->ID());
    user.Statistics().StartResearch(Model::Research::GetFamilyID(next->ID()), next->Level());
}

void ShortenResearch(Model::User& user) {
    const auto& queue = user.Research().Study();
    if (!queue) Refuse(ExceptionCode::StudyQueueInvalid);
    PayShorten(user, *queue, Model::Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

void CompleteResearch(Model::User& user) {
    const auto queue = user.Research().Study();
    if (!queue) Refuse(ExceptionCode::StudyQueueInvalid);
    if (!JobEnded(user.Time(), queue->EndTime())) Refuse(ExceptionCode::StudyFinishTimeInvalid);
    const auto target = Model::Research::Get(queue->TargetID());
    const auto next = target ? target->NextResearch() : nullptr;
    if (!next) Refuse(ExceptionCode::ResearchInvalidID);
    user.Research().AddResearch(next->ID());
    user.Research().ClearStudy();
}

void CancelResearch(Model::User& user) {
    const auto queue = user.Research().Study();
    if (!queue) Refuse(ExceptionCode::StudyQueueInvalid);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    user.Research().ClearStudy();
}

// The wake-up of the city's first troops: its job starts at once; it ends (a moment early, as the client
// may end it) with the troops at home.
void StartWakeup(Model::User& user) {
    if (!user.City().WakeupQueue()) user.City().StartWakeup();
}

void CompleteWakeup(Model::User& user) {
    const auto queue = user.City().WakeupQueue();
    if (!queue) Refuse(ExceptionCode::TrainingQueueInvalid);
    if (!JobEnded(user.Time() + WakeupEarlySeconds, queue->EndTime()))
        Refuse(ExceptionCode::TrainingFinishTimeInvalid);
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
            step(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1),
                 Required<int32_t>(request, 2));
        };
    };
    const auto one = [](void (*step)(Model::User&, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0));
        };
    };
    const auto bare = [](void (*step)(Model::User&)) {
        return [step](Model::User& user, const ReceivedRequest&) { step(user); };
    };
    const auto troops = [](void (*step)(Model::User&, const Model::TreatmentParameter&)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            const auto parameter = Required<std::shared_ptr<Model::TreatmentParameter>>(request, 0);
            if (!parameter) Refuse(ExceptionCode::NetInvalidPacket);
            step(user, *parameter);
        };
    };
    KeepOnSender(server, Name(Routes::Training::StartTraining), order(StartTraining));
    KeepOnSender(server, Name(Routes::Training::InstantTraining), order(InstantTraining));
    KeepOnSender(server, Name(Routes::Training::ShortenTraining), one(ShortenTraining));
    KeepOnSender(server, Name(Routes::Training::CompleteTraining), one(CompleteTraining));
    KeepOnSender(server, Name(Routes::Training::CancelTraining), one(CancelTraining));
    KeepOnSender(server, Name(Routes::Training::Retire),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Retire(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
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
                     const auto slot = Required<int32_t>(request, 0);
                     const auto formation = Required<std::shared_ptr<Model::TroopFormation>>(request, 1);
                     if (slot < 1 || slot > Model::TroopFormation::MaxFormationCount)
                         Refuse(ExceptionCode::TroopFormation);
                     user.Formation().SetFormation(slot, formation);
                 });
    // The embassy's send-back: a reinforcement the player holds goes home, as the client's own check finds
    // it.
    KeepOnSender(server, Name(Routes::World::SendBack),
                 [](Model::User& user, const ReceivedRequest& request) {
                     const auto marchID = Required<int64_t>(request, 0);
                     if (!user.Army().Reinforcements().ContainsKey(marchID))
                         Refuse(ExceptionCode::MarchInvalidID);
                     user.Army().RemoveReinforcement(marchID);
                 });
}

} // namespace Tarnwick::Skarvo::Tools
