/*
 * Loads happenings into the shared id index and reads their reward steps by castle level.
 */
#include "data/Happening.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Happening::LoadData(std::string_view fileName) {
    GameData<Happening>::LoadData(fileName, [](const Happening& row) { return row.id; });
}

bool Happening::IsUnlocked(int32_t castleLevel) const {
    if (happeningReward.empty() || !happeningReward.front()) return false;
    return castleLevel >= happeningReward.front()->castleLevel;
}

std::shared_ptr<const Reward> Happening::GetReward(int32_t castleLevel) const {
    std::shared_ptr<const Reward> reward;
    // The last match wins, which relies on ascending steps: with steps at 1, 5 and 10, level 7
    // gives the reward of step 5.
    for (const auto& step : happeningReward) {
        if (step && step->castleLevel <= castleLevel) reward = step->reward;
    }
    return reward;
}

std::shared_ptr<Happening> Happening::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Happening>(reader);
}

} // namespace Tarnwick::Skarvo::Model
