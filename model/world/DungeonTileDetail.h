#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/TrackedObject.h"
#include "model/world/MarchOwner.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// A dungeon on the map: its boss and what the boss drops, the monsters still inside, how many players
// explore it, and the queue of coming encounters (each instant held once, naming the march it concerns).
class DungeonTileDetail : public Model::TrackedObject<DungeonTileDetail> {
public:
    static constexpr std::string_view TypeName = "DungeonTileDetail";
    using CountMap = SortedDictionary<int32_t, int32_t>;
    using EncounterMap = SortedDictionary<DateTime, int64_t>;

    // Exploration seconds of one stay before modifiers ("magic.InitValue.ExpeditionDungeonValue").
    static int32_t DefaultExpeditionTime();
    // Time between two encounters of one march ("magic.InitValue.ExpeditionInterval"); a period that is not
    // above 0 fails with ArgumentException.
    static TimeSpan EncounterPeriod();

    DungeonTileDetail();
    // Draws a dungeon for `tile` (which must have its family and the family's Dungeon row): the boss level,
    // the boss, its reward, then one pick per group of ten normal monsters.
    DungeonTileDetail(World::Tile* tile, IRandom& random);

    void Setup(World::Tile* owner) { tile = owner; }
    World::Tile* Tile() const { return tile; }

    int32_t BossMonsterID() const { return bossMonsterID; }
    ReadOnlySortedDictionary<int32_t, int32_t> Monsters() const { return monsters; }
    ReadOnlySortedDictionary<int32_t, int32_t> BossReward() const { return bossReward; }
    ReadOnlySortedDictionary<DateTime, int64_t> Encounters() const { return encounters; }
    int32_t RemainMonsterCount() const;
    int32_t ExploringUserCount() const { return exploringUserCount; }
    void SetExploringUserCount(int32_t value) { exploringUserCount = value; }
    // The marches of the queue in time order, once per queued encounter.
    std::vector<int64_t> ExploringMarchIds() const;
    bool IsExploring(int64_t marchID) const;
    // The earliest queued instant; the largest time when the queue is empty.
    DateTime NextEncounterTime() const;

    // A copy with its own monster map, boss reward and encounter queue, so changing one never changes the
    // other.
    std::shared_ptr<DungeonTileDetail> Clone() const;

    // A dungeon march arrives: one more explorer, its first encounter one period after arrival, and it
    // stays Exploring for the expedition time plus the player's extension. The detail must be linked to its
    // tile.
    void Arrive(const MarchOwner& user, March& march);
    void Leave(int64_t marchID);
    // Queues the march at the first free instant from `time` on (one tick later while taken).
    void AddEncounter(DateTime time, int64_t marchID);
    // The earlier of the next period and one second after the stay ends.
    void EnqueueNextEncounter(DateTime lastEncounterTime, int64_t marchID, DateTime marchEndTime);
    // Takes the earliest entry: its march and instant; march 0 and the largest time when empty.
    std::pair<int64_t, DateTime> DequeueNextEncounter();
    void RemoveMonster(int32_t monsterID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("bossMonsterID", self.bossMonsterID);
        v("monsters", self.monsters);
        v("bossReward", self.bossReward);
        v("exploringUserCount", self.exploringUserCount);
        v("encounters", self.encounters);
    }

    World::Tile* tile = nullptr;
    int32_t bossMonsterID = 0;
    std::shared_ptr<CountMap> monsters;
    std::shared_ptr<CountMap> bossReward;
    int32_t exploringUserCount = 0;
    std::shared_ptr<EncounterMap> encounters;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
