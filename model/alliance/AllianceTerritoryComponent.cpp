/*
 * Runs the life of an alliance's buildings on the map, from donations to construction, repair and
 * destruction. Prepare collects donations per building family, Locate or Upgrade spends them and
 * starts a queue, and Finish turns the queue into a level, status effects or territory. Two queues
 * carry the work: one for flags, and one shared by the capital and its add-ons. RefreshTerritory
 * derives which sites are connected to the capital and has to run after a change to the finished
 * sites. Setup rebuilds that derived state and the status effects from the stored sites and
 * levels. The same component also keeps the hero execution log, the tax total and the elite
 * plantation list.
 */
#include "model/alliance/AllianceTerritoryComponent.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <vector>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceBuildingTrait.h"
#include "data/AllianceFlag.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

namespace {

// Marked noreturn so that a switch case or a non-void method may end in a call to it, without a
// break or a return value.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// A site whose building is not found reads as Invalid, which sends it to the default branch of the
// switches below instead of dereferencing null.
AllianceBuildingTrait TraitOf(const World::AllianceSite& site) {
    const auto building = site.Building();
    return building ? building->Trait() : AllianceBuildingTrait::Invalid;
}

// A missing cost and a cost without a resource part both count as zero, so callers can compare
// amounts without null checks.
int32_t ResourceOf(const std::shared_ptr<const Model::Cost>& cost, ResourceType type) {
    return cost && cost->Resource() ? cost->Resource()->GetValue(type) : 0;
}

int32_t ItemOf(const Model::Cost& cost, int32_t itemID) {
    if (!cost.items) return 0;
    const int32_t* count = cost.items->TryGet(itemID);
    return count ? *count : 0;
}

} // namespace

// The maps, the list and the resources are allocated here because the methods dereference them
// without a null check. The two queues stay null, which means that nothing is being built.
AllianceTerritoryComponent::AllianceTerritoryComponent()
    : buildingLevels(std::make_shared<LevelMap>()), sites(std::make_shared<SiteMap>()),
      preparedCosts(std::make_shared<CostMap>()), heroExecutionLogs(std::make_shared<ExecutionLogMap>()),
      resource(std::make_shared<Model::Resource>()),
      accumulatedTaxResource(std::make_shared<Model::Resource>()),
      elitePlantations(std::make_shared<ElitePlantationList>()) {}

AllianceTerritoryComponent::AllianceTerritoryComponent(Model::Alliance& owner)
    : AllianceTerritoryComponent() {
    alliance = &owner;
}

std::shared_ptr<World::AllianceSite> AllianceTerritoryComponent::CapitalSite() const {
    const auto* found = sites->TryGet(capitalSiteKey);
    return found ? *found : nullptr;
}

// Counts a flag from the moment it is located, since Locate stores the site before construction
// ends. With a capital and three flags there are 4 sites, so the result is 4 - 1 = 3.
int32_t AllianceTerritoryComponent::FlagCount() const {
    return sites->Count() - (capitalSiteKey != 0 ? 1 : 0);
}

int32_t AllianceTerritoryComponent::MaxFlagCount() const {
    return GetAlliance().Status().Item(ModifierTrait::AllianceMaxFlag);
}

// Levels are stored per family, so the id of whichever level of a building gives the same answer;
// 0 means no level is stored.
int32_t AllianceTerritoryComponent::GetLevel(int32_t buildingID) const {
    const int32_t* level = buildingLevels->TryGet(AllianceBuilding::GetFamilyID(buildingID));
    return level ? *level : 0;
}

// The two queues store different things in TargetID: the flag queue a site key, the shared queue a
// building id. Only the latter can be matched by family. An add-on family therefore gets null
// while the capital is being built, and donations for it stay possible although the shared queue
// is busy.
std::shared_ptr<Model::SimpleQueue>
AllianceTerritoryComponent::GetConstructionQueue(int32_t buildingFamilyID) const {
    if (buildingFamilyID == AllianceBuilding::FlagFamilyID()) return flagConstruction;
    if (metroConstruction && AllianceBuilding::GetFamilyID(metroConstruction->TargetID()) == buildingFamilyID)
        return metroConstruction;
    return nullptr;
}

