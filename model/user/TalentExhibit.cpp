/*
 * Carries out the use of an active talent on a player. ExhibitTalent first runs its checks, which
 * throw or return early while the player is still untouched, then applies the effect chosen by the
 * talent's modifier trait, starts the timers and counts the use. Two small predicates sort the
 * traits by the timers they need, and GrantProduction works out the yield of a resource talent.
 * New checks belong before the first change, so that a refused use costs nothing.
 */
#include "model/user/TalentExhibit.h"

#include <algorithm>
#include <string_view>

#include "core/ExceptionCode.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SkarvoException.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "data/Talent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr int32_t ExhibitGolemTroopID = 2205001;
constexpr std::string_view ExhibitHardMaxStaminaKey = "magic.InitValue.HardMaxStamina";

// These traits have no case of their own in ExhibitTalent's switch; starting the buff is their
// whole effect there.
bool IsBuffTalent(ModifierTrait trait) {
    return trait == ModifierTrait::GatherAllRate || trait == ModifierTrait::CapacityMarchRate;
}
// Must not overlap with IsBuffTalent, which is asked first. TalentActiveSlaughter is in neither
// list, so its use starts no timer here.
bool IsCooltimeOnlyTalent(ModifierTrait trait) {
    return trait == ModifierTrait::InstantAllMarchReturn || trait == ModifierTrait::AddLordStaminaValue ||
           trait == ModifierTrait::TalentActiveGolem || trait == ModifierTrait::TalentActiveResource;
}

// A queue entry may be absent, null or already finished; none of these counts as running.
bool IsRunning(const ReadOnlySortedDictionary<int32_t, std::shared_ptr<SimpleQueue>>& queues,
               int32_t talentID, DateTime now) {
    const auto* queue = queues.TryGet(talentID);
    return queue && *queue && !(*queue)->IsFinished(now);
}

std::shared_ptr<Reward> GrantProduction(User& user, const Talent& talent) {
    int64_t amounts[4] = {0, 0, 0, 0};
    for (const auto& [key, building] : user.City().ProductionBuildings()) {
        if (!building) continue;
        // Multiplied in 64 bits, then divided for each building, so fractions are lost before the
        // sum. Two buildings with rate 150 and an interval of 25 give 3750 / 1000 = 3 each, 6
        // together and not 7.
        const int64_t amount = int64_t{building->BaseProductionRate()} * talent.ModifierInterval() / 1000;
        switch (building->ResourceType()) {
        case ResourceType::Food:
            amounts[0] += amount;
            break;
        case ResourceType::Wood:
            amounts[1] += amount;
            break;
        case ResourceType::Iron:
            amounts[2] += amount;
            break;
        case ResourceType::Mana:
            amounts[3] += amount;
            break;
        default:
            break;
        }
    }
    // Resource is built from 32-bit amounts, so a larger total stops at INT32_MAX and a negative
    // one becomes 0.
    auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX)); };
    auto resource = std::make_shared<Resource>(clamp(amounts[0]), clamp(amounts[1]), clamp(amounts[2]),
                                               clamp(amounts[3]));
    // The same Resource object goes to the inventory and into the reward, so the caller sees the
    // clamped amounts that were handed over.
    user.Inventory().IncreaseResource(*resource);
    auto reward = std::make_shared<Reward>();
    reward->SetResource(resource);
    return reward;
}

} // namespace

TalentExhibitResult ExhibitTalent(User& user, int32_t talentID) {
    auto& talents = user.Talent();
    const auto talent = Talent::Get(talentID);
    // Has to come first, because the later checks read the row.
    if (!talent) throw SkarvoException(ExceptionCode::TalentInvalidID);
    if (!talents.Talents().ContainsKey(talentID))
        throw SkarvoException(ExceptionCode::TalentDoNotLearningYet);
    if (!talent->Active()) throw SkarvoException(ExceptionCode::TalentInvalidActiveType);
    const ModifierTrait trait = talent->ModifierTrait();
    // One instant serves both queue checks, so they cannot disagree about the time.
    const DateTime now = user.Now();
    if (IsRunning(talents.CooltimeQueues(), talentID, now))
        throw SkarvoException(ExceptionCode::TalentCooltimeQueueInvalid);
    if (IsBuffTalent(trait) && IsRunning(talents.BuffQueues(), talentID, now))
        throw SkarvoException(ExceptionCode::TalentBuffQueueInvalid);

    TalentExhibitResult result;
    switch (trait) {
    case ModifierTrait::AddLordStaminaValue:
        // Returning here skips the cool-down and the statistics, so a use at full stamina leaves
        // the talent ready.
        if (user.General().CurrentStamina() >= MagicValue::Get(ExhibitHardMaxStaminaKey)) {
            result.outcome = TalentExhibitOutcome::StaminaFull;
            return result;
        }
        user.General().IncreaseStamina(talent->ModifierInterval());
        break;
    case ModifierTrait::TalentActiveGolem: {
        const int32_t capacity = user.Status().GetFinalValue(ModifierTrait::CapacityGolemValue);
        // No entry means no golems at home and counts as 0. With a capacity of 0 even that is
        // full, as 0 >= 0.
        const int32_t* home = user.Army().Troops().TryGet(ExhibitGolemTroopID);
        if ((home ? *home : 0) >= capacity) {
            result.outcome = TalentExhibitOutcome::GolemFull;
            return result;
        }
        user.Army().AddTroops(ExhibitGolemTroopID, talent->ModifierInterval());
        break;
    }
    case ModifierTrait::TalentActiveResource:
        result.reward = GrantProduction(user, *talent);
        break;
    case ModifierTrait::TalentActiveSlaughter:
        talents.SetSlaughterActivate(true);
        break;
    default:
        break;
    }
    // A buff talent starts both timers but sets just buffStarted; cooltimeStarted marks a
    // cool-down without a buff.
    if (IsBuffTalent(trait)) {
        talents.StartBuff(*talent);
        talents.StartCooltime(*talent);
        result.buffStarted = true;
    } else if (IsCooltimeOnlyTalent(trait)) {
        talents.StartCooltime(*talent);
        result.cooltimeStarted = true;
    }
    // The early returns do not get here, so refused uses are not counted. The UseActiveTalent goal
    // in QuestHelper reads this counter.
    user.Statistics().Increase(GameStatistics::UsedActiveSkill, 1);
    return result;
}

} // namespace Tarnwick::Skarvo::Model
