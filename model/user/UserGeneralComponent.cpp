/*
 * Works out a lord's stamina and health on demand from a stored value and its update time, and
 * turns experience into levels and talent points. Changes such as DecreaseStamina and SetWounded
 * compute the current value first and then store a new one, so that read must come before its
 * inputs are overwritten. The rates are shared by all lords and stay as first read until
 * ReloadConstants runs.
 */
#include "model/user/UserGeneralComponent.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Player.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

struct Rates {
    int32_t bleedingRate;
    int32_t recoveryRate;
    int32_t recoveryStaminaTime;
};

// The values match the fields of Rates by position, so both orders must change together.
Rates ReadRates() {
    return Rates{MagicValue::Get("magic.InitValue.PreventBleedingByHour"),
                 MagicValue::Get("magic.InitValue.RecoveryLordHPByHour"),
                 MagicValue::Get("magic.InitValue.RecoveryLordStamina")};
}

// Read on the first call, not at program start, so the named constants can be loaded before then.
// ReloadConstants overwrites this one copy through the reference.
Rates& ClassRates() {
    static Rates rates = ReadRates();
    return rates;
}

int32_t HardMaxStamina() {
    return MagicValue::Get("magic.InitValue.HardMaxStamina");
}

} // namespace

int32_t UserGeneralComponent::BleedingRate() {
    return ClassRates().bleedingRate;
}

int32_t UserGeneralComponent::RecoveryRate() {
    return ClassRates().recoveryRate;
}

int32_t UserGeneralComponent::RecoveryStaminaTime() {
    return ClassRates().recoveryStaminaTime;
}

void UserGeneralComponent::ReloadConstants() {
    ClassRates() = ReadRates();
}

void UserGeneralComponent::SetStartingValues() {
    level = 1;
    lastUpdatedHP = 100;
    lastUpdatedStamina = MagicValue::Get("magic.InitValue.MaxStamina");
    staminaUpdateTime = GetUser().Now().Ticks();
    SetIconIndex(StartingIconIndex);
}

int32_t UserGeneralComponent::StaminaElapsedSeconds() const {
    // Wrapping difference: a stored time from the wire may be anything.
    const auto difference = static_cast<int64_t>(static_cast<uint64_t>(TimeHelper::Now().Ticks()) -
                                                 static_cast<uint64_t>(staminaUpdateTime));
    return static_cast<int32_t>(difference / TimeSpan::TicksPerSecond);
}

// The speed-up is in thousandths: at 400 seconds per point, 250 takes off 100 seconds and leaves
// an interval of 300.
float UserGeneralComponent::ReduceTime() const {
    const int32_t speedup = GetUser().Status().Item(ModifierTrait::SpeedupRecoveryLordStaminaRate);
    return static_cast<float>(RecoveryStaminaTime()) * MathHelper::Ratio(speedup, 1000);
}

float UserGeneralComponent::GetOneStaminaRecoverySeconds() const {
    // A speed-up above 100 % would make the interval negative and stamina fall over time.
    return std::max(0.0f, static_cast<float>(RecoveryStaminaTime()) - ReduceTime());
}

int32_t UserGeneralComponent::CurrentStamina() const {
    int32_t stamina = lastUpdatedStamina;
    // Stored 40 with 900 seconds elapsed at 300 seconds per point reads as 43. A stored value of
    // 100 or more does not grow.
    if (stamina <= RegeneratedStamina - 1) {
        const float interval = GetOneStaminaRecoverySeconds();
        if (interval == 0.0f) {
            stamina = RegeneratedStamina;
        } else {
            const float value =
                static_cast<float>(stamina) + static_cast<float>(StaminaElapsedSeconds()) / interval;
            // Capped before the conversion so that a far-off time cannot overflow it.
            stamina = static_cast<int32_t>(std::clamp(value, -2147483648.0f, 100.0f));
        }
    }
    return std::min(stamina, HardMaxStamina());
}

float UserGeneralComponent::RecoveryValue() const {
    // Tests the current value, not the stored one, so the result drops to 0 once regeneration has
    // filled the stamina to 100.
    if (CurrentStamina() > RegeneratedStamina - 1) return 0.0f;
    const float interval = GetOneStaminaRecoverySeconds();
    if (interval == 0.0f) return 0.0f;
    return static_cast<float>(StaminaElapsedSeconds()) / interval;
}

float UserGeneralComponent::GetTotalRecoveryTime() const {
    return GetOneStaminaRecoverySeconds() * static_cast<float>(RegeneratedStamina - CurrentStamina());
}

// Only the fraction of x counts: stored 40 plus 3.5 recovered gives 43.5, so half an interval is
// left. A whole value, such as the cap of 100, gives one full interval.
float UserGeneralComponent::GetNextRecoverySeconds() const {
    const float interval = GetOneStaminaRecoverySeconds();
    float x = 100.0f;
    if (interval != 0.0f) x = std::min(static_cast<float>(lastUpdatedStamina) + RecoveryValue(), 100.0f);
    return interval * (1.0f - (x - static_cast<float>(static_cast<int32_t>(x))));
}

void UserGeneralComponent::IncreaseStamina(int32_t amount) {
    const int64_t hard = HardMaxStamina();
    const int64_t current = CurrentStamina();
    const int64_t sum = static_cast<int64_t>(amount) + current;
    if (sum > RegeneratedStamina - 1) {
        lastUpdatedStamina = MathHelper::ClampToInt32(std::min(hard, sum));
        SetStaminaUpdateTime(TimeHelper::Now());
    } else {
        // The update time stays, so the fraction toward the next point is kept.
        const int64_t recovered = static_cast<int32_t>(RecoveryValue());
        // A later read adds the recovered points again, so they are taken out here. Stored 40 with
        // 3.5 recovered reads 43; adding 10 stores 50, which reads 53.
        lastUpdatedStamina = MathHelper::ClampToInt32(std::min(hard, sum - recovered));
    }
    UserTrailSink::Report().UserMileageGet(amount, lastUpdatedStamina);
}

