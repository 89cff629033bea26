/*
 * Builds map tiles and answers questions about them according to their kind. A kind with state of
 * its own keeps it in a matching detail pointer, and the methods switch on trait to reach it. The
 * factories create a tile together with its detail, while Setup checks the detail of a tile that
 * arrived with one and links it back to the tile. The march events form a queue of two maps, march
 * id to time and time to march id, which must mirror each other so that the earliest event can be
 * read from the front.
 */
#include "model/world/Tile.h"

#include <string>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/InvalidDataException.h"
#include "data/Monster.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/ThronePostTileDetail.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

// Turns a missing row into an exception at once, so callers use the result without a null check;
// Tile::Family returns the plain lookup and does need one.
std::shared_ptr<const TileFamily> RequireFamily(int32_t familyID) {
    auto family = TileFamily::Get(familyID);
    if (!family) throw InvalidDataException("Tile family " + std::to_string(familyID) + " has no row");
    return family;
}

template <class Detail>
void RequireDetail(const std::shared_ptr<Detail>& detail, TileTrait trait, int32_t id) {
    if (!detail)
        throw InvalidDataException("Tile " + std::to_string(id) + " of kind " +
                                   std::to_string(static_cast<int32_t>(trait)) +
                                   " arrived without its detail");
}

} // namespace

Tile::Tile()
    : marchEventTimes(std::make_shared<Dictionary<int64_t, DateTime>>()),
      marchEventIds(std::make_shared<SortedDictionary<DateTime, int64_t>>()) {}

Tile::Tile(World::Coordinate location, int32_t familyID) : Tile() {
    // Family 0 skips the lookup and keeps the default trait. Another id without a row throws, so
    // no tile is built.
    if (familyID != 0) trait = RequireFamily(familyID)->Trait();
    id = GetID(location);
    this->location = location;
    this->familyID = familyID;
}

Tile::Tile(World::Coordinate location, TileTrait trait) : Tile() {
    id = GetID(location);
    this->location = location;
    this->trait = trait;
}

std::shared_ptr<Tile> Tile::CreateUserCity(World::Coordinate location,
                                           std::shared_ptr<Model::UserAppearance> userAppearance) {
    auto tile = std::make_shared<Tile>(location, TileTrait::UserCity);
    tile->userCity = std::make_shared<TileDetails::UserCityTileDetail>(tile.get(), std::move(userAppearance));
    return tile;
}

std::shared_ptr<Tile> Tile::CreateTerritoryMarker(World::Coordinate location, const MapAlliance& alliance,
                                                  int32_t buildingKey) {
    auto tile = std::make_shared<Tile>(location, TileTrait::TerritoryMarker);
    tile->territory =
        std::make_shared<TileDetails::TerritoryMarkerTileDetail>(tile.get(), alliance, buildingKey);
    return tile;
}

std::shared_ptr<Tile> Tile::CreateThrone(World::Coordinate location, int32_t familyID, IRandom& random) {
    auto tile = std::make_shared<Tile>(location, familyID);
    if (tile->trait != TileTrait::Throne)
        throw ArgumentException("familyID: tile family " + std::to_string(familyID) + " is not the throne");
    tile->throne = std::make_shared<World::Throne>(location, random);
    return tile;
}

std::shared_ptr<Tile> Tile::CreateThronePost(World::Coordinate location, int32_t familyID) {
    auto tile = std::make_shared<Tile>(location, familyID);
    if (tile->trait != TileTrait::ThronePost)
        throw ArgumentException("familyID: tile family " + std::to_string(familyID) +
                                " is not a throne post");
    // The detail keeps a plain pointer to the tile that owns it, so it must not be used after the
    // tile is gone. A shared pointer back would keep both alive for good.
    tile->thronePost = std::make_shared<TileDetails::ThronePostTileDetail>(tile.get());
    return tile;
}