int32_t AllianceTerritoryComponent::GetConstructionQueueIndex(const AllianceBuilding& building) {
    return building.Trait() == AllianceBuildingTrait::Flag ? 1 : 0;
}

// Without a queue for the family the result is DateTime::MaxValue, so a comparison with the
// current time reads as not yet started.
DateTime AllianceTerritoryComponent::GetBuildStartTime(int32_t buildingID) const {
    const auto queue = GetConstructionQueue(AllianceBuilding::GetFamilyID(buildingID));
    return queue ? queue->StartTime() : DateTime::MaxValue;
}

DateTime AllianceTerritoryComponent::GetBuildEndTime(int32_t buildingID) const {
    const auto queue = GetConstructionQueue(AllianceBuilding::GetFamilyID(buildingID));
    return queue ? queue->EndTime() : DateTime::MaxValue;
}

// Gives the level the next construction would produce. A family without a stored level starts at
// 1, and an add-on at level 3 aims at 4.
int32_t AllianceTerritoryComponent::GetConstructionTargetLevel(int32_t buildingFamilyID) const {
    const int32_t* stored = buildingLevels->TryGet(buildingFamilyID);
    const int32_t level = stored ? *stored : 0;
    if (level == 0) return 1;
    if (buildingFamilyID == AllianceBuilding::CapitalFamilyID()) {
        // Destroy leaves the stored level alone, so a capital lost at level 5 is rebuilt at 5.
        // Only once that is finished does the target become 6.
        if (!capitalFinishedConstruction) return level;
        return capitalSiteKey != 0 ? level + 1 : level;
    }
    if (buildingFamilyID == AllianceBuilding::FlagFamilyID()) return 1;
    return level + 1;
}

std::shared_ptr<const AllianceBuilding>
AllianceTerritoryComponent::GetConstructionTargetBuilding(int32_t buildingFamilyID) const {
    const int32_t level = GetConstructionTargetLevel(buildingFamilyID);
    // A building id is the family id plus the level, and the range 1 to 99 keeps the sum from
    // running into ids a hundred or more above the family.
    if (level < 1 || level > 99) return nullptr;
    return AllianceBuilding::Get(buildingFamilyID + level);
}

// For flags this finds only the one under construction, through the site key in its queue. Other
// families, unknown ones included, resolve to the capital's site, because add-ons have no site of
// their own.
std::shared_ptr<World::AllianceSite>
AllianceTerritoryComponent::GetAllianceSite(int32_t buildingFamilyID) const {
    const auto family = AllianceBuilding::GetFamily(buildingFamilyID);
    if (!family || family->Trait() != AllianceBuildingTrait::Flag) return CapitalSite();
    if (!flagConstruction) return nullptr;
    const auto* found = sites->TryGet(flagConstruction->TargetID());
    return found ? *found : nullptr;
}

// Creates and stores an empty cost when there is none, so that what the caller adds to the
// returned object is kept. Code that may still refuse should read preparedCosts directly, or a
// refused call leaves an empty entry behind.
std::shared_ptr<Model::Cost> AllianceTerritoryComponent::GetCurrentCost(int32_t buildingFamilyID) {
    if (const auto* found = preparedCosts->TryGet(buildingFamilyID); found && *found) return *found;
    auto cost = std::make_shared<Model::Cost>();
    preparedCosts->Set(buildingFamilyID, cost);
    return cost;
}

void AllianceTerritoryComponent::ClearPrepareCost(int32_t buildingFamilyID) {
    if (const auto* found = preparedCosts->TryGet(buildingFamilyID); found && *found) (*found)->Clear();
}

void AllianceTerritoryComponent::FullPreparedCost(int32_t buildingFamilyID, const Model::Cost& cost) {
    // Cloned so that later donations or a clear do not write through to the caller's cost.
    preparedCosts->Set(buildingFamilyID, cost.Clone());
}

bool AllianceTerritoryComponent::IsFlag(const AllianceBuilding& building) const {
    return building.Trait() == AllianceBuildingTrait::Flag;
}

std::shared_ptr<const Model::Cost>
AllianceTerritoryComponent::GetNecessaryCost(const AllianceBuilding& building) const {
    // Flags are priced by their number: with three standing or under construction, the next one
    // costs what the table gives for the fourth.
    if (IsFlag(building)) return AllianceBuilding::GetFlagCost(FlagCount() + 1);
    return building.Cost();
}

