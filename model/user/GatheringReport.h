#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/Resource.h"
#include "data/ResourceType.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

// The result of one gathering march, shown in the city until the player reads it. A march that brought
// several kinds is reported by its first kind only.
class GatheringReport {
public:
    static constexpr std::string_view TypeName = "GatheringReport";

    GatheringReport() = default;
    // The kind and amount are the first of food, wood, iron and mana above 0 in `resource`; Invalid and 0
    // when none is (or there is no resource).
    GatheringReport(int32_t tileFamilyID, World::Coordinate coordinate, int64_t sendTime,
                    const std::shared_ptr<const Resource>& resource, int32_t gold);

    int32_t TileFamilyID() const { return tileFamilyID; }
    void SetTileFamilyID(int32_t value) { tileFamilyID = value; }
    World::Coordinate Coordinate() const { return coordinate; }
    void SetCoordinate(World::Coordinate value) { coordinate = value; }
    // Model milliseconds (User::DetailTime) of the march's dispatch.
    int64_t SendTime() const { return sendTime; }
    void SetSendTime(int64_t value) { sendTime = value; }
    Model::ResourceType ResourceType() const { return resourceType; }
    void SetResourceType(Model::ResourceType value) { resourceType = value; }
    int32_t Amount() const { return amount; }
    void SetAmount(int32_t value) { amount = value; }
    int32_t Gold() const { return gold; }
    void SetGold(int32_t value) { gold = value; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("TileFamilyID", self.tileFamilyID);
        v("Coordinate", self.coordinate);
        v("SendTime", self.sendTime);
        v("ResourceType", self.resourceType);
        v("Amount", self.amount);
        v("Gold", self.gold);
    }

    int32_t tileFamilyID = 0;
    World::Coordinate coordinate;
    int64_t sendTime = 0;
    Model::ResourceType resourceType = Model::ResourceType::Invalid;
    int32_t amount = 0;
    int32_t gold = 0;
};

} // namespace Tarnwick::Skarvo::Model
