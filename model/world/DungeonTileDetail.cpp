/*
 * Draws a dungeon's boss, reward and monsters for its tile, then keeps a time-ordered queue that
 * tells which march has the next encounter. Arrive queues a march's first encounter;
 * DequeueNextEncounter takes the earliest entry, and EnqueueNextEncounter can put the same march
 * back for a later one. Both ways in go through AddEncounter, because the queue is keyed by
 * instant and two marches cannot share one. The explorer count is a separate number that Arrive
 * raises and Leave lowers.
 */
#include "model/world/DungeonTileDetail.h"

#include <algorithm>
#include <string>

#include "core/DictionaryExtension.h"
#include "core/ListExtension.h"
#include "core/StandardExceptions.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/DungeonMonsterTrait.h"
#include "data/Gacha.h"
#include "data/InvalidDataException.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/TileFamily.h"
#include "model/world/March.h"
#include "model/world/MarchGathering.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

namespace {

using MonsterList = std::vector<std::shared_ptr<const DungeonMonster>>;

// The monsters of a trait and level; none for a level the table has no slot for.
const MonsterList& MonstersAt(DungeonMonsterTrait trait, int32_t level) {
    // Static because the function returns a reference; a local list would be gone when the caller
    // reads it.
    static const MonsterList none;
    if (level < 0 || level >= DungeonMonster::GetLevelCount(trait)) return none;
    return DungeonMonster::GetList(trait, level);
}

} // namespace

int32_t DungeonTileDetail::DefaultExpeditionTime() {
    // Read once and kept, so a later change of the table value is not seen here.
    static const int32_t value = MagicValue::Get("magic.InitValue.ExpeditionDungeonValue");
    return value;
}

TimeSpan DungeonTileDetail::EncounterPeriod() {
    // If the check throws, the static stays uninitialised and the next call reads the value again.
    static const TimeSpan period = [] {
        const int32_t seconds = MagicValue::Get("magic.InitValue.ExpeditionInterval");
        if (seconds <= 0)
            throw ArgumentException("magic.InitValue.ExpeditionInterval: an encounter period of " +
                                    std::to_string(seconds) + " seconds is not above 0");
        return TimeSpan::FromSeconds(seconds);
    }();
    return period;
}

DungeonTileDetail::DungeonTileDetail()
    : monsters(std::make_shared<CountMap>()), bossReward(std::make_shared<CountMap>()),
      encounters(std::make_shared<EncounterMap>()) {}

// Delegating to the default constructor creates the three maps first; the draws below write into
// them.
DungeonTileDetail::DungeonTileDetail(World::Tile* tile, IRandom& random) : DungeonTileDetail() {
    const auto family = tile ? tile->Family() : nullptr;
    if (!family) throw InvalidDataException("A dungeon tile needs its tile family row");
    const auto dungeon = Dungeon::Get(family->DungeonID());
    if (!dungeon)
        throw InvalidDataException("Tile family " + std::to_string(family->ID()) + " names dungeon " +
                                   std::to_string(family->DungeonID()) + ", which has no row");

    // The + 1 lets the highest level be drawn: with levels 3 to 5 the call is Next(3, 6). Without
    // a boss at the drawn level, the boss id stays 0 and the reward empty.
    const int32_t bossLevel = random.Next(dungeon->MinBossLevel(), dungeon->MaxBossLevel() + 1);
    if (const auto boss = ListExtension::Pick(MonstersAt(DungeonMonsterTrait::Boss, bossLevel), random)) {
        bossMonsterID = boss->ID();
        Gacha::Generate(random, boss->FixedGachaID(), *bossReward);
    }

    MonsterList candidates;
    for (int32_t level = dungeon->MinMonsterLevel(); level <= dungeon->MaxMonsterLevel(); ++level) {
        const auto& atLevel = MonstersAt(DungeonMonsterTrait::Normal, level);
        candidates.insert(candidates.end(), atLevel.begin(), atLevel.end());
    }
    // Each pick adds ten of one monster, so the total rounds up to full tens: a count of 25 makes
    // three picks (n = 0, 10, 20) and 30 monsters. Picking the same monster twice gives it 20. The
    // 64-bit counter cannot overflow when stepping past a large count.
    for (int64_t n = 0; n < dungeon->TotalMonsterCount(); n += 10)
        if (const auto monster = ListExtension::Pick(candidates, random))
            DictionaryExtension::IncreaseValue(*monsters, monster->ID(), 10);
    Setup(tile);
}

