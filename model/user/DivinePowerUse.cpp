/*
 * Applies the use of a divine power to a player's model. UseDivinePower works out charges and
 * cool-down with GetDivinePowerFactors and writes the use record, then branches on the skill's
 * trait to apply the effect, spends a charge where the effect is immediate and counts the use. The
 * helpers read the strength of the effect from the player's abilities for that skill, while the
 * shortening of a job is left to the callback passed in. Whether the player has learned the skill
 * or is still cooling down is not checked here, so the caller settles that first.
 */
#include "model/user/DivinePowerUse.h"

#include <algorithm>

#include "data/Building.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Reward.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTreatmentComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Totals are summed in 64 bits and saturate here, so an oversized one stays at the int32 limit and
// does not wrap to the other sign.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Each ability names a kind of job by its trait and carries the seconds to cut; a trait without a
// case is passed over.
void TimeControl(User& user, int32_t skillID, const DivinePowerShortenQueue& shorten) {
    // A null queue is skipped, and calling an empty std::function would throw, so both are tested
    // before the cut.
    auto cut = [&shorten](const std::shared_ptr<CityQueue>& queue, int32_t seconds) {
        if (queue && shorten) shorten(queue, seconds);
    };
    for (const auto& [trait, seconds] : user.DivinePower().GetSkillAbilities(skillID)) {
        switch (trait) {
        // Every construction queue gets the full seconds; they are not shared out among the
        // queues. Trainings work the same way.
        case ModifierTrait::ShortenConstructionValue:
            for (const auto& [key, queue] : user.City().Constructions())
                cut(queue, seconds);
            break;
        case ModifierTrait::ShortenResearchValue:
            cut(user.Research().Study(), seconds);
            break;
        case ModifierTrait::ShortenTrainValue:
            for (const auto& [key, queue] : user.Army().Trainings())
                cut(queue, seconds);
            break;
        case ModifierTrait::ShortenHeroValue:
            cut(user.Hero().Queue(), seconds);
            break;
        case ModifierTrait::ShortenHealValue:
            cut(user.Treatment().Queue(), seconds);
            break;
        case ModifierTrait::ShortenForgeValue:
            cut(user.Equipment().CraftQueue(), seconds);
            break;
        default:
            break;
        }
    }
}

void SummonTroops(User& user, int32_t skillID) {
    // A city without a building that unlocks soldiers summons the first tier.
    int32_t unlocked = 1;
    for (const auto& [slot, buildingID] : user.City().Buildings()) {
        const auto building = Building::Get(buildingID);
        if (!building) continue;
        for (const auto& effect : building->Effects())
            if (effect.Modifier() && effect.Modifier()->Trait() == ModifierTrait::UnlockSoldierValue)
                unlocked = std::max(unlocked, effect.Value());
    }
    // Picks the highest-tier soldier of the category that is not above the unlocked tier: with 7
    // unlocked and tiers 1, 6 and 8 in the table, tier 6 wins. On equal tiers the >= lets the
    // later row win. Null when none fits, and then nothing is summoned for that ability.
    auto chosen = [unlocked](TroopCategory category) {
        std::shared_ptr<const Troop> best;
        for (const auto& troop : Troop::All()) {
            if (!troop || troop->Trait() != TroopTrait::Soldier || troop->Category() != category) continue;
            if (troop->Tier() > unlocked) continue;
            if (!best || troop->Tier() >= best->Tier()) best = troop;
        }
        return best;
    };
    for (const auto& [trait, count] : user.DivinePower().GetSkillAbilities(skillID)) {
        TroopCategory category;
        switch (trait) {
        case ModifierTrait::SummonInfantryValue:
            category = TroopCategory::Infantry;
            break;
        case ModifierTrait::SummonCavalryValue:
            category = TroopCategory::Cavalry;
            break;
        case ModifierTrait::SummonGunnerValue:
            category = TroopCategory::Gunner;
            break;
        case ModifierTrait::SummonMageValue:
            category = TroopCategory::Mages;
            break;
        case ModifierTrait::SummonDragonValue:
            category = TroopCategory::Dragon;
            break;
        default:
            // This continue goes to the next ability of the for loop, so the lookup below never
            // reads an unset category.
            continue;
        }
        if (const auto troop = chosen(category)) user.Army().AddTroops(troop->ID(), count);
    }
}

} // namespace

bool GetDivinePowerFactors(const User& user, int32_t skillID, int32_t& activeChance, int32_t& cooltime) {
    // Both outputs are cleared before the lookup, so an unknown skill leaves no stale values with
    // the caller.
    activeChance = 0;
    cooltime = 0;
    const auto skill = DivinePower::GetSkill(skillID);
    if (!skill) return false;
    int64_t chance = skill->ActiveChance();
    int64_t seconds = skill->ActiveCooltime();
    const auto& powers = user.DivinePower();
    for (const auto& subSkill : DivinePower::GetSubSkillList(skillID)) {
        if (!subSkill) continue;
        const int32_t* level = powers.SubSkills().TryGet(subSkill->ID());
        if (!level) continue;
        // Widened before the multiplication so it cannot overflow. An interval of 60 at level 5
        // gives 300, which turns a cool-down of 3600 into 3300.
        const int64_t amount = int64_t{subSkill->ModifierInterval()} * *level;
        if (subSkill->ModifierTrait() == ModifierTrait::IncreaseDivinePowerChanceValue)
            chance += amount;
        else if (subSkill->ModifierTrait() == ModifierTrait::ShortenDivinePowerCooltimeValue)
            seconds -= amount;
    }
    activeChance = Clamp32(chance);
    // The cool-down ends up between 0 and its base value. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    cooltime = Clamp32(std::clamp<int64_t>(seconds, 0, std::max(0, skill->ActiveCooltime())));
    return true;
}

std::shared_ptr<const Reward> UseDivinePower(User& user, int32_t skillID,
                                             const DivinePowerShortenQueue& shorten) {
    const auto skill = DivinePower::GetSkill(skillID);
    if (!skill) return nullptr;
    auto& powers = user.DivinePower();
    int32_t chance = 0;
    int32_t cooltime = 0;
    GetDivinePowerFactors(user, skillID, chance, cooltime);
    // Written before the effect, so that the charge spent further down comes from this use's
    // record.
    powers.UseSkill(skillID, chance, cooltime);

    std::shared_ptr<const Reward> reward;
    bool instant = true;
    switch (skill->Trait()) {
    case DivinePowerSkillTrait::TimeControl:
        TimeControl(user, skillID, shorten);
        break;
    case DivinePowerSkillTrait::WildGrowth:
        reward = user.Inventory().WildGrowth(powers.GetSkillAbilities(skillID));
        break;
    case DivinePowerSkillTrait::SummonTroops:
        SummonTroops(user, skillID);
        break;
    case DivinePowerSkillTrait::MassTeleport:
    case DivinePowerSkillTrait::Purge:
        break;
    default:
        // The remaining traits keep all their charges at this point.
        instant = false;
        break;
    }
    if (instant) powers.UseSkillChance(skillID);
    user.Statistics().Increase(GameStatistics::UsedActiveSkill, 1);
    return reward;
}

} // namespace Tarnwick::Skarvo::Model
