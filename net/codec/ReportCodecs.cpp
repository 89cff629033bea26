/*
 * Builds the code of the report codecs and gives it plain function names. The field lists in the
 * included contracts header drive the codec templates, which are instantiated here once, so
 * callers that include the small codec header need neither the lists nor the full record types to
 * call the functions. The functions under SkarvoSerializer forward straight to the matching
 * instantiation and keep no state of their own. Bytes therefore depend on the contract and the
 * codec templates, and a change of field belongs in the contract, not here.
 */
#include "net/codec/ReportCodecs.h"

#include "net/codec/ReportContracts.h"

namespace Tarnwick::Skarvo::Net {

// An explicit instantiation emits the members of the template into this object file. The header
// declares the same types extern, so other files rely on these definitions: drop a line here while
// its extern line stays, and callers fail at link time. The contract of a type must be visible
// before its line, which is why the contracts header is included above.
template struct RecordCodec<Model::Mails::BattleUser>;
template struct RecordCodec<Model::Mails::BattleUserGroup>;
template struct RecordCodec<Model::Mails::BattleReport>;
template struct RecordCodec<Model::World::BattleResult>;
template struct RecordCodec<Model::Mails::HuntingReport>;
template struct RecordCodec<Model::World::DungeonEncounterLog>;
template struct RecordCodec<Model::Mails::DungeonReport>;
template struct RecordCodec<Model::Mails::HellGateReport>;
template struct RecordCodec<Model::GatheringReport>;
template struct RecordCodec<Model::Mails::CaptiveReturnedMessage>;
// The enum goes through a codec of its own kind: it is a bare number with no field list, so there
// is no contract to look up for it.
template struct EnumCodec<Model::World::BattleTargetTrait>;

namespace SkarvoSerializer {

// The record comes in by const reference, so a caller holding a shared pointer has to dereference
// it first and must deal with null before the call.
void WriteBattleUser(const Model::Mails::BattleUser& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::BattleUser>::Write(value, writer);
}
// The pointer is taken by value and moved on, so forwarding costs no extra count change. A caller
// that passes a copy still holds its own reference; one that moves its pointer in has to take the
// record from the return value.
std::shared_ptr<Model::Mails::BattleUser> ReadBattleUser(std::shared_ptr<Model::Mails::BattleUser> existing,
                                                         ProtoReader& reader) {
    return RecordCodec<Model::Mails::BattleUser>::Read(std::move(existing), reader);
}
void WriteBattleUserGroup(const Model::Mails::BattleUserGroup& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::BattleUserGroup>::Write(value, writer);
}
std::shared_ptr<Model::Mails::BattleUserGroup>
ReadBattleUserGroup(std::shared_ptr<Model::Mails::BattleUserGroup> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::BattleUserGroup>::Read(std::move(existing), reader);
}
void WriteBattleReport(const Model::Mails::BattleReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::BattleReport>::Write(value, writer);
}
std::shared_ptr<Model::Mails::BattleReport>
ReadBattleReport(std::shared_ptr<Model::Mails::BattleReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::BattleReport>::Read(std::move(existing), reader);
}
void WriteBattleResult(const Model::World::BattleResult& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleResult>::Write(value, writer);
}
// A read that fails throws ProtocolException through this function, since nothing here catches it;
// the return is then not reached and the caller's assignment does not happen.
std::shared_ptr<Model::World::BattleResult>
ReadBattleResult(std::shared_ptr<Model::World::BattleResult> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleResult>::Read(std::move(existing), reader);
}
void WriteHuntingReport(const Model::Mails::HuntingReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::HuntingReport>::Write(value, writer);
}
std::shared_ptr<Model::Mails::HuntingReport>
ReadHuntingReport(std::shared_ptr<Model::Mails::HuntingReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::HuntingReport>::Read(std::move(existing), reader);
}
void WriteDungeonEncounterLog(const Model::World::DungeonEncounterLog& value, ProtoWriter& writer) {
    RecordCodec<Model::World::DungeonEncounterLog>::Write(value, writer);
}
std::shared_ptr<Model::World::DungeonEncounterLog>
ReadDungeonEncounterLog(std::shared_ptr<Model::World::DungeonEncounterLog> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::DungeonEncounterLog>::Read(std::move(existing), reader);
}
void WriteDungeonReport(const Model::Mails::DungeonReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::DungeonReport>::Write(value, writer);
}
std::shared_ptr<Model::Mails::DungeonReport>
ReadDungeonReport(std::shared_ptr<Model::Mails::DungeonReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::DungeonReport>::Read(std::move(existing), reader);
}
void WriteHellGateReport(const Model::Mails::HellGateReport& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::HellGateReport>::Write(value, writer);
}
std::shared_ptr<Model::Mails::HellGateReport>
ReadHellGateReport(std::shared_ptr<Model::Mails::HellGateReport> existing, ProtoReader& reader) {
    return RecordCodec<Model::Mails::HellGateReport>::Read(std::move(existing), reader);
}
void WriteGatheringReport(const Model::GatheringReport& value, ProtoWriter& writer) {
    RecordCodec<Model::GatheringReport>::Write(value, writer);
}
std::shared_ptr<Model::GatheringReport> ReadGatheringReport(std::shared_ptr<Model::GatheringReport> existing,
                                                            ProtoReader& reader) {
    return RecordCodec<Model::GatheringReport>::Read(std::move(existing), reader);
}
void WriteCaptiveReturnedMessage(const Model::Mails::CaptiveReturnedMessage& value, ProtoWriter& writer) {
    RecordCodec<Model::Mails::CaptiveReturnedMessage>::Write(value, writer);
}
std::shared_ptr<Model::Mails::CaptiveReturnedMessage>
ReadCaptiveReturnedMessage(std::shared_ptr<Model::Mails::CaptiveReturnedMessage> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::Mails::CaptiveReturnedMessage>::Read(std::move(existing), reader);
}
void WriteBattleTargetTrait(Model::World::BattleTargetTrait value, ProtoWriter& writer) {
    EnumCodec<Model::World::BattleTargetTrait>::Write(value, writer);
}
// Unlike the record readers this one takes no existing value: the enum is returned by value, and
// what the caller held before plays no part in the result.
Model::World::BattleTargetTrait ReadBattleTargetTrait(ProtoReader& reader) {
    return EnumCodec<Model::World::BattleTargetTrait>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
