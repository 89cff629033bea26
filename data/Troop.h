#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "data/LevelledId.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"
#include "data/TroopCategory.h"
#include "data/TroopFamily.h"
#include "data/TroopTrait.h"

namespace Tarnwick::Skarvo::Model {

// One tier of a troop kind ("Troop" table; the file holds TroopFamily records): stats, power, load,
// training cost and the assets of its models. The table also fixes the troop priority that decides which
// troops stay in a march split to a capacity: the highest tier first, within a tier the lower category.
//
// A troop links back to its family (set by the load). The link is weak so the family does not own itself;
// the table keeps the families alive, so the properties read through it are defined for every loaded troop
// (and give Invalid / 0 / "" for a troop the load did not link).
class Troop : public GameData<Troop> {
public:
    static constexpr std::string_view TypeName = "Troop";
    static constexpr std::string_view FileName = "Troop";
    // One family slot per TroopCategory value.
    static constexpr int32_t CategorySlotCount = static_cast<int32_t>(TroopCategory::Count);

    // Loads the families and their troops, the per-category slots (a later family of a category takes the
    // slot; its troops still load) and the priority numbers. A failure keeps the previous table. Failures:
    // an absent family, a family without tier troops, an absent troop or a Category outside 0..7
    // (InvalidDataException); a repeated id (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const Troop> Get(int32_t id) { return GameData<Troop>::Get(id); }
    // The tier troops of the category's family; the shared zero-length Empty() when it has none. A
    // category outside 0..7 throws ArgumentOutOfRangeException (also for GetTrait and Find).
    static const std::vector<std::shared_ptr<const Troop>>& GetAll(TroopCategory category);
    // The trait of the category's family, read through its first troop; Invalid when the category has no
    // family. A family without troops throws ArgumentOutOfRangeException (every family has one).
    static TroopTrait GetTrait(TroopCategory category);
    // The first troop of the category's family whose Tier is tier; null when none or without a family.
    static std::shared_ptr<const Troop> Find(TroopCategory category, int32_t tier);
    static int32_t GetFamilyID(int32_t id) { return LevelledId::FamilyOf(id); }
    static int32_t GetLevel(int32_t id) { return LevelledId::LevelOf(id); }
    // Troop id -> priority number (1 for the first troop in priority order).
    static ReadOnlyDictionary<int32_t, int32_t> TroopPriority();
    // The zero-length troop array, shared and immutable.
    static const std::vector<std::shared_ptr<const Troop>>& Empty();

    // The troop of this troop's family at tier (position tier - 1 of TierTroops); null past the top. A
    // tier below 1 throws ArgumentOutOfRangeException.
    std::shared_ptr<const Troop> GetTierTroop(int32_t tier) const;

    static std::shared_ptr<Troop> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("HellgateName", self.hellgateName);
        v("ReqBuildingID", self.reqBuildingID);
        v("Tier", self.tier);
        v("Power", self.power);
        v("AttackPower", self.attackPower);
        v("DefensePower", self.defensePower);
        v("HealthPoint", self.healthPoint);
        v("Load", self.load);
        v("Cost", self.cost);
        v("SkeletonPrefab", self.skeletonPrefab);
        v("CharacterPrefab", self.characterPrefab);
        v("Icon", self.icon);
        v("AttackSound", self.attackSound);
        v("HellgateCharacterPrefab", self.hellgateCharacterPrefab);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView HellgateName() const { return hellgateName.Text(); }
    // A levelled building id: the training building must be at least at its level.
    int32_t ReqBuildingID() const { return reqBuildingID; }
    int32_t Tier() const { return tier; }
    int32_t Power() const { return power; }
    int32_t AttackPower() const { return attackPower; }
    int32_t DefensePower() const { return defensePower; }
    int32_t HealthPoint() const { return healthPoint; }
    int32_t Load() const { return load; }
    // The training cost of one troop.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    TextView SkeletonPrefab() const { return TextOrEmpty(skeletonPrefab); }
    TextView CharacterPrefab() const { return TextOrEmpty(characterPrefab); }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView AttackSound() const { return TextOrEmpty(attackSound); }
    TextView HellgateCharacterPrefab() const { return TextOrEmpty(hellgateCharacterPrefab); }

    // The link set by the load, and what is read through it.
    std::shared_ptr<const TroopFamily> Family() const { return family.lock(); }
    TroopCategory Category() const;
    TroopTrait Trait() const;
    int32_t MaxAttackRange() const;
    int32_t MoveSpeed() const;
    int32_t BattleMoveSpeed() const;
    // The family's icon (the troop's own Icon is a separate field).
    std::string IconName() const;
    // The icon a list row shows: the family's icon, for a soldier with its tier's look ("_01" for odd
    // tiers, "_02" for even ones).
    std::string TierIconName() const;

    int32_t id = 0;
    TranslatedText name;
    TranslatedText hellgateName;
    int32_t reqBuildingID = 0;
    int32_t tier = 0;
    int32_t power = 0;
    int32_t attackPower = 0;
    int32_t defensePower = 0;
    int32_t healthPoint = 0;
    int32_t load = 0;
    std::shared_ptr<const Model::Cost> cost;
    TableText skeletonPrefab;
    TableText characterPrefab;
    TableText icon;
    TableText attackSound;
    TableText hellgateCharacterPrefab;

    std::weak_ptr<const TroopFamily> family;
};

} // namespace Tarnwick::Skarvo::Model