int32_t AllianceTerritoryComponent::GetNecessaryServing(const AllianceBuilding& building) const {
    if (IsFlag(building)) {
        if (const auto flag = AllianceFlag::Get(FlagCount() + 1)) return flag->Servings();
    }
    return building.Servings();
}

// One repair step costs one serving of the building's price: at a price of 1000 in 20 servings,
// that is 50.
int32_t AllianceTerritoryComponent::GetNecessaryRepairAmount(const World::AllianceSite& site,
                                                             ResourceType resourceType) const {
    const auto building = site.Building();
    switch (building ? building->Trait() : AllianceBuildingTrait::Invalid) {
    case AllianceBuildingTrait::Capital:
        return MathHelper::Div(ResourceOf(building->Cost(), resourceType), building->Servings());
    case AllianceBuildingTrait::Flag: {
        // Uses the row of the current flag count, not the next one as for a new flag, since the
        // flag to repair is already counted. Row 1 stands in when that row is missing.
        auto flag = AllianceFlag::Get(FlagCount());
        if (!flag) flag = AllianceFlag::Get(1);
        if (!flag) return 0;
        return MathHelper::Div(ResourceOf(flag->Cost(), resourceType), flag->Servings());
    }
    default:
        Refuse(ExceptionCode::AllianceBuildingInvalidTrait);
    }
}

// Works in doubled coordinates so that centres and radii lying on half tiles stay whole numbers. A
// capital at (10, 10) has its centre at (23, 23), which is 11.5 in tiles, and its radius of 12
// means 6 tiles; a flag's 5 means 2.5 tiles.
void AllianceTerritoryComponent::GetPivot(const World::AllianceSite& site, int32_t& centerX, int32_t& centerY,
                                          int32_t& radius) {
    const World::Coordinate at = site.Location();
    switch (TraitOf(site)) {
    case AllianceBuildingTrait::Flag:
        centerX = 2 * at.X;
        centerY = 2 * at.Y;
        radius = 5;
        return;
    case AllianceBuildingTrait::Capital:
        centerX = 2 * at.X + 3;
        centerY = 2 * at.Y + 3;
        radius = 12;
        return;
    default:
        centerX = 0;
        centerY = 0;
        radius = 0;
        return;
    }
}

// Only the family of the given id matters: the level comes from what the alliance has already
// built, not from the id. The caller chooses the code for the case that no further level exists.
std::shared_ptr<const AllianceBuilding>
AllianceTerritoryComponent::RequireTarget(int32_t buildingID, ExceptionCode missing) const {
    auto building = GetConstructionTargetBuilding(AllianceBuilding::GetFamilyID(buildingID));
    if (!building) Refuse(missing);
    return building;
}

std::shared_ptr<const Model::Cost>
AllianceTerritoryComponent::RequireNecessaryCost(const AllianceBuilding& building) const {
    auto cost = GetNecessaryCost(building);
    // A flag beyond the flag table has no price to donate towards.
    if (!cost) Refuse(ExceptionCode::AllianceBuildingInvalidResourceAmount);
    return cost;
}

void AllianceTerritoryComponent::Prepare(int32_t buildingID, ResourceType type, int32_t amount) {
    const int32_t family = AllianceBuilding::GetFamilyID(buildingID);
    if (GetConstructionQueue(family)) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
    const auto building = RequireTarget(buildingID, ExceptionCode::AllianceBuildingMaxLevel);
    const auto necessary = RequireNecessaryCost(*building);

    // Read without GetCurrentCost, so the refusals up to the amount check do not create an entry.
    const auto* prepared = preparedCosts->TryGet(family);
    const int32_t have = prepared && *prepared ? ResourceOf(*prepared, type) : 0;
    const int32_t need = ResourceOf(necessary, type);
    if (have >= need) Refuse(ExceptionCode::AllianceBuildingResourceFull);

    const int32_t servings = GetNecessaryServing(*building);
    // A donation is either exactly what is still missing or one full serving, rounded down. With a
    // need of 1000 in 3 servings, 333 is accepted three times, and then 1 completes the sum.
    // Another 333 would pass too, so the prepared amount can exceed the need. The sum is taken in
    // 64 bits to avoid overflow.
    const bool remainder = static_cast<int64_t>(amount) + have == need;
    const bool serving = servings > 0 && amount == need / servings;
    if (amount <= 0 || !(remainder || serving)) Refuse(ExceptionCode::AllianceBuildingInvalidResourceAmount);
    // A serving past the need would not fit a 32-bit amount only beyond any table's range; the checked
    // setter refuses it all the same.
    const auto cost = GetCurrentCost(family);
    if (!cost->Resource()) cost->resource = std::make_shared<Model::Resource>();
    const int64_t next = static_cast<int64_t>(have) + amount;
    if (next > INT32_MAX) Refuse(ExceptionCode::AllianceBuildingInvalidResourceAmount);
    cost->Resource()->SetValue(type, static_cast<int32_t>(next));
}

