/*
 * Keeps the player's marches from sending to return, along with the alerts, kill counters and
 * gathering reports tied to them. PrepareMarch and PrepareRally check the army, build the march,
 * take troops and heroes out of the city and store it; ReturnMarch brings them back with the haul
 * and removes it. ApplyBattleResult books the outcome of a battle across the user's other
 * components. The methods that change several components run their checks first and throw before
 * the first change, so the order of steps inside them matters.
 */
#include "model/user/UserWorldComponent.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/InvalidDataException.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "data/MagicValue.h"
#include "data/Monster.h"
#include "data/ResourceType.h"
#include "data/SkillCategory.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "model/common/SimpleQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTrailSink.h"
#include "model/world/BattleResult.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

using World::March;
using World::MarchStatus;
using World::MarchTrait;

namespace {

// The resource kinds that CheckResourceChange compares; gold is not among them and is handled
// separately.
constexpr ResourceType ResourceKinds[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Iron,
                                          ResourceType::Mana};

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t CountIn(const SortedDictionary<int32_t, int32_t>& counts, int32_t id) {
    const int32_t* count = counts.TryGet(id);
    return count ? *count : 0;
}

// Control does not come back from this call. Code after a failed null test relies on that when it
// goes on to use the pointer.
void Fail(ExceptionCode code) {
    throw SkarvoException(code);
}

// Called mostly for its exception: running it over all troop ids first means a missing row is
// found before any troops are moved.
std::shared_ptr<const Troop> RequireTroop(int32_t troopID) {
    auto troop = Troop::Get(troopID);
    if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
    return troop;
}

// What the inventory would refuse when `amount` is added to what is held.
void CheckResourceChange(const Resource& held, const Resource& amount, int32_t sign) {
    for (const ResourceType type : ResourceKinds) {
        // `sign` is 1 to add and -1 to take. Holding 100 and taking 150 gives -50 and is refused;
        // a sum above the 32-bit range is refused with the same code.
        const int64_t after =
            static_cast<int64_t>(held.GetValue(type)) + sign * static_cast<int64_t>(amount.GetValue(type));
        if (after < 0 || after > INT32_MAX) Fail(ExceptionCode::GeneralInsufficientResource);
    }
}

} // namespace

UserWorldComponent::UserWorldComponent()
    : marches(std::make_shared<MarchMap>()), ignoredAlerts(std::make_shared<AlertMap>()),
      monsterKillCount(std::make_shared<CountMap>()), hellGateClearCount(std::make_shared<CountMap>()),
      gatheringReports(std::make_shared<ReportMap>()) {}

// --- lookups ---

std::shared_ptr<World::March> UserWorldComponent::GetMarch(int64_t marchID) const {
    const auto* march = marches->TryGet(marchID);
    return march ? *march : nullptr;
}

std::shared_ptr<World::March> UserWorldComponent::GetMarch(int32_t objectID) const {
    // The march id is built from the user and the object id, so without an attached user there is
    // nothing to look up.
    if (!HasUser()) return nullptr;
    return GetMarch(March::GetMarchID(GetUser(), objectID));
}

// Matches by hero family and returns the first march that carries it, or null when none does.
std::shared_ptr<World::March> UserWorldComponent::FindMarchFromHero(int32_t heroFamilyID) const {
    for (const auto& [marchID, march] : *marches) {
        if (!march) continue;
        for (const auto& hero : march->Heroes())
            if (hero && hero->FamilyID() == heroFamilyID) return march;
    }
    return nullptr;
}

bool UserWorldComponent::IsValidMarch(int64_t marchID) const {
    const auto march = GetMarch(marchID);
    // A march that is still under way is not valid here, and neither is an unknown id.
    return march && march->Status() != MarchStatus::Marching;
}

int64_t UserWorldComponent::Power() const {
    int64_t power = 0;
    for (const auto& [marchID, march] : *marches)
        if (march) power += march->Power();
    return power;
}

int32_t UserWorldComponent::TotalMarchingTroopCount() {
    int64_t total = 0;
    for (const auto& [marchID, march] : *marches)
        if (march) total += march->TotalTroopCount();
    // Besides returning the sum, this refreshes the stored total, which is why the method is not
    // const.
    totalMarchingTroopCount = Clamp32(total);
    return totalMarchingTroopCount;
}

