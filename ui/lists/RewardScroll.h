#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/Reward.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/lists/RewardScrollData.h"

namespace Tarnwick::Skarvo::Client {

// A vertical looping list of the parts of a reward: lord experience, gold, the four resources and the
// items, each as icon, name and count. The screen sets the row template and row type first.
class RewardScroll : public LoopScrollRect<std::shared_ptr<RewardScrollData>> {
public:
    using Rows = std::vector<std::shared_ptr<RewardScrollData>>;

    RewardScroll() = default;
    RewardScroll(const RewardScroll& other) : LoopScrollRect(other) {}

    static RewardScrollData::Sprite LoadIcon(std::string_view name);
    // The rows of a reward, in order (the medal amount has none).
    static std::shared_ptr<Rows> BuildRows(const Model::Reward& reward);
    void SetupReward(const Model::Reward& reward) { RefillCells(BuildRows(reward)); }
};

} // namespace Tarnwick::Skarvo::Client
