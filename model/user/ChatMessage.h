#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "model/user/EquipmentItem.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/PlayerInfo.h"
#include "model/world/Coordinate.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
}

namespace Tarnwick::Skarvo::Model::Chatting {

// The kind of a chat line, and so what it carries.
enum class ChatMessageTrait : int32_t {
    None = 0,
    HeroAcquired = 1,
    HeroRankUp = 2,
    ItemCraft = 3,
    ItemReinforce = 4,
    MiniGameResult = 5,
    Scout = 6,
    BattleAlliance = 7,
    BattleAll = 8,
    SystemMessage = 9,
    CastleLevel = 10,
    WorldTargetSharing = 11,
    Message = 12,
    MessageWithTextKey = 13,
};

enum class ChatChannelTrait : int32_t { World = 0, Alliance = 1, Private = 2 };

// One line of chat: who sent it and when, its kind and what it carries. World and alliance lines travel
// on the real-time channels as text: padded standard Base64 of the line's message body, which the message
// codec writes and reads (it installs itself as the line's body codec; the model does not know the codec).
class ChatMessage {
public:
    static constexpr std::string_view TypeName = "ChatMessage";
    // The longest chat text accepted (a shared battle report of a large rally fits many times over).
    static constexpr std::size_t MaxTextLength = 1 << 20;

    using TextList = std::vector<std::string>;

    // The message codec's writer and reader of a whole line body; the reader throws on malformed bytes.
    struct BodyCodec {
        std::vector<uint8_t> (*write)(const ChatMessage& line) = nullptr;
        std::shared_ptr<ChatMessage> (*read)(std::span<const uint8_t> body) = nullptr;
    };
    static void SetBodyCodec(BodyCodec codec);

    // Unread; everything else empty (the reader's form).
    ChatMessage() = default;
    // A line from a sender id at a time, as the private chat keeps it.
    ChatMessage(int32_t userID, DateTime sendTime);
    // A line of `kind` from `sender` at `sendTime`.
    ChatMessage(ChatMessageTrait kind, const User& sender, DateTime sendTime);
    // A system line at `sendTime`.
    explicit ChatMessage(DateTime sendTime);

    int32_t UserID() const { return userID; }
    const std::shared_ptr<Model::PlayerInfo>& PlayerInfo() const { return playerInfo; }
    bool Vip() const { return vip; }
    ChatMessageTrait Trait() const { return trait; }
    // Whole seconds since 2017-01-01 (the largest value means the largest time).
    DateTime SendTime() const;
    void SetSendTime(DateTime value);
    const std::optional<std::string>& Message() const { return message; }
    const std::optional<std::string>& TextKey() const { return textKey; }
    // The arguments translated for display, as a new list; the stored list keeps its keys (an absent list
    // gives an empty one).
    TextList ArgumentList() const;
    World::Coordinate TargetCoordinate() const { return targetCoordinate; }
    bool IsNew() const { return isNew; }
    void SetIsNew(bool value) { isNew = value; }
    // What the line carries by its kind; null when absent.
    const std::shared_ptr<Mails::Mail>& Mail() const { return mail; }
    const std::shared_ptr<World::HeroAppearance>& HeroAppearance() const { return heroAppearance; }
    const std::shared_ptr<Model::EquipmentItem>& EquipmentItem() const { return equipmentItem; }
    const std::shared_ptr<UserComponents::MiniGameDealResponse>& MiniGameResult() const {
        return miniGameResult;
    }

    // The line's message body. Without an installed body codec this throws std::logic_error.
    std::vector<uint8_t> ToBytes() const;
    // Reads one line from a whole message body; malformed bytes throw std::invalid_argument and nothing is
    // kept.
    static std::shared_ptr<ChatMessage> FromBytes(std::span<const uint8_t> bytes);
    // The text form of this line.
    std::string Serialize() const;
    // A line from its text form. Text that is too long, not Base64, or not a line's body throws
    // std::invalid_argument naming the reason; the chat controller drops that line.
    static std::shared_ptr<ChatMessage> Deserialize(std::string_view text);

    static std::shared_ptr<ChatMessage> CreateHeroAcquired(const User& sender, DateTime time,
                                                           std::shared_ptr<World::HeroAppearance> hero);
    static std::shared_ptr<ChatMessage> CreateHeroRankUp(const User& sender, DateTime time,
                                                         std::shared_ptr<World::HeroAppearance> hero);
    // The item is copied: changing it later does not change the line.
    static std::shared_ptr<ChatMessage> CreateItemCraft(const User& sender, DateTime time,
                                                        const Model::EquipmentItem& item);
    static std::shared_ptr<ChatMessage> CreateItemReinforce(const User& sender, DateTime time,
                                                            const Model::EquipmentItem& item);
    static std::shared_ptr<ChatMessage>
    CreateMiniGameResult(const User& sender, DateTime time,
                         std::shared_ptr<UserComponents::MiniGameDealResponse> result);
    static std::shared_ptr<ChatMessage> CreateScoutReport(const User& sender, DateTime time,
                                                          std::shared_ptr<Mails::Mail> scoutMail);
    // Shared with everyone (BattleAll) or with the alliance (BattleAlliance).
    static std::shared_ptr<ChatMessage> CreateBattleReport(const User& sender, DateTime time,
                                                           std::shared_ptr<Mails::Mail> battleMail);
    static std::shared_ptr<ChatMessage> CreateBattleAlliance(const User& sender, DateTime time,
                                                             std::shared_ptr<Mails::Mail> battleMail);
    static std::shared_ptr<ChatMessage> CreateUserMessage(const User& sender, DateTime time,
                                                          std::string text);
    static std::shared_ptr<ChatMessage> CreateMessageWithTextKey(const User& sender, DateTime time,
                                                                 std::string textKey, TextList arguments);
    static std::shared_ptr<ChatMessage> CreateMessageSharingTarget(const User& sender, DateTime time,
                                                                   int32_t x, int32_t y);
    static std::shared_ptr<ChatMessage> CreateSystemMessage(DateTime time, std::string contentKey,
                                                            TextList arguments);

    int32_t userID = 0;
    std::shared_ptr<Model::PlayerInfo> playerInfo;
    bool vip = false;
    ChatMessageTrait trait = ChatMessageTrait::None;
    int32_t sendTime = 0;
    std::optional<std::string> message;
    std::optional<std::string> textKey;
    std::shared_ptr<TextList> argumentList;
    std::shared_ptr<Mails::Mail> mail;
    std::shared_ptr<World::HeroAppearance> heroAppearance;
    std::shared_ptr<Model::EquipmentItem> equipmentItem;
    World::Coordinate targetCoordinate;
    std::shared_ptr<UserComponents::MiniGameDealResponse> miniGameResult;
    bool isNew = true;
};

} // namespace Tarnwick::Skarvo::Model::Chatting

namespace Tarnwick::Skarvo::Model {
using Chatting::ChatMessage;
} // namespace Tarnwick::Skarvo::Model
