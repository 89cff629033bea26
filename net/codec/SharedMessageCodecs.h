#pragma once

// Writers and readers of the shared small messages: Resource, the alliance flag, Coordinate and the scalar
// map entries (int -> int, int -> DateTime, int -> long).

#include <cstdint>
#include <memory>
#include <utility>

#include "core/DateTime.h"
#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class Resource;
}
namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceFlagComponent;
}
namespace Tarnwick::Skarvo::Model::World {
struct Coordinate;
}

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::Resource>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceFlagComponent>;
template <> inline constexpr bool IsValueRecord<Model::World::Coordinate> = true;
extern template struct ValueCodec<Model::World::Coordinate>;

namespace SkarvoSerializer {

void WriteResource(const Model::Resource& value, ProtoWriter& writer);
std::shared_ptr<Model::Resource> ReadResource(std::shared_ptr<Model::Resource> existing, ProtoReader& reader);

void WriteAllianceFlagComponent(const Model::AllianceComponents::AllianceFlagComponent& value,
                                ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceFlagComponent>
ReadAllianceFlagComponent(std::shared_ptr<Model::AllianceComponents::AllianceFlagComponent> existing,
                          ProtoReader& reader);

void WriteCoordinate(const Model::World::Coordinate& value, ProtoWriter& writer);
Model::World::Coordinate ReadCoordinate(const Model::World::Coordinate& current, ProtoReader& reader);

// Map entries: field 1 the key and field 2 the value, both always written; the reader starts from the
// pair it is given.
void WriteKeyValuePair(const std::pair<int32_t, int32_t>& entry, ProtoWriter& writer);
std::pair<int32_t, int32_t> ReadKeyValuePair(std::pair<int32_t, int32_t> entry, ProtoReader& reader);
void WriteKeyValuePair(const std::pair<int32_t, DateTime>& entry, ProtoWriter& writer);
std::pair<int32_t, DateTime> ReadKeyValuePair(std::pair<int32_t, DateTime> entry, ProtoReader& reader);
void WriteKeyValuePair(const std::pair<int32_t, int64_t>& entry, ProtoWriter& writer);
std::pair<int32_t, int64_t> ReadKeyValuePair(std::pair<int32_t, int64_t> entry, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
