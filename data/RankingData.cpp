/*
 * Loads the ranking rows and reads single records; a row's trait, cast to its number, is the index
 * key, matching the cast in Get.
 */
#include "data/RankingData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void RankingData::LoadData(std::string_view fileName) {
    GameData<RankingData>::LoadData(
        fileName, [](const RankingData& row) { return static_cast<int32_t>(row.rankingTrait); });
}

std::shared_ptr<RankingData> RankingData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<RankingData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
