#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "model/common/UserAppearance.h"
#include "model/world/ThroneTitleState.h"

namespace Tarnwick::Skarvo::Model::World {

// The client's copy of the king's privileges as the server sends them: the title states and the gifts
// given. The controllers apply the king's actions to it after sending them, with the throne's rules.
class ThronePrivilege {
public:
    static constexpr std::string_view TypeName = "ThronePrivilege";
    using GiftMap = Dictionary<int32_t, int32_t>;
    using TitleStateMap = Dictionary<int32_t, std::shared_ptr<ThroneTitleState>>;

    ThronePrivilege()
        : rewardedGifts(std::make_shared<GiftMap>()), titleStates(std::make_shared<TitleStateMap>()) {}
    // The maps themselves (the throne hands out its own).
    ThronePrivilege(std::shared_ptr<GiftMap> rewardedGifts, std::shared_ptr<TitleStateMap> titleStates)
        : rewardedGifts(std::move(rewardedGifts)), titleStates(std::move(titleStates)) {}

    ReadOnlyDictionary<int32_t, int32_t> RewardedGifts() const { return rewardedGifts; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<ThroneTitleState>> TitleStates() const { return titleStates; }

    // Moves the user from an earlier title to this one. The cool time is checked first, so a 5105 leaves
    // the earlier title as it was.
    void Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance);
    // The first title the user holds, is queued for or applied for; 0 for none.
    int32_t GetAppliedTitleID(int32_t userID) const;
    void Dismiss(int32_t titleID);
    void Apply(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance);
    bool AppointedUser(int32_t userID) const;
    bool AppointedUser(int32_t userID, std::shared_ptr<ThroneTitleState>& state) const;
    // How many users were given that gift item.
    int32_t GetRewardedGiftCount(int32_t rewardID) const;
    // 5103 for a user already given a gift, 5102 when the item's limit is reached; an item that is not a
    // king's gift fails with KeyNotFoundException.
    void Reward(int32_t userID, int32_t rewardID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("rewardedGifts", self.rewardedGifts);
        v("titleStates", self.titleStates);
    }

    std::shared_ptr<GiftMap> rewardedGifts;
    std::shared_ptr<TitleStateMap> titleStates;

private:
    ThroneTitleState& GetOrCreate(int32_t titleID);
};

} // namespace Tarnwick::Skarvo::Model::World
