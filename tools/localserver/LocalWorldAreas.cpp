/*
 * Builds the content of one map area around the player's castle. Area turns the area's number into
 * its corner tile and puts down castles, buildings and sites in a fixed order of precedence,
 * noting each square it fills so that a later tile gives way to an earlier one. The location
 * helpers give fixed offsets from the castle, so the same castle yields the same surroundings in
 * every request. NeighbourAttack uses the same offsets and the same neighbour, which keeps its
 * alert in step with the map.
 */
#include "tools/localserver/LocalWorldAreas.h"

#include <vector>

#include "core/IRandom.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/common/UserAppearance.h"
#include "model/records/MarchAlert.h"
#include "model/world/AllianceSite.h"
#include "model/world/AreaHistory.h"
#include "model/world/MapAlliance.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tools/localserver/LocalAllianceRoutes.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::World::Coordinate;
using Model::World::Tile;
using Model::World::WorldMap;

// Always the lowest choice: the sample sites come out the same on every run.
class FixedRandom final : public Model::IRandom {
public:
    int32_t Next() override { return 0; }
    // A range from 3 to 9 gives 3; the upper bound is not looked at.
    int32_t Next(int32_t minValue, int32_t) override { return minValue; }
    int32_t Next(int32_t) override { return 0; }
    double NextDouble() override { return 0.0; }
    void NextBytes(std::span<uint8_t> buffer) override {
        for (auto& b : buffer)
            b = 0;
    }
};

// A one-tile site, given by its offset from the area's lowest corner and its tile family.
struct Site {
    int32_t dx;
    int32_t dy;
    int32_t family;
};

// Offsets inside a 20 x 20 area, kept apart so that nothing overlaps.
constexpr Site EverySite[] = {{4, 4, LocalWorldAreas::FarmFamily},
                              {15, 6, LocalWorldAreas::RichFarmFamily},
                              {8, 15, LocalWorldAreas::MonsterFamily}};

// Each square runs from its anchor towards higher X and Y, with the far edge left out. Size 2 at X
// 4 covers 4 and 5, so a square at X 6 only touches it and is no overlap.
bool Overlaps(Coordinate a, int32_t sizeA, Coordinate b, int32_t sizeB) {
    return a.X < b.X + sizeB && b.X < a.X + sizeA && a.Y < b.Y + sizeB && b.Y < a.Y + sizeA;
}

} // namespace

// A castle at (50, 50) puts the gate at (44, 45). Near the map's edge these helpers can give a
// place off the map; Area then leaves the tile out.
Coordinate LocalWorldAreas::HellGateLocation(Coordinate castle) {
    return Coordinate(castle.X - 6, castle.Y - 5);
}

Coordinate LocalWorldAreas::NeighbourLocation(Coordinate castle) {
    return Coordinate(castle.X + 6, castle.Y + 3);
}

std::shared_ptr<Model::UserAppearance> LocalWorldAreas::Neighbour(const Model::UserAppearance& owner,
                                                                  bool allied) {
    auto neighbour = std::make_shared<Model::UserAppearance>();
    neighbour->userID = NeighbourID;
    neighbour->name = "Ostvik";
    neighbour->lordIconIndex = 2; // a sample portrait
    neighbour->castleLevel = 3;
    neighbour->lordLevel = 6;
    neighbour->power = NeighbourPower;
    // No upgrade runs: a finish time of 0 would count as an upgrade already done and show one level more.
    neighbour->castleUpgradeFinishTime = Model::UserAppearance::NoUpgrade;
    // He lost his castle's defence to a raid a while ago: his lord bleeds for hours yet, and the map shows
    // his castle burning.
    neighbour->bleedingEndTime = TimeHelper::UtcNow() + TimeSpan::FromHours(NeighbourBleedingHours);
    // `owner` is read for his alliance alone. If he has none, an allied neighbour stays a stranger
    // at level 3.
    if (allied && owner.allianceID != 0) {
        neighbour->allianceID = owner.allianceID;
        neighbour->castleLevel = 4;
    }
    return neighbour;
}

Coordinate LocalWorldAreas::DungeonLocation(Coordinate castle, int32_t nth) {
    return nth == 0 ? Coordinate(castle.X + 2, castle.Y + 3) : Coordinate(castle.X - 1, castle.Y + 4);
}

