#pragma once

// The city's construction steps on a player, the one rule the client's construction controller and the
// server's copy of the player both take: a new building's first level, an upgrade, a demolition, the gold
// finish, the cancel, the end of a construction and of a demolition, the instant building and upgrade for
// gold and the collection of a production building's stock. Each step checks first, in the order the
// player is told of a refusal, and throws SkarvoException with the code of the first check that fails;
// nothing of the player changes before every check has passed. Building keys and queue ids are drawn from
// the player's client object ids, so the two copies name them alike.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/ExceptionCode.h"

namespace Tarnwick::Skarvo::Model {

class Building;
class CityQueue;
class Cost;
class Prerequisite;
class User;

namespace CityConstruction {

// The first refusal of a construction of that cost and prerequisite, in the order the player is told of
// it: a full queue (a start only), a prerequisite building missing, then for an instant one an item of the
// cost not held (the gold price stands for the resources), for a start the whole cost. None when it may go
// (also for no cost: the caller checks the cost's row). The steps here and the construction screens ask it.
std::optional<ExceptionCode> Refusal(const User& user, const Cost* cost, const Prerequisite* prerequisite,
                                     bool instant);

// A new building's first level (level 0 while it is built) on a free slot: its cost paid and its
// construction queued. Returns the construction.
std::shared_ptr<CityQueue> StartFirstLevel(User& user, int32_t slotID, int32_t buildingFamilyID);
// The next level of a standing building, its cost paid and its construction queued.
std::shared_ptr<CityQueue> Upgrade(User& user, int32_t buildingKey);
// A demolition costs nothing: its queue carries the level's resources and its demolition time.
std::shared_ptr<CityQueue> Demolition(User& user, int32_t buildingKey);
// Finishes the running construction for gold (nothing within the free seconds).
void Shorten(User& user, int32_t buildingKey);
// Stops the running construction: half of its resources come back (items never); a first construction
// takes its level-0 building and its slot along.
void Cancel(User& user, int32_t buildingKey);
// The end of a first construction or an upgrade: the building rises a level. `endAllowance` seconds count
// in the step's favour when its end is judged (a copy whose clock may run a little behind the player's).
// Returns the building's level before it rose.
std::shared_ptr<const Building> Complete(User& user, int32_t buildingKey, int32_t endAllowance = 0);
// The end of a demolition: the building and its slot go.
void Destroy(User& user, int32_t buildingKey, int32_t endAllowance = 0);
// A new building at level 1 at once, for gold (even with the queue full); returns its key.
int32_t Instant(User& user, int32_t slotID, int32_t buildingFamilyID);
// A standing building's next level at once, for gold; returns the level reached.
std::shared_ptr<const Building> InstantUpgrade(User& user, int32_t buildingKey);
// A production building's stock goes to the player, `taxRate` percent of it withheld (CollectionTaxRate).
void Collect(User& user, int32_t buildingKey, int32_t taxRate);

// The throne's tax on a collection, in percent: the throne's `taxRate` for the Master of an alliance other
// than the one that conquered it, else 0 (no conquered throne, no alliance, or not its Master).
int32_t CollectionTaxRate(int32_t conqueredAllianceID, int32_t taxRate, int32_t allianceID, bool master);

} // namespace CityConstruction
} // namespace Tarnwick::Skarvo::Model
