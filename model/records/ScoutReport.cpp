/*
 * Assembles scout reports from the state of users, marches and tiles. Each report constructor
 * first delegates to the one that stores the watch level, which in turn creates the empty user
 * list, and then fills in what its kind of target has. A city report puts its data in a scouted
 * city, which nests one scouted user per reinforcing march; the other three kinds append scouted
 * users straight to the report. Cities and scouted users share one buff calculation, and the
 * report's troop total depends on this split between city and user list.
 */
#include "model/records/ScoutReport.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/AbilityDetail.h"
#include "data/AbilityTrait.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/ResourceTypeExtension.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::Mails {

namespace {

// A null map counts as 0. The addition is unsigned because signed overflow would be undefined; a
// sum past the int32 range wraps instead.
int32_t Sum(const std::shared_ptr<ScoutTroopMap>& troops) {
    uint32_t sum = 0;
    if (troops) {
        for (const auto& [id, count] : *troops)
            sum += static_cast<uint32_t>(count);
    }
    return static_cast<int32_t>(sum);
}

} // namespace

int32_t ScoutModifierValue::Total() const {
    uint32_t sum = 0;
    for (const auto& [trait, value] : individualValues)
        sum += static_cast<uint32_t>(value);
    return static_cast<int32_t>(sum);
}

int32_t ScoutModifierValue::operator[](ScoutModifierTrait trait) const {
    const int32_t* value = individualValues.TryGet(trait);
    return value ? *value : 0;
}

// A source without an entry reads as 0 through operator[], so the first call creates the entry and
// later calls add to it: 30 and then 20 leave 50. The sum wraps on overflow, as in Total.
void ScoutModifierValue::AddValue(ScoutModifierTrait trait, int32_t value) {
    individualValues.Set(
        trait, static_cast<int32_t>(static_cast<uint32_t>((*this)[trait]) + static_cast<uint32_t>(value)));
}

int32_t ScoutedUser::TotalTroopCount() const {
    return Sum(troops);
}

