#pragma once

// Writers and readers of the throne's history entries, the king's privileges, the title states and the
// title-state entry.

#include <cstdint>
#include <memory>
#include <utility>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model::World {
class ThroneConqueror;
class ThronePrivilege;
class ThroneTitleState;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::World::ThroneConqueror>;
extern template struct RecordCodec<Model::World::ThronePrivilege>;
extern template struct RecordCodec<Model::World::ThroneTitleState>;

namespace SkarvoSerializer {

void WriteThroneConqueror(const Model::World::ThroneConqueror& value, ProtoWriter& writer);
std::shared_ptr<Model::World::ThroneConqueror>
ReadThroneConqueror(std::shared_ptr<Model::World::ThroneConqueror> existing, ProtoReader& reader);
void WriteThronePrivilege(const Model::World::ThronePrivilege& value, ProtoWriter& writer);
std::shared_ptr<Model::World::ThronePrivilege>
ReadThronePrivilege(std::shared_ptr<Model::World::ThronePrivilege> existing, ProtoReader& reader);
void WriteThroneTitleState(const Model::World::ThroneTitleState& value, ProtoWriter& writer);
std::shared_ptr<Model::World::ThroneTitleState>
ReadThroneTitleState(std::shared_ptr<Model::World::ThroneTitleState> existing, ProtoReader& reader);

// A title's state under its title id; field 2 merges into the state read so far.
using TitleStateEntry = std::pair<int32_t, std::shared_ptr<Model::World::ThroneTitleState>>;
void WriteKeyValuePair(const TitleStateEntry& entry, ProtoWriter& writer);
TitleStateEntry ReadKeyValuePair(TitleStateEntry entry, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
