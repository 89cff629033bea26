#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "data/Resource.h"
#include "model/user/Hero.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class User;
class HellGate;
class Monster;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class BattleResult;
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::Mails {

// One participant of a battle as a report shows it: who, where, what fought, what was lost and killed, and
// the buffs at the time. The totals are computed from the troop table.
class BattleUser {
public:
    static constexpr std::string_view TypeName = "BattleUser";

    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroMap = SortedDictionary<int32_t, std::shared_ptr<Hero>>;
    using ModifierMap = SortedDictionary<ModifierTrait, int32_t, ModifierTraitComparer>;

    // Empty tables and a zero resource (the decoder's form).
    BattleUser();
    // A player: id, alliance, portrait, castle level, name, city location and the buffs a report lists; the
    // troop tables, heroes and resource stay absent until the battle result fills them.
    explicit BattleUser(const User& user);
    // A defending player with the heroes that defended, each under its family id (a family met twice is an
    // ArgumentException).
    BattleUser(const User& user, const std::vector<std::shared_ptr<Hero>>& defenderHeroes);
    // An attacking player with the heroes of his march: each marching family -> the user's hero of that
    // family (null when he has none; a family met twice is an ArgumentException).
    BattleUser(const User& user, const World::March& march);
    // A throne's defending monster: its level and name, at the tile's coordinate; empty tables otherwise.
    BattleUser(const World::Tile& tile, const Monster& throneDefender);
    // A hell gate: its level and name.
    explicit BattleUser(const HellGate& hellGate);
    static std::shared_ptr<BattleUser> Empty() { return std::make_shared<BattleUser>(); }

    // Takes copies of the result's four troop maps, its plundered resource (shared) and its spirit.
    void ApplyResult(const World::BattleResult& result);

    int32_t UserID() const { return userID; }
    int32_t AllianceID() const { return allianceID; }
    int32_t IconIndex() const { return iconIndex; }
    int32_t CastleLevel() const { return castleLevel; }
    const std::optional<std::string>& Name() const { return name; }
    World::Coordinate Coordinate() const { return coordinate; }
    void SetCoordinate(World::Coordinate value) { coordinate = value; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    int32_t Spirit() const { return spirit; }
    void SetSpirit(int32_t value) { spirit = value; }
    bool SpiritMaximum() const { return spiritMaximum; }
    void SetSpiritMaximum(bool value) { spiritMaximum = value; }
    const std::shared_ptr<TroopMap>& TotalTroops() const { return totalTroops; }
    const std::shared_ptr<TroopMap>& Wounded() const { return wounded; }
    const std::shared_ptr<TroopMap>& Dead() const { return dead; }
    const std::shared_ptr<TroopMap>& Killed() const { return killed; }
    const std::shared_ptr<HeroMap>& Heroes() const { return heroes; }
    const std::shared_ptr<ModifierMap>& DefaultModifierValues() const { return defaultModifierValues; }
    const std::shared_ptr<ModifierMap>& AdditionalModifierValues() const { return additionalModifierValues; }

    // Sums of the tables (32-bit, wrapping like the rest of the report arithmetic).
    int32_t TotalTroopCount() const;
    int32_t WoundedCount() const;
    int32_t DeadCount() const;
    int32_t KilledCount() const;
    int32_t RemainCount() const;
    // Troop power times count over the troops that fought, not divided.
    int32_t TotalPower() const;
    // Power of the wounded and the dead, divided by 10 in single precision and truncated toward zero.
    int32_t LostPower() const;

    // The power of `count` troops of a kind; a troop id the table does not know counts 0.
    static int32_t PowerOf(int32_t troopID, int32_t count);
    // The sum of a table's counts; an absent table sums to 0.
    static int32_t Sum(const std::shared_ptr<TroopMap>& table);
    // The power of a table's troops.
    static int32_t PowerSum(const std::shared_ptr<TroopMap>& table);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("allianceID", self.allianceID);
        v("iconIndex", self.iconIndex);
        v("castleLevel", self.castleLevel);
        v("name", self.name);
        v("coordinate", self.coordinate);
        v("resource", self.resource);
        v("spirit", self.spirit);
        v("spiritMaximum", self.spiritMaximum);
        v("totalTroops", self.totalTroops);
        v("wounded", self.wounded);
        v("dead", self.dead);
        v("killed", self.killed);
        v("heroes", self.heroes);
        v("defaultModifierValues", self.defaultModifierValues);
        v("additionalModifierValues", self.additionalModifierValues);
    }

    int32_t userID = 0;
    int32_t allianceID = 0;
    int32_t iconIndex = 0;
    int32_t castleLevel = 0;
    std::optional<std::string> name;
    World::Coordinate coordinate;
    std::shared_ptr<Model::Resource> resource;
    int32_t spirit = 0;
    bool spiritMaximum = false;
    std::shared_ptr<TroopMap> totalTroops;
    std::shared_ptr<TroopMap> wounded;
    std::shared_ptr<TroopMap> dead;
    std::shared_ptr<TroopMap> killed;
    std::shared_ptr<HeroMap> heroes;
    std::shared_ptr<ModifierMap> defaultModifierValues;
    std::shared_ptr<ModifierMap> additionalModifierValues;
};

} // namespace Tarnwick::Skarvo::Model::Mails
