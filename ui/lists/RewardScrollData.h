#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Client {

// One row of a reward list: an item (ItemID) or another part of the reward (ItemID -1), with its icon,
// name and count.
class RewardScrollData {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;

    RewardScrollData(Sprite icon, std::string name, int32_t count)
        : Icon(std::move(icon)), Name(std::move(name)), Count(count) {}
    RewardScrollData(int32_t itemID, Sprite icon, std::string name, int32_t count)
        : ItemID(itemID), Icon(std::move(icon)), Name(std::move(name)), Count(count) {}

    int32_t ItemID = -1;
    Sprite Icon;
    std::string Name;
    int32_t Count = 0;
};

} // namespace Tarnwick::Skarvo::Client