// The trait taken from the family row picks the detail to build. Monsters, normal resources and
// dungeons qualify; another kind throws and the tile is released. Each detail is handed what it
// needs: the creation time, the random source, or both for a monster.
std::shared_ptr<Tile> Tile::CreateSpawned(int32_t familyID, World::Coordinate location, DateTime createTime,
                                          IRandom& random) {
    auto tile = std::make_shared<Tile>(location, familyID);
    switch (tile->trait) {
    case TileTrait::NormalMonster:
        tile->monster = std::make_shared<TileDetails::MonsterTileDetail>(tile.get(), createTime, random);
        return tile;
    case TileTrait::NormalResource:
        tile->plantation = std::make_shared<TileDetails::PlantationTileDetail>(tile.get(), createTime);
        return tile;
    case TileTrait::Dungeon:
        tile->dungeon = std::make_shared<TileDetails::DungeonTileDetail>(tile.get(), random);
        return tile;
    default:
        throw ArgumentException("familyID: tile family " + std::to_string(familyID) + " is not spawned");
    }
}

// The counterpart of CreateSpawned for hell gates and elite resources, whose details are given the
// creation time but no random source. A family accepted by one of the two factories is refused by
// the other.
std::shared_ptr<Tile> Tile::CreateFixed(int32_t familyID, World::Coordinate location, DateTime createTime,
                                        IRandom& random) {
    (void)random;
    auto tile = std::make_shared<Tile>(location, familyID);
    switch (tile->trait) {
    case TileTrait::HellGate:
        tile->hellGate = std::make_shared<TileDetails::HellGateTileDetail>(tile.get(), createTime);
        return tile;
    case TileTrait::EliteResource:
        tile->elitePlantation =
            std::make_shared<TileDetails::ElitePlantationTileDetail>(tile.get(), createTime);
        return tile;
    default:
        throw ArgumentException("familyID: tile family " + std::to_string(familyID) + " is not fixed");
    }
}

std::shared_ptr<const TileFamily> Tile::Family() const {
    return familyID == 0 ? nullptr : TileFamily::Get(familyID);
}

int32_t Tile::Size() const {
    // The family row wins when there is one. The sizes of a city or marker apply only without it,
    // and 1 stands for everything else, including a marker without its detail.
    if (const auto family = Family()) return family->Size();
    if (trait == TileTrait::UserCity) return CitySize;
    if (trait == TileTrait::TerritoryMarker && territory) return territory->TileSize();
    return 1;
}

std::shared_ptr<Model::UserAppearance> Tile::Settler() const {
    return userCity ? userCity->UserAppearance() : nullptr;
}

// 0 stands for nobody: it covers kinds that report no user as well as a city or resource whose
// detail or appearance is absent. Elite resources and territory markers give 0 here although
// OccupiedAllianceID may name an alliance for them.
int32_t Tile::OccupiedUserID() const {
    switch (trait) {
    case TileTrait::UserCity: {
        const auto settler = Settler();
        return settler ? settler->UserID() : 0;
    }
    case TileTrait::NormalResource: {
        const auto gatherer = plantation ? plantation->MarchAppearance() : nullptr;
        return gatherer ? gatherer->UserID() : 0;
    }
    default:
        return 0;
    }
}

int32_t Tile::OccupiedAllianceID() const {
    switch (trait) {
    case TileTrait::UserCity: {
        const auto settler = Settler();
        return settler ? settler->AllianceID() : 0;
    }
    case TileTrait::NormalResource: {
        const auto gatherer = plantation ? plantation->MarchAppearance() : nullptr;
        return gatherer ? gatherer->AllianceID : 0;
    }
    case TileTrait::EliteResource:
        return elitePlantation ? elitePlantation->FirstGatheringEndMarchAllianceID() : 0;
    case TileTrait::TerritoryMarker:
        return territory ? territory->AllianceID() : 0;
    default:
        return 0;
    }
}