// There are two places only: any index but 0 gives the second.
Coordinate LocalWorldAreas::LeaderLocation(Coordinate castle, int32_t nth) {
    return nth == 0 ? Coordinate(castle.X + 8, castle.Y + 1) : Coordinate(castle.X + 1, castle.Y - 7);
}

Coordinate LocalWorldAreas::AllyLocation(Coordinate castle) {
    return Coordinate(castle.X - 6, castle.Y + 7);
}

// Null when the owner has no alliance or no resident bears AllyID; Area then draws no ally.
std::shared_ptr<Model::UserAppearance> LocalWorldAreas::Ally(const Model::UserAppearance& owner,
                                                             int32_t allyAlliance) {
    if (owner.allianceID == 0) return nullptr;
    for (const auto& resident : LocalResidents())
        if (resident && resident->userID == AllyID) {
            // A copy, so that the alliance set here does not change the resident's own record.
            auto ally = std::make_shared<Model::UserAppearance>(*resident);
            ally->allianceID = allyAlliance;
            return ally;
        }
    return nullptr;
}

std::shared_ptr<Model::MarchAlert> LocalWorldAreas::NeighbourAttack(Coordinate castle, int32_t playerID,
                                                                    DateTime now) {
    constexpr int32_t Infantry = 4010101; // the first tier of the infantry
    constexpr int32_t Soldiers = 1800;
    // An empty owner will do, as only the level, name and portrait are used.
    const auto neighbour = Neighbour(Model::UserAppearance(), false);
    auto alert = std::make_shared<Model::MarchAlert>();
    // The attacker fills the upper 32 bits and the player the lower, so a pair keeps its ID
    // between calls: 3 and 5 give 12884901893. The unsigned cast keeps a negative player ID from
    // spilling into the upper half.
    alert->MarchID = (static_cast<int64_t>(NeighbourID) << 32) | static_cast<uint32_t>(playerID);
    alert->Trait = Model::MarchAlertTrait::Attack;
    alert->Level = neighbour->castleLevel;
    alert->Name = neighbour->name;
    alert->IconIndex = neighbour->lordIconIndex;
    alert->Origin = NeighbourLocation(castle);
    alert->Destination = castle;
    alert->UpdateTime = now - TimeSpan::FromSeconds(60);
    alert->EndTime = now + TimeSpan::FromSeconds(MarchMinutes * 60);
    alert->Troops()->Add(Infantry, Soldiers);
    return alert;
}

