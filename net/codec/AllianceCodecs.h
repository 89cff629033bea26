/*
 * Serves as the way in for encoding a whole alliance, one of its larger parts, or a single entry
 * of its maps. Records are written from a reference and read through a shared pointer, and the
 * elite site summary is passed and returned by value. Map entries share one pair of overloaded
 * names, where the type of the pair picks the codec. The models are forward-declared, so the
 * aliases merely name their types, and a file that opens a record needs its model header as well.
 */
#pragma once

// Writers and readers of the alliance itself with its world and territory components, battle-log entries,
// the alliance's view of a march, elite site summaries, and the map entries of the alliance's components.

#include <cstdint>
#include <memory>
#include <utility>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class AllianceBattleLog;
class AllianceMarchInfo;
class AllianceApplicant;
class AllianceDiplomacy;
class AllianceMember;
class AllianceSupport;
// AllianceResearchProgressEntry holds this struct by value, so a file that creates or copies such
// a pair needs the full definition. The entries with shared pointers can be copied while their
// record type is still incomplete.
struct AllianceResearchProgress;
class Cost;
// Keep struct or class here the same as in the type's definition. MSVC makes the keyword part of
// the mangled name, so a mismatch can surface as a link error.
struct HeroExecutionLog;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceWorldComponent;
class AllianceTerritoryComponent;
} // namespace Tarnwick::Skarvo::Model::AllianceComponents
namespace Tarnwick::Skarvo::Model::World {
class WarRally;
}
namespace Tarnwick::Skarvo::Model::World::TileDetails {
class ElitePlantationSummary;
}

