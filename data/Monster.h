#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A monster of the world map ("Monster" table): a world monster hunted by level (LordXP non-zero) or a
// defender of the throne (LordXP 0), with its stats, rewards (gacha ids) and presentation.
class Monster : public GameData<Monster> {
public:
    static constexpr std::string_view TypeName = "Monster";
    static constexpr std::string_view FileName = "Monster";
    // The highest level a world monster may have: the per-level slots are allocated up to it, so a damaged
    // level cannot make the load allocate without bound.
    static constexpr int32_t MaxIndexedLevel = 100000;

    // The id index, the world monsters by level (a later one of a level replaces an earlier one) and the
    // throne defenders by ascending level. A failure keeps the previous table. Failures: an absent row, a
    // world monster with a level outside 0..MaxIndexedLevel (InvalidDataException); a repeated id
    // (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const Monster> Get(int32_t id) { return GameData<Monster>::Get(id); }
    // The world monster of the level; null for a level without one, a negative level or one past the list.
    static std::shared_ptr<const Monster> GetbyLevel(int32_t level);
    // Null without throne defenders; otherwise the defender at conqueredCount clamped to 0..count - 1.
    static std::shared_ptr<const Monster> GetThroneDefender(int32_t conqueredCount);
    // The throne defenders by ascending level (the order among equal levels is not fixed).
    static const std::vector<std::shared_ptr<const Monster>>& ThroneDefenders();

    static std::shared_ptr<Monster> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Level", self.level);
        v("PrefabName", self.prefabName);
        v("BattlePower", self.battlePower);
        v("AttackPower", self.attackPower);
        v("DefensePower", self.defensePower);
        v("HealthPoint", self.healthPoint);
        v("LordXP", self.lordXP);
        v("FixedGachaID", self.fixedGachaID);
        v("FirstKillGachaID", self.firstKillGachaID);
        v("ResourceGachaID", self.resourceGachaID);
        v("NormalGachaID", self.normalGachaID);
        v("TerritoryGachaID", self.territoryGachaID);
        v("HitEffect", self.hitEffect);
        v("BattleMoveSpeed", self.battleMoveSpeed);
        v("GroupSize", self.groupSize);
        v("MaxAttackRange", self.maxAttackRange);
        v("Talk01", self.talk01);
        v("Talk02", self.talk02);
        v("AttackSound", self.attackSound);
        v("PrefabPositionX", self.prefabPositionX);
        v("PrefabPositionY", self.prefabPositionY);
        v("PrefabScale", self.prefabScale);
        v("ReplayScale", self.replayScale);
        v("ReplayUIPositionY", self.replayUIPositionY);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    int32_t Level() const { return level; }
    TextView PrefabName() const { return TextOrEmpty(prefabName); }
    int32_t BattlePower() const { return battlePower; }
    int32_t AttackPower() const { return attackPower; }
    int32_t DefensePower() const { return defensePower; }
    int32_t HealthPoint() const { return healthPoint; }
    // Lord experience for defeating it; 0 marks a throne defender.
    int32_t LordXP() const { return lordXP; }
    int32_t FixedGachaID() const { return fixedGachaID; }
    int32_t FirstKillGachaID() const { return firstKillGachaID; }
    int32_t ResourceGachaID() const { return resourceGachaID; }
    int32_t NormalGachaID() const { return normalGachaID; }
    int32_t TerritoryGachaID() const { return territoryGachaID; }
    TextView HitEffect() const { return TextOrEmpty(hitEffect); }
    int32_t BattleMoveSpeed() const { return battleMoveSpeed; }
    int32_t GroupSize() const { return groupSize; }
    int32_t MaxAttackRange() const { return maxAttackRange; }
    // Localisation keys of the two lines the monster may say (one is shown at random).
    TextView Talk01() const { return TextOrEmpty(talk01); }
    TextView Talk02() const { return TextOrEmpty(talk02); }
    TextView AttackSound() const { return TextOrEmpty(attackSound); }
    float PrefabPositionX() const { return prefabPositionX; }
    float PrefabPositionY() const { return prefabPositionY; }
    float PrefabScale() const { return prefabScale; }
    int32_t ReplayScale() const { return replayScale; }
    float ReplayUIPositionY() const { return replayUIPositionY; }

    int32_t id = 0;
    TranslatedText name;
    int32_t level = 0;
    TableText prefabName;
    int32_t battlePower = 0;
    int32_t attackPower = 0;
    int32_t defensePower = 0;
    int32_t healthPoint = 0;
    int32_t lordXP = 0;
    int32_t fixedGachaID = 0;
    int32_t firstKillGachaID = 0;
    int32_t resourceGachaID = 0;
    int32_t normalGachaID = 0;
    int32_t territoryGachaID = 0;
    TableText hitEffect;
    int32_t battleMoveSpeed = 0;
    int32_t groupSize = 0;
    int32_t maxAttackRange = 0;
    TableText talk01;
    TableText talk02;
    TableText attackSound;
    float prefabPositionX = 0;
    float prefabPositionY = 0;
    float prefabScale = 0;
    int32_t replayScale = 0;
    float replayUIPositionY = 0;
};

} // namespace Tarnwick::Skarvo::Model
