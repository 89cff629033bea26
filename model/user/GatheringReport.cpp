/*
 * Builds a gathering report by reducing the march's resources to one kind and amount.
 */
#include "model/user/GatheringReport.h"

namespace Tarnwick::Skarvo::Model {

GatheringReport::GatheringReport(int32_t tileFamilyID, World::Coordinate coordinate, int64_t sendTime,
                                 const std::shared_ptr<const Resource>& resource, int32_t gold)
    : tileFamilyID(tileFamilyID), coordinate(coordinate), sendTime(sendTime), gold(gold) {
    if (!resource) return;
    // The order decides which kind is reported: with 0 food, 300 wood and 500 iron the report says
    // 300 wood.
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron,
                            Model::ResourceType::Mana}) {
        const int32_t value = resource->GetValue(type);
        if (value > 0) {
            resourceType = type;
            amount = value;
            return;
        }
    }
}

} // namespace Tarnwick::Skarvo::Model
