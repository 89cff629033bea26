/*
 * Keeps prisoners in one map and decides on each read whether a captive is still held, by
 * comparing its release time with the user's clock. Captives, Get and LastCaptiveReleaseTime skip
 * expired entries but leave them stored; CleanReleasedCaptives erases them. Available counts just
 * the held ones, so an expired prisoner frees its place before any cleaning.
 */
#include "model/user/UserJailComponent.h"

#include <algorithm>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "data/MagicValue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Rank scales the cost per level: rank 1 gives a factor of 1.0, rank 3 gives 1.4, so rank 3 at
// level 10 costs the base plus 14 intervals. The clamp must precede the cast, because converting
// an out-of-range double to int32_t is undefined; the cast drops the fraction.
int32_t UserJailComponent::GetCalculatedBailCost(int32_t heroRank, int32_t heroLevel) {
    const double base = MagicValue::Get("magic.InitValue.BailBase");
    const double interval = MagicValue::Get("magic.InitValue.BailInterval");
    const double cost = base + heroLevel * (0.2 * heroRank + 0.8) * interval;
    return static_cast<int32_t>(std::clamp(cost, -2147483648.0, 2147483647.0));
}

ReadOnlySortedDictionary<int64_t, std::shared_ptr<Captive>> UserJailComponent::Captives() const {
    // A fresh map, though its entries share the stored Captive objects.
    auto held = std::make_shared<CaptiveMap>();
    const DateTime now = GetUser().Now();
    for (const auto& [id, captive] : *captives) {
        if (Held(captive, now)) held->Add(id, captive);
    }
    return std::shared_ptr<const CaptiveMap>(std::move(held));
}

int32_t UserJailComponent::Capacity() const {
    return GetUser().Status().Item(ModifierTrait::CapacityHeroPrisonerValue);
}

bool UserJailComponent::Available() const {
    // Without a jail in the building table there is no jail to unlock.
    const auto jail = Building::Get(Building::GetFamilyID(BuildingTrait::Jail));
    if (!jail || GetUser().City().CastleLevel() < jail->UnlockCityLevel()) return false;
    return Captives().Count() < Capacity();
}

std::shared_ptr<Captive> UserJailComponent::Get(int64_t captiveID) const {
    const auto* found = captives->TryGet(captiveID);
    if (found == nullptr || !Held(*found, GetUser().Now())) return nullptr;
    return *found;
}

void UserJailComponent::Add(std::shared_ptr<Captive> captive) {
    if (!captive) throw ArgumentException("Invalid captive");
    // Read before the move below empties the pointer. An expired captive still occupies its id
    // until it is erased.
    const int64_t id = captive->CaptiveID();
    captives->Add(id, std::move(captive));
}

std::shared_ptr<Captive> UserJailComponent::Remove(int64_t captiveID) {
    const auto* found = captives->TryGet(captiveID);
    if (found == nullptr) return nullptr;
    // Copied first, since found points into the map and the removal ends that entry.
    auto captive = *found;
    captives->Remove(captiveID);
    return captive;
}

void UserJailComponent::CleanReleasedCaptives() {
    const DateTime now = GetUser().Now();
    // Ids are gathered first so that the map does not change while it is being iterated.
    std::vector<int64_t> released;
    for (const auto& [id, captive] : *captives) {
        if (!Held(captive, now)) released.push_back(id);
    }
    for (const int64_t id : released)
        captives->Remove(id);
}

DateTime UserJailComponent::LastCaptiveReleaseTime() const {
    const DateTime now = GetUser().Now();
    DateTime latest = DateTime::MinValue;
    for (const auto& [id, captive] : *captives) {
        (void)id;
        if (Held(captive, now)) latest = std::max(latest, captive->ReleaseTime());
    }
    return latest;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
