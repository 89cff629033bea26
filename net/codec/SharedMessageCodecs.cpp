/*
 * Instantiates the codecs of the small shared messages and wraps them, together with the scalar
 * map entries, in plain functions. Resource and the alliance flag are records passed by shared
 * pointer; a coordinate is a plain value, read from a current value into a new one. Map entries
 * have no contract here: their overloads go through two local templates to Codec::Entry, which
 * handles the key and the value.
 */
#include "net/codec/SharedMessageCodecs.h"

#include "net/codec/SharedMessageContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::Resource>;
template struct RecordCodec<Model::AllianceComponents::AllianceFlagComponent>;
// Coordinate uses the value codec, in line with the IsValueRecord mark in the header, so its
// reader returns an object and not a pointer.
template struct ValueCodec<Model::World::Coordinate>;

namespace SkarvoSerializer {

void WriteResource(const Model::Resource& value, ProtoWriter& writer) {
    RecordCodec<Model::Resource>::Write(value, writer);
}
std::shared_ptr<Model::Resource> ReadResource(std::shared_ptr<Model::Resource> existing,
                                              ProtoReader& reader) {
    return RecordCodec<Model::Resource>::Read(std::move(existing), reader);
}

void WriteAllianceFlagComponent(const Model::AllianceComponents::AllianceFlagComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceFlagComponent>::Write(value, writer);
}
std::shared_ptr<Model::AllianceComponents::AllianceFlagComponent>
ReadAllianceFlagComponent(std::shared_ptr<Model::AllianceComponents::AllianceFlagComponent> existing,
                          ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceFlagComponent>::Read(std::move(existing), reader);
}

void WriteCoordinate(const Model::World::Coordinate& value, ProtoWriter& writer) {
    ValueCodec<Model::World::Coordinate>::Write(value, writer);
}
// The current coordinate is const and stays as it was; the caller has to store the result for the
// read to have any effect.
Model::World::Coordinate ReadCoordinate(const Model::World::Coordinate& current, ProtoReader& reader) {
    return ValueCodec<Model::World::Coordinate>::Read(current, reader);
}

namespace {
// Shared by the three overloads below. The entry codec takes the writer first, the reverse of the
// order used by the functions around it.
template <class K, class V> void WriteEntry(const std::pair<K, V>& entry, ProtoWriter& writer) {
    Codec::Entry<K, V>::Write(writer, entry.first, entry.second);
}
// The pair is a local copy that the codec fills through references to its two halves. Whatever the
// codec leaves alone comes back as it was passed in, and if the read throws, the caller's pair is
// unchanged.
template <class K, class V> std::pair<K, V> ReadEntry(std::pair<K, V> entry, ProtoReader& reader) {
    Codec::Entry<K, V>::Read(reader, entry.first, entry.second);
    return entry;
}
} // namespace

void WriteKeyValuePair(const std::pair<int32_t, int32_t>& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
// The pair passed in selects the overload, as a return type cannot. Give it a typed pair: a bare
// {1, 2} fits both the int32_t and the int64_t version and is ambiguous.
std::pair<int32_t, int32_t> ReadKeyValuePair(std::pair<int32_t, int32_t> entry, ProtoReader& reader) {
    return ReadEntry(entry, reader);
}
void WriteKeyValuePair(const std::pair<int32_t, DateTime>& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
std::pair<int32_t, DateTime> ReadKeyValuePair(std::pair<int32_t, DateTime> entry, ProtoReader& reader) {
    return ReadEntry(entry, reader);
}
void WriteKeyValuePair(const std::pair<int32_t, int64_t>& entry, ProtoWriter& writer) {
    WriteEntry(entry, writer);
}
// Keeps the value in 64 bits; a pair with an int32_t value would pick the first overload instead.
std::pair<int32_t, int64_t> ReadKeyValuePair(std::pair<int32_t, int64_t> entry, ProtoReader& reader) {
    return ReadEntry(entry, reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
