/*
 * Builds the codecs for the alliance and its larger parts, and encodes single key-value entries of
 * the maps those parts hold. The record functions pass their arguments on to RecordCodec or, for
 * the elite site summary, to ValueCodec. The entry functions take a second route: each overload
 * calls WriteEntry or ReadEntry, which split the pair into key and value for Codec::Entry. No
 * state is kept between calls, so what a read starts from comes in through its arguments.
 */
#include "net/codec/AllianceCodecs.h"

#include "net/codec/AllianceContracts.h"

namespace Tarnwick::Skarvo::Net {

// The summary uses ValueCodec to match its IsValueRecord marking and extern line in the header;
// the two places have to change together.
template struct ValueCodec<Model::World::TileDetails::ElitePlantationSummary>;
template struct RecordCodec<Model::AllianceBattleLog>;
template struct RecordCodec<Model::AllianceMarchInfo>;
template struct RecordCodec<Model::AllianceComponents::AllianceWorldComponent>;
template struct RecordCodec<Model::AllianceComponents::AllianceTerritoryComponent>;
template struct RecordCodec<Model::Alliance>;

namespace SkarvoSerializer {

using Model::AllianceComponents::AllianceTerritoryComponent;
using Model::AllianceComponents::AllianceWorldComponent;
using Model::World::TileDetails::ElitePlantationSummary;

void WriteAllianceBattleLog(const Model::AllianceBattleLog& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceBattleLog>::Write(value, writer);
}
std::shared_ptr<Model::AllianceBattleLog>
ReadAllianceBattleLog(std::shared_ptr<Model::AllianceBattleLog> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceBattleLog>::Read(std::move(existing), reader);
}
void WriteAllianceMarchInfo(const Model::AllianceMarchInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceMarchInfo>::Write(value, writer);
}
std::shared_ptr<Model::AllianceMarchInfo>
ReadAllianceMarchInfo(std::shared_ptr<Model::AllianceMarchInfo> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceMarchInfo>::Read(std::move(existing), reader);
}
void WriteElitePlantationSummary(const ElitePlantationSummary& value, ProtoWriter& writer) {
    ValueCodec<ElitePlantationSummary>::Write(value, writer);
}
// Inside a territory a summary is read from zero, but this call begins from the start it is given.
// Pass a zeroed summary to get the same result as the nested read.
ElitePlantationSummary ReadElitePlantationSummary(const ElitePlantationSummary& start, ProtoReader& reader) {
    return ValueCodec<ElitePlantationSummary>::Read(start, reader);
}
void WriteAllianceWorldComponent(const AllianceWorldComponent& value, ProtoWriter& writer) {
    RecordCodec<AllianceWorldComponent>::Write(value, writer);
}
std::shared_ptr<AllianceWorldComponent>
ReadAllianceWorldComponent(std::shared_ptr<AllianceWorldComponent> existing, ProtoReader& reader) {
    return RecordCodec<AllianceWorldComponent>::Read(std::move(existing), reader);
}
void WriteAllianceTerritoryComponent(const AllianceTerritoryComponent& value, ProtoWriter& writer) {
    RecordCodec<AllianceTerritoryComponent>::Write(value, writer);
}
std::shared_ptr<AllianceTerritoryComponent>
ReadAllianceTerritoryComponent(std::shared_ptr<AllianceTerritoryComponent> existing, ProtoReader& reader) {
    return RecordCodec<AllianceTerritoryComponent>::Read(std::move(existing), reader);
}
void WriteAlliance(const Model::Alliance& value, ProtoWriter& writer) {
    RecordCodec<Model::Alliance>::Write(value, writer);
}
std::shared_ptr<Model::Alliance> ReadAlliance(std::shared_ptr<Model::Alliance> existing,
                                              ProtoReader& reader) {
    return RecordCodec<Model::Alliance>::Read(std::move(existing), reader);
}

namespace {
// K and V are deduced from the pair, so one body serves all the entry types and the key width
// follows the alias: AllianceMarchInfoEntry gives K = int64_t, CostEntry gives int32_t. The
// unnamed namespace keeps both helpers private to this source file.
template <class K, class V> void WriteEntry(const std::pair<K, V>& entry, ProtoWriter& writer) {
    Codec::Entry<K, V>::Write(writer, entry.first, entry.second);
}
// The pair is taken by value and serves as the working copy: Entry::Read changes its key and value
// in place, and the return then moves it out. The caller's own pair keeps its key and pointer
// unless it was moved in, though a copied shared pointer still refers to the same record.
template <class K, class V> std::pair<K, V> ReadEntry(std::pair<K, V> entry, ProtoReader& reader) {
    Codec::Entry<K, V>::Read(reader, entry.first, entry.second);
    return entry;
}
} // namespace

void WriteKeyValuePair(const AllianceDiplomacyEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceDiplomacyEntry ReadKeyValuePair(AllianceDiplomacyEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const AllianceMemberEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceMemberEntry ReadKeyValuePair(AllianceMemberEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const AllianceApplicantEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceApplicantEntry ReadKeyValuePair(AllianceApplicantEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const AllianceResearchProgressEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceResearchProgressEntry ReadKeyValuePair(AllianceResearchProgressEntry entry, ProtoReader& reader) {
    // This pair holds the progress itself rather than a shared pointer, and it is passed on as a
    // copy. Nothing uses entry afterwards, so the result is the same as with a move.
    return ReadEntry(entry, reader);
}
void WriteKeyValuePair(const AllianceSupportEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceSupportEntry ReadKeyValuePair(AllianceSupportEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const CostEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
CostEntry ReadKeyValuePair(CostEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const AllianceBattleLogEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceBattleLogEntry ReadKeyValuePair(AllianceBattleLogEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
// March entries have 64-bit keys. A key of 5000000000 fits here but not in the int32_t keys of the
// other entries, the war rallies aside, since those end at 2147483647.
void WriteKeyValuePair(const AllianceMarchInfoEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
AllianceMarchInfoEntry ReadKeyValuePair(AllianceMarchInfoEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const WarRallyEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
WarRallyEntry ReadKeyValuePair(WarRallyEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}
void WriteKeyValuePair(const HeroExecutionLogEntry& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
HeroExecutionLogEntry ReadKeyValuePair(HeroExecutionLogEntry entry, ProtoReader& reader) {
    return ReadEntry(std::move(entry), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
