#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AllianceResearchCategory.h"
#include "data/AllianceResearchCategoryTrait.h"
#include "data/AllianceResearchFamily.h"
#include "data/AllianceResearchModifier.h"
#include "data/AllianceResearchTier.h"
#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "data/ModifierValue.h"
#include "data/Prerequisite.h"

namespace Tarnwick::Skarvo::Model {

// One level of an alliance research family ("AllianceResearch" table; the file holds
// AllianceResearchCategory records with their tiers, families and levels nested). Level 0 is the family's
// starting level: nothing researched yet. The load rewrites every level's prerequisite: TargetID becomes
// the category's ID and Count the tier's required count, so a level needs at least Count levels in its own
// category besides its listed alliance building. A family stored without a level-0 row gets a synthetic one
// under the family's own id (in All, not in Defaults nor in the family's array).
//
// Rows link back to their category, tier and family (not in the file; set by the load). The links are weak
// so the tree does not own itself; the table keeps the tree alive.
class AllianceResearch : public GameData<AllianceResearch> {
public:
    static constexpr std::string_view TypeName = "AllianceResearch";
    static constexpr std::string_view FileName = "AllianceResearch";
    // One category slot per AllianceResearchCategoryTrait value.
    static constexpr int32_t CategorySlotCount = 4;

    // Loads the tree, links and indexes its rows; a failure keeps the previous table. Failures: an absent
    // category, family or level record, a category trait outside 0..3 (InvalidDataException); a repeated
    // research id (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const AllianceResearch> Get(int32_t id) {
        return GameData<AllianceResearch>::Get(id);
    }
    // The family id of the row with this id; 0 when there is no such row.
    static int32_t GetFamilyID(int32_t id);
    // The slot categoryID / 100000 % 10; null for an empty slot and for a digit outside 0..3.
    static std::shared_ptr<const AllianceResearchCategory> GetCategory(int32_t categoryID);
    // Whether a category placed in Categories has this id.
    static bool Contains(int32_t categoryID);
    // The category of each trait (index = trait number), null where none was loaded.
    static const std::vector<std::shared_ptr<const AllianceResearchCategory>>& Categories();
    // The level-0 rows the table stores, in load order.
    static const std::vector<std::shared_ptr<const AllianceResearch>>& Defaults();

    static std::shared_ptr<AllianceResearch> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("GoalPoint", self.goalPoint);
        v("Prerequisite", self.prerequisite);
        v("Cost", self.cost);
        v("PointContribution", self.pointContribution);
        v("PointMedalReward", self.pointMedalReward);
        v("Gold", self.gold);
        v("GoldContribution", self.goldContribution);
        v("GoldMedalReward", self.goldMedalReward);
        v("AllianceResearchModifier", self.allianceResearchModifier);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    // The progress points that reach this level from the one before.
    int32_t GoalPoint() const { return goalPoint; }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    // The resources of one resource contribution towards this level; null when the row has none.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    int32_t PointContribution() const { return pointContribution; }
    int32_t PointMedalReward() const { return pointMedalReward; }
    int32_t Gold() const { return gold; }
    int32_t GoldContribution() const { return goldContribution; }
    int32_t GoldMedalReward() const { return goldMedalReward; }
    const std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchModifier>>>&
    AllianceResearchModifier() const {
        return allianceResearchModifier;
    }

    // The links set by the load.
    std::shared_ptr<const AllianceResearchCategory> Category() const { return category.lock(); }
    std::shared_ptr<const AllianceResearchTier> TierRecord() const { return tier.lock(); }
    std::shared_ptr<const AllianceResearchFamily> Family() const { return family.lock(); }

    // Read through the links (0 / "" / false / Invalid for a row the load did not link).
    int32_t FamilyID() const;
    int32_t Order() const;
    std::string Name() const;
    std::string Desc() const;
    std::string ImageKey() const;
    bool IsWonder() const;
    int32_t Tier() const;
    AllianceResearchCategoryTrait CategoryTrait() const;
    int32_t CategoryPrerequisiteBuildingID() const;
    // The highest level stored in the family; 0 without levels.
    int32_t MaxLevel() const;
    // The family's row of the next level; null at MaxLevel (or when the family lacks that level).
    std::shared_ptr<const AllianceResearch> NextResearch() const;
    // One modifier value per effect, in order, built on first use; absent when the row has no effect array.
    const std::optional<std::vector<Model::ModifierValue>>& Modifiers() const;
    // The first of Modifiers; ModifierValue::Empty() without any.
    Model::ModifierValue RepresentativeModifier() const;

    int32_t id = 0;
    int32_t level = 0;
    int32_t goalPoint = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::shared_ptr<const Model::Cost> cost;
    int32_t pointContribution = 0;
    int32_t pointMedalReward = 0;
    int32_t gold = 0;
    int32_t goldContribution = 0;
    int32_t goldMedalReward = 0;
    std::optional<std::vector<std::shared_ptr<const Model::AllianceResearchModifier>>>
        allianceResearchModifier;

    std::weak_ptr<const AllianceResearchCategory> category;
    std::weak_ptr<const AllianceResearchTier> tier;
    std::weak_ptr<const AllianceResearchFamily> family;

private:
    mutable std::optional<std::vector<Model::ModifierValue>> modifiers_;
    mutable bool modifiersBuilt_ = false;
};

} // namespace Tarnwick::Skarvo::Model
