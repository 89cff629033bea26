#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "core/TimeSpan.h"
#include "model/common/UserAppearance.h"
#include "model/user/ChatMessage.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's private conversations, keyed by partner user id: who the partners are, the last messages
// of each conversation (oldest first) and when each was last read. Runs on the game clock
// (TimeHelper::Now), not the model clock.
class UserCommunityComponent : public UserComponent<UserCommunityComponent> {
public:
    static constexpr std::string_view TypeName = "UserCommunityComponent";
    // Age after which Clean drops a message.
    static constexpr TimeSpan MessageExpiredPeriod = TimeSpan(TimeSpan::TicksPerDay);
    // Most messages kept per conversation.
    static constexpr int32_t LastPrivateMessageCount = 30;

    using MessageList = List<std::shared_ptr<ChatMessage>>;
    using TargetMap = Dictionary<int32_t, std::shared_ptr<UserAppearance>>;
    using MessageMap = Dictionary<int32_t, std::shared_ptr<MessageList>>;
    using ReadTimeMap = Dictionary<int32_t, DateTime>;

    UserCommunityComponent()
        : targets(std::make_shared<TargetMap>()), chatMessages(std::make_shared<MessageMap>()),
          lastReadTimes(std::make_shared<ReadTimeMap>()) {}
    explicit UserCommunityComponent(Model::User& owner) : UserCommunityComponent() { Attach(owner); }

    void Setup() {}

    ReadOnlyDictionary<int32_t, std::shared_ptr<UserAppearance>> Targets() const {
        return std::shared_ptr<const TargetMap>(targets);
    }
    ReadOnlyDictionary<int32_t, std::shared_ptr<MessageList>> ChatMessages() const {
        return std::shared_ptr<const MessageMap>(chatMessages);
    }
    ReadOnlyDictionary<int32_t, DateTime> LastReadTimes() const {
        return std::shared_ptr<const ReadTimeMap>(lastReadTimes);
    }

    // Cleans, then opens a room with the appearance's user; a known partner keeps its stored appearance.
    void Invite(const std::shared_ptr<UserAppearance>& appearance);
    // A message the player sent to a partner; the conversation counts as read afterwards.
    void Send(int32_t targetUserID, const std::shared_ptr<ChatMessage>& chatMessage);
    // A message from its sender; a sender who is no partner is ignored.
    void Receive(const std::shared_ptr<ChatMessage>& chatMessage);
    // Marks an existing conversation read now.
    void Read(int32_t targetUserID);
    // Messages sent after the last read (all of them when never read). KeyNotFoundException without a
    // conversation with that partner.
    int32_t GetUnreadMessageCount(int32_t targetUserID) const;
    // Over every conversation whose partner is not blocked.
    int32_t TotalUnreadMessageCount() const;
    // Drops messages older than MessageExpiredPeriod; a partner whose conversation this empties is
    // forgotten altogether.
    void Clean();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("targets", self.targets);
        v("chatMessages", self.chatMessages);
        v("lastReadTimes", self.lastReadTimes);
    }

    std::shared_ptr<TargetMap> targets;
    std::shared_ptr<MessageMap> chatMessages;
    std::shared_ptr<ReadTimeMap> lastReadTimes;

private:
    void Append(int32_t partnerID, const std::shared_ptr<ChatMessage>& chatMessage);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