int32_t UserWorldComponent::GetTotalTroopCount(int32_t troopID) const {
    int64_t total = 0;
    for (const auto& [marchID, march] : *marches)
        if (march) total += march->GetTroopCount(troopID);
    return Clamp32(total);
}

int32_t UserWorldComponent::GetKilledMonsterMaxLevel() const {
    int32_t level = 0;
    for (const auto& [monsterID, count] : *monsterKillCount) {
        // Entries with no kills, and monsters without a data row, do not raise the level. With no
        // kills at all the result is 0.
        if (count <= 0) continue;
        if (const auto monster = Monster::Get(monsterID)) level = std::max(level, monster->Level());
    }
    return level;
}

// --- slots and capacity ---

int32_t UserWorldComponent::GetMarchCount(MarchTrait trait) const {
    // Marches fall into two separate pools, dungeon and everything else. With two gathering
    // marches and one dungeon march out, an attack sees a count of 2 and a dungeon march a count
    // of 1.
    const bool dungeon = trait == MarchTrait::Dungeon;
    int32_t count = 0;
    for (const auto& [marchID, march] : *marches)
        if (march && (march->Trait() == MarchTrait::Dungeon) == dungeon) ++count;
    return count;
}

int32_t UserWorldComponent::GetMaxMarchCount(MarchTrait trait) const {
    const auto& status = GetUser().Status();
    const int32_t value = trait == MarchTrait::Dungeon ? status[ModifierTrait::CapacityDungeonMarchCountValue]
                                                       : status[ModifierTrait::CapacityMarchCountValue];
    // One slot is granted on top of the modifier, so a player with a value of 0 can still send one
    // march per pool.
    return Clamp32(static_cast<int64_t>(value) + 1);
}

// The listed traits travel without troops, and CheckMarch refuses them if any are given. A new
// trait falls under the default and must bring troops.
bool UserWorldComponent::ShouldCheckMarchTroopsCount(MarchTrait trait) {
    switch (trait) {
    case MarchTrait::ScoutUser:
    case MarchTrait::Dungeon:
    case MarchTrait::ReturningHero:
    case MarchTrait::CarryFlag:
        return false;
    default:
        return true;
    }
}

void UserWorldComponent::CheckMarch(const World::MarchParameter& parameter) const {
    const MarchTrait trait = parameter.Trait();
    const auto& user = GetUser();

    const int32_t count = GetMarchCount(trait);
    if (count >= GetMaxMarchCount(trait)) {
        // The soft code tells a player that all current slots are taken while the hard limit is
        // still higher. With 2 slots and a hard limit of 5, a count of 2 gives the soft code and a
        // count of 5 the hard one.
        if (count < MagicValue::Get("magic.WorldMarchLimitHard"))
            Fail(trait == MarchTrait::Dungeon ? ExceptionCode::WorldHeroMarchSoftLimit
                                              : ExceptionCode::WorldMarchSoftLimit);
        Fail(ExceptionCode::WorldMarchHardLimit);
    }

    // Tested after the slots, so a player with no free slot gets the limit error even for an
    // invalid trait.
    if (trait == MarchTrait::Invalid) Fail(ExceptionCode::MarchInvalidTrait);

    const auto& troops = parameter.troops;
    if (!ShouldCheckMarchTroopsCount(trait)) {
        if (troops && !troops->IsEmpty()) Fail(ExceptionCode::TroopInvalidCount);
    } else {
        if (!troops || troops->IsEmpty()) Fail(ExceptionCode::TroopInsufficient);
        int64_t total = 0;
        for (const auto& [troopID, requested] : *troops) {
            if (user.Army().GetTroopCount(troopID) < requested) Fail(ExceptionCode::TroopInsufficient);
            total += requested;
        }
        // Catches a request made up entirely of zero counts, which passes the comparison with the
        // held troops. Single counts below 1 are refused in CheckPrepareArmy.
        if (total <= 0) Fail(ExceptionCode::TroopInsufficient);
    }

    const auto& heroIds = parameter.heroIds;
    // A dungeon march is led by exactly one hero; other marches may go without any.
    if (trait == MarchTrait::Dungeon && (!heroIds || heroIds->Count() != 1))
        Fail(ExceptionCode::MarchInvalidHeroCount);

    if (heroIds) {
        for (const int32_t heroID : *heroIds) {
            const auto hero = user.Hero().Get(heroID);
            // Stricter than CheckPrepareArmy, which asks only that the hero is owned: one already
            // out on a march is refused here.
            if (!hero || hero->Status() != HeroStatus::Normal) Fail(ExceptionCode::HeroInvalidStatus);
        }
    }
}

