#pragma once

// The view data of the talent screens: one talent, one tier and one category as the player stands in them
// now. The objects hold design-table rows and read the current player's levels on every access, so a
// screen redraws from them without rebuilding.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/TalentCategoryTrait.h"

namespace Tarnwick::Skarvo::Model {
class Talent;
class TalentCategory;
class TalentTier;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class TalentFactor {
public:
    explicit TalentFactor(std::shared_ptr<const Model::Talent> row) : data(std::move(row)) {}

    int32_t ID() const;
    // The current player's learned level, 0 when not learned.
    int32_t Level() const;
    int32_t MaxLevel() const;
    bool IsLevelMaximum() const { return Level() == MaxLevel(); }
    int32_t ModifierValue() const;
    int32_t NextModifierValue() const;
    std::string ModifierValueString() const;
    std::string NextModifierValueString() const;
    bool IsActiveType() const;
    int32_t Order() const;
    std::string Name() const;
    std::string Desc() const;
    // The tier's prerequisite count.
    int32_t RequiredPoint() const;
    Model::TalentCategoryTrait CategoryTrait() const;
    const std::shared_ptr<const Model::Talent>& Data() const { return data; }

    // The levels the "as many as possible" learn takes: what is left to the maximum, at most the points.
    int32_t MaxLearnableLevels(int32_t usablePoints) const;

private:
    std::shared_ptr<const Model::Talent> data;
};

class TalentTierFactor {
public:
    explicit TalentTierFactor(std::shared_ptr<const Model::TalentTier> row);

    int32_t ID() const;
    int32_t Tier() const;
    int32_t RequiredPoint() const;
    int32_t AchievedPoint() const;
    int32_t MaxPoint() const;
    const std::vector<TalentFactor>& TalentFactors() const { return talents; }
    const std::shared_ptr<const Model::TalentTier>& Data() const { return data; }

private:
    std::shared_ptr<const Model::TalentTier> data;
    std::vector<TalentFactor> talents;
};

class TalentCategoryFactor {
public:
    explicit TalentCategoryFactor(std::shared_ptr<const Model::TalentCategory> row);

    Model::TalentCategoryTrait Trait() const;
    int32_t ID() const;
    std::string Name() const;
    // The category row's picture key (empty without one): its tab shows it.
    std::string ImageKey() const;
    int32_t AchievedPoint() const;
    int32_t MaxPoint() const;
    // Achieved of maximum in whole percent, a half rounded to the even neighbour; 0 without any level.
    int32_t ProgressPercentage() const;
    static int32_t ProgressPercentage(int32_t achieved, int32_t max);
    const std::vector<TalentTierFactor>& TierFactors() const { return tiers; }

private:
    std::shared_ptr<const Model::TalentCategory> data;
    std::vector<TalentTierFactor> tiers;
};

// The three categories War, Development and Hero, in this order (a category the tables lack is skipped).
class CategorizedTalentFactor {
public:
    CategorizedTalentFactor();
    const std::vector<TalentCategoryFactor>& Factors() const { return factors; }
    const TalentCategoryFactor& operator[](std::size_t index) const { return factors.at(index); }
    int32_t Count() const { return static_cast<int32_t>(factors.size()); }

private:
    std::vector<TalentCategoryFactor> factors;
};

} // namespace Tarnwick::Skarvo::Client
