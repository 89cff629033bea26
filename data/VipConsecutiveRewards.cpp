/*
 * Keeps the login-streak table behind one static holder that every lookup goes through. The holder
 * exists from first use, so Get and All have an object to ask even before LoadData has run.
 */
#include "data/VipConsecutiveRewards.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<VipConsecutiveRewards>>& VipConsecutiveRewards::Holder() {
    static std::shared_ptr<DataHolder<VipConsecutiveRewards>> holder =
        std::make_shared<DataHolder<VipConsecutiveRewards>>();
    return holder;
}

void VipConsecutiveRewards::LoadData(std::string_view fileName) {
    // The new holder is assigned only after Create returns, so an exception thrown while reading
    // leaves the earlier table in place.
    Holder() = DataHolder<VipConsecutiveRewards>::Create(
        fileName, [](const VipConsecutiveRewards& row) { return row.day; });
}

std::shared_ptr<const VipConsecutiveRewards> VipConsecutiveRewards::Get(int32_t day) {
    return Holder()->Get(day);
}

const std::vector<std::shared_ptr<const VipConsecutiveRewards>>& VipConsecutiveRewards::All() {
    return Holder()->All();
}

std::shared_ptr<VipConsecutiveRewards> VipConsecutiveRewards::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<VipConsecutiveRewards>(reader);
}

} // namespace Tarnwick::Skarvo::Model
