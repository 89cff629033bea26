#pragma once

// What scouts saw: the report of the scouting player (a city, a plantation, an alliance building or a throne
// post) and the notice to the scouted player.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "data/Resource.h"
#include "model/world/Coordinate.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model {
class User;
}
namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World
namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceFlagComponent;
}

namespace Tarnwick::Skarvo::Model::Mails {

enum class ScoutMailType : int32_t { UserCity = 0, Plantation = 1, AllianceBuiilding = 2, ThronePost = 3 };

enum class ScoutModifierTrait : int32_t {
    Invalid = 0,
    Research = 1,
    CityBuff = 2,
    Talent = 3,
    Common = 4,
    Max = 5
};

// One buff's amount per source.
class ScoutModifierValue {
public:
    static constexpr std::string_view TypeName = "ScoutModifierValue";

    ScoutModifierValue() = default;
    explicit ScoutModifierValue(int32_t value) { individualValues.Add(ScoutModifierTrait::Common, value); }

    int32_t Total() const;
    // The amount of a source; 0 when absent.
    int32_t operator[](ScoutModifierTrait trait) const;
    void AddValue(ScoutModifierTrait trait, int32_t value);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("individualValues", self.individualValues);
    }

    SortedDictionary<ScoutModifierTrait, int32_t> individualValues;
};

using ScoutTroopMap = SortedDictionary<int32_t, int32_t>;
using ScoutModifierMap = SortedDictionary<ModifierTrait, int32_t, ModifierTraitComparer>;
using ScoutHeroList = std::vector<std::shared_ptr<World::HeroAppearance>>;

// One player's forces at the target.
class ScoutedUser {
public:
    static constexpr std::string_view TypeName = "ScoutedUser";

    ScoutedUser()
        : troops(std::make_shared<ScoutTroopMap>()), heroes(std::make_shared<ScoutHeroList>()),
          defaultModifierValues(std::make_shared<ScoutModifierMap>()),
          additionalModifierValues(std::make_shared<ScoutModifierMap>()) {}
    // The march's sender as the march shows him (castle level as of now), copies of its troops and heroes,
    // and the buffs of `user`, the march's owner.
    ScoutedUser(const World::March& march, const User& user);

    int32_t IconIndex() const { return iconIndex; }
    int32_t AllianceID() const { return allianceID; }
    int32_t Level() const { return level; }
    const std::optional<std::string>& Name() const { return name; }
    const std::shared_ptr<ScoutTroopMap>& Troops() const { return troops; }
    const std::shared_ptr<ScoutHeroList>& Heroes() const { return heroes; }
    const std::shared_ptr<ScoutModifierMap>& DefaultModifierValues() const { return defaultModifierValues; }
    const std::shared_ptr<ScoutModifierMap>& AdditionalModifierValues() const {
        return additionalModifierValues;
    }
    int32_t TotalTroopCount() const;

    // The buffs a report lists for `user`, walking the military ability details: the city's default value of
    // each default modifier, and research + equipment + city buffs + VIP + nominated heroes for each
    // additional one. Values of 0 or less are left out.
    static void CreateBuffData(const User& user, ScoutModifierMap& defaultValues,
                               ScoutModifierMap& additionalValues);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("iconIndex", self.iconIndex);
        v("allianceID", self.allianceID);
        v("level", self.level);
        v("name", self.name);
        v("troops", self.troops);
        v("heroes", self.heroes);
        v("defaultModifierValues", self.defaultModifierValues);
        v("additionalModifierValues", self.additionalModifierValues);
    }

    int32_t iconIndex = 0;
    int32_t allianceID = 0;
    int32_t level = 0;
    std::optional<std::string> name;
    std::shared_ptr<ScoutTroopMap> troops;
    std::shared_ptr<ScoutHeroList> heroes;
    std::shared_ptr<ScoutModifierMap> defaultModifierValues;
    std::shared_ptr<ScoutModifierMap> additionalModifierValues;
};

// The details of a scouted city.
class ScoutedCity {
public:
    static constexpr std::string_view TypeName = "ScoutedCity";

