/*
 * Reads one membership benefit and resolves its modifier bonus on demand.
 */
#include "data/MembershipReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

Model::ModifierValue MembershipReward::ModifierValue() const {
    // The field is mutable so that this const getter can fill it on first use.
    if (!modifierDataValue)
        modifierDataValue = Model::ModifierValue(Modifier::Get(modifierTrait), modifierValue);
    return *modifierDataValue;
}

std::shared_ptr<MembershipReward> MembershipReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<MembershipReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