int32_t UserWorldComponent::GetMaxMarchTroopCount(const ReadOnlyList<int32_t>& heroIds) const {
    const auto& user = GetUser();
    const auto& status = user.Status();
    int64_t capacity = status.GetFinalValue(ModifierTrait::CapacityMarchValue);
    for (const int32_t heroID : heroIds) {
        const auto hero = user.Hero().Get(heroID);
        // An id the player does not own adds no capacity and raises no error.
        if (!hero) continue;
        capacity += hero->Leadership();
        // Added once for each owned hero in the list, so two heroes bring this bonus twice.
        capacity += status.GetFinalValue(ModifierTrait::EnchantHeroLeadershipValue);
        capacity += hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::CapacityMarchValue);
    }
    // The flat values are summed first and the percentage bonuses are applied to the whole sum in
    // the other overload.
    return GetMaxMarchTroopCount(Clamp32(capacity));
}

int32_t UserWorldComponent::GetMaxMarchTroopCount(int32_t originCapacity) const {
    const auto& user = GetUser();
    // Rates are in thousandths, and the 1000 stands for the base capacity itself. A capacity of
    // 10,000 with a status rate of 200 and a skill rate of 100 becomes 10,000 * 1300 / 1000 =
    // 13,000.
    int64_t rate = static_cast<int64_t>(user.Status().GetRate(ModifierTrait::CapacityMarchRate)) + 1000;
    const auto skill = user.DivinePower().GetMarchSkillModifiers(DivinePowerSkillTrait::WindsofWar);
    if (const int32_t* extra = skill.TryGet(ModifierTrait::CapacityMarchRate)) rate += *extra;
    return MathHelper::Permillage(originCapacity, Clamp32(rate));
}

// --- sending ---

void UserWorldComponent::CheckPrepareArmy(const World::MarchParameter& parameter) const {
    const auto& user = GetUser();
    if (parameter.troops) {
        for (const auto& [troopID, count] : *parameter.troops) {
            // The codes differ by case: a count below 1 and a count above the held number are both
            // invalid counts, while holding none of the troop is reported as empty.
            if (count < 1) Fail(ExceptionCode::TroopInvalidCount);
            const int32_t held = user.Army().GetTroopCount(troopID);
            if (held < 1) Fail(ExceptionCode::TroopEmpty);
            if (held < count) Fail(ExceptionCode::TroopInvalidCount);
        }
    }
    if (parameter.heroIds)
        for (const int32_t heroID : *parameter.heroIds)
            if (!user.Hero().Get(heroID)) Fail(ExceptionCode::HeroInvalidStatus);
}

void UserWorldComponent::PrepareArmy(const World::MarchParameter& parameter) {
    // Repeated even when the caller has already checked, so that no troops are removed if a later
    // entry or a hero would be refused.
    CheckPrepareArmy(parameter);
    auto& user = GetUser();
    if (parameter.troops)
        for (const auto& [troopID, count] : *parameter.troops)
            user.Army().RemoveTroops(troopID, count);
    // The hero pointer is used without a test because the check above has thrown for any id that
    // is not owned. ReturnMarch sets the status back to Normal.
    if (parameter.heroIds)
        for (const int32_t heroID : *parameter.heroIds)
            user.Hero().Get(heroID)->SetStatus(HeroStatus::Marching);
}

void UserWorldComponent::CheckNewMarch(const March& march) const {
    // PrepareMarch and PrepareRally store with Add, so a clash of ids has to surface before troops
    // leave the city.
    if (marches->ContainsKey(march.ID()))
        throw ArgumentException("March " + std::to_string(march.ID()) + " is already stored");
}

template <class Make>
std::shared_ptr<World::March> UserWorldComponent::MakeMarch(User& user, const Make& make) const {
    // The id a march takes is given back when another march already holds it.
    const int32_t before = user.ClientObjectID();
    // Building the march advances the user's object id counter, which is why its old value was
    // saved just before.
    auto march = make();
    try {
        CheckNewMarch(*march);
    } catch (...) {
        user.SetClientObjectID(before);
        throw;
    }
    return march;
}

