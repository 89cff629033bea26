/*
 * Runs the VIP level, its points and the daily attendance streak. CheckAttendance turns a new day
 * into points through AddVipExp, which calls CheckLevelUp to raise the level and start or lengthen
 * the activation buff. The bonus queries depend on that buff: GetValue gives 0 without it, while
 * IsAvailableBuff looks only at the level's list.
 */
#include "model/user/UserVipComponent.h"

#include <algorithm>
#include <memory>

#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Item.h"
#include "data/VipConsecutiveRewards.h"
#include "data/VipLevelData.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

bool UserVipComponent::IsActive() const {
    return GetUser().Buff().IsActive(ModifierTrait::ActivateVip, TimeHelper::Now());
}

int32_t UserVipComponent::GetValue(ModifierTrait trait) const {
    if (!IsActive()) return 0;
    const auto buffs = VipLevelData::GetTotalBuffList(level);
    const int32_t* value = buffs.TryGet(trait);
    return value ? *value : 0;
}

bool UserVipComponent::IsAvailableBuff(ModifierTrait trait) const {
    return VipLevelData::GetTotalBuffList(level).ContainsKey(trait);
}

bool UserVipComponent::IsEnabledBuff(ModifierTrait trait) const {
    // The list may hold a trait with a value of 0, which does not count as enabled.
    return IsActive() && IsAvailableBuff(trait) && GetValue(trait) > 0;
}

void UserVipComponent::CheckAttendance() {
    const DateTime now = TimeHelper::Now();
    // Calendar days of the game clock between the last counted day and now, truncated toward zero.
    const int64_t days = (now - lastAttendanceTime.Date()).Ticks() / TimeSpan::TicksPerDay;
    // Date() drops the time of day, so the day boundary matters, not 24 elapsed hours. Last
    // counted on the 3rd at 23:50 and now the 4th at 00:10 gives 24 h 20 min less 10 min, which is
    // one day.
    if (days == 0) {
        CheckLevelUp();
        return;
    }
    if (days >= 2) {
        consecutivelyAttendanceCount = 1;
    } else {
        const auto longest = static_cast<int32_t>(VipConsecutiveRewards::All().size());
        // With a table of 7 rows, the day after the seventh stays at 7 and earns that row again.
        consecutivelyAttendanceCount = std::min(consecutivelyAttendanceCount + 1, longest);
    }
    // Stored before the points are added, so another call on the same day takes the early return
    // above.
    lastAttendanceTime = now;
    UserTrailSink::Report().UserLoginReward(GetUser(), consecutivelyAttendanceCount);
    // A streak day without a reward row grants nothing rather than failing the attendance.
    const auto reward = VipConsecutiveRewards::Get(consecutivelyAttendanceCount);
    AddVipExp(reward ? reward->VipPointReward() : 0);
}

void UserVipComponent::AddVipExp(int32_t value) {
    exp = MathHelper::ClampToInt32(static_cast<int64_t>(exp) + value);
    CheckLevelUp();
    const auto next = VipLevelData::Get(level + 1);
    // At the top level there is no next row, so the report carries the current level's own
    // threshold.
    const auto top = next ? next : VipLevelData::Get(level);
    UserTrailSink::Report().UserVIPPoinGet(GetUser(), value, top ? top->VipPoints() : 0);
}

bool UserVipComponent::CanLevelUp() const {
    const auto next = VipLevelData::Get(level + 1);
    return next != nullptr && exp >= next->VipPoints();
}

void UserVipComponent::CheckLevelUp() {
    while (CanLevelUp()) {
        // Points are compared, not deducted. With thresholds 100, 300 and 600 for levels 1 to 3,
        // 500 points lift level 0 to 2 in two passes.
        const int32_t previous = level;
        level = previous + 1;
        // Without the activation item the level still rises; there is no buff to start.
        const auto item = Item::Get(VipItemID);
        if (item) {
            auto& buffs = GetUser().Buff();
            const DateTime now = GetUser().Now();
            const auto queue = buffs.Item(item->ModifierTrait());
            if (queue && !queue->IsFinished(now)) {
                // Lengthens the queue already stored, so time left is kept: 2 hours left plus a
                // duration of 24 hours makes 26.
                queue->IncreaseEndTime(item->ModifierDuration());
            } else {
                buffs.AddCityBuff(
                    item->ModifierTrait(),
                    std::make_shared<SimpleQueue>(item->ID(), now,
                                                  TimeHelper::AddSeconds(now, item->ModifierDuration())));
            }
        }
        UserTrailSink::Report().UserVIPLevelUp(GetUser(), previous, ToString(TrailEvent::User_VIPPointGet));
        if (item) {
            // Looked up again after the change above, so the reported end includes the time just
            // added.
            const auto buff = GetUser().Buff().Item(item->ModifierTrait());
            UserTrailSink::Report().UserVIPActivation(GetUser(), TimeSpan::FromDays(1),
                                                      buff ? buff->EndTime() : GetUser().Now(),
                                                      ToString(TrailEvent::User_VIPLevelUp));
        }
    }
}

void UserVipComponent::Reset(bool all) {
    // The minimum date leaves a gap of many days, so the streak restarts at 1. One day back makes
    // the gap exactly one day, so the streak goes on.
    lastAttendanceTime = all ? DateTime::MinValue : TimeHelper::Now() - TimeSpan(TimeSpan::TicksPerDay);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
