#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/IRandom.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TileFamily.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"
#include "model/world/Coordinate.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MapAlliance.h"
#include "model/world/MarchOwner.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/UserCityTileDetail.h"

namespace Tarnwick::Skarvo::Model::World {

class March;
class Throne;

namespace TileDetails {
class TerritoryMarkerTileDetail;
class PlantationTileDetail;
class DungeonTileDetail;
class ElitePlantationTileDetail;
class ThronePostTileDetail;
} // namespace TileDetails

// One object standing on the world map, stored at its anchor cell: its position and kind, the one detail
// that carries the state of its kind, a battle fought on it, and the queue of marches whose next event
// happens at it. The server sends tiles whole; Setup links a received tile's detail back to it.
class Tile : public Model::TrackedObject<Tile> {
public:
    static constexpr std::string_view TypeName = "Tile";
    // A city covers 2 x 2 cells.
    static constexpr int32_t CitySize = 2;
    static constexpr int32_t MapWidth = 1200;

    Tile();
    // Id and location set; the kind comes from the family row when familyID is not 0 (a missing row fails
    // with InvalidDataException).
    Tile(World::Coordinate location, int32_t familyID);
    Tile(World::Coordinate location, TileTrait trait);

    static constexpr int32_t GetID(int32_t x, int32_t y) { return x + y * MapWidth; }
    static constexpr int32_t GetID(World::Coordinate coord) { return GetID(coord.X, coord.Y); }
    static constexpr World::Coordinate GetCoordinate(int32_t tileID) {
        return World::Coordinate(tileID % MapWidth, tileID / MapWidth);
    }

    static std::shared_ptr<Tile> CreateUserCity(World::Coordinate location,
                                                std::shared_ptr<Model::UserAppearance> userAppearance);
    // An alliance building built from the alliance's site of that key (a missing key fails with
    // KeyNotFoundException).
    static std::shared_ptr<Tile> CreateTerritoryMarker(World::Coordinate location,
                                                       const MapAlliance& alliance, int32_t buildingKey);
    // The throne, its first war drawn from `random`; a family of another kind fails with ArgumentException
    // naming "familyID".
    static std::shared_ptr<Tile> CreateThrone(World::Coordinate location, int32_t familyID, IRandom& random);
    // A throne post; a family of another kind fails with ArgumentException naming "familyID".
    static std::shared_ptr<Tile> CreateThronePost(World::Coordinate location, int32_t familyID);
    // A spawned resource site, dungeon (drawn from `random`) or monster with its detail. A family of a kind
    // that is not spawned fails with ArgumentException naming "familyID".
    static std::shared_ptr<Tile> CreateSpawned(int32_t familyID, World::Coordinate location,
                                               DateTime createTime, IRandom& random);
    // A fixed hell gate or elite resource site whose update time is the create time. Another kind fails
    // with ArgumentException naming "familyID".
    static std::shared_ptr<Tile> CreateFixed(int32_t familyID, World::Coordinate location,
                                             DateTime createTime, IRandom& random);

    int32_t ID() const { return id; }
    int32_t FamilyID() const { return familyID; }
    void SetFamilyID(int32_t value) { familyID = value; }
    TileTrait Trait() const { return trait; }
    void SetTrait(TileTrait value) { trait = value; }
    bool Removed() const { return removed; }
    void SetRemoved(bool value) { removed = value; }
    World::Coordinate Coordinate() const { return location; }
    const std::shared_ptr<TileBattleInfo>& BattleInfo() const { return battleInfo; }
    void SetBattleInfo(std::shared_ptr<TileBattleInfo> value) { battleInfo = std::move(value); }

    const std::shared_ptr<TileDetails::UserCityTileDetail>& UserCity() const { return userCity; }
    const std::shared_ptr<TileDetails::TerritoryMarkerTileDetail>& Territory() const { return territory; }
    const std::shared_ptr<TileDetails::PlantationTileDetail>& Plantation() const { return plantation; }
    const std::shared_ptr<TileDetails::MonsterTileDetail>& Monster() const { return monster; }
    const std::shared_ptr<TileDetails::DungeonTileDetail>& Dungeon() const { return dungeon; }
    const std::shared_ptr<TileDetails::ElitePlantationTileDetail>& ElitePlantation() const {
        return elitePlantation;
    }
    const std::shared_ptr<TileDetails::HellGateTileDetail>& HellGate() const { return hellGate; }
    const std::shared_ptr<World::Throne>& Throne() const { return throne; }
    const std::shared_ptr<TileDetails::ThronePostTileDetail>& ThronePost() const { return thronePost; }

    // The family row; null for family 0 or an id without a row.
    std::shared_ptr<const TileFamily> Family() const;