    ScoutedCity()
        : resource(std::make_shared<Model::Resource>()), troops(std::make_shared<ScoutTroopMap>()),
          heroes(std::make_shared<ScoutHeroList>()),
          reinforcements(std::make_shared<std::vector<std::shared_ptr<ScoutedUser>>>()),
          defaultModifierValues(std::make_shared<ScoutModifierMap>()),
          additionalModifierValues(std::make_shared<ScoutModifierMap>()) {}
    // What scouts see of `user`'s city: the lord, the troops at home, the heroes at home (and how many are at
    // home or marching), the plunderable resources (held minus protected, floored at 0, plus each production
    // building's uncollected amount at PlunderResourceBuildingRatio), the buffs, and one scouted user per
    // reinforcing march in march-id order with its user among `reinforcementUsers` (a march whose user is
    // not given is an ArgumentException).
    ScoutedCity(const User& user, const std::vector<std::shared_ptr<User>>& reinforcementUsers);

    // Uncollected production is plunderable at this rate, in thousandths ("magic.initValue.PlunderRssRate").
    static int32_t PlunderResourceBuildingRatio();

    int32_t IconIndex() const { return iconIndex; }
    int32_t Level() const { return level; }
    const std::optional<std::string>& Name() const { return name; }
    int32_t HP() const { return hp; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    const std::shared_ptr<ScoutTroopMap>& Troops() const { return troops; }
    // The heroes at home.
    const std::shared_ptr<ScoutHeroList>& Heroes() const { return heroes; }
    int32_t AvailableHeroCount() const { return availableHeroCount; }
    int32_t AlliacneID() const { return allianceID; }
    const std::shared_ptr<std::vector<std::shared_ptr<ScoutedUser>>>& Reinforcements() const {
        return reinforcements;
    }
    const std::shared_ptr<ScoutModifierMap>& DefaultModifierValues() const { return defaultModifierValues; }
    const std::shared_ptr<ScoutModifierMap>& AdditionalModifierValues() const {
        return additionalModifierValues;
    }
    // "Lv.{0}[{1}]{2}" with level, alliance id and name in an alliance, else "Lv.{0} {1}".
    std::string GetLevelName() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("iconIndex", self.iconIndex);
        v("level", self.level);
        v("name", self.name);
        v("hp", self.hp);
        v("resource", self.resource);
        v("troops", self.troops);
        v("heroes", self.heroes);
        v("availableHeroCount", self.availableHeroCount);
        v("allianceID", self.allianceID);
        v("reinforcements", self.reinforcements);
        v("defaultModifierValues", self.defaultModifierValues);
        v("additionalModifierValues", self.additionalModifierValues);
    }

    int32_t iconIndex = 0;
    int32_t level = 0;
    std::optional<std::string> name;
    int32_t hp = 0;
    std::shared_ptr<Model::Resource> resource;
    std::shared_ptr<ScoutTroopMap> troops;
    std::shared_ptr<ScoutHeroList> heroes;
    int32_t availableHeroCount = 0;
    int32_t allianceID = 0;
    std::shared_ptr<std::vector<std::shared_ptr<ScoutedUser>>> reinforcements;
    std::shared_ptr<ScoutModifierMap> defaultModifierValues;
    std::shared_ptr<ScoutModifierMap> additionalModifierValues;
};

// The notice to a player that someone scouted him.
class ScoutedReport {
public:
    static constexpr std::string_view TypeName = "ScoutedReport";

    ScoutedReport() = default;
    ScoutedReport(std::optional<std::string> scoutUserName, int32_t scoutUserAllianceID,
                  int32_t scoutUserLevel, World::Coordinate scoutUserCoordinate,
                  int32_t scoutUserWatchTowerLv, std::optional<std::string> scoutedUserName,
                  World::Coordinate scoutedUserCoordinate)
        : scoutUserName(std::move(scoutUserName)), scoutUserAllianceID(scoutUserAllianceID),
          scoutUserLevel(scoutUserLevel), scoutUserCoordinate(scoutUserCoordinate),
          scoutUserWatchTowerLv(scoutUserWatchTowerLv), scoutedUserName(std::move(scoutedUserName)),
          scoutedUserCoordinate(scoutedUserCoordinate) {}

    const std::optional<std::string>& ScoutUserName() const { return scoutUserName; }
    int32_t ScoutUserAllianceID() const { return scoutUserAllianceID; }
    int32_t ScoutUserLevel() const { return scoutUserLevel; }
    World::Coordinate ScoutUserCoordinate() const { return scoutUserCoordinate; }
    int32_t ScoutUserWatchTowerLv() const { return scoutUserWatchTowerLv; }
    const std::optional<std::string>& ScoutedUserName() const { return scoutedUserName; }
    World::Coordinate ScoutedUserCoordinate() const { return scoutedUserCoordinate; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("scoutUserName", self.scoutUserName);
        v("scoutUserAllianceID", self.scoutUserAllianceID);
        v("scoutUserLevel", self.scoutUserLevel);
        v("scoutUserCoordinate", self.scoutUserCoordinate);
        v("scoutUserWatchTowerLv", self.scoutUserWatchTowerLv);
        v("scoutedUserName", self.scoutedUserName);
        v("scoutedUserCoordinate", self.scoutedUserCoordinate);
    }

