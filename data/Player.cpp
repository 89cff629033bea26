/*
 * Loads the lord levels and turns total experience into a level. LoadData fills both the row
 * holder and a separate slot for the last row; GetLevelByExp reads that slot for its upper bound
 * and fetches each level's row by key.
 */
#include "data/Player.h"

#include "core/StandardExceptions.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

std::shared_ptr<const Player>& MaxSlot() {
    static std::shared_ptr<const Player> maxData;
    return maxData;
}

} // namespace

void Player::LoadData(std::string_view fileName) {
    auto holder = DataHolder<Player>::Create(fileName, [](const Player& row) { return row.level; });
    // Taken before the holder is moved away below, since holder is null after that.
    std::shared_ptr<const Player> last = holder->All().empty() ? nullptr : holder->All().back();
    SetData(std::move(holder));
    MaxSlot() = std::move(last);
}

const std::shared_ptr<const Player>& Player::MaxData() {
    return MaxSlot();
}

int32_t Player::GetLevelByExp(int32_t experience) {
    const auto& maxData = MaxSlot();
    if (!maxData) throw InvalidOperationException("The lord level table is not loaded.");
    // With LordXP 0, 100 and 250 for levels 1 to 3, an experience of 120 passes levels 1 and 2,
    // fails at 3 and returns 2.
    for (int32_t i = 0; i < maxData->level; ++i) {
        const auto next = Get(i + 1);
        if (!next || !next->prerequisite) {
            throw InvalidOperationException("The lord level table has no level " + std::to_string(i + 1) +
                                            " (or no prerequisite for it).");
        }
        if (experience < next->prerequisite->LordXP()) return i;
    }
    return maxData->level;
}

std::shared_ptr<Player> Player::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Player>(reader);
}

} // namespace Tarnwick::Skarvo::Model
