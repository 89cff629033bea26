/*
 * Instantiates the record codecs for heroes and their equipment, and gives each a named writer and
 * reader that only forwards. The layout comes from the Contract specializations in
 * HeroContracts.h, whose field lists name the numbers and members. A wire change therefore belongs
 * there, not in these functions.
 */
#include "net/codec/HeroCodecs.h"

#include "net/codec/HeroContracts.h"

namespace Tarnwick::Skarvo::Net {

// These definitions match the extern lines in HeroCodecs.h. The contracts have to be visible above
// them, since instantiating a codec without its field list cannot work.
template struct RecordCodec<Model::Gem>;
template struct RecordCodec<Model::Hero>;
template struct RecordCodec<Model::Captive>;
template struct RecordCodec<Model::EquipmentItem>;
template struct RecordCodec<Model::EquipmentSet>;
template struct RecordCodec<Model::CraftMaterial>;
template struct RecordCodec<Model::Reward>;
template struct RecordCodec<Model::GachaParameter>;

namespace SkarvoSerializer {

void WriteGem(const Model::Gem& value, ProtoWriter& writer) {
    RecordCodec<Model::Gem>::Write(value, writer);
}
// The pointer is taken by value and moved on, so a caller that moves its own pointer in gives up
// its reference. Continue with the returned pointer.
std::shared_ptr<Model::Gem> ReadGem(std::shared_ptr<Model::Gem> existing, ProtoReader& reader) {
    return RecordCodec<Model::Gem>::Read(std::move(existing), reader);
}
void WriteHero(const Model::Hero& value, ProtoWriter& writer) {
    RecordCodec<Model::Hero>::Write(value, writer);
}
// The field list does not cover the family row and the owner, so the message itself cannot supply
// them.
std::shared_ptr<Model::Hero> ReadHero(std::shared_ptr<Model::Hero> existing, ProtoReader& reader) {
    return RecordCodec<Model::Hero>::Read(std::move(existing), reader);
}
// Nested records travel inside the outer one: a captive holds its hero in field 5, and that hero
// holds its gems in field 9. A change to the Gem contract thus alters captive messages too.
void WriteCaptive(const Model::Captive& value, ProtoWriter& writer) {
    RecordCodec<Model::Captive>::Write(value, writer);
}
std::shared_ptr<Model::Captive> ReadCaptive(std::shared_ptr<Model::Captive> existing, ProtoReader& reader) {
    return RecordCodec<Model::Captive>::Read(std::move(existing), reader);
}
void WriteEquipmentItem(const Model::EquipmentItem& value, ProtoWriter& writer) {
    RecordCodec<Model::EquipmentItem>::Write(value, writer);
}
std::shared_ptr<Model::EquipmentItem> ReadEquipmentItem(std::shared_ptr<Model::EquipmentItem> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::EquipmentItem>::Read(std::move(existing), reader);
}
void WriteEquipmentSet(const Model::EquipmentSet& value, ProtoWriter& writer) {
    RecordCodec<Model::EquipmentSet>::Write(value, writer);
}
std::shared_ptr<Model::EquipmentSet> ReadEquipmentSet(std::shared_ptr<Model::EquipmentSet> existing,
                                                      ProtoReader& reader) {
    return RecordCodec<Model::EquipmentSet>::Read(std::move(existing), reader);
}
void WriteCraftMaterial(const Model::CraftMaterial& value, ProtoWriter& writer) {
    RecordCodec<Model::CraftMaterial>::Write(value, writer);
}
std::shared_ptr<Model::CraftMaterial> ReadCraftMaterial(std::shared_ptr<Model::CraftMaterial> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::CraftMaterial>::Read(std::move(existing), reader);
}
void WriteReward(const Model::Reward& value, ProtoWriter& writer) {
    RecordCodec<Model::Reward>::Write(value, writer);
}
std::shared_ptr<Model::Reward> ReadReward(std::shared_ptr<Model::Reward> existing, ProtoReader& reader) {
    return RecordCodec<Model::Reward>::Read(std::move(existing), reader);
}
// The whole message is one field, the reward, so its content follows the Reward contract.
void WriteGachaParameter(const Model::GachaParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::GachaParameter>::Write(value, writer);
}
std::shared_ptr<Model::GachaParameter> ReadGachaParameter(std::shared_ptr<Model::GachaParameter> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::GachaParameter>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
