/*
 * Reads a family row and derives its highest reward point.
 */
#include "data/DailyQuestFamily.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

// Looks at the last box only, so boxes must be listed by rising point: 20, 50, 100 gives 100.
int32_t DailyQuestFamily::MaxRewardPoint() const {
    if (rewards.empty() || !rewards.back()) return 0;
    return rewards.back()->point;
}

std::shared_ptr<DailyQuestFamily> DailyQuestFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DailyQuestFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