void AllianceTerritoryComponent::Prepare(int32_t buildingID, int32_t itemID) {
    const int32_t family = AllianceBuilding::GetFamilyID(buildingID);
    if (GetConstructionQueue(family)) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
    const auto building = RequireTarget(buildingID, ExceptionCode::AllianceBuildingMaxLevel);
    const auto necessary = RequireNecessaryCost(*building);
    const auto* prepared = preparedCosts->TryGet(family);
    const int32_t have = prepared && *prepared ? ItemOf(**prepared, itemID) : 0;
    // An item that the price does not contain has a need of 0, so it is refused here as already
    // full.
    if (have >= ItemOf(*necessary, itemID)) Refuse(ExceptionCode::AllianceBuildingResourceFull);
    GetCurrentCost(family)->AddItem(itemID, 1);
}

int32_t AllianceTerritoryComponent::Locate(int32_t buildingID, World::Coordinate location, DateTime now) {
    const int32_t family = AllianceBuilding::GetFamilyID(buildingID);
    const auto building = RequireTarget(buildingID, ExceptionCode::AllianceBuildingInvalidID);
    // A flag needs a finished capital and room under the limit; a capital needs the shared queue
    // free and no capital site, not even one under construction.
    switch (building->Trait()) {
    case AllianceBuildingTrait::Flag:
        if (flagConstruction) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
        if (!capitalFinishedConstruction) Refuse(ExceptionCode::AllianceBuildingNoCapital);
        if (FlagCount() >= MaxFlagCount()) Refuse(ExceptionCode::AllianceBuildingLimit);
        break;
    case AllianceBuildingTrait::Capital:
        if (metroConstruction) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
        if (capitalSiteKey != 0) Refuse(ExceptionCode::AllianceBuildingLimit);
        break;
    default:
        Refuse(ExceptionCode::AllianceBuildingInvalidID);
    }
    const auto necessary = RequireNecessaryCost(*building);
    const auto* prepared = preparedCosts->TryGet(family);
    // Stands in for a family nobody has donated to, so the price check needs no separate null
    // case.
    const Model::Cost empty;
    if (!(prepared && *prepared ? **prepared : empty).Available(*necessary))
        Refuse(ExceptionCode::GeneralInsufficientResource);

    const DateTime end = now.AddSeconds(necessary->Time());
    // Every refusal lies above this point, so a refused call uses up no key and changes nothing.
    const int32_t key = ++nextSiteKey;
    if (building->Trait() == AllianceBuildingTrait::Flag) {
        // The flag queue holds the site key, because flags share one building id and Finish must
        // know which of them is done. The capital's queue holds the building id, from which Finish
        // reads the level.
        flagConstruction = std::make_shared<Model::SimpleQueue>(key, now, end);
    } else {
        capitalSiteKey = key;
        metroConstruction = std::make_shared<Model::SimpleQueue>(building->ID(), now, end);
    }
    sites->Set(key, std::make_shared<World::AllianceSite>(building->ID(), location, building->Durability()));
    // A fresh cost replaces the old one, so donations beyond the price are not carried over to the
    // next construction.
    preparedCosts->Set(family, std::make_shared<Model::Cost>());
    return key;
}

