/*
 * Compiles the codecs of the battle log and its nested records, then exposes them as named
 * functions. Each record's writer and reader forward to the RecordCodec of that type, whose body
 * comes from the field list in the contracts header. The fallen-count entry has no contract: it
 * goes straight to the map-valued Entry specialization from that same header. Writers take a const
 * reference and leave the model as it is, while readers hand back the record or entry to use.
 */
#include "net/codec/BattleLogCodecs.h"

#include "net/codec/BattleLogContracts.h"

namespace Tarnwick::Skarvo::Net {

// The contracts header has to come before these lines, since each instantiation expands its bodies
// from the record's field list. A record added to the extern list in the codecs header needs its
// line here too, or files that use its codec fail to link.
template struct RecordCodec<Model::World::BattleLog>;
template struct RecordCodec<Model::World::BattleLog::Turn>;
template struct RecordCodec<Model::World::BattleLog::Retreat>;
template struct RecordCodec<Model::World::BattleLog::Participant>;
template struct RecordCodec<Model::World::BattleLog::HeroArrival>;
template struct RecordCodec<Model::World::BattleLog::HeroAction>;
template struct RecordCodec<Model::World::BattleLog::TroopPlacement>;
template struct RecordCodec<Model::World::BattleLog::Movement>;
template struct RecordCodec<Model::World::BattleLog::Attack>;

namespace SkarvoSerializer {

void WriteBattleLog(const Model::World::BattleLog& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog>::Write(value, writer);
}
// Null makes a new log. Otherwise the wire fields are merged into the given one, so other holders
// of that pointer see the change.
std::shared_ptr<Model::World::BattleLog> ReadBattleLog(std::shared_ptr<Model::World::BattleLog> existing,
                                                       ProtoReader& reader) {
    // The parameter is this function's own copy of the pointer, so moving it on saves a second
    // reference count update; it must not be used after this.
    return RecordCodec<Model::World::BattleLog>::Read(std::move(existing), reader);
}
void WriteTurn(const Model::World::BattleLog::Turn& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::Turn>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::Turn>
ReadTurn(std::shared_ptr<Model::World::BattleLog::Turn> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::Turn>::Read(std::move(existing), reader);
}
void WriteRetreat(const Model::World::BattleLog::Retreat& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::Retreat>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::Retreat>
ReadRetreat(std::shared_ptr<Model::World::BattleLog::Retreat> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::Retreat>::Read(std::move(existing), reader);
}
void WriteParticipant(const Model::World::BattleLog::Participant& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::Participant>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::Participant>
ReadParticipant(std::shared_ptr<Model::World::BattleLog::Participant> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::Participant>::Read(std::move(existing), reader);
}
void WriteHeroArrival(const Model::World::BattleLog::HeroArrival& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::HeroArrival>::Write(value, writer);
}
// The same merge rule holds for nested records: pass null unless the new fields are meant to land
// on an arrival already held.
std::shared_ptr<Model::World::BattleLog::HeroArrival>
ReadHeroArrival(std::shared_ptr<Model::World::BattleLog::HeroArrival> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::HeroArrival>::Read(std::move(existing), reader);
}
void WriteHeroAction(const Model::World::BattleLog::HeroAction& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::HeroAction>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::HeroAction>
ReadHeroAction(std::shared_ptr<Model::World::BattleLog::HeroAction> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::HeroAction>::Read(std::move(existing), reader);
}
void WriteTroopPlacement(const Model::World::BattleLog::TroopPlacement& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::TroopPlacement>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::TroopPlacement>
ReadTroopPlacement(std::shared_ptr<Model::World::BattleLog::TroopPlacement> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::TroopPlacement>::Read(std::move(existing), reader);
}
void WriteMovement(const Model::World::BattleLog::Movement& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::Movement>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::Movement>
ReadMovement(std::shared_ptr<Model::World::BattleLog::Movement> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::Movement>::Read(std::move(existing), reader);
}
void WriteAttack(const Model::World::BattleLog::Attack& value, ProtoWriter& writer) {
    RecordCodec<Model::World::BattleLog::Attack>::Write(value, writer);
}
std::shared_ptr<Model::World::BattleLog::Attack>
ReadAttack(std::shared_ptr<Model::World::BattleLog::Attack> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::BattleLog::Attack>::Read(std::move(existing), reader);
}
// Writes only the body of the entry, with no field header or length around it. For the entry 7 ->
// {101: 3, 102: 5}, the key 7 goes out as field 1, followed by two occurrences of field 2, one for
// 101 and one for 102.
void WriteKeyValuePair(const FallenCountEntry& entry, ProtoWriter& writer) {
    Codec::Entry<int32_t, SortedDictionary<int32_t, int32_t>>::Write(writer, entry.first, entry.second);
}
FallenCountEntry ReadKeyValuePair(FallenCountEntry entry, ProtoReader& reader) {
    // The by-value parameter is filled in place and then returned. Whatever the caller passed in
    // is the starting point: a missing field 1 leaves the key as it was, and inner entries add to
    // the map already there. The flag telling whether field 2 was seen is dropped.
    Codec::Entry<int32_t, SortedDictionary<int32_t, int32_t>>::Read(reader, entry.first, entry.second);
    return entry;
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
