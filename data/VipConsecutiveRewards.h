#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"

namespace Tarnwick::Skarvo::Model {

// The VIP points granted on a day of a login streak ("VipConsecutiveRewards" table, indexed by Day, from
// 1); the row count is the longest streak.
class VipConsecutiveRewards {
public:
    static constexpr std::string_view TypeName = "VipConsecutiveRewards";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const VipConsecutiveRewards> Get(int32_t day);
    static const std::vector<std::shared_ptr<const VipConsecutiveRewards>>& All();

    static std::shared_ptr<VipConsecutiveRewards> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Day", self.day);
        v("VipPointReward", self.vipPointReward);
    }

    int32_t Day() const { return day; }
    int32_t VipPointReward() const { return vipPointReward; }

    int32_t day = 0;
    int32_t vipPointReward = 0;

private:
    static std::shared_ptr<DataHolder<VipConsecutiveRewards>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