std::shared_ptr<World::March> UserWorldComponent::PrepareMarch(const March::AllianceStatus& alliance,
                                                               World::Coordinate destination,
                                                               const World::MarchParameter& parameter) {
    auto& user = GetUser();
    int32_t stamina = 0;
    if (parameter.Trait() == MarchTrait::AttackMonster) {
        // Only hunting a monster costs stamina; for other traits the cost stays 0 and the stamina
        // is not looked at.
        stamina = MagicValue::Get("magic.InitValue.HuntingStamina");
        if (user.General().CurrentStamina() < stamina) Fail(ExceptionCode::MarchStaminaInsufficient);
    }
    // The army is checked before the march takes its id, and the march before the stamina is spent: a
    // refusal changes nothing, the counter of the player's ids included.
    CheckPrepareArmy(parameter);
    auto march =
        MakeMarch(user, [&] { return std::make_shared<March>(user, alliance, destination, parameter); });
    // From here on the player's state changes. The conditions tested above have all passed, and
    // the march is stored last, once its army has left the city.
    if (parameter.Trait() == MarchTrait::AttackMonster) user.General().DecreaseStamina(stamina);
    PrepareArmy(parameter);
    marches->Add(march->ID(), march);
    return march;
}

void UserWorldComponent::DropShieldForMarch(MarchTrait trait) {
    // Attacking or scouting another player ends the shield; other marches leave it alone.
    if (trait == MarchTrait::AttackUser || trait == MarchTrait::ScoutUser) GetUser().Buff().RemoveShield();
}

void UserWorldComponent::CheckRallyTorches(int32_t torches) const {
    // A torch count of 0 or less passes without a look at the inventory.
    if (torches > 0 && GetUser().Inventory().GetSubCurrency(ItemCurrencyTrait::Torch) < torches)
        Fail(ExceptionCode::AllianceRallyInsufficientTorch);
}

UserWorldComponent::RallySpending UserWorldComponent::SpendOnRally(int32_t torches) {
    auto& user = GetUser();
    RallySpending spent;
    // A rally takes either torches or the city shield, not both: when torches are paid the shield
    // stays up. The returned record holds what was taken so that GiveBack can undo it.
    if (torches > 0) {
        CheckRallyTorches(torches);
        user.Inventory().AddSubCurrency(ItemCurrencyTrait::Torch, -torches);
        spent.torches = torches;
    } else if (user.Buff().HasCityProtection()) {
        // The queues are copied into the record before RemoveShield runs, so GiveBack can put the
        // same ones back with their end times.
        for (const auto trait : {ModifierTrait::BeginnerProtectCity, ModifierTrait::ProtectCity})
            if (auto queue = user.Buff().Item(trait)) spent.shields.emplace_back(trait, std::move(queue));
        user.Buff().RemoveShield();
    }
    return spent;
}

void UserWorldComponent::GiveBack(const RallySpending& spent) {
    auto& user = GetUser();
    // Mirrors SpendOnRally: an empty record changes nothing, so it can be passed on even when
    // nothing was spent.
    if (spent.torches > 0) user.Inventory().AddSubCurrency(ItemCurrencyTrait::Torch, spent.torches);
    for (const auto& [trait, queue] : spent.shields)
        user.Buff().AddCityBuff(trait, queue);
}

std::shared_ptr<World::March> UserWorldComponent::PrepareRally(const March::AllianceStatus& alliance,
                                                               World::Coordinate destination,
                                                               const World::MarchParameter& parameter,
                                                               TimeSpan recruitDuration) {
    // Rallies are limited to these two targets. Torches and shield are not touched here; they
    // belong to SpendOnRally.
    if (parameter.Trait() != MarchTrait::AttackUser && parameter.Trait() != MarchTrait::AttackHellGate)
        Fail(ExceptionCode::MarchInvalidTrait);
    CheckPrepareArmy(parameter);
    auto& user = GetUser();
    // The recruiting time goes to the march constructor; otherwise the steps follow PrepareMarch,
    // without the stamina cost.
    auto march = MakeMarch(user, [&] {
        return std::make_shared<March>(user, alliance, destination, parameter, recruitDuration);
    });
    PrepareArmy(parameter);
    marches->Add(march->ID(), march);
    return march;
}

