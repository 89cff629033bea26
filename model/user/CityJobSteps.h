#pragma once

// The city's timed jobs other than construction, the one rule the client's controllers and the server's
// copy of the player both take: a training (its start, instant form, gold finish, end and cancel) and a
// troop's retirement, a healing (start, instant form, gold finish, end), a research (start, instant form,
// gold finish, end, cancel), the wake-up of the first troops, and two choices of the army's (a march
// formation kept in a slot, a reinforcement sent home). Each step checks before it changes
// anything: a step refused throws the game's exception with the code of the first check that fails and
// leaves the player as it was; a step taken has changed the player. What the client shows of it (the
// send, the screens, the notifications, the toasts) is the controller's.
//
// A job's end is judged at `User::Time` plus `endAllowance` seconds: the client passes none, the server's
// copy, whose job may stand a second later than the client's, passes that second.

#include <cstdint>
#include <memory>

#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo::Model {

class CityQueue;
class Cost;
class Research;
class Troop;
class TroopFormation;
class User;

// Troop id -> count, of the wounded chosen for a healing or of the troops a healing brought home.
using HealedTroops = SortedDictionary<int32_t, int32_t>;

// How early the wake-up may be ended, in seconds before its end.
constexpr int32_t WakeupEarlySeconds = 10;

// Payments.

// Pays a cost's instant price (`Cost::GetInstantCash`, less `freeSeconds` of its time): its gold, refused
// with GeneralInsufficientCash when short (nothing changed), and the part of its resources held.
void PayInstantPrice(User& user, const Cost& cost, int32_t freeSeconds = 0);
// Finishes a job at once for `price` gold, refused with GeneralInsufficientCash when short.
void PayShortenPrice(User& user, CityQueue& queue, int32_t price);

// Training.

// The cost of training `count` of a troop: `cost` is the troop's cost times the count, `speedBoost` the
// training speed rate of its category; the result is that cost with its time reduced by the rate. A troop
// without a cost is refused with TroopInvalidID.
std::shared_ptr<Cost> TrainingCost(const User& user, const Troop& troop, int32_t count,
                                   std::shared_ptr<Cost>& cost, int32_t& speedBoost);
// An order a training building takes: a known troop (TroopInvalidID), at least one (TroopInvalidCount),
// golems within the capacity (TroopGolemCapacityExceed).
std::shared_ptr<const Troop> CheckTrainingOrder(const User& user, int32_t troopID, int32_t count);
// The order's reduced cost paid and the job at `buildingKey` started (TrainingQueueAlreadyExist when one
// runs there, GeneralUnsatisfiedCost when the cost is not held): the new job.
std::shared_ptr<CityQueue> StartTraining(User& user, int32_t buildingKey, int32_t troopID, int32_t count);
// The order trained at once for its instant price: the troop.
std::shared_ptr<const Troop> InstantTraining(User& user, int32_t troopID, int32_t count);
// The job at `buildingKey` (TrainingQueueInvalid) finished for the gold of its remaining time.
void ShortenTraining(User& user, int32_t buildingKey);
// The job at `buildingKey` ended (TrainingFinishTimeInvalid before its end): its troops join the army and
// the job goes; the job it was.
std::shared_ptr<CityQueue> CompleteTraining(User& user, int32_t buildingKey, int32_t endAllowance = 0);
// The job at `buildingKey` given up for half of its unreduced cost, rounded up.
void CancelTraining(User& user, int32_t buildingKey);
// Troops dismissed (TroopInvalidCount for a count below 1 or above those held, TroopEmpty when none).
void RetireTroops(User& user, int32_t troopID, int32_t count);

// Healing.

// The cost of healing the troops: each troop's time and resources times its count, summed, scaled by the
// healing rate (rounded up), its time reduced by the healing speed rate; an unknown troop is refused with
// TroopInvalidID.
std::shared_ptr<Cost> HealingCost(const User& user, const HealedTroops& troops);
// The healing job started (TreatmentQueueAlreadyExist while one runs; TroopInvalidID; TreatmentInvalidCount
// for a count below 1 or above the wounded held; GeneralUnsatisfiedCost): its resources taken, the
// wounded moved into the clinic.
void StartHealing(User& user, const HealedTroops& troops);
// The wounded healed at once for the cost's instant price.
void InstantHealing(User& user, const HealedTroops& troops);
// The healing job (TreatmentInvalidQueue) finished for the gold of its remaining time.
void ShortenHealing(User& user);
// The healing job ended (TreatmentInvalidFinishTime before its end): its troops come home; the troops.
HealedTroops CompleteHealing(User& user, int32_t endAllowance = 0);

// Research.

// The study of the level after `researchID` started (the checks of `UserResearchComponent::CheckStudy`,
// StudyQueueAlreadyExist, GeneralUnsatisfiedCost): the level studied.
std::shared_ptr<const Research> StartResearch(User& user, int32_t researchID);
// The next level learned at once: the study's items taken as they are (GeneralInsufficientItem), the time
// and the resources for the instant price; the level learned.
std::shared_ptr<const Research> InstantResearch(User& user, int32_t researchID);
// The study (StudyQueueInvalid) finished for the gold of its remaining time: the study.
std::shared_ptr<CityQueue> ShortenResearch(User& user);
// The study ended (StudyFinishTimeInvalid before its end): the next level learned; the study it was.
std::shared_ptr<CityQueue> CompleteResearch(User& user, int32_t endAllowance = 0);
// The study given up for half of its resources, rounded down: the study it was.
std::shared_ptr<CityQueue> CancelResearch(User& user);

// Wake-up.

// The wake-up of the first troops started, unless one runs already (that one goes on).
void StartWakeup(User& user);
// The wake-up ended (TrainingQueueInvalid without one, TrainingFinishTimeInvalid more than
// WakeupEarlySeconds before its end): its troops join the army; the wake-up it was.
std::shared_ptr<CityQueue> CompleteWakeup(User& user, int32_t endAllowance = 0);

// The army's choices.

// A march formation kept in its slot, 1 to `TroopFormation::MaxFormationCount` (IncorrectFormationIdx).
void KeepFormation(User& user, int32_t slot, std::shared_ptr<TroopFormation> formation);
// A reinforcement the player holds (MarchInvalidID) sent home.
void SendBackReinforcement(User& user, int64_t marchID);

} // namespace Tarnwick::Skarvo::Model
