/*
 * Declares a named writer and reader for each of these enumerations and announces the EnumCodec
 * instantiation behind each pair. Callers need only this header, because the enumerations are
 * declared by underlying type here and their accepted numbers are kept in EnumerationWire.h. The
 * bytes carry no enumeration name: 08 01 is a valid body for each pair below, so the caller has to
 * know from context which reader to use.
 */
#pragma once

// The enumerations that travel on their own, as the one-field message (field 1, varint, always
// written, 0 included). A number outside the enumeration's accepted set fails both ways; the writer fails
// after the key of field 1 is out, so only whole-body writes (SkarvoSerializer.h) take it back.

#include <cstdint>

#include "model/records/MailNotices.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Localization {
// Fixing the underlying type makes this a complete type, so it can be passed and returned by value
// without its data header. The definition must keep int32_t, or a source that sees both
// declarations does not compile.
enum class LanguageCode : int32_t;
}
namespace Tarnwick::Skarvo::Model {
enum class AllianceDiplomacyTrait : int32_t;
enum class AllianceMemberGrade : int32_t;
enum class GemState : int32_t;
enum class HeroStatus : int32_t;
enum class LoginPlatform : int32_t;
enum class ClientMarket : int32_t;
enum class RankingTrait : int32_t;
enum class TileTrait : int32_t;
enum class EquipmentSlot : int32_t;
enum class ModifierTrait : int32_t;
enum class AllianceDiplomacyAcceptUnionTrait : int32_t;
enum class AllianceDiplomacyRequestUnionTrait : int32_t;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
// The namespace has to match the definition exactly. The same line placed in Model would declare a
// second, unrelated enumeration.
enum class MarchStatus : int32_t;
enum class MarchTrait : int32_t;
} // namespace Tarnwick::Skarvo::Model::World
namespace Tarnwick::Skarvo::Model::Chatting {
enum class ChatMessageTrait : int32_t;
}
namespace Tarnwick::Skarvo::Model::Mails {
enum class MailCategory : int32_t;
enum class MailStatus : int32_t;
enum class ScoutMailType : int32_t;
enum class ScoutModifierTrait : int32_t;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Net {

// Each extern line promises that one source file holds the matching explicit instantiation. Adding
// an enumeration takes that definition and an EnumWire specialization as well as the line here.
extern template struct EnumCodec<Localization::LanguageCode>;
extern template struct EnumCodec<Model::AllianceDiplomacyTrait>;
extern template struct EnumCodec<Model::World::MarchStatus>;
extern template struct EnumCodec<Model::World::MarchTrait>;
extern template struct EnumCodec<Model::AllianceMemberGrade>;
extern template struct EnumCodec<Model::Chatting::ChatMessageTrait>;
extern template struct EnumCodec<Model::GemState>;
extern template struct EnumCodec<Model::HeroStatus>;
extern template struct EnumCodec<Model::LoginPlatform>;
extern template struct EnumCodec<Model::ClientMarket>;
// MailType is nested in a class, and a nested enumeration cannot be declared from outside. This is
// why MailNotices.h is included while the other enumerations are only declared.
extern template struct EnumCodec<Model::Mails::CaptiveReturnedMessage::MailType>;
extern template struct EnumCodec<Model::Mails::MailCategory>;
extern template struct EnumCodec<Model::Mails::MailStatus>;
extern template struct EnumCodec<Model::Mails::ScoutMailType>;
extern template struct EnumCodec<Model::RankingTrait>;
extern template struct EnumCodec<Model::TileTrait>;
extern template struct EnumCodec<Model::EquipmentSlot>;
extern template struct EnumCodec<Model::ModifierTrait>;
extern template struct EnumCodec<Model::Mails::ScoutModifierTrait>;
extern template struct EnumCodec<Model::AllianceDiplomacyAcceptUnionTrait>;
extern template struct EnumCodec<Model::AllianceDiplomacyRequestUnionTrait>;

namespace SkarvoSerializer {

// The key byte for field 1 as a varint is 08, so language 5 travels as 08 05 and language 0 as 08
// 00. The accepted range is 0 to 5, so 6 fails.
void WriteLanguageCode(Localization::LanguageCode value, ProtoWriter& writer);
// Returns the value itself and takes no existing object, unlike the record readers such as
// ReadHero.
Localization::LanguageCode ReadLanguageCode(ProtoReader& reader);
void WriteAllianceDiplomacyTrait(Model::AllianceDiplomacyTrait value, ProtoWriter& writer);
Model::AllianceDiplomacyTrait ReadAllianceDiplomacyTrait(ProtoReader& reader);
void WriteMarchStatus(Model::World::MarchStatus value, ProtoWriter& writer);
Model::World::MarchStatus ReadMarchStatus(ProtoReader& reader);
void WriteMarchTrait(Model::World::MarchTrait value, ProtoWriter& writer);
Model::World::MarchTrait ReadMarchTrait(ProtoReader& reader);
void WriteAllianceMemberGrade(Model::AllianceMemberGrade value, ProtoWriter& writer);
Model::AllianceMemberGrade ReadAllianceMemberGrade(ProtoReader& reader);
void WriteChatMessageTrait(Model::Chatting::ChatMessageTrait value, ProtoWriter& writer);
Model::Chatting::ChatMessageTrait ReadChatMessageTrait(ProtoReader& reader);
void WriteGemState(Model::GemState value, ProtoWriter& writer);
Model::GemState ReadGemState(ProtoReader& reader);
void WriteHeroStatus(Model::HeroStatus value, ProtoWriter& writer);
Model::HeroStatus ReadHeroStatus(ProtoReader& reader);
void WriteLoginPlatform(Model::LoginPlatform value, ProtoWriter& writer);
Model::LoginPlatform ReadLoginPlatform(ProtoReader& reader);
void WriteClientMarket(Model::ClientMarket value, ProtoWriter& writer);
Model::ClientMarket ReadClientMarket(ProtoReader& reader);
// Only 0 and 1 pass here, the same range as MailStatus, so a mix-up of the two is not caught by
// the number check.
void WriteMailType(Model::Mails::CaptiveReturnedMessage::MailType value, ProtoWriter& writer);
Model::Mails::CaptiveReturnedMessage::MailType ReadMailType(ProtoReader& reader);
void WriteMailCategory(Model::Mails::MailCategory value, ProtoWriter& writer);
Model::Mails::MailCategory ReadMailCategory(ProtoReader& reader);
void WriteMailStatus(Model::Mails::MailStatus value, ProtoWriter& writer);
Model::Mails::MailStatus ReadMailStatus(ProtoReader& reader);
void WriteScoutMailType(Model::Mails::ScoutMailType value, ProtoWriter& writer);
Model::Mails::ScoutMailType ReadScoutMailType(ProtoReader& reader);
void WriteRankingTrait(Model::RankingTrait value, ProtoWriter& writer);
Model::RankingTrait ReadRankingTrait(ProtoReader& reader);
void WriteTileTrait(Model::TileTrait value, ProtoWriter& writer);
Model::TileTrait ReadTileTrait(ProtoReader& reader);
// Slots run from -1 to 6. A negative number is sign-extended to 64 bits, so -1 makes an
// eleven-byte message: the key 08, nine bytes FF and a last 01.
void WriteEquipmentSlot(Model::EquipmentSlot value, ProtoWriter& writer);
Model::EquipmentSlot ReadEquipmentSlot(ProtoReader& reader);
// Numbers from 128 up need a second varint byte: the highest accepted one, 270, is 2 * 128 + 14
// and travels as 08 8E 02.
void WriteModifierTrait(Model::ModifierTrait value, ProtoWriter& writer);
Model::ModifierTrait ReadModifierTrait(ProtoReader& reader);
void WriteScoutModifierTrait(Model::Mails::ScoutModifierTrait value, ProtoWriter& writer);
// Accepts 0 to 5 only. A body holding 6 fails here but passes ReadModifierTrait, while lower
// numbers pass both.
Model::Mails::ScoutModifierTrait ReadScoutModifierTrait(ProtoReader& reader);
// The accept and request enumerations both take 0 to 3, so only the static types keep the two
// apart.
void WriteAllianceDiplomacyAcceptUnionTrait(Model::AllianceDiplomacyAcceptUnionTrait value,
                                            ProtoWriter& writer);
Model::AllianceDiplomacyAcceptUnionTrait ReadAllianceDiplomacyAcceptUnionTrait(ProtoReader& reader);
void WriteAllianceDiplomacyRequestUnionTrait(Model::AllianceDiplomacyRequestUnionTrait value,
                                             ProtoWriter& writer);
Model::AllianceDiplomacyRequestUnionTrait ReadAllianceDiplomacyRequestUnionTrait(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
