#pragma once

#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {

// One chat line as the server sends it; the player model reads only who sent it and when.
class ChatMessage {
public:
    static constexpr std::string_view TypeName = "ChatMessage";

    ChatMessage() = default;
    ChatMessage(int32_t userID, DateTime sendTime) : userID(userID), sendTime(sendTime) {}

    // The sender's user id.
    int32_t UserID() const { return userID; }
    DateTime SendTime() const { return sendTime; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("sendTime", self.sendTime);
    }

    int32_t userID = 0;
    DateTime sendTime;
};

} // namespace Tarnwick::Skarvo::Model
