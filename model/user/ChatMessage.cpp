/*
 * Builds chat lines and turns them into transport text and back. Serialize has the installed codec
 * write the line's body and encodes that as Base64; Deserialize goes the other way, checking the
 * length first, then decoding, then reading the body. Both directions share one codec slot, which
 * must be filled before the first conversion. The Create functions start from a constructor that
 * sets the kind, sender and time, then fill just the fields their kind of line carries.
 */
#include "model/user/ChatMessage.h"

#include <stdexcept>
#include <utility>

#include "core/Base64.h"
#include "core/TimeHelper.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model::Chatting {

namespace {

// Set once at start-up by the message codec, before any line is read or written.
ChatMessage::BodyCodec installedCodec;

// Both functions must be present, even though a caller uses only one of them, so a half-filled
// codec fails at the first use in either direction.
const ChatMessage::BodyCodec& Codec() {
    if (!installedCodec.write || !installedCodec.read)
        throw std::logic_error("Chat lines need the message codec, which is not installed");
    return installedCodec;
}

} // namespace

// Replaces the reader and writer together, for every line in the process.
void ChatMessage::SetBodyCodec(BodyCodec codec) {
    installedCodec = codec;
}

// The kind stays None and there is no player info; the id is all that is known of the sender.
ChatMessage::ChatMessage(int32_t userID, DateTime sendTime) : userID(userID) {
    SetSendTime(sendTime);
}

// The VIP flag is copied as it stands now, so a later change of the sender's status does not alter
// the line.
ChatMessage::ChatMessage(ChatMessageTrait kind, const User& sender, DateTime sendTime)
    : userID(sender.ID()), playerInfo(std::make_shared<Model::PlayerInfo>(sender)),
      vip(sender.Vip().IsActive()), trait(kind) {
    SetSendTime(sendTime);
}

// No sender: the user id stays 0 and the player info null.
ChatMessage::ChatMessage(DateTime sendTime) : trait(ChatMessageTrait::SystemMessage) {
    SetSendTime(sendTime);
}

DateTime ChatMessage::SendTime() const {
    return TimeHelper::ToDateTime(sendTime);
}

// The line stores the short int32 form, not the DateTime, so a time read back has only that form's
// resolution.
void ChatMessage::SetSendTime(DateTime value) {
    sendTime = TimeHelper::ToShort(value);
}

ChatMessage::TextList ChatMessage::ArgumentList() const {
    TextList translated;
    if (!argumentList) return translated;
    translated.reserve(argumentList->size());
    // One result per argument, in the stored order. This runs again on every call; nothing is
    // cached.
    for (const auto& argument : *argumentList)
        translated.push_back(Localization::Translator::Get(argument));
    return translated;
}

std::vector<uint8_t> ChatMessage::ToBytes() const {
    return Codec().write(*this);
}

std::shared_ptr<ChatMessage> ChatMessage::FromBytes(std::span<const uint8_t> bytes) {
    // Fetched outside the try block: a missing codec is a set-up error and must surface as
    // std::logic_error, not be reported as a malformed line.
    const auto& codec = Codec();
    try {
        return codec.read(bytes);
    } catch (const std::exception& ex) {
        // Whatever standard exception the reader throws becomes one type, so callers need to catch
        // only std::invalid_argument for bad input.
        throw std::invalid_argument(std::string("Malformed chat line: ") + ex.what());
    }
}

std::string ChatMessage::Serialize() const {
    return Base64::Encode(ToBytes());
}

std::shared_ptr<ChatMessage> ChatMessage::Deserialize(std::string_view text) {
    // Checked before decoding, so oversized text costs no allocation. Exactly 1,048,576 characters
    // still pass, which is at most 786,432 bytes once decoded.
    if (text.size() > MaxTextLength) {
        throw std::invalid_argument("Chat line rejected: " + std::to_string(text.size()) +
                                    " characters is more than " + std::to_string(MaxTextLength));
    }
    std::vector<uint8_t> bytes;
    try {
        bytes = Base64::Decode(text);
    } catch (const std::exception& ex) {
        throw std::invalid_argument(std::string("Chat line rejected: ") + ex.what());
    }
    // Outside the try block, so a body error keeps its own "Malformed chat line" text without a
    // second prefix, and a missing codec still shows as std::logic_error.
    return FromBytes(bytes);
}