DateTime AllianceTerritoryComponent::Upgrade(int32_t buildingID, DateTime now) {
    const int32_t family = AllianceBuilding::GetFamilyID(buildingID);
    const auto building = RequireTarget(buildingID, ExceptionCode::AllianceBuildingInvalidID);
    switch (building->Trait()) {
    case AllianceBuildingTrait::Flag:
        Refuse(ExceptionCode::AllianceBuildingShouldLocate);
    case AllianceBuildingTrait::Capital:
        if (metroConstruction) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
        if (!capitalFinishedConstruction) Refuse(ExceptionCode::AllianceBuildingShouldLocate);
        break;
    default:
        // An add-on shares the capital's queue: a construction running there is never replaced.
        if (metroConstruction) Refuse(ExceptionCode::AllianceBuildingAlreadyConstructing);
        break;
    }
    const auto necessary = RequireNecessaryCost(*building);
    const auto* prepared = preparedCosts->TryGet(family);
    const Model::Cost empty;
    if (!(prepared && *prepared ? **prepared : empty).Available(*necessary))
        Refuse(ExceptionCode::GeneralInsufficientResource);

    const DateTime end = now.AddSeconds(necessary->Time());
    // Only the queue starts here. The level and its effects change in Finish, so until then
    // GetLevel reports the old level.
    metroConstruction = std::make_shared<Model::SimpleQueue>(building->ID(), now, end);
    preparedCosts->Set(family, std::make_shared<Model::Cost>());
    return end;
}

std::shared_ptr<World::AllianceSite> AllianceTerritoryComponent::RequireSite(int32_t siteKey) const {
    const auto* found = sites->TryGet(siteKey);
    if (!found || !*found) Refuse(ExceptionCode::AllianceBuildingInvalidKey);
    return *found;
}

// The family id is passed along with each value, so the levels of one building report under the
// same key and different buildings under different ones.
void AllianceTerritoryComponent::ApplyEffects(const AllianceBuilding& building) const {
    auto& status = GetAlliance().Status();
    const int32_t family = AllianceBuilding::GetFamilyID(building.ID());
    for (const auto& effect : building.Effects()) {
        if (effect.Modifier()) status.UpdateValue(effect.Modifier()->Trait(), family, effect.Value());
    }
}

// Add-ons are finished through the capital's site key as well; the building id in the shared queue
// tells which one is done. The end time is not compared here, so the caller has to wait until it
// is due. Returns the finished building, or null for a flag.
std::shared_ptr<const AllianceBuilding> AllianceTerritoryComponent::Finish(int32_t siteKey) {
    const auto site = RequireSite(siteKey);
    switch (TraitOf(*site)) {
    case AllianceBuildingTrait::Flag:
        if (!flagConstruction || flagConstruction->TargetID() != siteKey)
            Refuse(ExceptionCode::AllianceBuildingNotConstructing);
        // The queue must go before the refresh, because RefreshTerritory leaves out the flag that
        // is still in it.
        flagConstruction.reset();
        RefreshTerritory();
        return nullptr;
    case AllianceBuildingTrait::Capital: {
        if (!metroConstruction) Refuse(ExceptionCode::AllianceBuildingNotConstructing);
        const auto building = AllianceBuilding::Get(metroConstruction->TargetID());
        if (!building) Refuse(ExceptionCode::AllianceBuildingInvalidID);
        buildingLevels->Set(AllianceBuilding::GetFamilyID(building->ID()), building->Level());
        metroConstruction.reset();
        // True only for the first completion after a capital was located; later upgrades do not
        // move the site, so they need no refresh.
        if (!capitalFinishedConstruction) {
            capitalFinishedConstruction = true;
            RefreshTerritory();
        }
        ApplyEffects(*building);
        // An add-on leaves the capital's site as it is; only a new capital level changes the
        // building standing there.
        if (building->Trait() == AllianceBuildingTrait::Capital) site->Update(*building);
        return building;
    }
    default:
        Refuse(ExceptionCode::AllianceBuildingInvalidKey);
    }
}

