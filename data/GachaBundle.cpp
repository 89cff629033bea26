/*
 * Orders gacha entries by their accumulated rate and reads single entries from the table's binary
 * form.
 */
#include "data/GachaBundle.h"

#include "core/MathHelper.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

// The subtraction is done in 64 bits and then clamped, so the sign stays right for distant rates:
// 2000000000 against -2000000000 differs by 4000000000, which becomes 2147483647 instead of
// wrapping to a negative number.
int32_t GachaBundle::CompareTo(const GachaBundle& other) const {
    return MathHelper::ClampToInt32(int64_t{accumulatedRate} - other.accumulatedRate);
}

std::shared_ptr<GachaBundle> GachaBundle::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<GachaBundle>(reader);
}

} // namespace Tarnwick::Skarvo::Model
