#pragma once

// The VIP screen's comparison of two neighbouring VIP levels: one row per benefit of the higher level,
// paired by position with the lower level's benefits. A benefit the lower level lacks shows on both sides
// with the same value, greyed on the left and marked new; new benefits come first. Values are rates in
// thousandths shown as percentages, except free construction (seconds, shown as minutes with five minutes
// added) and the dungeon march count (plain digits).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Client {

struct UIVipListData {
    std::optional<std::string> name_R;
    std::optional<std::string> num_R;
    std::optional<std::string> icon_R;
    std::optional<std::string> name_L;
    std::optional<std::string> num_L;
    std::optional<std::string> icon_L;
    bool newText = false;
    bool upArrow = true;
    bool grayscale = false;
};

struct VipComparison {
    // The number of VIP level rows (the top level).
    static int32_t LevelCount();
    // One row from the two sides' benefit and the icon (empty: none).
    static UIVipListData MakeRow(Model::ModifierTrait leftTrait, int32_t leftValue, const std::string& icon,
                                 Model::ModifierTrait rightTrait, int32_t rightValue, bool grey);
    // The rows comparing level `lower` (0 to N - 1) with the level above it.
    static std::vector<UIVipListData> Build(int32_t lower);
    // A benefit value in thousandths as a percentage: "12.5%", "12%".
    static std::string Percent(int32_t value);
};

} // namespace Tarnwick::Skarvo::Client
