/*
 * Gives enumerations a message form of their own, in which field 1 holds the number as a varint.
 * The explicit instantiations place the code of EnumCodec in this object file, and each has a
 * named pair of plain functions that forwards to it. The functions keep no state: bytes and
 * position live in the writer or reader passed in. The pairs differ in their enumeration, whose
 * EnumWire decides which numbers pass.
 */
#include "net/codec/EnumerationCodecs.h"

#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"

namespace Tarnwick::Skarvo::Net {

// The member definitions come from ContractCodec.h and the accepted numbers from
// EnumerationWire.h, so both must be included above this list. A new enumeration needs an EnumWire
// specialisation, without which its line here does not compile, and its own pair of functions
// below.
template struct EnumCodec<Localization::LanguageCode>;
template struct EnumCodec<Model::AllianceDiplomacyTrait>;
template struct EnumCodec<Model::World::MarchStatus>;
template struct EnumCodec<Model::World::MarchTrait>;
template struct EnumCodec<Model::AllianceMemberGrade>;
template struct EnumCodec<Model::Chatting::ChatMessageTrait>;
template struct EnumCodec<Model::GemState>;
template struct EnumCodec<Model::HeroStatus>;
template struct EnumCodec<Model::LoginPlatform>;
template struct EnumCodec<Model::ClientMarket>;
template struct EnumCodec<Model::Mails::CaptiveReturnedMessage::MailType>;
template struct EnumCodec<Model::Mails::MailCategory>;
template struct EnumCodec<Model::Mails::MailStatus>;
template struct EnumCodec<Model::Mails::ScoutMailType>;
template struct EnumCodec<Model::RankingTrait>;
template struct EnumCodec<Model::TileTrait>;
template struct EnumCodec<Model::EquipmentSlot>;
template struct EnumCodec<Model::ModifierTrait>;
template struct EnumCodec<Model::Mails::ScoutModifierTrait>;
template struct EnumCodec<Model::AllianceDiplomacyAcceptUnionTrait>;
template struct EnumCodec<Model::AllianceDiplomacyRequestUnionTrait>;

namespace SkarvoSerializer {

// Zero is written too, unlike an enumeration held as a record member, which is left out when 0. If
// EnumWire accepts them, 0 goes out as the bytes 08 00 and 3 as 08 03. No length is put in front,
// so a caller that nests the message opens the scope itself.
void WriteLanguageCode(Localization::LanguageCode value, ProtoWriter& writer) {
    EnumCodec<Localization::LanguageCode>::Write(value, writer);
}
// Reads no field header: the caller must already have read the one of field 1, so that the reader
// stands on the number. One value is taken; whatever follows it is left to the caller.
Localization::LanguageCode ReadLanguageCode(ProtoReader& reader) {
    return EnumCodec<Localization::LanguageCode>::Read(reader);
}
// A number that EnumWire refuses throws a ProtocolException. The tag is written before the check,
// so the position in the error lies behind the tag, and the writer then holds a tag without its
// value.
void WriteAllianceDiplomacyTrait(Model::AllianceDiplomacyTrait value, ProtoWriter& writer) {
    EnumCodec<Model::AllianceDiplomacyTrait>::Write(value, writer);
}
// The number is checked before the cast, so a returned value is one that EnumWire accepts; any
// other number ends in an exception that names the enumeration and the number.
Model::AllianceDiplomacyTrait ReadAllianceDiplomacyTrait(ProtoReader& reader) {
    return EnumCodec<Model::AllianceDiplomacyTrait>::Read(reader);
}
void WriteMarchStatus(Model::World::MarchStatus value, ProtoWriter& writer) {
    EnumCodec<Model::World::MarchStatus>::Write(value, writer);
}
Model::World::MarchStatus ReadMarchStatus(ProtoReader& reader) {
    return EnumCodec<Model::World::MarchStatus>::Read(reader);
}
void WriteMarchTrait(Model::World::MarchTrait value, ProtoWriter& writer) {
    EnumCodec<Model::World::MarchTrait>::Write(value, writer);
}
Model::World::MarchTrait ReadMarchTrait(ProtoReader& reader) {
    return EnumCodec<Model::World::MarchTrait>::Read(reader);
}
void WriteAllianceMemberGrade(Model::AllianceMemberGrade value, ProtoWriter& writer) {
    EnumCodec<Model::AllianceMemberGrade>::Write(value, writer);
}
Model::AllianceMemberGrade ReadAllianceMemberGrade(ProtoReader& reader) {
    return EnumCodec<Model::AllianceMemberGrade>::Read(reader);
}
void WriteChatMessageTrait(Model::Chatting::ChatMessageTrait value, ProtoWriter& writer) {
    EnumCodec<Model::Chatting::ChatMessageTrait>::Write(value, writer);
}
Model::Chatting::ChatMessageTrait ReadChatMessageTrait(ProtoReader& reader) {
    return EnumCodec<Model::Chatting::ChatMessageTrait>::Read(reader);
}
void WriteGemState(Model::GemState value, ProtoWriter& writer) {
    EnumCodec<Model::GemState>::Write(value, writer);
}
Model::GemState ReadGemState(ProtoReader& reader) {
    return EnumCodec<Model::GemState>::Read(reader);
}
// The number travels as an int32 in both directions, so the numbers EnumWire accepts must fit 32
// bits, whatever the underlying type of the enumeration.
void WriteHeroStatus(Model::HeroStatus value, ProtoWriter& writer) {
    EnumCodec<Model::HeroStatus>::Write(value, writer);
}
Model::HeroStatus ReadHeroStatus(ProtoReader& reader) {
    return EnumCodec<Model::HeroStatus>::Read(reader);
}
void WriteLoginPlatform(Model::LoginPlatform value, ProtoWriter& writer) {
    EnumCodec<Model::LoginPlatform>::Write(value, writer);
}
Model::LoginPlatform ReadLoginPlatform(ProtoReader& reader) {
    return EnumCodec<Model::LoginPlatform>::Read(reader);
}
void WriteClientMarket(Model::ClientMarket value, ProtoWriter& writer) {
    EnumCodec<Model::ClientMarket>::Write(value, writer);
}
Model::ClientMarket ReadClientMarket(ProtoReader& reader) {
    return EnumCodec<Model::ClientMarket>::Read(reader);
}
// This enumeration is nested in CaptiveReturnedMessage, which the short function name does not
// show; MailCategory and ScoutMailType have their own pairs.
void WriteMailType(Model::Mails::CaptiveReturnedMessage::MailType value, ProtoWriter& writer) {
    EnumCodec<Model::Mails::CaptiveReturnedMessage::MailType>::Write(value, writer);
}
Model::Mails::CaptiveReturnedMessage::MailType ReadMailType(ProtoReader& reader) {
    return EnumCodec<Model::Mails::CaptiveReturnedMessage::MailType>::Read(reader);
}
// A map with an enumeration as its key writes that key through the same WriteElement call with
// field 1, so the key part of an entry has the same bytes as this message.
void WriteMailCategory(Model::Mails::MailCategory value, ProtoWriter& writer) {
    EnumCodec<Model::Mails::MailCategory>::Write(value, writer);
}
Model::Mails::MailCategory ReadMailCategory(ProtoReader& reader) {
    return EnumCodec<Model::Mails::MailCategory>::Read(reader);
}
void WriteMailStatus(Model::Mails::MailStatus value, ProtoWriter& writer) {
    EnumCodec<Model::Mails::MailStatus>::Write(value, writer);
}
Model::Mails::MailStatus ReadMailStatus(ProtoReader& reader) {
    return EnumCodec<Model::Mails::MailStatus>::Read(reader);
}
void WriteScoutMailType(Model::Mails::ScoutMailType value, ProtoWriter& writer) {
    EnumCodec<Model::Mails::ScoutMailType>::Write(value, writer);
}
Model::Mails::ScoutMailType ReadScoutMailType(ProtoReader& reader) {
    return EnumCodec<Model::Mails::ScoutMailType>::Read(reader);
}
void WriteRankingTrait(Model::RankingTrait value, ProtoWriter& writer) {
    EnumCodec<Model::RankingTrait>::Write(value, writer);
}
Model::RankingTrait ReadRankingTrait(ProtoReader& reader) {
    return EnumCodec<Model::RankingTrait>::Read(reader);
}
void WriteTileTrait(Model::TileTrait value, ProtoWriter& writer) {
    EnumCodec<Model::TileTrait>::Write(value, writer);
}
Model::TileTrait ReadTileTrait(ProtoReader& reader) {
    return EnumCodec<Model::TileTrait>::Read(reader);
}
void WriteEquipmentSlot(Model::EquipmentSlot value, ProtoWriter& writer) {
    EnumCodec<Model::EquipmentSlot>::Write(value, writer);
}
Model::EquipmentSlot ReadEquipmentSlot(ProtoReader& reader) {
    return EnumCodec<Model::EquipmentSlot>::Read(reader);
}
void WriteModifierTrait(Model::ModifierTrait value, ProtoWriter& writer) {
    EnumCodec<Model::ModifierTrait>::Write(value, writer);
}
Model::ModifierTrait ReadModifierTrait(ProtoReader& reader) {
    return EnumCodec<Model::ModifierTrait>::Read(reader);
}
// ScoutModifierTrait and ModifierTrait are separate types, each checked against its own EnumWire,
// so one pair cannot stand in for the other.
void WriteScoutModifierTrait(Model::Mails::ScoutModifierTrait value, ProtoWriter& writer) {
    EnumCodec<Model::Mails::ScoutModifierTrait>::Write(value, writer);
}
Model::Mails::ScoutModifierTrait ReadScoutModifierTrait(ProtoReader& reader) {
    return EnumCodec<Model::Mails::ScoutModifierTrait>::Read(reader);
}
void WriteAllianceDiplomacyAcceptUnionTrait(Model::AllianceDiplomacyAcceptUnionTrait value,
                                            ProtoWriter& writer) {
    EnumCodec<Model::AllianceDiplomacyAcceptUnionTrait>::Write(value, writer);
}
Model::AllianceDiplomacyAcceptUnionTrait ReadAllianceDiplomacyAcceptUnionTrait(ProtoReader& reader) {
    return EnumCodec<Model::AllianceDiplomacyAcceptUnionTrait>::Read(reader);
}
// The bytes do not say which enumeration they hold: a 1 written here looks the same as a 1 from
// the accept pair above. The caller must choose the matching reader, as EnumWire only notices
// numbers outside its own set.
void WriteAllianceDiplomacyRequestUnionTrait(Model::AllianceDiplomacyRequestUnionTrait value,
                                             ProtoWriter& writer) {
    EnumCodec<Model::AllianceDiplomacyRequestUnionTrait>::Write(value, writer);
}
Model::AllianceDiplomacyRequestUnionTrait ReadAllianceDiplomacyRequestUnionTrait(ProtoReader& reader) {
    return EnumCodec<Model::AllianceDiplomacyRequestUnionTrait>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
