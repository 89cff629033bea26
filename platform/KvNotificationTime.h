#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// When a local notification is due; with LOCAL_PUSH_TYPE_AFTER the fields hold a delay split into parts.
struct KvNotificationTime {
    KvNotificationTime() = default;
    KvNotificationTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t sec)
        : year(year), month(month), day(day), hour(hour), minute(minute), sec(sec) {}

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t sec = 0;
};

} // namespace Tarnwick::Skarvo::Client
