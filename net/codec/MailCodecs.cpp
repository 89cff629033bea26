/*
 * Turns the field lists of the mail contracts into compiled codecs and puts plain functions in
 * front of them. The Write and Read functions hold no logic of their own: they forward to the
 * RecordCodec of their type, which works from that type's Contract. Chat lines have a second way
 * in, through two local functions that convert between a message and a complete byte body. Those
 * are handed to ChatMessage once while statics are initialized, and again whenever
 * InstallChatLineCodec is called.
 */
#include "net/codec/MailCodecs.h"

#include "net/codec/MailContracts.h"
#include "net/codec/SkarvoSerializer.h"

namespace Tarnwick::Skarvo::Net {

// The codecs' code is generated here, the counterpart of the extern declarations in the header.
// The contracts must be included above this point, because instantiating a codec needs the
// specialization for its record. A new mail record needs a contract, an extern declaration and a
// line here; with the extern declaration alone, its users fail to link.
template struct RecordCodec<Model::Mails::MailContent>;
template struct RecordCodec<Model::Mails::SystemNotice>;
template struct RecordCodec<Model::Mails::UserMessage>;
template struct RecordCodec<Model::Mails::AllianceInvitationNotice>;
template struct RecordCodec<Model::Mails::UnreadMailCategory>;
template struct RecordCodec<Model::Mails::AllianceNotice>;
template struct RecordCodec<Model::Mails::EventNotice>;
template struct RecordCodec<Model::Mails::Mail>;
template struct RecordCodec<Model::PlayerInfo>;
template struct RecordCodec<Model::BailListItemInfo>;
template struct RecordCodec<Model::Chatting::ChatMessage>;

namespace SkarvoSerializer {

void WriteMailContent(const Model::Mails::MailContent& value, ProtoWriter& writer) {
    // The slots are not exclusive: a content with both systemNotice and userMessage set goes out
    // with fields 1 and 11.
    RecordCodec<Model::Mails::MailContent>::Write(value, writer);
}
std::shared_ptr<Model::Mails::MailContent>
ReadMailContent(std::shared_ptr<Model::Mails::MailContent> existing, ProtoReader& reader) {
    // The parameter is already the caller's copy of the pointer, so moving it on avoids another
    // reference count change. Nothing here can reseat the caller's own pointer, which is why the
    // record is handed back as the return value. The other readers work the same way.
    return RecordCodec<Model::Mails::MailContent>::Read(std::move(existing), reader);
}
void WriteSystemNotice(const Model::Mails::SystemNotice& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::SystemNotice>::Write(value, writer);
}
std::shared_ptr<Model::Mails::SystemNotice>
ReadSystemNotice(std::shared_ptr<Model::Mails::SystemNotice> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::SystemNotice>::Read(std::move(existing), reader);
}
void WriteUserMessage(const Model::Mails::UserMessage& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::UserMessage>::Write(value, writer);
}
std::shared_ptr<Model::Mails::UserMessage>
ReadUserMessage(std::shared_ptr<Model::Mails::UserMessage> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::UserMessage>::Read(std::move(existing), reader);
}
void WriteAllianceInvitationNotice(const Model::Mails::AllianceInvitationNotice& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::AllianceInvitationNotice>::Write(value, writer);
}
std::shared_ptr<Model::Mails::AllianceInvitationNotice>
ReadAllianceInvitationNotice(std::shared_ptr<Model::Mails::AllianceInvitationNotice> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::Mails::AllianceInvitationNotice>::Read(std::move(existing), reader);
}
void WriteUnreadMailCategory(const Model::Mails::UnreadMailCategory& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::UnreadMailCategory>::Write(value, writer);
}
std::shared_ptr<Model::Mails::UnreadMailCategory>
ReadUnreadMailCategory(std::shared_ptr<Model::Mails::UnreadMailCategory> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::UnreadMailCategory>::Read(std::move(existing), reader);
}
void WriteAllianceNotice(const Model::Mails::AllianceNotice& value, ProtoWriter& writer) {
    // The contract visits no field, so a member added to the notice stays off the wire until the
    // contract lists it.
    RecordCodec<Model::Mails::AllianceNotice>::Write(value, writer);
}
std::shared_ptr<Model::Mails::AllianceNotice>
ReadAllianceNotice(std::shared_ptr<Model::Mails::AllianceNotice> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::AllianceNotice>::Read(std::move(existing), reader);
}
void WriteEventNotice(const Model::Mails::EventNotice& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::EventNotice>::Write(value, writer);
}
std::shared_ptr<Model::Mails::EventNotice>
ReadEventNotice(std::shared_ptr<Model::Mails::EventNotice> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::EventNotice>::Read(std::move(existing), reader);
}
void WriteMail(const Model::Mails::Mail& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::Mail>::Write(value, writer);
}
std::shared_ptr<Model::Mails::Mail> ReadMail(std::shared_ptr<Model::Mails::Mail> existing,
                                             ProtoReader& reader) {
    return RecordCodec<Model::Mails::Mail>::Read(std::move(existing), reader);
}
void WritePlayerInfo(const Model::PlayerInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::PlayerInfo>::Write(value, writer);
}
std::shared_ptr<Model::PlayerInfo> ReadPlayerInfo(std::shared_ptr<Model::PlayerInfo> existing,
                                                  ProtoReader& reader) {
    return RecordCodec<Model::PlayerInfo>::Read(std::move(existing), reader);
}
void WriteBailListItemInfo(const Model::BailListItemInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::BailListItemInfo>::Write(value, writer);
}
std::shared_ptr<Model::BailListItemInfo>
ReadBailListItemInfo(std::shared_ptr<Model::BailListItemInfo> existing, ProtoReader& reader) {
    return RecordCodec<Model::BailListItemInfo>::Read(std::move(existing), reader);
}

// Writes into a writer the caller already holds; WriteChatLine below returns the bytes of a single
// line on its own instead.
void WriteChatMessage(const Model::Chatting::ChatMessage& value, ProtoWriter& writer) {
    RecordCodec<Model::Chatting::ChatMessage>::Write(value, writer);
}
std::shared_ptr<Model::Chatting::ChatMessage>
ReadChatMessage(std::shared_ptr<Model::Chatting::ChatMessage> existing, ProtoReader& reader) {
    return RecordCodec<Model::Chatting::ChatMessage>::Read(std::move(existing), reader);
}

namespace {

// Has the shape SetBodyCodec takes for the writing half. Being local to this file, it is reached
// from outside only through the pointer installed below.
std::vector<uint8_t> WriteChatLine(const Model::Chatting::ChatMessage& line) {
    return SerializeRecord(line);
}

// The reading half takes no existing message, unlike ReadChatMessage: the result is built from the
// body alone.
std::shared_ptr<Model::Chatting::ChatMessage> ReadChatLine(std::span<const uint8_t> body) {
    return DeserializeRecord<Model::Chatting::ChatMessage>(body);
}

// The comma expression lets a void call initialize a constant: the call runs first, then the value
// is true. Nothing reads the constant; it exists for the call. Initializers in other source files
// may run earlier, so one that needs chat text has to call InstallChatLineCodec itself.
[[maybe_unused]] const bool chatLineCodecInstalled = (InstallChatLineCodec(), true);

} // namespace

// Passes the same two function pointers on each call, so a call after the static initializer
// changes nothing.
void InstallChatLineCodec() {
    Model::Chatting::ChatMessage::SetBodyCodec({&WriteChatLine, &ReadChatLine});
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
