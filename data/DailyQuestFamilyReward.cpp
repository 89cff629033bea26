/*
 * Reads one reward box through the table codec; its index stays 0 until DailyQuest::LoadData
 * numbers a copy.
 */
#include "data/DailyQuestFamilyReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DailyQuestFamilyReward> DailyQuestFamilyReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DailyQuestFamilyReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
