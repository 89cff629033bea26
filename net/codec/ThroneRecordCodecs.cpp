/*
 * Compiles the codecs of the three throne records and wraps them in plain named functions, so that
 * callers can work from forward declarations alone. A write passes the record by reference to
 * RecordCodec; a read hands over its shared pointer and returns the one RecordCodec gives back.
 * The two key-value functions go through Codec::Entry instead, because they handle a title id
 * paired with a state rather than a single record.
 */
#include "net/codec/ThroneRecordCodecs.h"

#include "net/codec/ThroneRecordContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::World::ThroneConqueror>;
template struct RecordCodec<Model::World::ThronePrivilege>;
template struct RecordCodec<Model::World::ThroneTitleState>;

namespace SkarvoSerializer {

void WriteThroneConqueror(const Model::World::ThroneConqueror& value, ProtoWriter& writer) {
    RecordCodec<Model::World::ThroneConqueror>::Write(value, writer);
}
std::shared_ptr<Model::World::ThroneConqueror>
ReadThroneConqueror(std::shared_ptr<Model::World::ThroneConqueror> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::ThroneConqueror>::Read(std::move(existing), reader);
}
void WriteThronePrivilege(const Model::World::ThronePrivilege& value, ProtoWriter& writer) {
    RecordCodec<Model::World::ThronePrivilege>::Write(value, writer);
}
std::shared_ptr<Model::World::ThronePrivilege>
ReadThronePrivilege(std::shared_ptr<Model::World::ThronePrivilege> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::ThronePrivilege>::Read(std::move(existing), reader);
}
void WriteThroneTitleState(const Model::World::ThroneTitleState& value, ProtoWriter& writer) {
    RecordCodec<Model::World::ThroneTitleState>::Write(value, writer);
}
// Pass in the state already held if its applicant counter must survive, because the message has no
// field to restore it from.
std::shared_ptr<Model::World::ThroneTitleState>
ReadThroneTitleState(std::shared_ptr<Model::World::ThroneTitleState> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::ThroneTitleState>::Read(std::move(existing), reader);
}
// A map element has a const key and so another pair type; binding one here builds a temporary pair
// that copies the shared pointer, not the state.
void WriteKeyValuePair(const TitleStateEntry& entry, ProtoWriter& writer) {
    Codec::Entry<int32_t, std::shared_ptr<Model::World::ThroneTitleState>>::Write(writer, entry.first,
                                                                                  entry.second);
}
// The pair is a local copy that is filled in place and moved out by the return. The copy is
// shallow: on entry a caller that kept its own pair points to the same state object.
TitleStateEntry ReadKeyValuePair(TitleStateEntry entry, ProtoReader& reader) {
    Codec::Entry<int32_t, std::shared_ptr<Model::World::ThroneTitleState>>::Read(reader, entry.first,
                                                                                 entry.second);
    return entry;
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
