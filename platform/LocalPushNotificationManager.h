#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/scene/SingletonMono.h"
#include "data/SettingGroupTrait.h"
#include "platform/LocalPushData.h"

namespace Tarnwick::Skarvo::Client {

// Collects the moments that deserve a device notification while the game runs and hands them to the
// account SDK when the application goes to the background or quits; cancels them all when it returns.
// Times are on the device's local clock (Clock). Main thread only.
class LocalPushNotificationManager : public SingletonMono<LocalPushNotificationManager> {
public:
    static constexpr int32_t HolyWarSoonId = 9900000;
    static constexpr int32_t HolyWarStartId = 9900001;
    static constexpr int32_t StaminaFullId = 9900002;
    static constexpr int32_t ShieldRemoveNowId = 9900003;
    static constexpr int32_t ShieldRemove5MinId = 9900004;
    static constexpr int32_t ShieldRemove10MinId = 9900005;

    void Initialize() override;

    void SendLocalPush(int32_t id, DateTime targetDateTime, const std::string& message,
                       const std::string& key, Model::SettingGroupTrait settingGroupTrait);
    void RemoveLocalPush(int32_t id);
    std::optional<std::string> GetPushKey(int32_t id) const;
    void StartLocalPush();
    bool CheckGroupPush(Model::SettingGroupTrait settingGroupTrait) const;

    // The application's pause (true: to the background) and quit. Without a logged-in player nothing is
    // scheduled and every scheduled notification is cancelled.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    const Dictionary<int32_t, LocalPushData>& Pending() const { return pushNotification; }

    // The device's local clock; tests pin it.
    static inline std::function<DateTime()> Clock;

private:
    static DateTime Now();
    // Adds the PushNotification row of that key under id; a missing row is logged.
    void AddRow(int32_t id, DateTime target, const std::string& key);
    void StartOrCancel();

    Dictionary<int32_t, LocalPushData> pushNotification;
};

} // namespace Tarnwick::Skarvo::Client
