/*
 * Loads the reward weights keyed by item id, so an item has one row at most; records are decoded
 * through the class's Fields list.
 */
#include "data/CardgameReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void CardgameReward::LoadData(std::string_view fileName) {
    GameData<CardgameReward>::LoadData(fileName, [](const CardgameReward& row) { return row.itemID; });
}

std::shared_ptr<CardgameReward> CardgameReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CardgameReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
