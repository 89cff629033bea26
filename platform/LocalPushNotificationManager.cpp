/*
 * Holds pending notifications in a table keyed by id and turns them into device notifications when
 * the player leaves the game. Game code fills the table through SendLocalPush and RemoveLocalPush.
 * A pause or quit leads through StartOrCancel to StartLocalPush, which adds the stamina and shield
 * entries, drops what is already due and dispatches the rest as delays from now. Dispatching does
 * not empty the table, so an entry stays until it falls due, is removed or the manager is
 * initialised again.
 */
#include "platform/LocalPushNotificationManager.h"

#include <cmath>
#include <vector>

#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/PushNotification.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/KvAccount.h"
#include "platform/KvNotificationData.h"
#include "platform/PlatformServices.h"

namespace Tarnwick::Skarvo::Client {

// Target times are compared with this value, so callers must take theirs from the same clock. With
// no Clock installed it is UTC.
DateTime LocalPushNotificationManager::Now() {
    return Clock ? Clock() : TimeHelper::UtcNow();
}

void LocalPushNotificationManager::Initialize() {
    SingletonMono<LocalPushNotificationManager>::Initialize();
    // Pending entries do not survive a repeated initialisation.
    pushNotification.Clear();
}

void LocalPushNotificationManager::SendLocalPush(int32_t id, DateTime targetDateTime,
                                                 const std::string& message, const std::string& key,
                                                 Model::SettingGroupTrait settingGroupTrait) {
    auto user = PlatformServices::CurrentUser();
    // The name is fixed into the text now, so a later rename does not reach entries already
    // pending. With no player or no name the prefix is still written, as "[] ".
    std::string lord = user ? user->General().Name().value_or("") : "";
    pushNotification.Set(
        id, LocalPushData(id, targetDateTime, "[" + lord + "] " + message, key, settingGroupTrait));
}

void LocalPushNotificationManager::RemoveLocalPush(int32_t id) {
    pushNotification.Remove(id);
}

std::optional<std::string> LocalPushNotificationManager::GetPushKey(int32_t id) const {
    const LocalPushData* data = pushNotification.TryGet(id);
    if (data == nullptr) return std::nullopt;
    return data->key;
}

bool LocalPushNotificationManager::CheckGroupPush(Model::SettingGroupTrait trait) const {
    auto user = PlatformServices::CurrentUser();
    // Without a player no preferences can be read, so every group counts as switched off.
    if (!user) return false;
    const auto& p = user->Preference();
    using T = Model::SettingGroupTrait;
    switch (trait) {
    case T::Rally:
        return p.IsRallyPush();
    case T::Scout:
        return p.IsScoutPush();
    case T::Battle:
        return p.IsBattlePush();
    case T::Alliance:
        return p.IsAlliancePush();
    case T::Holywar:
        return p.IsHolywarPush();
    case T::Building:
        return p.IsBuildingPush();
    case T::Research:
        return p.IsResearchPush();
    case T::Troop:
        return p.IsTroopPush();
    case T::Gather:
        return p.IsGatherPush();
    case T::Stamina:
        return p.IsStaminaPush();
    case T::Equipment:
        return p.IsEquipmentPush();
    case T::Hero:
        return p.IsHeroPush();
    case T::Shield:
        return p.IsShieldPush();
    default:
        // A trait with no case here is logged and its notification held back, so a new group needs
        // its own case.
        Logger::Error("Invalid SettingGroupTrait at CheckGroupPush method");
        return false;
    }
}

void LocalPushNotificationManager::AddRow(int32_t id, DateTime target, const std::string& key) {
    auto row = Model::PushNotification::Get(key);
    if (!row) {
        Logger::Error("No PushNotification row {0}", {key});
        // Returning here leaves an entry stored earlier under this id untouched.
        return;
    }
    SendLocalPush(id, target, row->Desc(), row->Key(), row->SettingGroup());
}

void LocalPushNotificationManager::StartLocalPush() {
    auto user = PlatformServices::CurrentUser();
    if (!user) return;
    // One reading of the clock serves the targets, the expiry check and the delays, so they cannot
    // drift apart within a run.
    DateTime now = Now();
    const auto& general = user->General();
    if (general.CurrentStamina() <= 99) {
        auto seconds = static_cast<int64_t>(general.GetTotalRecoveryTime());
        AddRow(StaminaFullId, now.AddSeconds(seconds), "Push_AlarmLordStaminaFull");
    }
    // With no hook installed the shield counts as 0, which clears all three shield entries.
    int32_t shield =
        PlatformServices::Get().remainShieldSeconds ? PlatformServices::Get().remainShieldSeconds() : 0;
    if (shield < 1) {
        RemoveLocalPush(ShieldRemoveNowId);
        RemoveLocalPush(ShieldRemove5MinId);
        RemoveLocalPush(ShieldRemove10MinId);
    } else {
        AddRow(ShieldRemoveNowId, now.AddSeconds(shield), "Push_AlarmShieldRemoveNow");
        // A warning is added only if its moment still lies ahead. With 450 seconds left, the end
        // is due in 450 and the 5-minute warning in 150, while the 10-minute one is not added.
        if (shield > 300)
            AddRow(ShieldRemove5MinId, now.AddSeconds(shield - 300), "Push_AlarmShieldRemove5Minago");
        if (shield > 600)
            AddRow(ShieldRemove10MinId, now.AddSeconds(shield - 600), "Push_AlarmShieldRemove10Minago");
    }
    // The ids are gathered first because removing entries inside the loop would disturb the
    // iteration. An entry due exactly now is dropped too, so the delays computed below are
    // positive.
    std::vector<int32_t> expired;
    for (const auto& [id, data] : pushNotification)
        if (data.targetDateTime <= now) expired.push_back(id);
    for (int32_t id : expired)
        pushNotification.Remove(id);

    auto& account = KvAccount::Instance();
    for (const auto& [id, data] : pushNotification) {
        // A switched-off entry is skipped but stays in the table, so it can still go out at a
        // later pause if the player turns its group on before it is due.
        if (!CheckGroupPush(data.settingGroupTrait)) continue;
        TimeSpan delay = data.targetDateTime - now;
        // The delay is passed split into parts: 93784 seconds become 1 day, 2 hours, 3 minutes and
        // 4 seconds.
        KvNotificationTime time(0, 0, delay.Days(), delay.Hours(), delay.Minutes(), delay.Seconds());
        account.dispatchLocalPush(
            KvNotificationData(id, data.message, "", time, KvAccount::LOCAL_PUSH_TYPE_AFTER));
    }
}

void LocalPushNotificationManager::StartOrCancel() {
    auto user = PlatformServices::CurrentUser();
    if (user && user->Preference().EntirePush())
        StartLocalPush();
    else
        KvAccount::Instance().cancelAllLocalPush();
}

// Coming back cancels the device's schedule but keeps the table, so the next pause sends the
// remaining entries again with shorter delays.
void LocalPushNotificationManager::OnApplicationPause(bool paused) {
    if (paused)
        StartOrCancel();
    else
        KvAccount::Instance().cancelAllLocalPush();
}

// A quit that follows a pause schedules a second time, with the same ids and freshly computed
// delays.
void LocalPushNotificationManager::OnApplicationQuit() {
    StartOrCancel();
}

} // namespace Tarnwick::Skarvo::Client
