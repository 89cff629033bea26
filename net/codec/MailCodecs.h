/*
 * Offers the mail and chat codecs to code that knows the records only by forward declaration.
 * Writers take a record by reference and add its fields to the caller's ProtoWriter; readers take
 * a shared pointer to an existing object and return the record that was read. Both directions
 * follow the same Contract per record, so the field numbers are kept in one place. Chat lines also
 * have a text form, which depends on InstallChatLineCodec having run before it is used.
 */
#pragma once

// Writers and readers of mails, their content and notices, the player card of chat lines and the bail
// list entries.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// The records stay incomplete types here, which is enough for references and shared pointers. A
// file that creates a record or touches its members must include the model header as well.
class PlayerInfo;
struct BailListItemInfo;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::Chatting {
class ChatMessage;
}
namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
class MailContent;
class SystemNotice;
class UserMessage;
class AllianceInvitationNotice;
struct UnreadMailCategory;
struct AllianceNotice;
struct EventNotice;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Net {

// The code of these codecs is emitted once, by the explicit instantiations in MailCodecs.cpp. This
// list and that one have to stay in step: an entry found only here leaves unresolved symbols at
// link time.
extern template struct RecordCodec<Model::Mails::MailContent>;
extern template struct RecordCodec<Model::Mails::SystemNotice>;
extern template struct RecordCodec<Model::Mails::UserMessage>;
extern template struct RecordCodec<Model::Mails::AllianceInvitationNotice>;
extern template struct RecordCodec<Model::Mails::UnreadMailCategory>;
extern template struct RecordCodec<Model::Mails::AllianceNotice>;
extern template struct RecordCodec<Model::Mails::EventNotice>;
extern template struct RecordCodec<Model::Mails::Mail>;
extern template struct RecordCodec<Model::PlayerInfo>;
extern template struct RecordCodec<Model::BailListItemInfo>;
extern template struct RecordCodec<Model::Chatting::ChatMessage>;

namespace SkarvoSerializer {

void WriteMailContent(const Model::Mails::MailContent& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::MailContent>
ReadMailContent(std::shared_ptr<Model::Mails::MailContent> existing, ProtoReader& reader);
void WriteSystemNotice(const Model::Mails::SystemNotice& value, ProtoWriter& writer);
// The definition moves the pointer it is given into the codec, so a caller that passes its own
// with std::move has nothing left but the returned one.
std::shared_ptr<Model::Mails::SystemNotice>
ReadSystemNotice(std::shared_ptr<Model::Mails::SystemNotice> existing, ProtoReader& reader);
void WriteUserMessage(const Model::Mails::UserMessage& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::UserMessage>
ReadUserMessage(std::shared_ptr<Model::Mails::UserMessage> existing, ProtoReader& reader);
void WriteAllianceInvitationNotice(const Model::Mails::AllianceInvitationNotice& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::AllianceInvitationNotice>
ReadAllianceInvitationNotice(std::shared_ptr<Model::Mails::AllianceInvitationNotice> existing,
                             ProtoReader& reader);
void WriteUnreadMailCategory(const Model::Mails::UnreadMailCategory& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::UnreadMailCategory>
ReadUnreadMailCategory(std::shared_ptr<Model::Mails::UnreadMailCategory> existing, ProtoReader& reader);
void WriteAllianceNotice(const Model::Mails::AllianceNotice& value, ProtoWriter& writer);
// The contract lists no fields, so whatever the body holds is skipped and no member of the notice
// is filled from it.
std::shared_ptr<Model::Mails::AllianceNotice>
ReadAllianceNotice(std::shared_ptr<Model::Mails::AllianceNotice> existing, ProtoReader& reader);
void WriteEventNotice(const Model::Mails::EventNotice& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::EventNotice>
ReadEventNotice(std::shared_ptr<Model::Mails::EventNotice> existing, ProtoReader& reader);
void WriteMail(const Model::Mails::Mail& value, ProtoWriter& writer);
// Field 13 is read into the content the mail already has, and the slots in it are filled one by
// one. A mail whose content holds a userMessage and which then receives a content with field 1
// ends up with both userMessage and systemNotice set.
std::shared_ptr<Model::Mails::Mail> ReadMail(std::shared_ptr<Model::Mails::Mail> existing,
                                             ProtoReader& reader);
void WritePlayerInfo(const Model::PlayerInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::PlayerInfo> ReadPlayerInfo(std::shared_ptr<Model::PlayerInfo> existing,
                                                  ProtoReader& reader);
void WriteBailListItemInfo(const Model::BailListItemInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::BailListItemInfo>
ReadBailListItemInfo(std::shared_ptr<Model::BailListItemInfo> existing, ProtoReader& reader);

void WriteChatMessage(const Model::Chatting::ChatMessage& value, ProtoWriter& writer);
// Whether a line is new does not travel, so a reader's caller has to decide that for itself.
std::shared_ptr<Model::Chatting::ChatMessage>
ReadChatMessage(std::shared_ptr<Model::Chatting::ChatMessage> existing, ProtoReader& reader);
// Makes the chat lines' text form (ChatMessage::Serialize / Deserialize) write and read through this codec.
// Linking this file installs it too; start-up, tests and tools that use chat text call it to be sure.
void InstallChatLineCodec();

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
