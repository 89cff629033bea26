/*
 * Keeps one side of a battle as a map from user id to member and derives the side's totals from it
 * on demand. The count and power totals pass a small accessor to SumOf, which walks the map;
 * Resource does the same walk for four kinds of plunder at once. Nothing is cached, so a total
 * reflects the members as they are at the call. A null map counts as a side without members in the
 * lookups and totals, but Add needs a real one.
 */
#include "model/records/BattleUserGroup.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Skarvo::Model::Mails {

// Builds a side whose first member is also its representative, so RepresentativeUser finds an
// entry from the start.
BattleUserGroup::BattleUserGroup(std::shared_ptr<BattleUser> user, bool isAttacker)
    : users(std::make_shared<UserMap>()), isAttacker(isAttacker) {
    if (!user) throw std::invalid_argument("A battle side needs a user");
    representativeUserID = user->UserID();
    users->Add(representativeUserID, std::move(user));
}

void BattleUserGroup::Add(std::shared_ptr<BattleUser> user) {
    if (!user) throw std::invalid_argument("A battle side takes no null user");
    // The id is read before the move: inside one call the order of arguments is not fixed, and
    // user could already be empty when UserID() runs.
    const int32_t id = user->UserID();
    users->Add(id, std::move(user));
}

// Returns a reference to the pointer held in the map; copy it if it must outlive a change to the
// map.
const std::shared_ptr<BattleUser>& BattleUserGroup::RepresentativeUser() const {
    const auto* found = users ? users->TryGet(representativeUserID) : nullptr;
    if (!found) {
        throw std::out_of_range("The given key '" + std::to_string(representativeUserID) +
                                "' was not present in the dictionary.");
    }
    return *found;
}

// Returns its own shared pointer, so the member stays alive for the caller even if it leaves the
// map.
std::shared_ptr<BattleUser> BattleUserGroup::Find(int32_t userID) const {
    const auto* found = users ? users->TryGet(userID) : nullptr;
    return found ? *found : nullptr;
}

template <class F> int32_t BattleUserGroup::SumOf(F value) const {
    // The sum runs in unsigned arithmetic because signed overflow is undefined in C++. Two members
    // with 2000000000 each give 4000000000, which comes back as -294967296.
    uint32_t sum = 0;
    if (users) {
        for (const auto& [id, user] : *users) {
            if (user) sum += static_cast<uint32_t>(value(*user));
        }
    }
    return static_cast<int32_t>(sum);
}

int32_t BattleUserGroup::TotalPower() const {
    return SumOf([](const BattleUser& u) { return u.TotalPower(); });
}

int32_t BattleUserGroup::LostPower() const {
    return SumOf([](const BattleUser& u) { return u.LostPower(); });
}

int32_t BattleUserGroup::TotalTroopCount() const {
    return SumOf([](const BattleUser& u) { return u.TotalTroopCount(); });
}

int32_t BattleUserGroup::DeadCount() const {
    return SumOf([](const BattleUser& u) { return u.DeadCount(); });
}

int32_t BattleUserGroup::WounedCount() const {
    return SumOf([](const BattleUser& u) { return u.WoundedCount(); });
}

int32_t BattleUserGroup::RemainCount() const {
    return SumOf([](const BattleUser& u) { return u.RemainCount(); });
}

int32_t BattleUserGroup::KilledCount() const {
    return SumOf([](const BattleUser& u) { return u.KilledCount(); });
}

int32_t BattleUserGroup::HeroCount() const {
    // A member without a hero collection counts as 0 heroes.
    return SumOf([](const BattleUser& u) { return u.Heroes() ? u.Heroes()->Count() : 0; });
}

Model::Resource BattleUserGroup::Resource() const {
    Model::Resource total;
    if (!users) return total;
    for (const auto& [id, user] : *users) {
        // Members that are null or carry no plunder add nothing. Each kind below wraps on overflow
        // in the same way as SumOf.
        if (!user || !user->Resource()) continue;
        const auto& r = *user->Resource();
        total.food = static_cast<int32_t>(static_cast<uint32_t>(total.food) + static_cast<uint32_t>(r.food));
        total.wood = static_cast<int32_t>(static_cast<uint32_t>(total.wood) + static_cast<uint32_t>(r.wood));
        total.iron = static_cast<int32_t>(static_cast<uint32_t>(total.iron) + static_cast<uint32_t>(r.iron));
        total.mana = static_cast<int32_t>(static_cast<uint32_t>(total.mana) + static_cast<uint32_t>(r.mana));
    }
    return total;
}

} // namespace Tarnwick::Skarvo::Model::Mails
