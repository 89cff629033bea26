#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/TalentCategory.h"
#include "data/TalentCategoryTrait.h"
#include "data/TalentTier.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A talent of the lord's talent tree ("Talent" table; the file holds TalentCategory records). A passive
// talent adds ModifierInterval per point to its modifier; an active one is switched on for ActiveDuration
// seconds and then cools down for ActiveCooltime seconds.
//
// Talents link back to their category and tier (set by the load). The links are weak so the tree does not
// own itself; the table keeps the tree alive, so the properties read through them are defined for every
// loaded talent (and give Invalid / null for a talent the load did not link).
class Talent : public GameData<Talent> {
public:
    static constexpr std::string_view TypeName = "Talent";
    static constexpr std::string_view FileName = "Talent";
    static constexpr int32_t CategorySlotCount = static_cast<int32_t>(TalentCategoryTrait::Count);
    static constexpr int32_t CategoryIdBlock = 100000;

    // Loads the categories, their tiers and talents, the per-trait lists and the slaughter talent. A failure
    // keeps the previous table. Failures: an absent category, tier array of a category, talent array of a
    // tier or talent, or a category trait outside 0..3 (InvalidDataException); a repeated id
    // (ApplicationException "Data id {0} in type {1} duplicated!"). Absent tiers are skipped.
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const Talent> Get(int32_t id) { return GameData<Talent>::Get(id); }
    // The talents whose ModifierTrait is the trait, in load order (across categories); nothing when none.
    static std::optional<std::vector<std::shared_ptr<const Talent>>> Get(Model::ModifierTrait trait);
    // The category of each trait (index = trait number), null where none was loaded.
    static const std::vector<std::shared_ptr<const TalentCategory>>& Categories();
    // The slot of the trait; a value outside 0..3 throws ArgumentOutOfRangeException.
    static std::shared_ptr<const TalentCategory> GetCategory(TalentCategoryTrait trait);
    static int32_t GetCategoryID(int32_t talentID) { return talentID / CategoryIdBlock * CategoryIdBlock; }
    // The last loaded talent whose ModifierTrait is TalentActiveSlaughter; null when none.
    static std::shared_ptr<const Talent> SlaughterTalent();

    static std::shared_ptr<Talent> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("ImageKey", self.imageKey);
        v("Name", self.name);
        v("Desc", self.desc);
        v("TalentMaxPoint", self.talentMaxPoint);
        v("ModifierTrait", self.modifierTrait);
        v("ModifierInterval", self.modifierInterval);
        v("Active", self.active);
        v("ActiveCooltime", self.activeCooltime);
        v("ActiveDuration", self.activeDuration);
    }

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    int32_t TalentMaxPoint() const { return talentMaxPoint; }
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierInterval() const { return modifierInterval; }
    bool Active() const { return active; }
    int32_t ActiveCooltime() const { return activeCooltime; }
    int32_t ActiveDuration() const { return activeDuration; }

    // The links set by the load.
    std::shared_ptr<const TalentCategory> Category() const { return category.lock(); }
    std::shared_ptr<const TalentTier> TierRecord() const { return tier.lock(); }

    TalentCategoryTrait CategoryTrait() const;
    // The tier's prerequisite (one object for every talent of the tier).
    std::shared_ptr<const Model::Prerequisite> Prerequisite() const;
    // The Modifier row of ModifierTrait, looked up on first read and kept once found; null while the trait
    // has no row.
    std::shared_ptr<const Model::Modifier> Modifier() const;

    int32_t id = 0;
    int32_t order = 0;
    TableText imageKey;
    TranslatedText name;
    TranslatedText desc;
    int32_t talentMaxPoint = 0;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierInterval = 0;
    bool active = false;
    int32_t activeCooltime = 0;
    int32_t activeDuration = 0;

    std::weak_ptr<const TalentCategory> category;
    std::weak_ptr<const TalentTier> tier;

private:
    mutable std::shared_ptr<const Model::Modifier> modifier_;
};

} // namespace Tarnwick::Skarvo::Model
