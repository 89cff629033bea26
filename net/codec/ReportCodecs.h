/*
 * Lets a file write and read these reports without including the records themselves. The record
 * types are only declared, the codec templates are marked as instantiated elsewhere, and the
 * functions under SkarvoSerializer are the plain entry points to them. A writer takes the record
 * and the output; a record reader takes the record to start from and returns the one to keep. Code
 * that looks inside a record still has to include that record's own header.
 */
#pragma once

// Writers and readers of the battle reports, the battle result, and the hunting, dungeon, hell-gate,
// gathering and captive-returned reports.

#include <cstdint>
#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// A declaration is enough here because the functions use the class through references and
// shared_ptr, neither of which needs its size in a declaration.
class GatheringReport;
}
namespace Tarnwick::Skarvo::Model::World {
class BattleResult;
class DungeonEncounterLog;
// The underlying type has to be repeated exactly as in the enum's definition, or the two
// declarations conflict. With it the enum is complete enough to be passed by value below.
enum class BattleTargetTrait : int32_t;
} // namespace Tarnwick::Skarvo::Model::World
namespace Tarnwick::Skarvo::Model::Mails {
class BattleUser;
class BattleUserGroup;
class BattleReport;
class HuntingReport;
class DungeonReport;
class HellGateReport;
class CaptiveReturnedMessage;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Net {

// These lines stop including files from instantiating the codecs themselves, which would need the
// contracts. They pair one to one with the instantiations in the source file: a new report needs a
// line in both places, besides its contract.
extern template struct RecordCodec<Model::Mails::BattleUser>;
extern template struct RecordCodec<Model::Mails::BattleUserGroup>;
extern template struct RecordCodec<Model::Mails::BattleReport>;
extern template struct RecordCodec<Model::World::BattleResult>;
extern template struct RecordCodec<Model::Mails::HuntingReport>;
extern template struct RecordCodec<Model::World::DungeonEncounterLog>;
extern template struct RecordCodec<Model::Mails::DungeonReport>;
extern template struct RecordCodec<Model::Mails::HellGateReport>;
extern template struct RecordCodec<Model::GatheringReport>;
extern template struct RecordCodec<Model::Mails::CaptiveReturnedMessage>;
extern template struct EnumCodec<Model::World::BattleTargetTrait>;

namespace SkarvoSerializer {

void WriteBattleUser(const Model::Mails::BattleUser& value, ProtoWriter& writer);
// Use the returned pointer and not the one passed in; the signature does not promise that they are
// the same record.
std::shared_ptr<Model::Mails::BattleUser> ReadBattleUser(std::shared_ptr<Model::Mails::BattleUser> existing,
                                                         ProtoReader& reader);
void WriteBattleUserGroup(const Model::Mails::BattleUserGroup& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::BattleUserGroup>
ReadBattleUserGroup(std::shared_ptr<Model::Mails::BattleUserGroup> existing, ProtoReader& reader);
void WriteBattleReport(const Model::Mails::BattleReport& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::BattleReport>
ReadBattleReport(std::shared_ptr<Model::Mails::BattleReport> existing, ProtoReader& reader);
void WriteBattleResult(const Model::World::BattleResult& value, ProtoWriter& writer);
std::shared_ptr<Model::World::BattleResult>
ReadBattleResult(std::shared_ptr<Model::World::BattleResult> existing, ProtoReader& reader);
void WriteHuntingReport(const Model::Mails::HuntingReport& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::HuntingReport>
ReadHuntingReport(std::shared_ptr<Model::Mails::HuntingReport> existing, ProtoReader& reader);
void WriteDungeonEncounterLog(const Model::World::DungeonEncounterLog& value, ProtoWriter& writer);
std::shared_ptr<Model::World::DungeonEncounterLog>
ReadDungeonEncounterLog(std::shared_ptr<Model::World::DungeonEncounterLog> existing, ProtoReader& reader);
void WriteDungeonReport(const Model::Mails::DungeonReport& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::DungeonReport>
ReadDungeonReport(std::shared_ptr<Model::Mails::DungeonReport> existing, ProtoReader& reader);
void WriteHellGateReport(const Model::Mails::HellGateReport& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::HellGateReport>
ReadHellGateReport(std::shared_ptr<Model::Mails::HellGateReport> existing, ProtoReader& reader);
void WriteGatheringReport(const Model::GatheringReport& value, ProtoWriter& writer);
std::shared_ptr<Model::GatheringReport> ReadGatheringReport(std::shared_ptr<Model::GatheringReport> existing,
                                                            ProtoReader& reader);
void WriteCaptiveReturnedMessage(const Model::Mails::CaptiveReturnedMessage& value, ProtoWriter& writer);
std::shared_ptr<Model::Mails::CaptiveReturnedMessage>
ReadCaptiveReturnedMessage(std::shared_ptr<Model::Mails::CaptiveReturnedMessage> existing,
                           ProtoReader& reader);
// The value is passed by copy, as an int32_t-sized enum is no dearer to copy than a reference.
void WriteBattleTargetTrait(Model::World::BattleTargetTrait value, ProtoWriter& writer);
Model::World::BattleTargetTrait ReadBattleTargetTrait(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
