/*
 * Stamps a new ranking row with the current time and orders rows by value, then by that time.
 */
#include "model/records/RankingEntity.h"

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model {

RankingEntity::RankingEntity(int32_t userID, RankingTrait trait, int32_t value)
    : targetID(userID), trait(trait), value(value), registeredTime(TimeHelper::Now()) {}

int32_t RankingEntity::CompareTo(const RankingEntity* other) const {
    if (!other) return 1;
    // Comparing instead of subtracting can't overflow; 500 against 300 gives -1, so the larger
    // value sorts first.
    if (value != other->value) return value > other->value ? -1 : 1;
    if (registeredTime != other->registeredTime) return registeredTime < other->registeredTime ? -1 : 1;
    return 0;
}

bool RankingTraitTethods::IsAlliance(RankingTrait trait) {
    return ToString(trait).starts_with("Alliance");
}

} // namespace Tarnwick::Skarvo::Model