std::string Tile::TargetName() const {
    const auto family = Family();
    switch (trait) {
    case TileTrait::UserCity: {
        const auto settler = Settler();
        return settler && settler->Name() ? *settler->Name() : std::string();
    }
    case TileTrait::NormalResource: {
        const auto gatherer = plantation ? plantation->MarchAppearance() : nullptr;
        // A field being gathered goes by its gatherer. A gatherer without a name gives an empty
        // string, not the field's own name, which is used only when nobody is there.
        if (gatherer) return gatherer->Name ? *gatherer->Name : std::string();
        return family ? family->Name() : std::string();
    }
    case TileTrait::NormalMonster: {
        const auto row = family ? Model::Monster::Get(family->MonsterID()) : nullptr;
        return row ? row->Name() : std::string();
    }
    case TileTrait::TerritoryMarker: {
        const auto building = territory ? AllianceBuilding::Get(territory->BuildingID()) : nullptr;
        return building ? building->Name() : std::string();
    }
    default:
        return family ? family->Name() : std::string();
    }
}

// Only the two resource kinds take a march owner. For another kind, or with no detail, the call
// does nothing and reports nothing.
void Tile::UpdateUserData(const MarchOwner& user, std::shared_ptr<March> march) {
    switch (trait) {
    case TileTrait::EliteResource:
        if (elitePlantation) elitePlantation->Setup(user, std::move(march));
        break;
    case TileTrait::NormalResource:
        if (plantation) plantation->Setup(user, std::move(march));
        break;
    default:
        break;
    }
}

bool Tile::HasMarch(int64_t marchID) const {
    switch (trait) {
    case TileTrait::NormalResource:
        return plantation && plantation->StationedMarchID() == marchID;
    case TileTrait::EliteResource:
        return elitePlantation && elitePlantation->Contains(marchID);
    case TileTrait::Dungeon:
        return dungeon && dungeon->IsExploring(marchID);
    // These kinds answer false because no march is looked up on them, while a kind without a case
    // throws. A user city is one of those, so callers must not ask about it, and a new kind that
    // may be asked needs a case here.
    case TileTrait::NormalMonster:
    case TileTrait::HellGate:
    case TileTrait::Throne:
        return false;
    case TileTrait::ThronePost:
        return thronePost && thronePost->HasReinforcement(marchID);
    case TileTrait::TerritoryMarker:
        return territory && territory->HasReinforcement(marchID);
    default:
        throw InvalidOperationException("HasMarch: a tile of kind " +
                                        std::to_string(static_cast<int32_t>(trait)) + " holds no marches");
    }
}

void Tile::UpdateFlagPreset(const MapAlliance& alliance) {
    if (!territory) return;
    const auto flag = alliance.MapFlag();
    territory->UpdateFlagPreset(flag.shapeID, flag.colorID, flag.markID);
}

void Tile::Setup() {
    // Everything is checked before anything is stored.
    TileTrait kind = trait;
    // The family row overrides a stored trait, and the detail required below is that of the
    // resulting kind. Details of other kinds are neither checked nor linked.
    if (familyID != 0) kind = RequireFamily(familyID)->Trait();
    switch (kind) {
    case TileTrait::UserCity:
        RequireDetail(userCity, kind, id);
        break;
    case TileTrait::NormalResource:
        RequireDetail(plantation, kind, id);
        break;
    case TileTrait::EliteResource:
        RequireDetail(elitePlantation, kind, id);
        break;
    case TileTrait::NormalMonster:
        RequireDetail(monster, kind, id);
        break;
    case TileTrait::HellGate:
        RequireDetail(hellGate, kind, id);
        break;
    case TileTrait::Dungeon:
        RequireDetail(dungeon, kind, id);
        break;
    case TileTrait::ThronePost:
        RequireDetail(thronePost, kind, id);
        break;
    case TileTrait::TerritoryMarker:
        RequireDetail(territory, kind, id);
        break;
    default:
        break;
    }

    trait = kind;
    // The pointers are used without a test because the first switch has thrown for a missing one.
    // A kind added here must be added there as well.
    switch (kind) {
    case TileTrait::UserCity:
        userCity->Setup(this);
        break;
    case TileTrait::NormalMonster:
        monster->Setup(this);
        break;
    case TileTrait::HellGate:
        hellGate->Setup(this);
        break;
    case TileTrait::NormalResource:
        plantation->Setup(this);
        break;
    case TileTrait::EliteResource:
        elitePlantation->Setup(this);
        break;
    case TileTrait::Dungeon:
        dungeon->Setup(this);
        break;
    case TileTrait::ThronePost:
        thronePost->Setup(this);
        break;
    case TileTrait::TerritoryMarker:
        territory->Setup(this);
        break;
    default:
        // The throne needs nothing.
        break;
    }
}

