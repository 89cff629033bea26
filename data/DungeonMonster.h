#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DungeonMonsterTrait.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A monster inside a dungeon ("DungeonMonster" table), one of the crowd or a boss, with its stats, hero
// experience and rewards (gacha ids). The table also keeps the monsters by trait and level.
class DungeonMonster : public GameData<DungeonMonster> {
public:
    static constexpr std::string_view TypeName = "DungeonMonster";
    static constexpr std::string_view FileName = "DungeonMonster";
    // One level list per DungeonMonsterTrait value.
    static constexpr int32_t TraitSlotCount = 3;
    // The highest level a dungeon monster may have: the per-level lists are allocated up to it, so a
    // damaged level cannot make the load allocate without bound.
    static constexpr int32_t MaxIndexedLevel = 100000;

    // The id index and the lists by trait and level. A failure keeps the previous table. Failures: an absent
    // row, a Trait outside 0..2 or a Level outside 0..MaxIndexedLevel (InvalidDataException); a repeated id
    // (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const DungeonMonster> Get(int32_t id) { return GameData<DungeonMonster>::Get(id); }
    // The dungeon monsters of the trait and level in load order: empty for a level below the trait's
    // highest loaded one that no monster has. A trait outside 0..2, or a level that is negative or not
    // below the length of the trait's level list (one past its highest loaded level), throws
    // ArgumentOutOfRangeException.
    static const std::vector<std::shared_ptr<const DungeonMonster>>& GetList(DungeonMonsterTrait trait,
                                                                             int32_t level);
    // The number of level slots of the trait (its highest loaded level + 1, 0 without monsters).
    static int32_t GetLevelCount(DungeonMonsterTrait trait);

    static std::shared_ptr<DungeonMonster> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Trait", self.trait);
        v("Level", self.level);
        v("Icon", self.icon);
        v("BattlePower", self.battlePower);
        v("AttackPower", self.attackPower);
        v("DefensePower", self.defensePower);
        v("HealthPoint", self.healthPoint);
        v("HeroXP", self.heroXP);
        v("FixedGachaID", self.fixedGachaID);
        v("NormalGachaID", self.normalGachaID);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    DungeonMonsterTrait Trait() const { return trait; }
    int32_t Level() const { return level; }
    TextView Icon() const { return TextOrEmpty(icon); }
    int32_t BattlePower() const { return battlePower; }
    int32_t AttackPower() const { return attackPower; }
    int32_t DefensePower() const { return defensePower; }
    int32_t HealthPoint() const { return healthPoint; }
    int32_t HeroXP() const { return heroXP; }
    // The boss reward.
    int32_t FixedGachaID() const { return fixedGachaID; }
    int32_t NormalGachaID() const { return normalGachaID; }

    int32_t id = 0;
    TranslatedText name;
    DungeonMonsterTrait trait = DungeonMonsterTrait::Invalid;
    int32_t level = 0;
    TableText icon;
    int32_t battlePower = 0;
    int32_t attackPower = 0;
    int32_t defensePower = 0;
    int32_t healthPoint = 0;
    int32_t heroXP = 0;
    int32_t fixedGachaID = 0;
    int32_t normalGachaID = 0;
};

} // namespace Tarnwick::Skarvo::Model
