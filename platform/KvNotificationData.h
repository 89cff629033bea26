#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/KvNotificationTime.h"

namespace Tarnwick::Skarvo::Client {

// A local notification to schedule through the account SDK.
class KvNotificationData {
public:
    KvNotificationData(int32_t notificationID, std::string message, std::string meta, KvNotificationTime time,
                       int32_t pushType, int32_t badgeNumber = 0)
        : notificationID(notificationID), message(std::move(message)), meta(std::move(meta)), time(time),
          pushType(pushType), badgeNumber(badgeNumber) {}

    // The notification text: "notificationID", "message", "meta", "pushType", "badgeNumber", then "time"
    // with "year" ... "sec"; every scalar as a JSON string (integers as their digits), texts escaped.
    std::string NotificationText() const;

    int32_t notificationID;
    std::string message;
    std::string meta;
    KvNotificationTime time;
    int32_t pushType;
    int32_t badgeNumber;
};

} // namespace Tarnwick::Skarvo::Client
