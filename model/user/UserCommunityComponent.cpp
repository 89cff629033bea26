/*
 * Keeps private conversations in three maps that share the partner id as key. Invite has to add
 * the partner before Send or Receive can store anything, since both go through Append, which
 * ignores unknown ids. Reading stamps a time, and the unread counts compare send times against it.
 * Clean runs at the start of Invite and takes ids out of all three maps together.
 */
#include "model/user/UserCommunityComponent.h"

#include <vector>

#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserPreferenceComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserCommunityComponent::Invite(const std::shared_ptr<UserAppearance>& appearance) {
    Clean();
    if (!appearance || targets->ContainsKey(appearance->UserID())) return;
    targets->Add(appearance->UserID(), appearance);
}

void UserCommunityComponent::Send(int32_t targetUserID, const std::shared_ptr<ChatMessage>& chatMessage) {
    Append(targetUserID, chatMessage);
    // Stamped after the append, so the player's own message does not count as unread unless its
    // send time lies ahead of this clock.
    Read(targetUserID);
}

void UserCommunityComponent::Receive(const std::shared_ptr<ChatMessage>& chatMessage) {
    if (chatMessage) Append(chatMessage->UserID(), chatMessage);
}

void UserCommunityComponent::Append(int32_t partnerID, const std::shared_ptr<ChatMessage>& chatMessage) {
    // Strangers' messages are dropped: the chat flow opens a room with Invite first.
    if (!chatMessage || !targets->ContainsKey(partnerID)) return;
    // The list is made with the first message, so an invited partner without messages has no entry
    // here and Clean passes it over.
    auto* found = chatMessages->TryGet(partnerID);
    if (!found || !*found) {
        chatMessages->Set(partnerID, std::make_shared<MessageList>());
        found = chatMessages->TryGet(partnerID);
    }
    MessageList& messages = **found;
    messages.Add(chatMessage);
    // One message comes in per call, so dropping one is enough: the 31st pushes out the oldest and
    // 30 remain.
    if (messages.Count() > LastPrivateMessageCount) messages.RemoveAt(0);
}

void UserCommunityComponent::Read(int32_t targetUserID) {
    if (chatMessages->ContainsKey(targetUserID)) lastReadTimes->Set(targetUserID, TimeHelper::Now());
}

int32_t UserCommunityComponent::GetUnreadMessageCount(int32_t targetUserID) const {
    const auto& messages = (*chatMessages)[targetUserID];
    if (!messages) return 0;
    const DateTime* lastRead = lastReadTimes->TryGet(targetUserID);
    if (!lastRead) return messages->Count();
    int32_t count = 0;
    for (const auto& message : *messages) {
        if (message && message->SendTime() > *lastRead) ++count;
    }
    return count;
}

int32_t UserCommunityComponent::TotalUnreadMessageCount() const {
    const auto blocked = GetUser().Preference().BlockedUsers();
    int32_t total = 0;
    for (const auto& [partnerID, messages] : *chatMessages) {
        // The ids come from the map itself, so the throwing lookup in GetUnreadMessageCount finds
        // each one.
        if (!blocked.ContainsKey(partnerID)) total += GetUnreadMessageCount(partnerID);
    }
    return total;
}

void UserCommunityComponent::Clean() {
    const DateTime now = TimeHelper::Now();
    // Works on a copy, because entries are removed from chatMessages inside the loop below.
    std::vector<std::pair<int32_t, std::shared_ptr<MessageList>>> conversations;
    for (const auto& [partnerID, messages] : *chatMessages)
        conversations.emplace_back(partnerID, messages);
    for (const auto& [partnerID, messages] : conversations) {
        if (!messages) continue;
        const int32_t before = messages->Count();
        // The comparison is strict, so a message exactly one day old stays. A null entry is never
        // removed and keeps its list from becoming empty.
        messages->RemoveAll([now](const std::shared_ptr<ChatMessage>& message) {
            return message && now - message->SendTime() > MessageExpiredPeriod;
        });
        // Only a conversation that this clean emptied takes its partner along.
        if (messages->Count() < before && messages->IsEmpty()) {
            chatMessages->Remove(partnerID);
            targets->Remove(partnerID);
            lastReadTimes->Remove(partnerID);
        }
    }
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