    std::optional<std::string> scoutUserName;
    int32_t scoutUserAllianceID = 0;
    int32_t scoutUserLevel = 0;
    World::Coordinate scoutUserCoordinate;
    int32_t scoutUserWatchTowerLv = 0;
    std::optional<std::string> scoutedUserName;
    World::Coordinate scoutedUserCoordinate;
};

// The report of the scouting player; WatchableLevel says how much the scouts could see.
class ScoutReport {
public:
    static constexpr std::string_view TypeName = "ScoutReport";

    ScoutReport() : scoutedUsers(std::make_shared<std::vector<std::shared_ptr<ScoutedUser>>>()) {}
    explicit ScoutReport(int32_t watchableLevel) : ScoutReport() { this->watchableLevel = watchableLevel; }
    using Users = std::vector<std::shared_ptr<User>>;
    // A player's city: its location and owner, and the scouted city with its reinforcements.
    ScoutReport(int32_t watchableLevel, const User& scoutedCityUser, const Users& reinforcements);
    // A plantation: the first march's destination and user, and one scouted user per march in order, each
    // with its user among `reinforcements` (a march whose user is not given is an ArgumentException).
    ScoutReport(int32_t watchableLevel, int32_t tileFamilyID,
                const std::vector<std::shared_ptr<World::March>>& marches, const Users& reinforcements,
                int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID);
    // An alliance building: its alliance, durability and building from the tile's territory detail, and one
    // scouted user per reinforcing march in the detail's order.
    ScoutReport(int32_t watchableLevel, const World::Tile& tile, const Users& reinforcements,
                int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID);
    // A throne post: its conquering alliance, one scouted user per reinforcing march (the user looked up by
    // the march's user id), the preset's flag and the tile's family.
    ScoutReport(int32_t watchableLevel, const World::Tile& tile,
                const Dictionary<int32_t, std::shared_ptr<User>>& users,
                const AllianceComponents::AllianceFlagComponent& flagPreset);

    int32_t WatchableLevel() const { return watchableLevel; }
    World::Coordinate Coordinate() const { return coordinate; }
    const std::shared_ptr<std::vector<std::shared_ptr<ScoutedUser>>>& ScoutedUsers() const {
        return scoutedUsers;
    }
    const std::shared_ptr<Mails::ScoutedCity>& ScoutedCity() const { return scoutedCity; }
    int32_t RepresentativeID() const { return representativeID; }
    void SetRepresentativeID(int32_t value) { representativeID = value; }
    int32_t Durability() const { return durability; }
    int32_t AllianceBuildingID() const { return allianceBuildingID; }
    int32_t TileFamilyID() const { return tileFamilyID; }
    int32_t FlagShapeID() const { return flagShapeID; }
    int32_t FlagColorID() const { return flagColorID; }
    int32_t FlagMarkID() const { return flagMarkID; }
    ScoutMailType ScoutType() const { return scoutType; }
    // A city report: the city's troops and every reinforcement's; otherwise every scouted user's.
    int32_t TotalTroopCount() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("watchableLevel", self.watchableLevel);
        v("coordinate", self.coordinate);
        v("scoutedUsers", self.scoutedUsers);
        v("scoutedCity", self.scoutedCity);
        v("representativeID", self.representativeID);
        v("durability", self.durability);
        v("allianceBuildingID", self.allianceBuildingID);
        v("tileFamilyID", self.tileFamilyID);
        v("flagShapeID", self.flagShapeID);
        v("flagColorID", self.flagColorID);
        v("flagMarkID", self.flagMarkID);
        v("scoutType", self.scoutType);
    }

    int32_t watchableLevel = 0;
    World::Coordinate coordinate;
    std::shared_ptr<std::vector<std::shared_ptr<ScoutedUser>>> scoutedUsers;
    std::shared_ptr<Mails::ScoutedCity> scoutedCity;
    int32_t representativeID = 0;
    int32_t durability = 0;
    int32_t allianceBuildingID = 0;
    int32_t tileFamilyID = 0;
    int32_t flagShapeID = 0;
    int32_t flagColorID = 0;
    int32_t flagMarkID = 0;
    ScoutMailType scoutType = ScoutMailType::UserCity;
};

} // namespace Tarnwick::Skarvo::Model::Mails
