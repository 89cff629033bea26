/*
 * Compiles the codecs of the player's core records and defines their named writers and readers.
 * The upper half instantiates RecordCodec for these types, which needs the full field lists; the
 * lower half forwards to those instantiations, so that code elsewhere can link to an ordinary
 * function and leave the contracts header out. A new record here needs both halves as well as its
 * forward declaration, extern line and function pair in the header.
 */
#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

// The codecs of the account, the city with its production buildings, the inventory, the army, research,
// heroes and treatment; the player's other components have their own files beside this one.

namespace Tarnwick::Skarvo::Net {

// An instantiation definition may appear only once in the program for a given type, so a codec
// that moves to another .cpp has to take its line along instead of leaving a copy behind.
template struct RecordCodec<Model::UserComponents::UserAccountComponent>;
template struct RecordCodec<Model::UserComponents::UserGeneralComponent>;
template struct RecordCodec<Model::UserComponents::UserCityComponent>;
// The building is a record of its own in Model. Its line can stand before or after the city's,
// since both follow the contracts header.
template struct RecordCodec<Model::UserProductionBuilding>;
template struct RecordCodec<Model::UserComponents::UserInventoryComponent>;
template struct RecordCodec<Model::UserComponents::UserArmyComponent>;
template struct RecordCodec<Model::UserComponents::UserResearchComponent>;
template struct RecordCodec<Model::UserComponents::UserHeroComponent>;
template struct RecordCodec<Model::UserComponents::UserTreatmentComponent>;

namespace SkarvoSerializer {

// The signature has to stay identical to the one in the header. A changed parameter type would
// make this a new overload, and callers of the declared function would then fail to link.
void WriteUserAccountComponent(const Model::UserComponents::UserAccountComponent& value,
                               ProtoWriter& writer) {
    // No mark is taken on the writer, unlike in SerializeRecord. A caller that writes into an open
    // message and wants to survive a failure has to take the mark and roll back itself.
    RecordCodec<Model::UserComponents::UserAccountComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAccountComponent>
ReadUserAccountComponent(std::shared_ptr<Model::UserComponents::UserAccountComponent> existing,
                         ProtoReader& reader) {
    // A failed read leaves here as it was thrown. The contract path is added further out, where
    // DeserializeRecord catches the exception and calls RethrowRead.
    return RecordCodec<Model::UserComponents::UserAccountComponent>::Read(std::move(existing), reader);
}
void WriteUserGeneralComponent(const Model::UserComponents::UserGeneralComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserGeneralComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserGeneralComponent>
ReadUserGeneralComponent(std::shared_ptr<Model::UserComponents::UserGeneralComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserGeneralComponent>::Read(std::move(existing), reader);
}
// RecordCodec and Model are found by looking outward from SkarvoSerializer, through Net to
// Tarnwick::Skarvo. A namespace called Model inside Net would hide the intended one.
void WriteUserCityComponent(const Model::UserComponents::UserCityComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserCityComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCityComponent>
ReadUserCityComponent(std::shared_ptr<Model::UserComponents::UserCityComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCityComponent>::Read(std::move(existing), reader);
}
void WriteUserProductionBuilding(const Model::UserProductionBuilding& value, ProtoWriter& writer) {
    RecordCodec<Model::UserProductionBuilding>::Write(value, writer);
}
// The reader works on one building. Which building of a city it belongs to is not known here, so
// the caller has to put the result in its place.
std::shared_ptr<Model::UserProductionBuilding>
ReadUserProductionBuilding(std::shared_ptr<Model::UserProductionBuilding> existing, ProtoReader& reader) {
    return RecordCodec<Model::UserProductionBuilding>::Read(std::move(existing), reader);
}
void WriteUserInventoryComponent(const Model::UserComponents::UserInventoryComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserInventoryComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserInventoryComponent>
ReadUserInventoryComponent(std::shared_ptr<Model::UserComponents::UserInventoryComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserInventoryComponent>::Read(std::move(existing), reader);
}
void WriteUserArmyComponent(const Model::UserComponents::UserArmyComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserArmyComponent>::Write(value, writer);
}
// The reader is passed by reference, so this call moves the caller's own position forward; what
// follows continues from where the army's fields ended.
std::shared_ptr<Model::UserComponents::UserArmyComponent>
ReadUserArmyComponent(std::shared_ptr<Model::UserComponents::UserArmyComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserArmyComponent>::Read(std::move(existing), reader);
}
void WriteUserResearchComponent(const Model::UserComponents::UserResearchComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserResearchComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserResearchComponent>
ReadUserResearchComponent(std::shared_ptr<Model::UserComponents::UserResearchComponent> existing,
                          ProtoReader& reader) {
    // Both template argument and return type name the research component, so a slip to another
    // unrelated record type in this line is caught by the compiler.
    return RecordCodec<Model::UserComponents::UserResearchComponent>::Read(std::move(existing), reader);
}
void WriteUserHeroComponent(const Model::UserComponents::UserHeroComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserHeroComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserHeroComponent>
ReadUserHeroComponent(std::shared_ptr<Model::UserComponents::UserHeroComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserHeroComponent>::Read(std::move(existing), reader);
}
void WriteUserTreatmentComponent(const Model::UserComponents::UserTreatmentComponent& value,
                                 ProtoWriter& writer) {
    // The record is const here and in the codec call, so one component can be written to several
    // writers in turn.
    RecordCodec<Model::UserComponents::UserTreatmentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTreatmentComponent>
ReadUserTreatmentComponent(std::shared_ptr<Model::UserComponents::UserTreatmentComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTreatmentComponent>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