void AllianceTerritoryComponent::Destroy(int32_t siteKey) {
    const auto site = RequireSite(siteKey);
    switch (TraitOf(*site)) {
    case AllianceBuildingTrait::Flag:
        if (flagConstruction && flagConstruction->TargetID() == siteKey) flagConstruction.reset();
        break;
    case AllianceBuildingTrait::Capital:
        // Losing the capital also stops an add-on under construction, as both use the shared
        // queue. Building levels and flag donations are kept, and the flags stay on the map but
        // lose their territory in the refresh below.
        capitalSiteKey = 0;
        metroConstruction.reset();
        capitalFinishedConstruction = false;
        ClearPrepareForCapital();
        break;
    default:
        Refuse(ExceptionCode::AllianceBuildingInvalidKey);
    }
    // Removed before the refresh, so that flags connected only through this site drop out of the
    // territory.
    sites->Remove(siteKey);
    RefreshTerritory();
}

void AllianceTerritoryComponent::ClearPrepareForCapital() {
    for (const auto& [family, cost] : *preparedCosts) {
        if (family != AllianceBuilding::FlagFamilyID() && cost) cost->Clear();
    }
}

void AllianceTerritoryComponent::Repair(int32_t siteKey, ResourceType resourceType, int32_t amount) {
    const auto site = RequireSite(siteKey);
    // This call also refuses a site without a building, which is why the next check can
    // dereference Building().
    if (amount != GetNecessaryRepairAmount(*site, resourceType))
        Refuse(ExceptionCode::AllianceBuildingInvalidResourceAmount);
    if (site->Durability() >= site->Building()->Durability())
        Refuse(ExceptionCode::AllianceBuildingDurabilityFull);
    // Each accepted payment of one serving restores exactly one point of durability.
    UpdateDurability(site, site->Durability() + 1);
}

void AllianceTerritoryComponent::UpdateDurability(const std::shared_ptr<World::AllianceSite>& site,
                                                  int32_t durability) {
    const AllianceBuildingTrait trait = site ? TraitOf(*site) : AllianceBuildingTrait::Invalid;
    if (!AllianceBuildingTraitExtension::IsWorldBuilding(trait))
        Refuse(ExceptionCode::AllianceBuildingInvalidKey);
    if (durability > site->Building()->Durability()) Refuse(ExceptionCode::AllianceBuildingInvalidDurability);
    site->SetDurability(durability);
}

void AllianceTerritoryComponent::UpdateDurability(int32_t siteKey, int32_t durablity) {
    const auto* found = sites->TryGet(siteKey);
    UpdateDurability(found ? *found : nullptr, durablity);
}

void AllianceTerritoryComponent::ShortenConstruction(int32_t buildingFamilyID, int32_t amountTime) {
    const auto queue = GetConstructionQueue(buildingFamilyID);
    if (!queue) Refuse(ExceptionCode::AllianceBuildingQueueAlreadyDone);
    // Negated because the queue only offers an increase: an amount of 60 moves the end by -60.
    queue->IncreaseEndTime(-amountTime);
    RefreshTerritory();
}

// Spreads outwards from the finished capital: each site reached marks the flags it touches, and
// those are then searched from in turn. The marks are cleared first, so without a finished capital
// no site is on territory.
void AllianceTerritoryComponent::RefreshTerritory() {
    for (const auto& [key, site] : *sites) {
        if (site) site->SetOnTerritory(false);
    }
    if (!capitalFinishedConstruction) return;

    std::deque<std::shared_ptr<World::AllianceSite>> work;
    std::vector<std::shared_ptr<World::AllianceSite>> pending;
    for (const auto& [key, site] : *sites) {
        if (!site) continue;
        switch (TraitOf(*site)) {
        case AllianceBuildingTrait::Capital:
            work.push_back(site);
            break;
        case AllianceBuildingTrait::Flag:
            // A flag under construction is neither marked nor able to link other flags to the
            // capital.
            if (!(flagConstruction && flagConstruction->TargetID() == key)) pending.push_back(site);
            break;
        default:
            break;
        }
    }
    while (!work.empty()) {
        const auto site = work.front();
        work.pop_front();
        site->SetOnTerritory(true);
        int32_t cx1 = 0;
        int32_t cy1 = 0;
        int32_t r1 = 0;
        GetPivot(*site, cx1, cy1, r1);
        // The predicate runs once per element, so a flag moves from pending to work a single time
        // and the loop ends even when flags touch in a circle.
        std::erase_if(pending, [&](const std::shared_ptr<World::AllianceSite>& flag) {
            int32_t cx2 = 0;
            int32_t cy2 = 0;
            int32_t r2 = 0;
            GetPivot(*flag, cx2, cy2, r2);
            const int64_t reach = static_cast<int64_t>(r1) + r2;
            // Two squares connect when they overlap or touch on both axes. For a capital at x 10
            // and a flag at x 20 the doubled centres are 23 and 40; their distance of 17 equals
            // the reach of 12 + 5, so they connect. At x 21 the distance is 19 and they do not.
            if (std::llabs(static_cast<int64_t>(cx1) - cx2) > reach ||
                std::llabs(static_cast<int64_t>(cy1) - cy2) > reach)
                return false;
            work.push_back(flag);
            return true;
        });
    }
}