std::shared_ptr<ChatMessage> ChatMessage::CreateHeroAcquired(const User& sender, DateTime time,
                                                             std::shared_ptr<World::HeroAppearance> hero) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::HeroAcquired, sender, time);
    // The appearance is shared with the caller, not copied: a change made through the caller's
    // pointer shows in the line too.
    line->heroAppearance = std::move(hero);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateHeroRankUp(const User& sender, DateTime time,
                                                           std::shared_ptr<World::HeroAppearance> hero) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::HeroRankUp, sender, time);
    line->heroAppearance = std::move(hero);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateItemCraft(const User& sender, DateTime time,
                                                          const Model::EquipmentItem& item) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::ItemCraft, sender, time);
    // The caller keeps its item by reference and may go on changing it, so the line takes a clone.
    line->equipmentItem = item.Clone();
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateItemReinforce(const User& sender, DateTime time,
                                                              const Model::EquipmentItem& item) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::ItemReinforce, sender, time);
    line->equipmentItem = item.Clone();
    return line;
}

std::shared_ptr<ChatMessage>
ChatMessage::CreateMiniGameResult(const User& sender, DateTime time,
                                  std::shared_ptr<UserComponents::MiniGameDealResponse> result) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::MiniGameResult, sender, time);
    // Shared, not cloned, like the hero appearances and mails.
    line->miniGameResult = std::move(result);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateScoutReport(const User& sender, DateTime time,
                                                            std::shared_ptr<Mails::Mail> scoutMail) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::Scout, sender, time);
    // The line holds a share of the mail, so the report stays available to it even after the
    // caller lets go of its own pointer.
    line->mail = std::move(scoutMail);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateBattleReport(const User& sender, DateTime time,
                                                             std::shared_ptr<Mails::Mail> battleMail) {
    // Differs from CreateBattleAlliance only in the kind, which tells the two audiences apart.
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::BattleAll, sender, time);
    line->mail = std::move(battleMail);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateBattleAlliance(const User& sender, DateTime time,
                                                               std::shared_ptr<Mails::Mail> battleMail) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::BattleAlliance, sender, time);
    line->mail = std::move(battleMail);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateUserMessage(const User& sender, DateTime time,
                                                            std::string text) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::Message, sender, time);
    // Literal text goes into message; textKey stays unset.
    line->message = std::move(text);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateMessageWithTextKey(const User& sender, DateTime time,
                                                                   std::string textKey, TextList arguments) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::Message, sender, time);
    line->textKey = std::move(textKey);
    // The list is created even when there are no arguments. The keys are stored untranslated, so
    // ArgumentList translates them where the line is shown.
    line->argumentList = std::make_shared<TextList>(std::move(arguments));
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateMessageSharingTarget(const User& sender, DateTime time,
                                                                     int32_t x, int32_t y) {
    auto line = std::make_shared<ChatMessage>(ChatMessageTrait::WorldTargetSharing, sender, time);
    // The coordinate is taken as given, with no range check here.
    line->targetCoordinate = World::Coordinate(x, y);
    return line;
}

std::shared_ptr<ChatMessage> ChatMessage::CreateSystemMessage(DateTime time, std::string contentKey,
                                                              TextList arguments) {
    // The constructor that takes only a time sets the SystemMessage kind.
    auto line = std::make_shared<ChatMessage>(time);
    line->textKey = std::move(contentKey);
    line->argumentList = std::make_shared<TextList>(std::move(arguments));
    return line;
}

} // namespace Tarnwick::Skarvo::Model::Chatting