// Null for a number outside the map's areas. Without an owner, everything placed around the castle
// is left out, and the alliance's buildings and the sites of EverySite remain.
std::shared_ptr<Model::World::AreaHistory>
LocalWorldAreas::Area(int32_t areaID, int32_t version, const Model::UserAppearance* owner, Coordinate castle,
                      bool throne, bool alliedNeighbour, const Model::World::MapAlliance* alliance,
                      int32_t allyAlliance) {
    if (areaID < 0 || areaID >= WorldMap::AreaMaxCount) return nullptr;
    // Areas are numbered row by row. On a map 10 areas wide with 20 x 20 tiles each, area 23 is
    // column 3 of row 2, and its corner is (60, 40).
    const Coordinate origin((areaID % WorldMap::AreaMaxWidth) * WorldMap::AreaTileWidth,
                            (areaID / WorldMap::AreaMaxWidth) * WorldMap::AreaTileHeight);
    // Looks at the anchor alone, so a building that reaches over a border belongs to one area and
    // is not sent twice.
    auto inArea = [origin](Coordinate at) {
        return at.X >= origin.X && at.X < origin.X + WorldMap::AreaTileWidth && at.Y >= origin.Y &&
               at.Y < origin.Y + WorldMap::AreaTileHeight;
    };
    FixedRandom random;
    const DateTime now = TimeHelper::UtcNow();
    auto tiles = std::make_shared<Model::World::AreaHistory::TileList>();
    std::vector<std::pair<Coordinate, int32_t>> taken;
    // Knows only the tiles placed in this call, and also refuses a square that would run past the
    // map's far edges.
    auto free = [&taken](Coordinate at, int32_t size) {
        for (const auto& [other, otherSize] : taken)
            if (Overlaps(at, size, other, otherSize)) return false;
        return at.X + size <= WorldMap::Width && at.Y + size <= WorldMap::Height;
    };
    auto city = [&](Coordinate at, std::shared_ptr<Model::UserAppearance> appearance) {
        if (!inArea(at) || !free(at, Tile::CitySize)) return;
        tiles->Add(Tile::CreateUserCity(at, std::move(appearance)));
        taken.emplace_back(at, Tile::CitySize);
    };
    // The player's castle comes first, so nothing can take its place.
    if (owner != nullptr) city(castle, std::make_shared<Model::UserAppearance>(*owner));
    // The alliance's buildings, as its sites hold them (each anchored at its place, covering its size).
    if (alliance != nullptr)
        for (const auto& [key, site] : alliance->MapSites()) {
            if (!site || !inArea(site->Location())) continue;
            // The marker is made before the free check because only its territory tells the
            // building's size.
            auto marker = Tile::CreateTerritoryMarker(site->Location(), *alliance, key);
            const int32_t size = marker->Territory()->TileSize();
            if (!free(site->Location(), size)) continue;
            tiles->Add(std::move(marker));
            taken.emplace_back(site->Location(), size);
        }
    if (owner != nullptr) {
        city(NeighbourLocation(castle), Neighbour(*owner, alliedNeighbour));
        // The ally stands in only when the neighbour is not one already.
        if (auto ally = Ally(*owner, allyAlliance); ally && !alliedNeighbour)
            city(AllyLocation(castle), std::move(ally));
        if (owner->allianceID != 0) {
            const auto leaders = LocalAllianceLeaders();
            for (std::size_t i = 0; i < leaders.size(); ++i)
                city(LeaderLocation(castle, static_cast<int32_t>(i)), leaders[i]);
        }
        const Coordinate gate = HellGateLocation(castle);
        // The size tested and the size noted below must be the same, or a later tile could be laid
        // over the gate.
        if (inArea(gate) && free(gate, 3)) {
            tiles->Add(Tile::CreateFixed(HellGateFamily, gate, now, random));
            taken.emplace_back(gate, 3);
        }
        for (const int32_t nth : {0, 1})
            if (const Coordinate dungeon = DungeonLocation(castle, nth);
                inArea(dungeon) && free(dungeon, 2)) {
                tiles->Add(Tile::CreateSpawned(DungeonFamily, dungeon, now, random));
                taken.emplace_back(dungeon, 2);
            }
        const Coordinate elite(castle.X - 5, castle.Y + 3);
        if (inArea(elite) && free(elite, 2)) {
            tiles->Add(Tile::CreateFixed(EliteFarmFamily, elite, now, random));
            taken.emplace_back(elite, 2);
        }
        const std::pair<Coordinate, int32_t> goods[] = {
            {Coordinate(castle.X - 3, castle.Y), SawmillFamily},
            {Coordinate(castle.X + 3, castle.Y + 1), IronMineFamily},
            {Coordinate(castle.X - 2, castle.Y - 2), ManaMineFamily},
            {Coordinate(castle.X + 1, castle.Y - 3), GoldMineFamily}};
        for (const auto& [at, family] : goods)
            if (inArea(at) && free(at, 1)) {
                tiles->Add(Tile::CreateSpawned(family, at, now, random));
                taken.emplace_back(at, 1);
            }
        const Coordinate palace(castle.X + 5, castle.Y - 6);
        // For a castle at (50, 50) the palace covers X 55 to 57 and its posts stand at X 53 and
        // 59, one tile clear on each side. The posts are tried only once the palace is placed.
        if (throne && inArea(palace) && free(palace, 3)) {
            tiles->Add(Tile::CreateThrone(palace, ThroneFamily, random));
            taken.emplace_back(palace, 3);
            const Coordinate posts[2] = {Coordinate(palace.X - 2, palace.Y + 1),
                                         Coordinate(palace.X + 4, palace.Y + 1)};
            for (int i = 0; i < 2; ++i)
                if (inArea(posts[i]) && free(posts[i], 1)) {
                    tiles->Add(Tile::CreateThronePost(posts[i], ThronePostFamilies[i]));
                    taken.emplace_back(posts[i], 1);
                }
        }
    }
    // Comes last, so these sites give way to everything above. They need no inArea test, as their
    // offsets lie within the area.
    for (const Site& site : EverySite) {
        const Coordinate at(origin.X + site.dx, origin.Y + site.dy);
        if (!free(at, 1)) continue;
        tiles->Add(Tile::CreateSpawned(site.family, at, now, random));
        taken.emplace_back(at, 1);
    }
    return std::make_shared<Model::World::AreaHistory>(areaID, version, tiles);
}

} // namespace Tarnwick::Skarvo::Tools