void AllianceTerritoryComponent::Setup() {
    RefreshTerritory();
    for (const auto& [family, level] : *buildingLevels) {
        // Effects are applied again from the stored levels, so the owner must be set before this
        // runs. A level without a matching building is skipped.
        if (const auto building = AllianceBuilding::Get(family + level)) ApplyEffects(*building);
    }
    for (auto& summary : *elitePlantations)
        summary.Refresh();
}

int32_t AllianceTerritoryComponent::ExecutionResetTime() {
    // Read on first use and then kept, so a later change of the table value is not picked up here.
    if (!executionResetTime) executionResetTime = MagicValue::Get(ExecutionResetTimeKey);
    return *executionResetTime;
}

int32_t AllianceTerritoryComponent::AlterLevel() const {
    const int32_t* level = buildingLevels->TryGet(AllianceBuilding::AlterFamilyID);
    return level ? *level : 0;
}

// Returns true only when this entry fills the capacity and starts the queue. False means either
// that the entry was dropped because a queue is still running, or that it was recorded without
// reaching the capacity.
bool AllianceTerritoryComponent::AddHeroExcutionLog(int32_t heroFamilyID, int32_t heroLevel, int32_t heroRank,
                                                    std::string ownerName, std::string ownerAllianceName,
                                                    std::string excutionerName, int32_t acquiredPoint) {
    const DateTime now = TimeHelper::Now();
    if (activateExecutionPointQueue) {
        if (!activateExecutionPointQueue->IsFinished(now)) return false;
        activateExecutionPointQueue.reset();
    }
    const int32_t capacity =
        GetAlliance().Status().GetFinalValue(ModifierTrait::ExecutionPointCapacityValue, 0);
    // The count serves as the next key, giving 0, 1, 2 and so on, which stays unique only as long
    // as no entry is removed.
    const int32_t key = heroExecutionLogs->Count();
    auto log = std::make_shared<HeroExecutionLog>();
    log->HeroFamilyID = heroFamilyID;
    log->HeroLevel = heroLevel;
    log->HeroRank = heroRank;
    log->OwnerName = std::move(ownerName);
    log->OwnerAlliance = std::move(ownerAllianceName);
    log->ExcutionerName = std::move(excutionerName);
    log->AcquiredPoint = acquiredPoint;
    heroExecutionLogs->Set(key, std::move(log));
    heroExecutionPoint = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(heroExecutionPoint) + acquiredPoint, INT32_MIN, INT32_MAX));
    if (heroExecutionPoint < capacity) return false;
    // Points above the capacity are lost: at a capacity of 100, 90 points plus 20 start the queue
    // and leave 0, not 10.
    heroExecutionPoint = 0;
    activateExecutionPointQueue =
        std::make_shared<Model::SimpleQueue>(key, now, now.AddSeconds(ExecutionResetTime()));
    return true;
}

void AllianceTerritoryComponent::AddTaxResource(const std::shared_ptr<const Model::Resource>& tax) {
    // The pointer is replaced by the sum instead of the object being changed, so a holder of the
    // earlier pointer keeps the old total.
    if (tax) accumulatedTaxResource = *accumulatedTaxResource + *tax;
}

// The coordinate identifies an entry: a known one is overwritten in its place, keeping the list
// order, and an unknown one goes to the end.
void AllianceTerritoryComponent::UpdateElitePlantation(World::TileDetails::ElitePlantationSummary summary) {
    for (auto& entry : *elitePlantations) {
        if (entry.Coordinate() == summary.Coordinate()) {
            entry = std::move(summary);
            return;
        }
    }
    elitePlantations->Add(std::move(summary));
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
