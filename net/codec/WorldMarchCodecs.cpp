/*
 * Holds the one place where the codecs of eleven march, rally and treatment records are
 * instantiated, matching the extern declarations in the header. The field numbers come from the
 * Contract specializations, and the functions below only route a record to the codec of its type.
 * Records nest: an answer to a march request carries a March, which can carry a WarRally, which
 * carries its participants. A change to an inner contract therefore also changes the bytes of the
 * records around it.
 */
#include "net/codec/WorldMarchCodecs.h"

#include "net/codec/WorldMarchContracts.h"

namespace Tarnwick::Skarvo::Net {

// The codecs header only forward-declares the records; the contracts header supplies the complete
// types and field lists needed here. Dropping a line while its extern declaration stays can leave
// other files with undefined symbols at link time.
template struct RecordCodec<Model::World::WarRally>;
template struct RecordCodec<Model::World::WarRallyParticipant>;
template struct RecordCodec<Model::World::Army>;
template struct RecordCodec<Model::World::March>;
template struct RecordCodec<Model::World::MarchAppearance>;
template struct RecordCodec<Model::World::MarchExtraData>;
template struct RecordCodec<Model::World::MarchHistory>;
template struct RecordCodec<Model::World::MarchTroopInfo>;
template struct RecordCodec<Model::World::MarchParameter>;
template struct RecordCodec<Model::World::MarchResultParameter>;
template struct RecordCodec<Model::TreatmentParameter>;

namespace SkarvoSerializer {

void WriteWarRally(const Model::World::WarRally& value, ProtoWriter& writer) {
    RecordCodec<Model::World::WarRally>::Write(value, writer);
}
// Field numbers jump from 4 to 11 and from 13 to 21. The march map has no field, so data that
// arrives cannot fill it.
std::shared_ptr<Model::World::WarRally> ReadWarRally(std::shared_ptr<Model::World::WarRally> existing,
                                                     ProtoReader& reader) {
    return RecordCodec<Model::World::WarRally>::Read(std::move(existing), reader);
}
void WriteWarRallyParticipant(const Model::World::WarRallyParticipant& value, ProtoWriter& writer) {
    RecordCodec<Model::World::WarRallyParticipant>::Write(value, writer);
}
std::shared_ptr<Model::World::WarRallyParticipant>
ReadWarRallyParticipant(std::shared_ptr<Model::World::WarRallyParticipant> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::WarRallyParticipant>::Read(std::move(existing), reader);
}
// The five members use fields 1 to 5 without a gap; a new member needs a number of its own, since
// renumbering would make existing data decode into the wrong members.
void WriteArmy(const Model::World::Army& value, ProtoWriter& writer) {
    RecordCodec<Model::World::Army>::Write(value, writer);
}
std::shared_ptr<Model::World::Army> ReadArmy(std::shared_ptr<Model::World::Army> existing,
                                             ProtoReader& reader) {
    return RecordCodec<Model::World::Army>::Read(std::move(existing), reader);
}
void WriteMarch(const Model::World::March& value, ProtoWriter& writer) {
    RecordCodec<Model::World::March>::Write(value, writer);
}
// The shortening (field 14) and the original end time (field 15) travel separately, and the
// current end time has to be worked out from both: an original end of 12:00 with ten minutes of
// shortening gives 11:50.
std::shared_ptr<Model::World::March> ReadMarch(std::shared_ptr<Model::World::March> existing,
                                               ProtoReader& reader) {
    return RecordCodec<Model::World::March>::Read(std::move(existing), reader);
}
// Unlike a March, this record sends its resource capacity, as field 30.
void WriteMarchAppearance(const Model::World::MarchAppearance& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchAppearance>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchAppearance>
ReadMarchAppearance(std::shared_ptr<Model::World::MarchAppearance> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchAppearance>::Read(std::move(existing), reader);
}
// The contract lists no fields, so no member of the record reaches the writer.
void WriteMarchExtraData(const Model::World::MarchExtraData& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchExtraData>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchExtraData>
ReadMarchExtraData(std::shared_ptr<Model::World::MarchExtraData> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchExtraData>::Read(std::move(existing), reader);
}
void WriteMarchHistory(const Model::World::MarchHistory& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchHistory>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchHistory>
ReadMarchHistory(std::shared_ptr<Model::World::MarchHistory> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchHistory>::Read(std::move(existing), reader);
}
// Empty hero slots are dropped, not marked: an array holding A, null, B is written as two
// elements.
void WriteMarchTroopInfo(const Model::World::MarchTroopInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchTroopInfo>::Write(value, writer);
}
// Heroes are appended in order of arrival, so slot positions do not survive: A, null, B comes back
// as A, B. Code must not take an index after reading for the original slot.
std::shared_ptr<Model::World::MarchTroopInfo>
ReadMarchTroopInfo(std::shared_ptr<Model::World::MarchTroopInfo> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchTroopInfo>::Read(std::move(existing), reader);
}
void WriteMarchParameter(const Model::World::MarchParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchParameter>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchParameter>
ReadMarchParameter(std::shared_ptr<Model::World::MarchParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchParameter>::Read(std::move(existing), reader);
}
// Field 1 is a whole March and field 2 the monster id, so this output changes whenever the March
// contract does.
void WriteMarchResultParameter(const Model::World::MarchResultParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::World::MarchResultParameter>::Write(value, writer);
}
std::shared_ptr<Model::World::MarchResultParameter>
ReadMarchResultParameter(std::shared_ptr<Model::World::MarchResultParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::MarchResultParameter>::Read(std::move(existing), reader);
}
void WriteTreatmentParameter(const Model::TreatmentParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::TreatmentParameter>::Write(value, writer);
}
// The contract has a single field, the troops, under number 1.
std::shared_ptr<Model::TreatmentParameter>
ReadTreatmentParameter(std::shared_ptr<Model::TreatmentParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::TreatmentParameter>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