namespace Tarnwick::Skarvo::Net {

// The territory holds its elite site summaries by value: each is always written and read from zero.
template <> inline constexpr bool IsValueRecord<Model::World::TileDetails::ElitePlantationSummary> = true;
// Has to stay below the marking: a specialization must be declared before the first use that would
// instantiate the general version.
extern template struct ValueCodec<Model::World::TileDetails::ElitePlantationSummary>;
extern template struct RecordCodec<Model::AllianceBattleLog>;
extern template struct RecordCodec<Model::AllianceMarchInfo>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceWorldComponent>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceTerritoryComponent>;
extern template struct RecordCodec<Model::Alliance>;

namespace SkarvoSerializer {

void WriteAllianceBattleLog(const Model::AllianceBattleLog& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceBattleLog>
ReadAllianceBattleLog(std::shared_ptr<Model::AllianceBattleLog> existing, ProtoReader& reader);
void WriteAllianceMarchInfo(const Model::AllianceMarchInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceMarchInfo>
ReadAllianceMarchInfo(std::shared_ptr<Model::AllianceMarchInfo> existing, ProtoReader& reader);
void WriteElitePlantationSummary(const Model::World::TileDetails::ElitePlantationSummary& value,
                                 ProtoWriter& writer);
Model::World::TileDetails::ElitePlantationSummary
ReadElitePlantationSummary(const Model::World::TileDetails::ElitePlantationSummary& start,
                           ProtoReader& reader);
void WriteAllianceWorldComponent(const Model::AllianceComponents::AllianceWorldComponent& value,
                                 ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceWorldComponent>
ReadAllianceWorldComponent(std::shared_ptr<Model::AllianceComponents::AllianceWorldComponent> existing,
                           ProtoReader& reader);
void WriteAllianceTerritoryComponent(const Model::AllianceComponents::AllianceTerritoryComponent& value,
                                     ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceTerritoryComponent> ReadAllianceTerritoryComponent(
    std::shared_ptr<Model::AllianceComponents::AllianceTerritoryComponent> existing, ProtoReader& reader);
// The whole alliance: each component is read into the one the alliance already holds.
void WriteAlliance(const Model::Alliance& value, ProtoWriter& writer);
// As the components are filled where they are, the alliance passed in should already hold them. Go
// on with the returned pointer rather than the argument.
std::shared_ptr<Model::Alliance> ReadAlliance(std::shared_ptr<Model::Alliance> existing, ProtoReader& reader);

// Map entries of the alliance's components: field 1 the key, always written; field 2 the value, written
// when present (a research progress always). The reader starts from the pair it is given and reads a record
// value into a new record.
using AllianceDiplomacyEntry = std::pair<int32_t, std::shared_ptr<Model::AllianceDiplomacy>>;
using AllianceMemberEntry = std::pair<int32_t, std::shared_ptr<Model::AllianceMember>>;
using AllianceApplicantEntry = std::pair<int32_t, std::shared_ptr<Model::AllianceApplicant>>;
using AllianceResearchProgressEntry = std::pair<int32_t, Model::AllianceResearchProgress>;
using AllianceSupportEntry = std::pair<int32_t, std::shared_ptr<Model::AllianceSupport>>;
using CostEntry = std::pair<int32_t, std::shared_ptr<Model::Cost>>;
using AllianceBattleLogEntry = std::pair<int32_t, std::shared_ptr<Model::AllianceBattleLog>>;
using AllianceMarchInfoEntry = std::pair<int64_t, std::shared_ptr<Model::AllianceMarchInfo>>;
using WarRallyEntry = std::pair<int64_t, std::shared_ptr<Model::World::WarRally>>;
using HeroExecutionLogEntry = std::pair<int32_t, std::shared_ptr<Model::HeroExecutionLog>>;

// The pair type alone picks the overload, so two aliases with the same key and value types would
// declare one function twice. The elements of a standard map are pair<const K, V>, which is a
// different type: passing one here first converts it to a temporary pair, copying the shared
// pointer but not the record.
void WriteKeyValuePair(const AllianceDiplomacyEntry& entry, ProtoWriter& writer);
// Return types play no part in choosing an overload, so the first argument has to name its type.
// AllianceDiplomacyEntry{} picks this reader and starts from key 0 and a null pointer; a bare {}
// would fit the other overloads too and be ambiguous.
AllianceDiplomacyEntry ReadKeyValuePair(AllianceDiplomacyEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceMemberEntry& entry, ProtoWriter& writer);
AllianceMemberEntry ReadKeyValuePair(AllianceMemberEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceApplicantEntry& entry, ProtoWriter& writer);
AllianceApplicantEntry ReadKeyValuePair(AllianceApplicantEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceResearchProgressEntry& entry, ProtoWriter& writer);
AllianceResearchProgressEntry ReadKeyValuePair(AllianceResearchProgressEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceSupportEntry& entry, ProtoWriter& writer);
AllianceSupportEntry ReadKeyValuePair(AllianceSupportEntry entry, ProtoReader& reader);
// Build the key as int32_t. A pair with a 64-bit key and a Cost pointer also converts to CostEntry
// without a cast, and its key is cut to 32 bits: 4294967297 would be written as 1.
void WriteKeyValuePair(const CostEntry& entry, ProtoWriter& writer);
CostEntry ReadKeyValuePair(CostEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceBattleLogEntry& entry, ProtoWriter& writer);
AllianceBattleLogEntry ReadKeyValuePair(AllianceBattleLogEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const AllianceMarchInfoEntry& entry, ProtoWriter& writer);
AllianceMarchInfoEntry ReadKeyValuePair(AllianceMarchInfoEntry entry, ProtoReader& reader);
// Like the march entries, rallies have 64-bit keys, so a pair with a 32-bit key widens here
// without loss.
void WriteKeyValuePair(const WarRallyEntry& entry, ProtoWriter& writer);
WarRallyEntry ReadKeyValuePair(WarRallyEntry entry, ProtoReader& reader);
void WriteKeyValuePair(const HeroExecutionLogEntry& entry, ProtoWriter& writer);
HeroExecutionLogEntry ReadKeyValuePair(HeroExecutionLogEntry entry, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