void ScoutedUser::CreateBuffData(const User& user, ScoutModifierMap& defaultValues,
                                 ScoutModifierMap& additionalValues) {
    // Both outputs are replaced before the early return, so a caller gets empty maps, not stale
    // ones, when the military ability is missing.
    defaultValues = ScoutModifierMap();
    additionalValues = ScoutModifierMap();
    const auto military = AbilityTrait::Get(AbilityTrait::MilitaryID);
    if (!military) return;
    for (const auto& detail : military->Details()) {
        if (!detail) continue;
        const ModifierTrait base = detail->DefaultModifier();
        // Several details may name the same modifier; once it is stored, later details skip the
        // calculation.
        if (!defaultValues.ContainsKey(base)) {
            const auto modifier = Modifier::Get(base);
            const int32_t value = modifier ? user.City().CalculateDefaultModifierValue(*modifier) : 0;
            if (value > 0) defaultValues.Set(base, value);
        }
        const ModifierTrait added = detail->AdditionalModifier();
        if (!additionalValues.ContainsKey(added)) {
            // The first term is widened to 64 bits, which makes the whole chain of additions
            // 64-bit, so large bonuses can't overflow before the clamp below.
            const int64_t sum = int64_t{user.Research().CalculateModifierValue(added)} +
                                user.Equipment().GetTotalModifierValue(added) +
                                user.Buff().CalculateCityBuffModifierValue(added) +
                                user.Vip().GetValue(added) + user.Hero().GetNominateModifireValue(added);
            if (sum > 0) additionalValues.Set(added, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
        }
    }
}

int32_t ScoutedCity::PlunderResourceBuildingRatio() {
    return MagicValue::Get("magic.initValue.PlunderRssRate");
}

std::string ScoutedCity::GetLevelName() const {
    const std::string shown = name.value_or(std::string());
    // Alliance id 0 means no alliance. Level 12 and the name Rook give "Lv.12[7]Rook" in alliance
    // 7 and "Lv.12 Rook" outside one; an absent name is shown as empty text.
    if (allianceID != 0)
        return "Lv." + std::to_string(level) + "[" + std::to_string(allianceID) + "]" + shown;
    return "Lv." + std::to_string(level) + " " + shown;
}

int32_t ScoutReport::TotalTroopCount() const {
    uint32_t sum = 0;
    // A scouted city takes precedence, and the report's own user list is then not counted. A city
    // with 300 troops and reinforcements of 200 and 50 totals 550.
    if (scoutedCity) {
        sum = static_cast<uint32_t>(Sum(scoutedCity->Troops()));
        if (scoutedCity->Reinforcements()) {
            for (const auto& user : *scoutedCity->Reinforcements()) {
                if (user) sum += static_cast<uint32_t>(user->TotalTroopCount());
            }
        }
    } else if (scoutedUsers) {
        for (const auto& user : *scoutedUsers) {
            if (user) sum += static_cast<uint32_t>(user->TotalTroopCount());
        }
    }
    return static_cast<int32_t>(sum);
}

namespace {

// Searches the list in order and returns a reference to a user owned by it, so the result must not
// outlive the list's hold on that user. The exception leaves the constructor that asked, so no
// partly filled report comes out.
const User& UserOf(const World::March& march, const ScoutReport::Users& users) {
    for (const auto& user : users) {
        if (user && user->ID() == march.UserID()) return *user;
    }
    throw ArgumentException("No user given for march " + std::to_string(march.ID()));
}

// Limits the building and throne post reports to marches whose status is Reinforcing; a null march
// counts as not reinforcing.
bool Reinforcing(const std::shared_ptr<World::March>& march) {
    return march && march->Status() == World::MarchStatus::Reinforcing;
}

} // namespace

// Delegating to the default constructor creates the maps and the hero list, which the body then
// dereferences without a check. Without an appearance the icon, alliance, level and name keep
// their defaults, but troops, heroes and buffs are still filled.
ScoutedUser::ScoutedUser(const World::March& march, const User& user) : ScoutedUser() {
    if (const auto& appearance = march.UserAppearance()) {
        iconIndex = appearance->LordIconIndex();
        allianceID = appearance->AllianceID();
        name = appearance->Name();
        level = appearance->GetCastleLevel(TimeHelper::Now());
    }
    for (const auto& [troopID, count] : march.Troops())
        troops->Add(troopID, count);
    // The list is the report's own, but its entries point to the same hero objects as the march's
    // list.
    for (const auto& hero : march.Heroes())
        heroes->push_back(hero);
    CreateBuffData(user, *defaultModifierValues, *additionalModifierValues);
}

ScoutedCity::ScoutedCity(const User& user, const std::vector<std::shared_ptr<User>>& reinforcementUsers)
    : ScoutedCity() {
    iconIndex = user.General().IconIndex();
    level = user.City().CastleLevel();
    name = user.General().Name();
    hp = user.General().CurrentHP();
    allianceID = user.Alliance().AllianceID();
    for (const auto& [troopID, count] : user.Army().Troops())
        troops->Add(troopID, count);
    ScoutedUser::CreateBuffData(user, *defaultModifierValues, *additionalModifierValues);

    for (const auto& [familyID, hero] : user.Hero().Heroes()) {
        if (!hero) continue;
        const HeroStatus status = hero->Status();
        // Only heroes with status Normal are listed, while marching ones are also counted. Two
        // normal heroes, one marching and one in another state give a list of two and a count of
        // 3.
        if (status == HeroStatus::Normal) heroes->push_back(std::make_shared<World::HeroAppearance>(*hero));
        if (status == HeroStatus::Normal || status == HeroStatus::Marching) ++availableHeroCount;
    }

    // Indexed by the numeric resource type: 1 food, 2 wood, 3 iron, 4 mana, with slot 0 unused.
    // The amounts stay 64-bit until the final clamp, so adding up many buildings doesn't overflow
    // an int32.
    int64_t plunderable[5] = {};
    for (const ResourceType kind :
         {ResourceType::Food, ResourceType::Wood, ResourceType::Iron, ResourceType::Mana}) {
        const int64_t held = user.Inventory().Resource().GetValue(kind);
        const int64_t kept = user.Status().GetFinalValue(ResourceTypeExtension::GetProtectionModifier(kind));
        // The floor applies before production is added, so spare protection doesn't cover
        // uncollected goods. With 500 held and 800 protected this gives 0; a building holding 2000
        // at a ratio of 300 then adds 600, and 600 is plunderable.
        plunderable[static_cast<int32_t>(kind)] = std::max<int64_t>(0, held - kept);
    }
    const int32_t ratio = PlunderResourceBuildingRatio();
    for (const auto& [key, building] : user.City().ProductionBuildings()) {
        if (!building) continue;
        const auto kind = static_cast<int32_t>(building->ResourceType());
        // Other resource types are skipped, which also keeps the index inside the array.
        if (kind < 1 || kind > 4) continue;
        plunderable[kind] += MathHelper::MulDiv(building->CurrentAmount(), ratio, 1000);
    }
    resource->food = MathHelper::ClampToInt32(plunderable[1]);
    resource->wood = MathHelper::ClampToInt32(plunderable[2]);
    resource->iron = MathHelper::ClampToInt32(plunderable[3]);
    resource->mana = MathHelper::ClampToInt32(plunderable[4]);

    for (const auto& [marchID, march] : user.Army().Reinforcements()) {
        if (march)
            reinforcements->push_back(
                std::make_shared<ScoutedUser>(*march, UserOf(*march, reinforcementUsers)));
    }
}

// The report's own user list stays empty here; reinforcements are reached through the scouted
// city. The watch level is only stored and doesn't limit what is gathered.
ScoutReport::ScoutReport(int32_t watchableLevel, const User& scoutedCityUser, const Users& reinforcements)
    : ScoutReport(watchableLevel) {
    scoutType = ScoutMailType::UserCity;
    coordinate = scoutedCityUser.World().CityLocation();
    representativeID = scoutedCityUser.ID();
    scoutedCity = std::make_shared<Mails::ScoutedCity>(scoutedCityUser, reinforcements);
}

ScoutReport::ScoutReport(int32_t watchableLevel, int32_t tileFamilyID,
                         const std::vector<std::shared_ptr<World::March>>& marches,
                         const Users& reinforcements, int32_t flagShapeID, int32_t flagColorID,
                         int32_t flagMarkID)
    : ScoutReport(watchableLevel) {
    scoutType = ScoutMailType::Plantation;
    this->tileFamilyID = tileFamilyID;
    // Only the first march supplies the location and representative. If the list is empty or
    // starts with null, both keep their defaults, though later marches are still added below.
    if (!marches.empty() && marches.front()) {
        coordinate = marches.front()->Destination();
        representativeID = marches.front()->UserID();
    }
    for (const auto& march : marches) {
        if (march)
            scoutedUsers->push_back(std::make_shared<ScoutedUser>(*march, UserOf(*march, reinforcements)));
    }
    this->flagShapeID = flagShapeID;
    this->flagColorID = flagColorID;
    this->flagMarkID = flagMarkID;
}

ScoutReport::ScoutReport(int32_t watchableLevel, const World::Tile& tile, const Users& reinforcements,
                         int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID)
    : ScoutReport(watchableLevel) {
    scoutType = ScoutMailType::AllianceBuiilding;
    coordinate = tile.location;
    if (const auto& territory = tile.Territory()) {
        // The representative is an alliance id here, whereas city and plantation reports store a
        // user id. A tile without territory detail yields a report with just the location and the
        // flag.
        representativeID = territory->AllianceID();
        durability = territory->Durability();
        allianceBuildingID = territory->BuildingID();
        for (const auto& [marchID, march] : territory->Reinforcements()) {
            if (Reinforcing(march))
                scoutedUsers->push_back(
                    std::make_shared<ScoutedUser>(*march, UserOf(*march, reinforcements)));
        }
    }
    this->flagShapeID = flagShapeID;
    this->flagColorID = flagColorID;
    this->flagMarkID = flagMarkID;
}

ScoutReport::ScoutReport(int32_t watchableLevel, const World::Tile& tile,
                         const Dictionary<int32_t, std::shared_ptr<User>>& users,
                         const AllianceComponents::AllianceFlagComponent& flagPreset)
    : ScoutReport(watchableLevel) {
    scoutType = ScoutMailType::ThronePost;
    coordinate = tile.location;
    tileFamilyID = tile.FamilyID();
    if (const auto& post = tile.ThronePost()) {
        representativeID = post->ConqueredAllianceID();
        for (const auto& [marchID, march] : post->Reinforcements()) {
            // This test comes before the lookup, so a march in another state needs no entry in the
            // user map.
            if (!Reinforcing(march)) continue;
            const auto* user = users.TryGet(march->UserID());
            // The lookup yields a pointer to the stored shared pointer, so a missing key and a
            // null user are two separate cases; both throw.
            if (!user || !*user)
                throw ArgumentException("No user given for march " + std::to_string(marchID));
            scoutedUsers->push_back(std::make_shared<ScoutedUser>(*march, **user));
        }
    }
    flagShapeID = flagPreset.ShapeID();
    flagColorID = flagPreset.ColorID();
    flagMarkID = flagPreset.MarkID();
}

} // namespace Tarnwick::Skarvo::Model::Mails
