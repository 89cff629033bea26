#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One item an attendance event pays on one turn (day, from 1).
class AttendanceEventReward {
public:
    static constexpr std::string_view TypeName = "AttendanceEventReward";

    static std::shared_ptr<AttendanceEventReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Turn", self.turn);
        v("ItemID", self.itemID);
        v("ItemValue", self.itemValue);
    }

    int32_t Turn() const { return turn; }
    int32_t ItemID() const { return itemID; }
    // The number of that item.
    int32_t ItemValue() const { return itemValue; }

    int32_t turn = 0;
    int32_t itemID = 0;
    int32_t itemValue = 0;
};

} // namespace Tarnwick::Skarvo::Model
