/*
 * Wraps talent, tier and category rows in view objects that combine fixed table data with the
 * current player's levels. Building goes from the top down: a category wraps its tiers and a tier
 * wraps its talents, skipping null rows. Points go the other way, from a talent's Level up through
 * the tier sums to the category's percentage. Nothing is cached, so a level learned between two
 * calls shows in the next one, at the cost of walking the talents again. A missing row or user
 * gives zeros and empty strings.
 */
#include "heroes/lord/TalentFactors.h"

#include <algorithm>
#include <cmath>

#include "controllers/GameController.h"
#include "data/Prerequisite.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentTier.h"
#include "model/user/User.h"
#include "model/user/UserTalentComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Verify comes before Instance, so the singleton is touched just when it exists. The pointer is
// borrowed and may be null.
Model::User* CurrentUser() {
    if (!Controller::GameController::Verify()) return nullptr;
    auto& user = Controller::GameController::Instance()->CurrentUser();
    return user ? user.get() : nullptr;
}
} // namespace

// ---- one talent ----

int32_t TalentFactor::ID() const {
    return data ? data->ID() : 0;
}

// Asks the user's talent component on each call; no row or no user counts as level 0.
int32_t TalentFactor::Level() const {
    Model::User* user = CurrentUser();
    return data && user != nullptr ? user->Talent().GetTalentLevel(data->ID()) : 0;
}

int32_t TalentFactor::MaxLevel() const {
    return data ? data->TalentMaxPoint() : 0;
}
// The effect grows linearly with the level: an interval of 5 at level 3 gives 15.
int32_t TalentFactor::ModifierValue() const {
    return data ? data->ModifierInterval() * Level() : 0;
}
// Counts one level past the current one, with no cap at MaxLevel: an interval of 5 at level 3
// gives 20.
int32_t TalentFactor::NextModifierValue() const {
    return data ? data->ModifierInterval() * (Level() + 1) : 0;
}

std::string TalentFactor::ModifierValueString() const {
    return data ? UITextExtension::GetModifierString(data->Modifier(), ModifierValue()) : std::string();
}

std::string TalentFactor::NextModifierValueString() const {
    return data ? UITextExtension::GetModifierString(data->Modifier(), NextModifierValue()) : std::string();
}

bool TalentFactor::IsActiveType() const {
    return data && data->Active();
}
int32_t TalentFactor::Order() const {
    return data ? data->Order() : 0;
}
std::string TalentFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string TalentFactor::Desc() const {
    return data ? data->Desc() : std::string();
}

// Without a prerequisite the result is 0, a requirement that any total from 0 up meets.
int32_t TalentFactor::RequiredPoint() const {
    auto prerequisite = data ? data->Prerequisite() : nullptr;
    return prerequisite ? prerequisite->Count() : 0;
}

Model::TalentCategoryTrait TalentFactor::CategoryTrait() const {
    return data ? data->CategoryTrait() : Model::TalentCategoryTrait::Invalid;
}

// At level 2 of 5, ten points allow 3 levels and two points allow 2. The outer max keeps the
// result from going negative, for instance when the level is above the maximum.
int32_t TalentFactor::MaxLearnableLevels(int32_t usablePoints) const {
    return std::max(0, std::min(MaxLevel() - Level(), usablePoints));
}

// ---- one tier ----

TalentTierFactor::TalentTierFactor(std::shared_ptr<const Model::TalentTier> row) : data(std::move(row)) {
    // Keeps the row's order. Null entries are dropped, so positions here may differ from those in
    // the row.
    if (data && data->Talents())
        for (const auto& talent : *data->Talents())
            if (talent) talents.emplace_back(talent);
}

int32_t TalentTierFactor::ID() const {
    return data ? data->ID() : 0;
}
int32_t TalentTierFactor::Tier() const {
    return data ? data->Tier() : 0;
}

int32_t TalentTierFactor::RequiredPoint() const {
    return data && data->Prerequisite() ? data->Prerequisite()->Count() : 0;
}

// Adds up learned levels, so a talent at level 3 counts as 3 points.
int32_t TalentTierFactor::AchievedPoint() const {
    int32_t sum = 0;
    for (const auto& talent : talents)
        sum += talent.Level();
    return sum;
}

int32_t TalentTierFactor::MaxPoint() const {
    int32_t sum = 0;
    for (const auto& talent : talents)
        sum += talent.MaxLevel();
    return sum;
}

// ---- one category ----

TalentCategoryFactor::TalentCategoryFactor(std::shared_ptr<const Model::TalentCategory> row)
    : data(std::move(row)) {
    if (data && data->Tiers())
        for (const auto& tier : *data->Tiers())
            if (tier) tiers.emplace_back(tier);
}

Model::TalentCategoryTrait TalentCategoryFactor::Trait() const {
    return data ? data->Trait() : Model::TalentCategoryTrait::Invalid;
}
int32_t TalentCategoryFactor::ID() const {
    return data ? data->ID() : 0;
}
std::string TalentCategoryFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string TalentCategoryFactor::ImageKey() const {
    return data ? std::string(data->ImageKey()) : std::string();
}

int32_t TalentCategoryFactor::AchievedPoint() const {
    int32_t sum = 0;
    for (const auto& tier : tiers)
        sum += tier.AchievedPoint();
    return sum;
}

int32_t TalentCategoryFactor::MaxPoint() const {
    int32_t sum = 0;
    for (const auto& tier : tiers)
        sum += tier.MaxPoint();
    return sum;
}

// Walks the category's talents twice, once for each sum.
int32_t TalentCategoryFactor::ProgressPercentage() const {
    return ProgressPercentage(AchievedPoint(), MaxPoint());
}

int32_t TalentCategoryFactor::ProgressPercentage(int32_t achieved, int32_t max) {
    // A category without any level to learn shows no progress rather than a division by zero.
    if (max <= 0) return 0;
    // The cast comes before the division, since 3 / 8 in integers would be 0. Here it gives 37.5,
    // which rounds to 38, while 1 of 8 gives 12.5 and rounds to 12 under the default rounding
    // mode.
    const float percentage = static_cast<float>(achieved) / static_cast<float>(max) * 100.0f;
    return static_cast<int32_t>(std::nearbyint(percentage));
}

// ---- the three categories ----

CategorizedTalentFactor::CategorizedTalentFactor() {
    // The index is the position in this list, not the trait: without a Development row, Hero moves
    // up to index 1.
    for (auto trait : {Model::TalentCategoryTrait::War, Model::TalentCategoryTrait::Development,
                       Model::TalentCategoryTrait::Hero})
        if (auto category = Model::Talent::GetCategory(trait)) factors.emplace_back(category);
}

} // namespace Tarnwick::Skarvo::Client
