#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "data/Resource.h"
#include "model/records/BattleUser.h"

namespace Tarnwick::Skarvo::Model::Mails {

// One side of a battle: its participants by user id, the one who stands for the side, and whether it
// attacked. The sums add the members' values in ascending user-id order.
class BattleUserGroup {
public:
    static constexpr std::string_view TypeName = "BattleUserGroup";

    using UserMap = SortedDictionary<int32_t, std::shared_ptr<BattleUser>>;

    BattleUserGroup() : users(std::make_shared<UserMap>()) {}
    BattleUserGroup(std::shared_ptr<BattleUser> user, bool isAttacker);
    BattleUserGroup(int32_t representativeUserID, bool isAttacker)
        : users(std::make_shared<UserMap>()), representativeUserID(representativeUserID),
          isAttacker(isAttacker) {}

    // Adds a participant under its user id; an id already present fails with the map's duplicate-key error.
    void Add(std::shared_ptr<BattleUser> user);

    const std::shared_ptr<UserMap>& Users() const { return users; }
    int32_t RepresentativeUserID() const { return representativeUserID; }
    bool IsAttacker() const { return isAttacker; }
    DateTime ClientTag() const { return clientTag; }
    void SetClientTag(DateTime value) { clientTag = value; }
    // The member under RepresentativeUserID; one that is not a member fails with the map's missing-key error.
    const std::shared_ptr<BattleUser>& RepresentativeUser() const;
    // The member with the id, or null.
    std::shared_ptr<BattleUser> Find(int32_t userID) const;

    int32_t TotalPower() const;
    // The sum of the members' already truncated losses.
    int32_t LostPower() const;
    int32_t TotalTroopCount() const;
    int32_t DeadCount() const;
    int32_t WounedCount() const;
    int32_t RemainCount() const;
    int32_t KilledCount() const;
    int32_t HeroCount() const;
    // A new resource holding the members' plunder, kind by kind.
    Model::Resource Resource() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("users", self.users);
        v("representativeUserID", self.representativeUserID);
        v("isAttacker", self.isAttacker);
    }

    std::shared_ptr<UserMap> users;
    int32_t representativeUserID = 0;
    bool isAttacker = false;

private:
    template <class F> int32_t SumOf(F value) const;
    DateTime clientTag;
};

} // namespace Tarnwick::Skarvo::Model::Mails
