#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's VIP standing: level, cumulative points and the daily attendance streak that grants points.
// The level's bonuses count only while the VIP activation city buff runs; every level-up starts or extends
// that buff by the activation item's duration. Points are never spent.
class UserVipComponent : public UserComponent<UserVipComponent> {
public:
    static constexpr std::string_view TypeName = "UserVipComponent";
    // The item whose modifier trait and duration make up the activation buff.
    static constexpr int32_t VipItemID = 1621103;

    UserVipComponent() = default;
    explicit UserVipComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}

    int32_t Level() const { return level; }
    void SetLevel(int32_t value) { level = value; }
    int32_t Exp() const { return exp; }
    void SetExp(int32_t value) { exp = value; }
    DateTime LastAttendanceTime() const { return lastAttendanceTime; }
    void SetLastAttendanceTime(DateTime value) { lastAttendanceTime = value; }
    int32_t ConsecutivelyAttendanceCount() const { return consecutivelyAttendanceCount; }
    void SetConsecutivelyAttendanceCount(int32_t value) { consecutivelyAttendanceCount = value; }

    // The activation buff runs at TimeHelper::Now().
    bool IsActive() const;
    // The level's total bonus of the trait while active; 0 otherwise or when the level lacks it.
    int32_t GetValue(ModifierTrait trait) const;
    // The level's bonus list holds the trait, active or not.
    bool IsAvailableBuff(ModifierTrait trait) const;
    // Active, held by the level's list, and above 0.
    bool IsEnabledBuff(ModifierTrait trait) const;

    // Counts one attendance per calendar day of the game clock: a missed day restarts the streak, the
    // streak stops growing at the reward table's length, and the day's points are added. A second call on
    // the same day only re-checks the level.
    void CheckAttendance();
    void AddVipExp(int32_t exp);
    bool CanLevelUp() const;
    // Rises as many levels as the points reach, each starting or extending the activation buff.
    void CheckLevelUp();
    // Lets the next attendance count a new day that continues the streak; with `all`, one that starts anew.
    void Reset(bool all);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("level", self.level);
        v("exp", self.exp);
        v("lastAttendanceTime", self.lastAttendanceTime);
        v("consecutivelyAttendanceCount", self.consecutivelyAttendanceCount);
    }

    int32_t level = 0;
    int32_t exp = 0;
    DateTime lastAttendanceTime;
    int32_t consecutivelyAttendanceCount = 0;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
