#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// How many buildings of one family a castle level allows.
class CityLevelLimit {
public:
    static constexpr std::string_view TypeName = "CityLevelLimit";

    static std::shared_ptr<CityLevelLimit> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("BuildingID", self.buildingID);
        v("MaxNum", self.maxNum);
    }

    // A building family id.
    int32_t BuildingID() const { return buildingID; }
    int32_t MaxNum() const { return maxNum; }

    int32_t buildingID = 0;
    int32_t maxNum = 0;
};

} // namespace Tarnwick::Skarvo::Model
