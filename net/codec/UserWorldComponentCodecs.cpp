/*
 * Builds the codecs of five record types, four player components and the single troop formation,
 * and exposes a write and a read function for each. Control passes straight through: the function
 * picks the RecordCodec by type, and the codec works on the caller's reader or writer. The only
 * state that moves on between calls is in that reader or writer, so the order of calls is the
 * order of the data.
 */
#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

// The codecs of the world, talents, equipment and troop formations; the player's other components have their
// own files beside this one.

namespace Tarnwick::Skarvo::Net {

// Instantiating needs the complete template and the specializations it relies on, which is why the
// contracts header is included first; a specialization declared after its first use would be
// ill-formed.
template struct RecordCodec<Model::UserComponents::UserWorldComponent>;
template struct RecordCodec<Model::UserComponents::UserTalentComponent>;
template struct RecordCodec<Model::UserComponents::UserEquipmentComponent>;
template struct RecordCodec<Model::UserComponents::UserTroopFormationComponent>;
// This type lives in Model, not in Model::UserComponents like the four above.
template struct RecordCodec<Model::TroopFormation>;

namespace SkarvoSerializer {

void WriteUserWorldComponent(const Model::UserComponents::UserWorldComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserWorldComponent>::Write(value, writer);
}
// The object passed in is handed to the codec without a look at its contents; nothing is cleared
// or checked for null here.
std::shared_ptr<Model::UserComponents::UserWorldComponent>
ReadUserWorldComponent(std::shared_ptr<Model::UserComponents::UserWorldComponent> existing,
                       ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserWorldComponent>::Read(std::move(existing), reader);
}
void WriteUserTalentComponent(const Model::UserComponents::UserTalentComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserTalentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTalentComponent>
ReadUserTalentComponent(std::shared_ptr<Model::UserComponents::UserTalentComponent> existing,
                        ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTalentComponent>::Read(std::move(existing), reader);
}
void WriteUserEquipmentComponent(const Model::UserComponents::UserEquipmentComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserEquipmentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserEquipmentComponent>
ReadUserEquipmentComponent(std::shared_ptr<Model::UserComponents::UserEquipmentComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserEquipmentComponent>::Read(std::move(existing), reader);
}
void WriteUserTroopFormationComponent(const Model::UserComponents::UserTroopFormationComponent& value,
                                      ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserTroopFormationComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTroopFormationComponent>
ReadUserTroopFormationComponent(std::shared_ptr<Model::UserComponents::UserTroopFormationComponent> existing,
                                ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTroopFormationComponent>::Read(std::move(existing), reader);
}
// Writes one formation, whereas WriteUserTroopFormationComponent takes the player's component; the
// two types have separate codecs, so their functions are not interchangeable.
void WriteTroopFormation(const Model::TroopFormation& value, ProtoWriter& writer) {
    RecordCodec<Model::TroopFormation>::Write(value, writer);
}
std::shared_ptr<Model::TroopFormation> ReadTroopFormation(std::shared_ptr<Model::TroopFormation> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::TroopFormation>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