    // Side of the square the tile covers: the family's size, else CitySize for a city, the marker's size
    // for a territory marker (1 while its detail is missing), else 1.
    int32_t Size() const;
    bool Settled() const { return trait == TileTrait::UserCity; }
    // The city's owner; null without a city detail.
    std::shared_ptr<Model::UserAppearance> Settler() const;
    // The city's owner, or the player gathering on a resource site; 0 for other kinds and when the part is
    // missing.
    int32_t OccupiedUserID() const;
    // The alliance of the city's owner, of the march gathering on a resource site, of the gatherer
    // finishing first on an elite site, or of a territory marker; 0 for other kinds and when the part is
    // missing.
    int32_t OccupiedAllianceID() const;
    // The text shown for the tile as a march target: the city owner's name, the gathering march's name on
    // an occupied resource site, the monster's name, a territory marker's building name, else the family's
    // name (empty without a family row).
    std::string TargetName() const;

    // A gathering march the server reports: an elite site adds its gathering, a resource site rebuilds
    // its one gathering; other kinds do nothing.
    void UpdateUserData(const MarchOwner& user, std::shared_ptr<March> march);
    // Whether the march is stationed at or takes part in this tile: the resource site's gathering march,
    // one of the elite site's gatherings, one of the dungeon's explorers, one of a throne post's or a
    // territory marker's reinforcements; never for monsters, hell gates and the throne. A city or an
    // invalid tile fails with InvalidOperationException.
    bool HasMarch(int64_t marchID) const;
    // A territory marker takes the alliance's emblem; other kinds do nothing.
    void UpdateFlagPreset(const MapAlliance& alliance);

    // Derives what is not sent: the kind from the family row (family 0 keeps the sent kind), then links the
    // kind's detail back to this tile. A family id without a row, or a missing detail for a kind that has
    // one, fails with InvalidDataException and leaves the tile as it was.
    void Setup();

    // The march-event queue: each queued march at its own instant.
    ReadOnlySortedDictionary<DateTime, int64_t> MarchEventIds() const { return marchEventIds; }
    // The earliest queued instant; the largest time when the queue is empty.
    DateTime NextMarchEventTime() const;
    // The march of the earliest entry; 0 when empty.
    int64_t NextEventMarchID() const;
    // Queues the march at its end time, one tick later while that instant is taken, and moves the march's
    // end time to the instant used. A march queued for the first time stamps the incoming times.
    void AddMarchEvent(March& march);
    void RemoveMarchEvent(int64_t marchID);
    // Takes the earliest entry off the queue; 0 when empty.
    int64_t DequeueNextEventMarchID();

    DateTime LastDepartedIncomingAttackTime() const { return lastDepartedIncomingAttackTime; }
    void SetLastDepartedIncomingAttackTime(DateTime value) { lastDepartedIncomingAttackTime = value; }
    DateTime LastDepartedIncomingScoutTime() const { return lastDepartedIncomingScoutTime; }
    void SetLastDepartedIncomingScoutTime(DateTime value) { lastDepartedIncomingScoutTime = value; }
    DateTime LastDeclaredIncomingRallyTime() const { return lastDeclaredIncomingRallyTime; }
    void SetLastDeclaredIncomingRallyTime(DateTime value) { lastDeclaredIncomingRallyTime = value; }

    // The members the codec reads and sets.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("familyID", self.familyID);
        v("Trait", self.trait);
        v("location", self.location);
        v("BattleInfo", self.battleInfo);
        v("userCity", self.userCity);
        v("territory", self.territory);
        v("plantation", self.plantation);
        v("monster", self.monster);
        v("dungeon", self.dungeon);
        v("elitePlantation", self.elitePlantation);
        v("hellGate", self.hellGate);
        v("thronePost", self.thronePost);
    }

    int32_t id = 0;
    int32_t familyID = 0;
    TileTrait trait = TileTrait::Invalid;
    bool removed = false;
    World::Coordinate location;
    std::shared_ptr<TileBattleInfo> battleInfo;
    std::shared_ptr<TileDetails::UserCityTileDetail> userCity;
    std::shared_ptr<TileDetails::TerritoryMarkerTileDetail> territory;
    std::shared_ptr<TileDetails::PlantationTileDetail> plantation;
    std::shared_ptr<TileDetails::MonsterTileDetail> monster;
    std::shared_ptr<TileDetails::DungeonTileDetail> dungeon;
    std::shared_ptr<TileDetails::ElitePlantationTileDetail> elitePlantation;
    std::shared_ptr<TileDetails::HellGateTileDetail> hellGate;
    std::shared_ptr<World::Throne> throne;
    std::shared_ptr<TileDetails::ThronePostTileDetail> thronePost;

private:
    // The two maps always hold the same pairs.
    std::shared_ptr<Dictionary<int64_t, DateTime>> marchEventTimes;
    std::shared_ptr<SortedDictionary<DateTime, int64_t>> marchEventIds;
    DateTime lastDepartedIncomingAttackTime;
    DateTime lastDepartedIncomingScoutTime;
    DateTime lastDeclaredIncomingRallyTime;
};

} // namespace Tarnwick::Skarvo::Model::World
