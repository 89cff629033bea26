/*
 * Offers a named writer and reader per record type without pulling in the model headers or the
 * field lists. Writers take a reference and leave the record unchanged; readers take and return
 * shared ownership. Sources that need the layout itself include HeroContracts.h, which includes
 * this header in turn.
 */
#pragma once

// Writers and readers of heroes, gems, captives, equipment, craft materials, gacha results and rewards.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// Incomplete types are enough for the references and shared pointers below. A caller that touches
// a member must include the model header itself.
class Gem;
class Hero;
class Captive;
class EquipmentItem;
class EquipmentSet;
class CraftMaterial;
class Reward;
struct GachaParameter;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

// Each line needs its definition in HeroCodecs.cpp; a type added only here can leave unresolved
// symbols at link time.
extern template struct RecordCodec<Model::Gem>;
extern template struct RecordCodec<Model::Hero>;
extern template struct RecordCodec<Model::Captive>;
extern template struct RecordCodec<Model::EquipmentItem>;
extern template struct RecordCodec<Model::EquipmentSet>;
extern template struct RecordCodec<Model::CraftMaterial>;
extern template struct RecordCodec<Model::Reward>;
extern template struct RecordCodec<Model::GachaParameter>;

namespace SkarvoSerializer {

void WriteGem(const Model::Gem& value, ProtoWriter& writer);
// Use the result rather than the pointer passed in, as the signature does not promise that they
// are the same object.
std::shared_ptr<Model::Gem> ReadGem(std::shared_ptr<Model::Gem> existing, ProtoReader& reader);
void WriteHero(const Model::Hero& value, ProtoWriter& writer);
std::shared_ptr<Model::Hero> ReadHero(std::shared_ptr<Model::Hero> existing, ProtoReader& reader);
void WriteCaptive(const Model::Captive& value, ProtoWriter& writer);
std::shared_ptr<Model::Captive> ReadCaptive(std::shared_ptr<Model::Captive> existing, ProtoReader& reader);
void WriteEquipmentItem(const Model::EquipmentItem& value, ProtoWriter& writer);
std::shared_ptr<Model::EquipmentItem> ReadEquipmentItem(std::shared_ptr<Model::EquipmentItem> existing,
                                                        ProtoReader& reader);
void WriteEquipmentSet(const Model::EquipmentSet& value, ProtoWriter& writer);
std::shared_ptr<Model::EquipmentSet> ReadEquipmentSet(std::shared_ptr<Model::EquipmentSet> existing,
                                                      ProtoReader& reader);
void WriteCraftMaterial(const Model::CraftMaterial& value, ProtoWriter& writer);
std::shared_ptr<Model::CraftMaterial> ReadCraftMaterial(std::shared_ptr<Model::CraftMaterial> existing,
                                                        ProtoReader& reader);
void WriteReward(const Model::Reward& value, ProtoWriter& writer);
std::shared_ptr<Model::Reward> ReadReward(std::shared_ptr<Model::Reward> existing, ProtoReader& reader);
// Takes a reference, so there is no way to pass an absent record; a caller holding a pointer must
// check it before dereferencing.
void WriteGachaParameter(const Model::GachaParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::GachaParameter> ReadGachaParameter(std::shared_ptr<Model::GachaParameter> existing,
                                                          ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