// An empty queue reads as the latest possible time, so a tile without events sorts behind those
// with one when the earliest is sought.
DateTime Tile::NextMarchEventTime() const {
    return marchEventIds->IsEmpty() ? DateTime::MaxValue : marchEventIds->begin()->first;
}

int64_t Tile::NextEventMarchID() const {
    return marchEventIds->IsEmpty() ? 0 : marchEventIds->begin()->second;
}

// Queues a march under its end time, or moves it when it is already queued. Times are the keys of
// marchEventIds, so two marches cannot share one: the newcomer is pushed on tick by tick, and its
// own end time is rewritten to match its key.
void Tile::AddMarchEvent(March& march) {
    const int64_t marchID = march.ID();
    const DateTime* queued = marchEventTimes->TryGet(marchID);
    // The free instant is found first (the march's own old entry counts as free), so a failure changes
    // nothing.
    DateTime at = march.EndTime();
    // With other marches at ticks 100 and 101, a march ending at 100 tries both and settles on
    // 102. If the march itself already holds 101, it stops there, since its old entry is removed
    // below.
    while (marchEventIds->ContainsKey(at) && !(queued && *queued == at))
        at = at.AddTicks(1);
    march.SetEndTime(at);

    if (queued) {
        // The old key must go while marchEventTimes still holds it; after the Set below, that time
        // is overwritten and the stale entry could no longer be found.
        marchEventIds->Remove(*queued);
    } else {
        // Only a march new to the queue stamps these times, so rescheduling one does not renew
        // them. A march with a rally host sets neither the attack nor the scout time, while a
        // preparing march marks a declared rally with or without a host.
        const bool inRally = march.RallyHostMarchID() != 0;
        if (march.Status() == MarchStatus::Marching && !inRally) {
            if (march.Trait() == MarchTrait::AttackUser) lastDepartedIncomingAttackTime = TimeHelper::Now();
            if (march.Trait() == MarchTrait::ScoutUser) lastDepartedIncomingScoutTime = TimeHelper::Now();
        }
        if (march.Status() == MarchStatus::Preparing) lastDeclaredIncomingRallyTime = TimeHelper::Now();
    }
    marchEventTimes->Set(marchID, at);
    marchEventIds->Set(at, marchID);
}

void Tile::RemoveMarchEvent(int64_t marchID) {
    const DateTime* queued = marchEventTimes->TryGet(marchID);
    if (!queued) return;
    // The order matters: queued points into marchEventTimes, so that entry goes last, after its
    // time has served to find the mirror entry.
    marchEventIds->Remove(*queued);
    marchEventTimes->Remove(marchID);
}

int64_t Tile::DequeueNextEventMarchID() {
    if (marchEventIds->IsEmpty()) return 0;
    // The pair is copied, not bound by reference, because the first Remove destroys the entry
    // while marchID is still needed for the second and for the result.
    const auto [at, marchID] = *marchEventIds->begin();
    marchEventIds->Remove(at);
    marchEventTimes->Remove(marchID);
    return marchID;
}

} // namespace Tarnwick::Skarvo::Model::World
