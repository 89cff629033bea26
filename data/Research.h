#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "data/LevelledId.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"
#include "data/Prerequisite.h"
#include "data/ResearchCategory.h"
#include "data/ResearchCategoryTrait.h"
#include "data/ResearchFamily.h"
#include "data/ResearchTier.h"

namespace Tarnwick::Skarvo::Model {

// One level of a research family ("Research" table; the file holds ResearchCategory records). Besides the
// level rows of the file, the load adds a level-0 row per family under the family's own id, and rewrites
// every level's prerequisite: TargetID becomes the category's ID and Count the tier's required count, so
// a level needs its listed buildings and at least Count completed levels in category TargetID. The level-0
// row shares that prerequisite object with level 1.
//
// Rows link back to their category, tier and family (not in the file; set by the load). The links are weak
// so the tree does not own itself; the table keeps the tree alive, so the properties read through them are
// defined for every loaded row (and give 0 / "" / null for a row the load did not link).
class Research : public GameData<Research> {
public:
    static constexpr std::string_view TypeName = "Research";
    static constexpr std::string_view FileName = "Research";
    // One category slot per ResearchCategoryTrait value.
    static constexpr int32_t CategorySlotCount = 7;

    // Loads the categories, their tiers and families, the level rows and the derived level-0 rows; the id
    // index keeps, per family, its level-0 row and then its levels. A failure keeps the previous table.
    // Failures: an absent category, family array, family, level row or prerequisite where it is read, a
    // family without levels, or a trait outside 0..6 (InvalidDataException); a repeated id, also a level
    // row whose id is its family's (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const Research> Get(int32_t id) { return GameData<Research>::Get(id); }
    // The category of each trait (index = trait number), null where none was loaded.
    static const std::vector<std::shared_ptr<const ResearchCategory>>& Categories();
    // The slot of the trait; a value outside 0..6 throws ArgumentOutOfRangeException.
    static std::shared_ptr<const ResearchCategory> GetCategory(ResearchCategoryTrait trait);
    // The slot categoryID / 100000 % 10; a slot outside 0..6 throws ArgumentOutOfRangeException.
    static std::shared_ptr<const ResearchCategory> GetCategory(int32_t categoryID);
    // Whether a loaded category has this id.
    static bool Contains(int32_t categoryID);
    // The category id of the row with this id; 0 when there is no such row.
    static int32_t GetCategoryID(int32_t id);
    static int32_t GetFamilyID(int32_t researchID) { return LevelledId::FamilyOf(researchID); }
    static int32_t GetFamilyID(int32_t tierID, int32_t order) {
        return LevelledId::Wrap(int64_t{tierID} + int64_t{order} * LevelledId::LevelSpan);
    }
    // The trait's category ID + tier x 1000 + order x 100; a trait without a loaded category throws
    // InvalidOperationException.
    static int32_t GetFamilyID(ResearchCategoryTrait trait, int32_t tier, int32_t order);
    static int32_t GetLevel(int32_t id) { return LevelledId::LevelOf(id); }
    // The id without its level and without the digits from the ten-millions up (the statistics key of
    // started research): 305 gives 3, 10000500 gives 5.
    static int32_t Classify(int32_t id) { return id / 100 - (id / 10000000) * 100000; }

    static std::shared_ptr<Research> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("Prerequisite", self.prerequisite);
        v("Cost", self.cost);
        v("ModifierTrait", self.modifierTrait);
        v("modifierValue", self.modifierValue);
        v("Power", self.power);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    // Null for the level-0 rows.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t Power() const { return power; }

    // The links set by the load.
    std::shared_ptr<const ResearchCategory> Category() const { return category.lock(); }
    std::shared_ptr<const ResearchTier> TierRecord() const { return tier.lock(); }
    std::shared_ptr<const ResearchFamily> Family() const { return family.lock(); }

    // Read through the links.
    ResearchCategoryTrait CategoryTrait() const;
    int32_t Tier() const;
    int32_t Order() const;
    std::string Name() const;
    std::string Desc() const;
    std::string ImageKey() const;
    int32_t FamilyID() const;
    // The number of levels of the family.
    int32_t MaxLevel() const;
    // The row one level higher (level 1 for a level-0 row); null at the top level.
    std::shared_ptr<const Research> NextResearch() const;
    // (the Modifier row of ModifierTrait, modifierValue). The row is looked up on first read and kept once
    // found; while the trait has no row the pair has no modifier.
    Model::ModifierValue ModifierValue() const;

    int32_t id = 0;
    int32_t level = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::shared_ptr<const Model::Cost> cost;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    int32_t power = 0;

    std::weak_ptr<const ResearchCategory> category;
    std::weak_ptr<const ResearchTier> tier;
    std::weak_ptr<const ResearchFamily> family;

private:
    mutable std::shared_ptr<const Model::Modifier> modifier_;
};

} // namespace Tarnwick::Skarvo::Model
