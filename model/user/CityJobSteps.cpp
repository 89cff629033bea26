/*
 * Moves a player's trainings, healings, studies and wake-up through their life as changes to the
 * `User` components that hold jobs, troops, resources and gold. A start step stores a `CityQueue`;
 * the matching complete step reads the result out of that queue and then removes it. A shorten
 * step only moves the queue's end, so the job still has to be completed afterwards. Instant forms
 * use the same cost calculations but create no queue. Within a step the order is lookup, checks,
 * payment, then the other changes, because nothing here undoes a change once a later check throws.
 */
#include "model/user/CityJobSteps.h"

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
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

namespace Tarnwick::Skarvo::Model {

namespace {

// `HealingCost` multiplies by this value and divides by 1000, so it is a rate in thousandths: 1000
// leaves the resources as they are, 500 halves them.
constexpr std::string_view CostOfHealRateKey = "magic.InitValue.CostOfHealRate";

// `[[noreturn]]` tells the compiler that nothing after a failed check runs, so callers may use a
// tested pointer without an else branch.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// The allowance is added to the clock, not to the job: with an end at 1000, a clock of 999 and an
// allowance of 1 already count as ended.
bool Ended(const User& user, const CityQueue& queue, int32_t endAllowance) {
    return queue.Finished(user.Time() + endAllowance);
}

// Trainings are keyed by building, so a building has one at most. An entry holding a null pointer
// is refused like a missing one. The returned pointer shares ownership, which keeps the job
// readable after the caller removes it from the army.
std::shared_ptr<CityQueue> RequireTraining(const User& user, int32_t buildingKey) {
    const auto* found = user.Army().Trainings().TryGet(buildingKey);
    if (!found || !*found) Refuse(ExceptionCode::TrainingQueueInvalid);
    return *found;
}

std::shared_ptr<CityQueue> RequireHealing(const User& user) {
    const auto& queue = user.Treatment().Queue();
    if (!queue) Refuse(ExceptionCode::TreatmentInvalidQueue);
    return queue;
}

// Returned by value so that the study outlives `ClearStudy` in the steps that hand it back.
std::shared_ptr<CityQueue> RequireStudy(const User& user) {
    const auto& queue = user.Research().Study();
    if (!queue) Refuse(ExceptionCode::StudyQueueInvalid);
    return queue;
}

// The reference leads into the research's own cost, so the caller must hold on to `next` while
// using it.
const Cost& RequireCost(const Research& next) {
    if (!next.Cost()) Refuse(ExceptionCode::ResearchNextDataInvalid);
    return *next.Cost();
}

// The healing's cost, once every count lies between 1 and the wounded held: healing more than lie wounded
// would bring troops home that never existed. An unknown troop is told first, whatever its place.
std::shared_ptr<Cost> CheckHealing(const User& user, const HealedTroops& troops) {
    // A cost worked out from a count below 1 never leaves this function, as the loop throws before
    // the return.
    auto cost = HealingCost(user, troops);
    for (const auto& [troopID, count] : troops)
        if (count < 1 || count > user.Army().GetWoundedTroopCount(troopID))
            Refuse(ExceptionCode::TreatmentInvalidCount);
    return cost;
}

// Troops back home from the clinic: the power they bring and the healed-troop statistic.
void BringHome(User& user, int32_t troopID, int32_t count) {
    user.Army().AddTroops(troopID, count);
    const auto troop = Troop::Get(troopID);
    // Widened before the product so that a large count cannot overflow 32 bits, and divided last
    // to lose less: power 25 and count 3 give 75 / 10 = 7, where dividing first would give 6. An
    // unknown troop adds no power.
    const int64_t power = troop ? int64_t{troop->Power()} * count / 10 : 0;
    user.Statistics().IncreasePower(troopID, power);
    user.Statistics().Increase(GameStatistics::TreatedTroopCount, count);
}

} // namespace

void PayInstantPrice(User& user, const Cost& cost, int32_t freeSeconds) {
    auto& inventory = user.Inventory();
    std::shared_ptr<Resource> consumed;
    // `consumed` is filled by this call and may stay null, hence the test below. The price depends
    // on the resources held, so it must be taken before any of them are spent.
    const int32_t price = cost.GetInstantCash(inventory.Resource(), consumed, freeSeconds);
    if (inventory.Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(price, false, true);
    if (consumed) inventory.DecreaseResource(*consumed);
}

// The remaining time is read before the payment and then taken off whole, which brings the end to
// about now. The queue stays where it is; its complete step still has to hand out the result.
void PayShortenPrice(User& user, CityQueue& queue, int32_t price) {
    const int32_t remaining = queue.GetRemainTime(user.Time());
    if (user.Inventory().Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue.Shorten(remaining);
}

// Training.

std::shared_ptr<Cost> TrainingCost(const User& user, const Troop& troop, int32_t count,
                                   std::shared_ptr<Cost>& cost, int32_t& speedBoost) {
    if (!troop.Cost()) Refuse(ExceptionCode::TroopInvalidID);
    // Two costs leave this function. The unreduced one goes into the queue, whose speed of 1000 +
    // `speedBoost` applies the boost itself; the reduced one is what the player pays by. Queueing
    // the reduced cost would count the boost twice.
    cost = *troop.Cost() * count;
    ModifierTrait rate = ModifierTrait::SpeedupTrainSoldierRate;
    if (troop.Category() == TroopCategory::Dragon)
        rate = ModifierTrait::SpeedupTrainDragonRate;
    else if (troop.Category() == TroopCategory::Golem)
        rate = ModifierTrait::SpeedupTrainGolemRate;
    speedBoost = user.Status().Item(rate);
    return cost->AsReduced(speedBoost);
}

std::shared_ptr<const Troop> CheckTrainingOrder(const User& user, int32_t troopID, int32_t count) {
    auto troop = Troop::Get(troopID);
    if (!troop) Refuse(ExceptionCode::TroopInvalidID);
    // A count below 1 would turn the cost into a refund.
    if (count < 1) Refuse(ExceptionCode::TroopInvalidCount);
    // Summed in 64 bits so that a huge count cannot wrap below the capacity. Filling it exactly is
    // allowed: with 90 golems and a capacity of 100, 10 more pass and 11 are refused.
    if (troop->Category() == TroopCategory::Golem &&
        int64_t{user.Army().TotalGolemCount()} + count >
            user.Status().Item(ModifierTrait::CapacityGolemValue))
        Refuse(ExceptionCode::TroopGolemCapacityExceed);
    return troop;
}

std::shared_ptr<CityQueue> StartTraining(User& user, int32_t buildingKey, int32_t troopID, int32_t count) {
    const auto troop = CheckTrainingOrder(user, troopID, count);
    if (user.Army().Trainings().ContainsKey(buildingKey)) Refuse(ExceptionCode::TrainingQueueAlreadyExist);
    std::shared_ptr<Cost> cost;
    int32_t speedBoost = 0;
    const auto reduced = TrainingCost(user, *troop, count, cost, speedBoost);
    if (!user.Inventory().Available(*reduced)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    // The id is drawn after the last check, so an order refused above uses none up. `cost` is the
    // unreduced one: 600 seconds of work at a boost of 200 run at speed 1200 and take 500 seconds.
    auto queue = std::make_shared<CityQueue>(user.ReserveClientObjectID(), troopID, count, user.Time(), cost,
                                             speedBoost, false);
    user.Army().AddTraining(buildingKey, queue);
    return queue;
}

std::shared_ptr<const Troop> InstantTraining(User& user, int32_t troopID, int32_t count) {
    const auto troop = CheckTrainingOrder(user, troopID, count);
    std::shared_ptr<Cost> cost;
    int32_t speedBoost = 0;
    // The unreduced cost and the boost are only needed for a queue, so both outputs are dropped
    // here.
    PayInstantPrice(user, *TrainingCost(user, *troop, count, cost, speedBoost));
    user.Army().AddTroops(troopID, count);
    user.Statistics().Train(*troop, count);
    return troop;
}

void ShortenTraining(User& user, int32_t buildingKey) {
    const auto queue = RequireTraining(user, buildingKey);
    PayShortenPrice(user, *queue, user.GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

std::shared_ptr<CityQueue> CompleteTraining(User& user, int32_t buildingKey, int32_t endAllowance) {
    const auto queue = RequireTraining(user, buildingKey);
    if (!Ended(user, *queue, endAllowance)) Refuse(ExceptionCode::TrainingFinishTimeInvalid);
    // Looked up before any change, so that an unknown troop leaves the job in place instead of
    // half completed.
    const auto troop = Troop::Get(queue->TargetID());
    if (!troop) Refuse(ExceptionCode::TroopInvalidID);
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.Statistics().Train(*troop, queue->Count());
    user.Army().RemoveTraining(buildingKey);
    return queue;
}

// The refund comes from the cost stored in the queue, so it must be made from the job found here
// before that job is removed.
void CancelTraining(User& user, int32_t buildingKey) {
    const auto queue = RequireTraining(user, buildingKey);
    user.Inventory().Refund(queue->Cost(), 0.5f);
    user.Army().RemoveTraining(buildingKey);
}

// Makes no check of its own; limits on the count are left to `RemoveTroops`.
void RetireTroops(User& user, int32_t troopID, int32_t count) {
    user.Army().RemoveTroops(troopID, count);
}

// Healing.

std::shared_ptr<Cost> HealingCost(const User& user, const HealedTroops& troops) {
    auto sum = std::make_shared<Cost>();
    for (const auto& [troopID, count] : troops) {
        const auto troop = Troop::Get(troopID);
        if (!troop || !troop->Cost()) Refuse(ExceptionCode::TroopInvalidID);
        sum->Add(*troop->Cost()->MulDivCeilOnlyResource(count, 1));
    }
    // Scaled once on the sum, so rounding up happens once: at a rate of 500, two troops costing 3
    // each give 6 and then 3, where rounding each alone would give 2 + 2 = 4.
    const auto scaled = sum->MulDivCeilOnlyResource(MagicValue::Get(CostOfHealRateKey), 1000);
    return scaled->AsReduced(user.Status().Item(ModifierTrait::SpeedupHealRate));
}

void StartHealing(User& user, const HealedTroops& troops) {
    if (user.Treatment().Queue()) Refuse(ExceptionCode::TreatmentQueueAlreadyExist);
    const auto cost = CheckHealing(user, troops);
    if (!user.Inventory().Available(cost->Resource())) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().DecreaseResource(cost->Resource());
    // The cost already has its time reduced, so the boost passed is 0 and the job runs at normal
    // speed, unlike a training. The target is 0 because the troops are kept in the treatment
    // component.
    auto queue = std::make_shared<CityQueue>(user.ReserveClientObjectID(), 0, user.Time(), cost, 0);
    for (const auto& [troopID, count] : troops)
        user.Army().RemoveWoundedTroops(troopID, count);
    user.Treatment().SetData(troops, std::move(queue));
}

void InstantHealing(User& user, const HealedTroops& troops) {
    // Checks and payment are both finished before the loop, so no troop is healed when a later one
    // is refused or the gold is short.
    PayInstantPrice(user, *CheckHealing(user, troops));
    for (const auto& [troopID, count] : troops) {
        user.Army().RemoveWoundedTroops(troopID, count);
        BringHome(user, troopID, count);
    }
}

void ShortenHealing(User& user) {
    const auto queue = RequireHealing(user);
    PayShortenPrice(user, *queue, Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
}

HealedTroops CompleteHealing(User& user, int32_t endAllowance) {
    const auto queue = RequireHealing(user);
    if (!Ended(user, *queue, endAllowance)) Refuse(ExceptionCode::TreatmentInvalidFinishTime);
    // A copy: the component's map is cleared below.
    HealedTroops healed;
    for (const auto& [troopID, count] : user.Treatment().Troops())
        healed.Set(troopID, count);
    for (const auto& [troopID, count] : healed)
        BringHome(user, troopID, count);
    user.Treatment().ClearAll();
    return healed;
}

// Research.

std::shared_ptr<const Research> StartResearch(User& user, int32_t researchID) {
    const auto next = user.Research().CheckStudy(researchID);
    if (user.Research().Study()) Refuse(ExceptionCode::StudyQueueAlreadyExist);
    const Cost& cost = RequireCost(*next);
    const int32_t speedBoost = user.Status().Item(ModifierTrait::SpeedupResearchRate);
    const auto reduced = cost.AsReduced(speedBoost);
    if (!user.Inventory().Available(*reduced)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);
    user.Inventory().Consume(*reduced);
    // The target is the level studied from, not `next`; `CompleteResearch` steps on to the next
    // level itself. The unreduced cost goes in together with the boost, as for a training.
    user.Research().SetStudy(std::make_shared<CityQueue>(user.ReserveClientObjectID(), researchID,
                                                         user.Time(), next->Cost(), speedBoost));
    // Counted at the start; `CompleteResearch` does not count it again.
    user.Statistics().StartResearch(Research::GetFamilyID(next->ID()), next->Level());
    return next;
}

std::shared_ptr<const Research> InstantResearch(User& user, int32_t researchID) {
    auto& inventory = user.Inventory();
    const auto next = user.Research().CheckStudy(researchID);
    const auto reduced = RequireCost(*next).AsReduced(user.Status().Item(ModifierTrait::SpeedupResearchRate));
    // The gold stands for the time and the resources, never for the items the study takes.
    if (!inventory.Available(reduced->Items())) Refuse(ExceptionCode::GeneralInsufficientItem);
    // Comes after the item check and before the items are taken, so a refusal for missing gold
    // costs no items.
    PayInstantPrice(user, *reduced);
    inventory.Consume(reduced->Items());
    user.Research().AddResearch(next->ID());
    user.Statistics().StartResearch(Research::GetFamilyID(next->ID()), next->Level());
    return next;
}

std::shared_ptr<CityQueue> ShortenResearch(User& user) {
    const auto queue = RequireStudy(user);
    PayShortenPrice(user, *queue, Cost::GetShortenCash(queue->GetRemainTime(user.Time()), 0));
    return queue;
}

std::shared_ptr<CityQueue> CompleteResearch(User& user, int32_t endAllowance) {
    const auto queue = RequireStudy(user);
    if (!Ended(user, *queue, endAllowance)) Refuse(ExceptionCode::StudyFinishTimeInvalid);
    const auto target = Research::Get(queue->TargetID());
    // The queue names the level before the one learned. Both lookups come before the change, so a
    // target without a next level leaves the study standing.
    const auto next = target ? target->NextResearch() : nullptr;
    if (!next) Refuse(ExceptionCode::ResearchInvalidID);
    user.Research().AddResearch(next->ID());
    user.Research().ClearStudy();
    return queue;
}

std::shared_ptr<CityQueue> CancelResearch(User& user) {
    const auto queue = RequireStudy(user);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    user.Research().ClearStudy();
    return queue;
}

// Wake-up.

void StartWakeup(User& user) {
    if (!user.City().WakeupQueue()) user.City().StartWakeup();
}

std::shared_ptr<CityQueue> CompleteWakeup(User& user, int32_t endAllowance) {
    const auto queue = user.City().WakeupQueue();
    if (!queue) Refuse(ExceptionCode::TrainingQueueInvalid);
    // The two margins add up: with an end at 1000 and an allowance of 1, the wake-up may be
    // completed from 989 on.
    if (!Ended(user, *queue, WakeupEarlySeconds + endAllowance))
        Refuse(ExceptionCode::TrainingFinishTimeInvalid);
    user.Army().AddTroops(queue->TargetID(), queue->Count());
    user.City().CompleteWakeup();
    return queue;
}

// The army's choices.

void KeepFormation(User& user, int32_t slot, std::shared_ptr<TroopFormation> formation) {
    // Slots count from 1, so 0 is refused as well.
    if (slot < 1 || slot > TroopFormation::MaxFormationCount) Refuse(ExceptionCode::IncorrectFormationIdx);
    user.Formation().SetFormation(slot, std::move(formation));
}

void SendBackReinforcement(User& user, int64_t marchID) {
    // Checked first so that an unknown march is refused by its own code.
    if (!user.Army().Reinforcements().ContainsKey(marchID)) Refuse(ExceptionCode::MarchInvalidID);
    user.Army().RemoveReinforcement(marchID);
}

} // namespace Tarnwick::Skarvo::Model
