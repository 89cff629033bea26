#include "platform/KvNotificationData.h"

#include "platform/KvArgumentText.h"

namespace Tarnwick::Skarvo::Client {

std::string KvNotificationData::NotificationText() const {
    auto number = [](int32_t v) { return KvArgumentText::Quote(std::to_string(v)); };
    std::string timeText = KvArgumentText::Object({{"year", number(time.year)},
                                                   {"month", number(time.month)},
                                                   {"day", number(time.day)},
                                                   {"hour", number(time.hour)},
                                                   {"minute", number(time.minute)},
                                                   {"sec", number(time.sec)}});
    return KvArgumentText::Object({{"notificationID", number(notificationID)},
                                   {"message", KvArgumentText::Quote(message)},
                                   {"meta", KvArgumentText::Quote(meta)},
                                   {"pushType", number(pushType)},
                                   {"badgeNumber", number(badgeNumber)},
                                   {"time", timeText}});
}

} // namespace Tarnwick::Skarvo::Client