// Answers false as soon as one march is preparing, in battle, or on its way to join or host a
// rally. Other marches under way do not matter.
bool UserWorldComponent::CheckAllianceMarchUsers() const {
    for (const auto& [marchID, march] : *marches) {
        if (!march) continue;
        switch (march->Status()) {
        case MarchStatus::Preparing:
        case MarchStatus::Battle:
            return false;
        case MarchStatus::Marching:
            if (march->Trait() == MarchTrait::JoinRally || march->IsRallyHost()) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

// --- alerts, counters, reports ---

void UserWorldComponent::AddIgnoreAlert(int64_t marchID, DateTime time) {
    std::vector<int64_t> stale;
    // Without a user there is no clock to compare with, so no entry is dropped.
    if (HasUser()) {
        const DateTime now = GetUser().Now();
        for (const auto& [id, stamp] : *ignoredAlerts)
            if (stamp > now) stale.push_back(id);
    }
    // Tested before anything is removed, so a refused call leaves the map as it was. An id that is
    // itself about to be dropped may be entered again.
    if (ignoredAlerts->ContainsKey(marchID) && std::find(stale.begin(), stale.end(), marchID) == stale.end())
        throw ArgumentException("The alert of march " + std::to_string(marchID) + " is already ignored");
    for (const int64_t id : stale)
        ignoredAlerts->Remove(id);
    ignoredAlerts->Add(marchID, time);
}

int32_t UserWorldComponent::IncreaseMonsterKillCount(int32_t monsterID) {
    // Stops at the 32-bit maximum instead of wrapping to a negative count, which
    // GetKilledMonsterMaxLevel would ignore.
    const int32_t count = Clamp32(static_cast<int64_t>(Count(*monsterKillCount, monsterID)) + 1);
    monsterKillCount->Set(monsterID, count);
    return count;
}

int32_t UserWorldComponent::IncreaseHellGateClearCount(int32_t hellGateID) {
    const int32_t count = Clamp32(static_cast<int64_t>(Count(*hellGateClearCount, hellGateID)) + 1);
    hellGateClearCount->Set(hellGateID, count);
    return count;
}

void UserWorldComponent::TrimGatherReports() {
    // Makes room for one more: with a limit of 20 and 20 reports stored, one goes, and the new one
    // brings the count back to 20.
    const int32_t limit = MagicValue::Get("magic.InitValue.PodiumReportLimit");
    // The emptiness check keeps a limit of 0 or below (or a missing constant) from looping forever.
    while (!gatheringReports->IsEmpty() && gatheringReports->Count() >= limit)
        gatheringReports->Remove(gatheringReports->begin()->first);
}

void UserWorldComponent::StoreGatherReport(std::shared_ptr<GatheringReport> report) {
    TrimGatherReports();
    // The report takes the current number and the counter then moves on, so the next report gets a
    // key of its own.
    const int32_t number = reportCounter;
    gatheringReports->Set(number, std::move(report));
    reportCounter = Clamp32(static_cast<int64_t>(reportCounter) + 1);
}

void UserWorldComponent::AddGatherReport(const March& march) {
    const auto& resource = march.Resource();
    const int32_t amount =
        !resource || resource->IsEmpty() ? 0 : resource->GetValue(resource->RepresentativeType());
    // Only the main resource and the gold decide. An empty haul with 1 gold is still reported; an
    // empty one with none is not.
    if (static_cast<int64_t>(amount) + march.Gold() < 1) return;
    StoreGatherReport(std::make_shared<GatheringReport>(march.TileFamilyID(), march.Origin(),
                                                        GetUser().DetailTime(), resource, march.Gold()));
}

void UserWorldComponent::AddTutorialGatherReport() {
    const auto& families = TileFamily::All();
    if (families.empty() || !families.front())
        throw InvalidDataException("The tutorial's gathering report needs a tile family row");
    const auto& family = families.front();
    auto haul = std::make_shared<Resource>();
    haul->SetFood(family->ResourceAmount());
    // Checked before the report is stored, so a haul the inventory cannot hold leaves neither a
    // report nor resources.
    CheckResourceChange(GetUser().Inventory().resource, *haul, 1);
    StoreGatherReport(std::make_shared<GatheringReport>(family->ID(), World::Coordinate(5, 5),
                                                        GetUser().DetailTime(), haul, 0));
    GetUser().Inventory().IncreaseResource(haul);
}

// --- outcomes ---

void UserWorldComponent::CheckBattleResult(const World::BattleResult& result) const {
    const auto& user = GetUser();
    if (result.IsCityDefender()) {
        for (const auto& [troopID, total] : *result.TotalTroops())
            RequireTroop(troopID);
        // Resources are lost only when the city falls, so a defence that was won needs no check of
        // the plunder.
        if (!result.Won() && result.PlunderedResource())
            CheckResourceChange(user.Inventory().resource, *result.PlunderedResource(), -1);
    }
    // ApplyBattleResult uses the row of a defeated monster without testing it and depends on this
    // check.
    if (result.Won() && result.TargetTrait() == World::BattleTargetTrait::Monster &&
        !Monster::Get(result.OpponentID()))
        throw InvalidDataException("Monster " + std::to_string(result.OpponentID()) + " has no monster row");
    for (const auto& [itemID, count] : *result.Items()) {
        // Entries with no item id or a count of 0 are passed over before the item row is looked
        // up.
        if (itemID == 0 || count == 0) continue;
        const auto row = Item::Get(itemID);
        if (!row) Fail(ExceptionCode::ItemInvalidID);
        // These two traits are exempt from the count check, though their item row must exist.
        if (row->Trait() == ItemTrait::PremadeMaterial || row->Trait() == ItemTrait::PremadeEquipment)
            continue;
        const int64_t after = static_cast<int64_t>(user.Inventory().GetItemCount(itemID)) + count;
        if (after < 0 || after > INT32_MAX) throw ArgumentException("Invalid item count (Parameter 'count')");
    }
}

void UserWorldComponent::ApplyBattleResult(World::BattleResult& result) {
    CheckBattleResult(result);
    auto& user = GetUser();
    auto& statistics = user.Statistics();

    // 1. Spirit from the dead.
    const int32_t capacity = user.Inventory().RemainingSpirit();
    // The free room was read just before this call, because the gain itself uses it up.
    const int32_t spirit = user.Inventory().GainSpirit(UserInventoryComponent::CountView(result.Dead()));
    result.SetSpirit(spirit);
    // Marks the gain as filling the store when it equals the room that was left. With no room and
    // no gain the two are also equal, so the mark is set.
    result.SetSpiritMaximum(spirit == capacity);

    // 2 and 3. Losses: the dead, and the wounded who go to the hospital.
    int64_t losses = 0;
    // Dead and wounded both count as losses, in 64 bits; the sum is used in step 4.
    for (const auto& [troopID, count] : *result.Dead())
        losses += count;
    for (const auto& [troopID, count] : *result.Wounded()) {
        user.Army().AddWoundedTroops(troopID, count);
        losses += count;
    }

    // 4. Player-against-player counters.
    if (result.TargetTrait() == World::BattleTargetTrait::User) {
        for (const auto& [troopID, count] : *result.Killed()) {
            const auto troop = Troop::Get(troopID);
            // Each tier has its own counter at an offset from the base key: tier 3 goes to the
            // base plus 3. Tier 0 and troops without a row get no tier counter.
            if (troop && troop->Tier() != 0)
                statistics.Increase(ToKey(GameStatistics::PVPKilledTroopTierCount) + troop->Tier(), count);
        }
        statistics.Increase(GameStatistics::PVPKilledTroopCount, result.KilledCount());
        statistics.Increase(GameStatistics::PVPDiedTroopCount, losses);
    }

    // 5. The city's defenders.
    if (result.IsCityDefender()) {
        // Puts the survivors back into the army. Of 100 defenders with 20 wounded and 5 dead, 75
        // return; the wounded were already handed over in step 2.
        for (const auto& [troopID, total] : *result.TotalTroops())
            user.Army().AddTroops(troopID,
                                  Clamp32(static_cast<int64_t>(total) - CountIn(*result.Wounded(), troopID) -
                                          CountIn(*result.Dead(), troopID)));
        user.Army().FinishDefendingCity();
        if (!result.Won()) {
            user.Inventory().DecreaseResource(result.PlunderedResource());
            // A lost defence also clears each production building, on top of the plunder taken
            // from the inventory.
            for (const auto& [key, building] : user.City().ProductionBuildings())
                if (building) building->Clear();
        }
    }

    // 6. Hell gate score.
    if (result.HellgateLevel != 0) {
        // The score counts for a defeat as well, while the counter for the gate's level rises only
        // with a win.
        statistics.Increase(GameStatistics::HellGatePoint, result.HellgateScore);
        if (result.Won()) statistics.Increase(ToKey(GameStatistics::HellGate) + result.HellgateLevel, 1);
    }

    // 7. Victory by target kind.
    if (result.Won()) {
        switch (result.TargetTrait()) {
        case World::BattleTargetTrait::User:
            // Only city wars count towards these wins; beating a player elsewhere adds nothing
            // here.
            if (result.IsCityWar())
                statistics.Increase(
                    result.IsAttacker() ? GameStatistics::PVPAttackWin : GameStatistics::PVPDefenseWin, 1);
            break;
        case World::BattleTargetTrait::Monster: {
            const auto monster = Monster::Get(result.OpponentID());
            // The monster's base experience is raised by the player's own modifier before it is
            // added.
            user.General().AddExp(
                user.Status().GetFinalValue(ModifierTrait::IncreaseMonsterXPRate, monster->LordXP()));
            IncreaseMonsterKillCount(monster->ID());
            statistics.Increase(GameStatistics::DefeatedMonster, 1);
            // Kept next to the overall counter: a monster of level 7 also raises the key 7 above
            // the base.
            statistics.Increase(ToKey(GameStatistics::DefeatedMonster) + monster->Level(), 1);
            break;
        }
        case World::BattleTargetTrait::HellGate:
            // The clear counter moves only on a first kill, the hunt statistic with every win.
            if (result.FirstKill()) IncreaseHellGateClearCount(result.OpponentID());
            statistics.Increase(GameStatistics::HuntHellgate, 1);
            break;
        default:
            break;
        }
    }

    // 8. Items won.
    for (const auto& [itemID, count] : *result.Items())
        user.Inventory().AddItem(itemID, count);

    // 9 and 10. Bleeding and stamina.
    if (result.BleedingEndTime() != DateTime::MinValue)
        user.General().UpdateBleeding(result.EventTime(), result.BleedingEndTime());
    if (result.GetRecoveryStamina() != 0) user.General().IncreaseStamina(result.GetRecoveryStamina());
}

void UserWorldComponent::ReturnMarch(int64_t marchID) {
    const auto march = GetMarch(marchID);
    // An unknown march is ignored, so a second return of the same march cannot pay out twice.
    if (!march) return;
    auto& user = GetUser();
    const auto& resource = march->Resource();
    const bool hasResource = resource && !resource->IsEmpty();
    const int32_t gold = march->Gold();

    // Both checks run before the first troop is added, so a missing row or a full inventory leaves
    // the march stored and the city unchanged.
    for (const auto& [troopID, count] : march->Troops())
        RequireTroop(troopID);
    if (hasResource) CheckResourceChange(user.Inventory().resource, *resource, 1);

    for (const auto& [troopID, count] : march->Troops())
        user.Army().AddTroops(troopID, count);
    // The status is set on the hero the player owns, found by family id, and not on the one
    // carried by the march.
    for (const auto& hero : march->Heroes())
        if (hero)
            if (const auto owned = user.Hero().Get(hero->FamilyID())) owned->SetStatus(HeroStatus::Normal);

    if (hasResource || gold > 0) {
        // The trait decides only which statistics are kept. The haul itself is paid in below for
        // each trait.
        switch (march->Trait()) {
        case MarchTrait::AttackUser:
            user.Statistics().PlunderResource(resource);
            break;
        case MarchTrait::Gathering: {
            // A tile without a family row, or of another trait, adds no gathering statistics.
            const auto family = TileFamily::Get(march->TileFamilyID());
            if (family && family->Trait() == TileTrait::NormalResource)
                user.Statistics().GatherPlantation(resource, gold);
            else if (family && family->Trait() == TileTrait::EliteResource)
                user.Statistics().GatherElitePlantation(resource, gold);
            // Opened before the haul is paid in, so that what is reported during the payment falls
            // under the gathering event.
            UserTrailSink::Report().Prepare(TrailEvent::User_GatherResource, &user);
            break;
        }
        default:
            break;
        }
        if (hasResource) user.Inventory().IncreaseResource(resource);
        if (gold > 0) user.Inventory().DepositGold(gold, 0);
    }
    // Removed last. The local shared pointer keeps the march and its haul alive until the method
    // ends.
    marches->Remove(marchID);
}

void UserWorldComponent::UpdateMarch(std::shared_ptr<World::March> march) {
    if (!march) throw ArgumentException("march: no march to store");
    // The id is read before the pointer is moved; reading it within the call could meet a pointer
    // already emptied.
    const int64_t marchID = march->ID();
    // Replaces a march stored under the same id or adds a new one, unlike the sending path, which
    // refuses duplicates.
    marches->Set(marchID, std::move(march));
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