void UserGeneralComponent::DecreaseStamina(int32_t amount) {
    const int32_t before = CurrentStamina();
    // Must be read before the stored value changes. It is 0 from 100 up; below, stored 40 with 3
    // recovered, less 10, stores 30 and reads 33.
    const int64_t recovered = static_cast<int32_t>(RecoveryValue());
    lastUpdatedStamina = MathHelper::ClampToInt32(static_cast<int64_t>(before) - amount - recovered);
    // Leaving the range above 99 starts the regeneration now.
    if (before > RegeneratedStamina - 1 && lastUpdatedStamina <= RegeneratedStamina - 1) {
        SetStaminaUpdateTime(TimeHelper::Now());
    }
    UserTrailSink::Report().UserMileageUse(amount, lastUpdatedStamina);
}

int32_t UserGeneralComponent::MaxHP() const {
    return GetUser().Status().GetFinalValue(ModifierTrait::MaxDurabilityValue);
}

// Bleeding lowers the health until it ends or until now, then recovery raises it from that point:
// stored 80, less 30 bled, plus 10 recovered gives 60.
int32_t UserGeneralComponent::CurrentHP() const {
    const DateTime now = GetUser().Now();
    int32_t hp = lastUpdatedHP;
    DateTime from = hpUpdateTime;
    if (hpUpdateTime < bleedingEndTime) {
        const DateTime until = TimeHelper::Min(bleedingEndTime, now);
        hp -= TimeHelper::GetRatedValue(hpUpdateTime, until, BleedingRate(), 0);
        // Health that reached 0 stays there, even after the bleeding has ended.
        if (hp < 1) return 0;
        from = until;
    }
    if (bleedingEndTime >= now) return hp;
    if (wounded) return hp;
    const int32_t recovered = TimeHelper::GetRatedValue(from, now, RecoveryRate(), 0);
    const int32_t max = MaxHP();
    // Keeps the sum below from overflowing: with a maximum of 100, a recovery of 2147483547 or
    // more returns 100.
    if (static_cast<int64_t>(recovered) >= static_cast<int64_t>(INT32_MAX) - max) return max;
    return std::min(hp + recovered, max);
}

void UserGeneralComponent::SetWounded(bool value) {
    if (value == wounded) return;
    // CurrentHP reads the wounded flag and the update time, so it must run before either changes.
    lastUpdatedHP = CurrentHP();
    hpUpdateTime = GetUser().Now();
    wounded = value;
}

void UserGeneralComponent::ResetBleeding(DateTime eventTime) {
    lastUpdatedHP = MaxHP();
    hpUpdateTime = eventTime;
    bleedingEndTime = eventTime;
}

void UserGeneralComponent::UpdateBleeding(DateTime eventTime, DateTime endTime) {
    // Banked under the old times; once they are replaced, the bleeding or recovery since the last
    // update is lost.
    lastUpdatedHP = CurrentHP();
    hpUpdateTime = eventTime;
    bleedingEndTime = endTime;
}

// Counted from the stored health, so the answer does not move with the clock. If 0 is 5 hours
// away, bleeding for 8 hours gives the update time plus 5 hours, and bleeding for 3 gives the
// largest date-time.
DateTime UserGeneralComponent::BanishTime() const {
    const TimeSpan untilZero = TimeHelper::EstimateTime(lastUpdatedHP, BleedingRate(), 0);
    if (untilZero <= bleedingEndTime - hpUpdateTime) return hpUpdateTime + untilZero;
    return DateTime::MaxValue;
}

void UserGeneralComponent::AddExp(int32_t amount) {
    // 64-bit: experience near the 32-bit limit must not wrap into a level-up loop or a negative total.
    int64_t left = amount;
    const auto& top = Player::MaxData();
    while (left >= 1 && top && level < top->Level()) {
        const auto current = Player::Get(level);
        const auto next = Player::Get(level + 1);
        if (!current || !next || !next->Prerequisite()) break;
        const int64_t need = next->Prerequisite()->LordXP();
        const int64_t had = exp;
        // With 900 held, 1000 needed and 250 to add, the level rises at 1000 and 150 go into the
        // next pass. Whatever is left at the top level or at a missing row is dropped.
        if (had + left < need) {
            exp = static_cast<int32_t>(had + left);
            left = 0;
        } else {
            exp = static_cast<int32_t>(need);
            ++level;
            UserTrailSink::Report().UserLevelUp(GetUser(), level, level - 1);
            auto& talent = GetUser().Talent();
            const int32_t points = talent.UsableTalentPoint();
            talent.SetUsableTalentPoint(points + next->DivinePowerPoint() - current->DivinePowerPoint());
            UserTrailSink::Report().UserStatPointGet(GetUser(),
                                                     next->DivinePowerPoint() - current->DivinePowerPoint(),
                                                     points, ToString(TrailEvent::User_Levelup));
            left -= need - had;
        }
    }
    if (amount > 0) UserTrailSink::Report().UserAddExp(GetUser(), amount);
}

std::set<int32_t> UserGeneralComponent::GetRewardLevelSet() const {
    std::set<int32_t> levels;
    // The 64-bit counter can pass a level of INT32_MAX, so the loop ends. Last reward 3 and level
    // 6 give 4, 5 and 6.
    for (int64_t rewarded = static_cast<int64_t>(lastRewardedLevel) + 1; rewarded <= level; ++rewarded) {
        levels.insert(static_cast<int32_t>(rewarded));
    }
    return levels;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
