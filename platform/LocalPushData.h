#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/DateTime.h"
#include "data/SettingGroupTrait.h"

namespace Tarnwick::Skarvo::Client {

// One pending local notification: its id, when it is due on the device's local clock, the text (already
// prefixed with the lord's name), the PushNotification row key and the switch that governs it.
struct LocalPushData {
    LocalPushData(int32_t id, DateTime targetDateTime, std::string message, std::string key,
                  Model::SettingGroupTrait settingGroupTrait)
        : id(id), targetDateTime(targetDateTime), message(std::move(message)), key(std::move(key)),
          settingGroupTrait(settingGroupTrait) {}

    int32_t id;
    DateTime targetDateTime;
    std::string message;
    std::string key;
    Model::SettingGroupTrait settingGroupTrait;
};

} // namespace Tarnwick::Skarvo::Client
