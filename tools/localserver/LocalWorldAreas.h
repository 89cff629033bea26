#pragma once

// The local server's sample world: what a joined map area holds. Every area carries the same few sites at
// fixed places (two farms and a monster); the area of a logged-in player's castle holds that castle and,
// beside it, a hell gate, two dungeons, an elite farm, a sawmill, an iron, a mana and a gold mine, a
// neighbour's castle and, for an owner in an alliance, an ally's. The capital and flags of the owner's
// alliance stand in whichever area holds their places. Deterministic, so a run shows the same map each time.

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {
class MarchAlert;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class AreaHistory;
class MapAlliance;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Tools {

struct LocalWorldAreas {
    static constexpr int32_t FarmFamily = 6600001;
    static constexpr int32_t RichFarmFamily = 6600002;
    static constexpr int32_t EliteFarmFamily = 6600401;
    // One site of each other kind of goods (wood, iron, mana, gold), around the owner's castle.
    static constexpr int32_t SawmillFamily = 6600011;
    static constexpr int32_t IronMineFamily = 6600021;
    static constexpr int32_t ManaMineFamily = 6600031;
    static constexpr int32_t GoldMineFamily = 6600041;
    static constexpr int32_t MonsterFamily = 6600101;
    static constexpr int32_t HellGateFamily = 6600201;
    // The hell gate north-west of the owner's castle (three by three tiles), which his alliance may rally on.
    static Model::World::Coordinate HellGateLocation(Model::World::Coordinate castle);
    // Two dungeons of the first level (two by two tiles each) south of the owner's castle: while his heroes
    // explore one, the other is still there to explore.
    static constexpr int32_t DungeonFamily = 6600301;
    static Model::World::Coordinate DungeonLocation(Model::World::Coordinate castle, int32_t nth = 0);
    static constexpr int32_t ThroneFamily = 6600501;
    static constexpr int32_t ThronePostFamilies[2] = {6600601, 6600602};

    // The whole area `areaID` at `version`; the owner's castle stands at `castle` when it lies inside.
    // With `throne`, the throne and its two posts stand on the castle's other side. With `alliedNeighbour`,
    // the neighbour is of the owner's alliance (see Neighbour). `alliance`'s sites whose place lies in the
    // area stand there as territory markers, after the owner's castle and before every sample site (a
    // sample site they would overlap is left out). `allyAlliance` is the alliance that holds the ally (see
    // Ally). Null for an area id off the map.
    static std::shared_ptr<Model::World::AreaHistory>
    Area(int32_t areaID, int32_t version, const Model::UserAppearance* owner, Model::World::Coordinate castle,
         bool throne = false, bool alliedNeighbour = false,
         const Model::World::MapAlliance* alliance = nullptr, int32_t allyAlliance = 0);

    // The neighbour beside a castle at `castle`: where his castle stands, and his look. He belongs to no
    // alliance and his castle has no embassy yet (level 3); `allied`, he is a member of the owner's alliance
    // (when the owner has one) with a castle whose embassy takes reinforcements (level 4). His castle burns
    // (his lord bleeds) for NeighbourBleedingHours from the moment his look is made.
    static constexpr int32_t NeighbourID = 900001;
    static constexpr int32_t NeighbourPower = 42'000;
    static constexpr int32_t NeighbourBleedingHours = 3;
    static Model::World::Coordinate NeighbourLocation(Model::World::Coordinate castle);
    static std::shared_ptr<Model::UserAppearance> Neighbour(const Model::UserAppearance& owner, bool allied);

    // The ally beside a castle whose owner belongs to an alliance: the sample alliance's Manager, her castle
    // on the castle's other side and past the level that opens its embassy, so her castle takes
    // reinforcements. She stands in the alliance that holds her, `allyAlliance` (0: none), whatever the
    // owner's: she is his ally while his alliance is hers (the sample alliance's Master's), and a castle of
    // another alliance or of none beside the founder of a new one. None beside an owner outside alliances,
    // nor beside one whose neighbour is his ally already.
    static constexpr int32_t AllyID = 92001;
    static Model::World::Coordinate AllyLocation(Model::World::Coordinate castle);
    static std::shared_ptr<Model::UserAppearance> Ally(const Model::UserAppearance& owner,
                                                       int32_t allyAlliance);

    // Where the castles of the first alliances' leaders (LocalAllianceLeaders) stand beside a castle whose
    // owner belongs to an alliance, the `nth` leader's: farther from it than the neighbour's.
    static Model::World::Coordinate LeaderLocation(Model::World::Coordinate castle, int32_t nth);

    // The watchtower's alert of the neighbour's attack on the castle at `castle` of the player `playerID`:
    // his army set off from his castle a minute before `now` and arrives MarchMinutes later. The march's id
    // is the player's own, so an alert the player ignored stays ignored at his next login.
    static constexpr int32_t MarchMinutes = 40;
    static std::shared_ptr<Model::MarchAlert> NeighbourAttack(Model::World::Coordinate castle,
                                                              int32_t playerID, DateTime now);
};

} // namespace Tarnwick::Skarvo::Tools
