#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/DateTime.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The lord: name, level and experience, portrait, stamina and health, tutorial progress. Stamina and health
// are stored as a value at an update time; the current value follows from the elapsed time on demand.
// Stamina runs on the game clock (TimeHelper::Now), health on the model clock (User::Now).
class UserGeneralComponent : public UserComponent<UserGeneralComponent> {
public:
    static constexpr int32_t StartingIconIndex = 9400001;
    // Regeneration stops here; items and rewards may go above, up to the hard maximum.
    static constexpr int32_t RegeneratedStamina = 100;

    UserGeneralComponent() = default;
    explicit UserGeneralComponent(Model::User& owner) : UserComponent(owner) {}

    // The class-wide rates, read from the named constants on first use.
    static int32_t BleedingRate();
    static int32_t RecoveryRate();
    static int32_t RecoveryStaminaTime();
    // Reads them again (after the named constants were reloaded).
    static void ReloadConstants();

    void Setup() {}
    void SetStartingValues();

    const std::optional<std::string>& Name() const { return name; }
    void SetName(std::optional<std::string> value) { name = std::move(value); }
    const std::optional<std::string>& OldName() const { return oldName; }
    void SetOldName(std::optional<std::string> value) { oldName = std::move(value); }
    int32_t Level() const { return level; }
    void SetLevel(int32_t value) { level = value; }
    int32_t Exp() const { return exp; }
    void SetExp(int32_t value) { exp = value; }
    int32_t LastUpdatedStamina() const { return lastUpdatedStamina; }
    void SetLastUpdatedStamina(int32_t value) { lastUpdatedStamina = value; }
    DateTime StaminaUpdateTime() const { return DateTime(staminaUpdateTime); }
    void SetStaminaUpdateTime(DateTime value) { staminaUpdateTime = value.Ticks(); }
    int32_t IconIndex() const { return iconIndex; }
    void SetIconIndex(int32_t value) { iconIndex = value; }
    int32_t LastUpdatedHP() const { return lastUpdatedHP; }
    void SetLastUpdatedHP(int32_t value) { lastUpdatedHP = value; }
    DateTime HPUpdateTime() const { return hpUpdateTime; }
    void SetHPUpdateTime(DateTime value) { hpUpdateTime = value; }
    DateTime BleedingEndTime() const { return bleedingEndTime; }
    void SetBleedingEndTime(DateTime value) { bleedingEndTime = value; }
    int32_t LastRewardedLevel() const { return lastRewardedLevel; }
    void SetLastRewardedLevel(int32_t value) { lastRewardedLevel = value; }
    int32_t TutorialPhase() const { return tutorialPhase; }
    void SetTutorialPhase(int32_t value) { tutorialPhase = value; }
    bool FinishedTutorial() const { return tutorialPhase > 7; }
    // The minimum date-time when there is no banishment to announce.
    DateTime BanishedTime() const { return banishedTime; }
    void SetBanishedTime(DateTime value) { banishedTime = value; }

    // Stamina.
    int32_t CurrentStamina() const;
    float ReduceTime() const;
    // Seconds per regenerated point; never below 0 (a speed-up of 100 % or more regenerates at once).
    float GetOneStaminaRecoverySeconds() const;
    // Points regenerated since the update time, with their fraction; 0 above 99.
    float RecoveryValue() const;
    float GetTotalRecoveryTime() const;
    float GetNextRecoverySeconds() const;
    // Capped at "magic.InitValue.HardMaxStamina"; below 100 the progress toward the next point is kept.
    void IncreaseStamina(int32_t amount);
    // Unchecked: the march rules check the stamina first.
    void DecreaseStamina(int32_t amount);

    // Health.
    int32_t CurrentHP() const;
    int32_t MaxHP() const;
    // Banks the health under the old state first.
    void SetWounded(bool value);
    // Full health, no bleeding.
    void ResetBleeding(DateTime eventTime);
    void UpdateBleeding(DateTime eventTime, DateTime endTime);
    // When the bleeding takes the health to 0; the largest date-time when the bleeding stops first.
    DateTime BanishTime() const;

    // Experience, with the level-ups it causes (several per call, up to the highest level) and their
    // talent points; 0 or less changes nothing.
    void AddExp(int32_t amount);
    // The levels above the last rewarded one up to the current level.
    std::set<int32_t> GetRewardLevelSet() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("name", self.name);
        v("oldName", self.oldName);
        v("level", self.level);
        v("exp", self.exp);
        v("lastUpdatedStamina", self.lastUpdatedStamina);
        v("staminaUpdateTime", self.staminaUpdateTime);
        v("iconIndex", self.iconIndex);
        v("lastUpdatedHP", self.lastUpdatedHP);
        v("hpUpdateTime", self.hpUpdateTime);
        v("wounded", self.wounded);
        v("bleedingEndTime", self.bleedingEndTime);
        v("lastRewardedLevel", self.lastRewardedLevel);
        v("tutorialPhase", self.tutorialPhase);
        v("banishedTime", self.banishedTime);
    }

    std::optional<std::string> name;
    std::optional<std::string> oldName;
    int32_t level = 0;
    // Cumulative from the start.
    int32_t exp = 0;
    int32_t lastUpdatedStamina = 0;
    // Ticks of a date-time.
    int64_t staminaUpdateTime = 0;
    int32_t iconIndex = 0;
    int32_t lastUpdatedHP = 0;
    DateTime hpUpdateTime;
    bool wounded = false;
    DateTime bleedingEndTime;
    int32_t lastRewardedLevel = 1;
    int32_t tutorialPhase = 0;
    DateTime banishedTime;

private:
    // Whole seconds on the game clock since the stamina update time.
    int32_t StaminaElapsedSeconds() const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
