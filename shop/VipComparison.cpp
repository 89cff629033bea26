/*
 * Turns two neighbouring VIP levels into display rows. Build copies both benefit lists into Keyed
 * entries, gives the left list the benefits it lacks, orders the lists so that positions match,
 * and passes the pairs to MakeRow. MakeRow settles the texts, the arrow and the new mark, with
 * Percent for the usual number format. No state is kept between calls.
 */
#include "shop/VipComparison.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/Modifier.h"
#include "data/VipLevelData.h"
#include "data/VipModifier.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::ModifierTrait;

std::optional<std::string> NameOf(ModifierTrait trait) {
    if (trait == ModifierTrait::None) return std::nullopt;
    const auto modifier = Model::Modifier::Get(trait);
    return modifier ? std::optional<std::string>(modifier->Name()) : std::nullopt;
}

// A benefit with the sort key this screen gives it; the design rows themselves are left as they are.
struct Keyed {
    std::shared_ptr<const Model::VipModifier> modifier;
    int32_t sortingNum = 1;
};

// A null row or one without a benefit list gives an empty list, and null entries are dropped, so
// Build can dereference what it gets.
std::vector<Keyed> BenefitsOf(const std::shared_ptr<const Model::VipLevelData>& row) {
    std::vector<Keyed> list;
    if (row && row->VipLevelTrait())
        for (const auto& modifier : *row->VipLevelTrait())
            if (modifier) list.push_back(Keyed{modifier, modifier->sortingNum});
    return list;
}

} // namespace

int32_t VipComparison::LevelCount() {
    return static_cast<int32_t>(Model::VipLevelData::All().size());
}

std::string VipComparison::Percent(int32_t value) {
    char text[32];
    if (value % 10 != 0)
        std::snprintf(text, sizeof text, "%.1f%%", value / 10.0);
    else
        std::snprintf(text, sizeof text, "%d%%", value / 10);
    return text;
}

UIVipListData VipComparison::MakeRow(ModifierTrait leftTrait, int32_t leftValue, const std::string& icon,
                                     ModifierTrait rightTrait, int32_t rightValue, bool grey) {
    UIVipListData row;
    row.grayscale = grey;
    row.name_L = NameOf(leftTrait);
    row.name_R = NameOf(rightTrait);
    row.num_L = Percent(leftValue);
    row.num_R = Percent(rightValue);
    row.upArrow = true;
    if (!icon.empty()) row.icon_L = row.icon_R = "UI_Img/" + icon;
    // A value of 1 stands for a benefit without an amount: its number stays empty, and on the
    // right side the arrow goes too.
    if (leftValue == 1) row.num_L.reset();
    if (rightValue == 1) {
        row.num_R.reset();
        row.upArrow = false;
    }
    if (leftValue == rightValue) {
        row.newText = grey;
        // Build gives a new benefit the same value on both sides, so the left must read as nothing
        // yet: 50 and 50 show "0%" and "5%". Free construction zeroes the local value for the
        // minutes below: 600 and 600 show "5m" and "15m".
        if (leftValue != 1) {
            row.num_L = "0%";
            if (leftTrait == ModifierTrait::FreeConstructionValue) leftValue = 0;
        }
        if (leftTrait == ModifierTrait::CapacityDungeonMarchCountValue && leftValue == 2) {
            row.upArrow = false;
            row.num_L = std::to_string(leftValue);
            row.num_R = std::to_string(rightValue);
        }
    }
    // Without this, a step from 1 to 2 marches would show "0.2%" on the right.
    if (leftTrait == ModifierTrait::CapacityDungeonMarchCountValue && leftValue == 1 && rightValue == 2) {
        row.num_L.reset();
        row.num_R = "2";
    }
    if (leftTrait == ModifierTrait::FreeConstructionValue) {
        row.num_L = std::to_string((leftValue + 300) / 60) + "m";
        row.num_R = std::to_string((rightValue + 300) / 60) + "m";
    }
    return row;
}

std::vector<UIVipListData> VipComparison::Build(int32_t lower) {
    const int32_t count = LevelCount();
    std::vector<UIVipListData> rows;
    if (count < 1) return rows;
    const auto lowerRow = Model::VipLevelData::Get(lower == 0 ? 1 : lower);
    // The index stops at the top level: with 10 levels, lower 9 and lower 10 both compare against
    // level 10.
    const auto upperRow = Model::VipLevelData::Get(lower + 1 < count ? lower + 1 : count);
    std::vector<Keyed> left = lower != 0 ? BenefitsOf(lowerRow) : std::vector<Keyed>{};
    std::vector<Keyed> right = BenefitsOf(upperRow);
    for (size_t i = 0; i < right.size(); ++i) {
        right[i].sortingNum = right[i].modifier->ShowOrder();
        const bool known = std::any_of(left.begin(), left.end(), [&](const Keyed& mine) {
            return mine.modifier->ModifierTrait() == right[i].modifier->ModifierTrait();
        });
        // Example: left has A, right has A, B, C. B gets key -1 and C gets -2, and each goes to
        // the front, so left becomes C, B, A. Sorting right by key gives C, B, then A by its show
        // order, and the positions agree.
        if (!known) {
            right[i].sortingNum = -static_cast<int32_t>(i);
            left.insert(left.begin(), right[i]);
        }
    }
    // For level 0 the left list is built wholly from front insertions, so reversing it restores
    // the right list's own order and no sort is needed.
    if (lower != 0)
        std::stable_sort(right.begin(), right.end(),
                         [](const Keyed& a, const Keyed& b) { return a.sortingNum < b.sortingNum; });
    else
        std::reverse(left.begin(), left.end());
    for (size_t i = 0; i < right.size(); ++i) {
        // The lists pair by position; a lower level listing fewer benefits than it shares leaves the
        // rest without a left side.
        const bool paired = i < left.size();
        const auto& r = *right[i].modifier;
        rows.push_back(MakeRow(paired ? left[i].modifier->ModifierTrait() : ModifierTrait::None,
                               paired ? left[i].modifier->ModifierValue() : 0, r.Icon(), r.ModifierTrait(),
                               r.ModifierValue(), right[i].sortingNum < 1));
    }
    return rows;
}

} // namespace Tarnwick::Skarvo::Client