int32_t DungeonTileDetail::RemainMonsterCount() const {
    return DictionaryExtension::SumValue(*monsters);
}

std::vector<int64_t> DungeonTileDetail::ExploringMarchIds() const {
    std::vector<int64_t> ids;
    ids.reserve(static_cast<std::size_t>(encounters->Count()));
    for (const auto& [at, marchID] : *encounters)
        ids.push_back(marchID);
    return ids;
}

// Scans the whole queue, as it is keyed by time and not by march. A march whose only entry was
// just dequeued counts as not exploring until it is queued again.
bool DungeonTileDetail::IsExploring(int64_t marchID) const {
    for (const auto& [at, queued] : *encounters)
        if (queued == marchID) return true;
    return false;
}

DateTime DungeonTileDetail::NextEncounterTime() const {
    return encounters->IsEmpty() ? DateTime::MaxValue : encounters->begin()->first;
}

std::shared_ptr<DungeonTileDetail> DungeonTileDetail::Clone() const {
    // The copy constructor copies only the pointers, so both objects would share their maps
    // without the three replacements below. The tile pointer stays the same as the original's.
    auto copy = std::make_shared<DungeonTileDetail>(*this);
    copy->monsters = std::make_shared<CountMap>(*monsters);
    copy->bossReward = std::make_shared<CountMap>(*bossReward);
    copy->encounters = std::make_shared<EncounterMap>(*encounters);
    return copy;
}

void DungeonTileDetail::Arrive(const MarchOwner& user, March& march) {
    if (!tile) throw InvalidOperationException("The dungeon detail is not linked to its tile");
    const DateTime arrival = march.EndTime();
    const TimeSpan period = EncounterPeriod();
    // Added in 64 bits: 300 seconds with an extension of 60 make a stay of 360. The period and
    // both times are worked out before the count and queue change, so a bad period throws with the
    // detail untouched.
    const int64_t stay = static_cast<int64_t>(DefaultExpeditionTime()) +
                         user.MarchModifier(ModifierTrait::ExtendExploreDungeonValue);
    const DateTime firstEncounter = MarchGathering::Later(arrival, period);
    const DateTime stayEnd = MarchGathering::Later(arrival, TimeSpan(stay * TimeSpan::TicksPerSecond));
    ++exploringUserCount;
    AddEncounter(firstEncounter, march.ID());
    march.Stay(*tile, MarchStatus::Exploring, stayEnd);
}

void DungeonTileDetail::Leave(int64_t marchID) {
    (void)marchID;
    --exploringUserCount;
}

void DungeonTileDetail::AddEncounter(DateTime time, int64_t marchID) {
    DateTime at = time;
    // Set on a taken instant would replace the other march's encounter. If instants T and T + 1
    // tick are taken, this march gets T + 2 ticks.
    while (encounters->ContainsKey(at))
        at = at.AddTicks(1);
    encounters->Set(at, marchID);
}

void DungeonTileDetail::EnqueueNextEncounter(DateTime lastEncounterTime, int64_t marchID,
                                             DateTime marchEndTime) {
    // With a 60-second period and a last encounter at second 100, a stay ending at 200 queues 160,
    // while one ending at 130 queues 131.
    const DateTime next = MarchGathering::Later(lastEncounterTime, EncounterPeriod());
    const DateTime last = MarchGathering::Later(marchEndTime, TimeSpan::FromSeconds(1));
    AddEncounter(std::min(next, last), marchID);
}

std::pair<int64_t, DateTime> DungeonTileDetail::DequeueNextEncounter() {
    if (encounters->IsEmpty()) return {0, DateTime::MaxValue};
    // Copies the entry, since Remove destroys the one in the map before the values are returned.
    const auto [at, marchID] = *encounters->begin();
    encounters->Remove(at);
    return {marchID, at};
}

void DungeonTileDetail::RemoveMonster(int32_t monsterID) {
    // Counts single monsters, although the constructor adds them in tens.
    DictionaryExtension::IncreaseValue(*monsters, monsterID, -1);
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
