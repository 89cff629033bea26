/*
 * Declares the write and read functions of the march records without pulling in their model
 * headers. Callers include this file, pass a record with a ProtoWriter or an existing pointer with
 * a ProtoReader, and link against the codecs instantiated in the matching source file. Forward
 * declarations, extern templates and function pairs cover the same eleven types, so a new record
 * has to be added to all three and instantiated in the source file.
 */
#pragma once

// Writers and readers of marches, rallies and their participants, armies, march appearances and histories,
// troop information, march requests and answers, and treatment requests.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model::World {
// Incomplete types are enough for the references and shared pointers in the signatures below. Code
// that creates a record or touches its members must include the model header as well.
class WarRally;
class WarRallyParticipant;
class Army;
class March;
class MarchAppearance;
class MarchExtraData;
// Declared as a struct among classes. The language treats the two keywords alike here, but some
// compilers warn on a mismatch and the Microsoft ABI puts the keyword into symbol names, so it
// should agree with the definition.
struct MarchHistory;
class MarchTroopInfo;
class MarchParameter;
class MarchResultParameter;
} // namespace Tarnwick::Skarvo::Model::World
namespace Tarnwick::Skarvo::Model {
class TreatmentParameter;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

// Tells including files not to instantiate the codec's non-inline members themselves but to rely
// on the definition in the source file. This saves repeated compilation and lets them do without
// the contracts header.
extern template struct RecordCodec<Model::World::WarRally>;
extern template struct RecordCodec<Model::World::WarRallyParticipant>;
extern template struct RecordCodec<Model::World::Army>;
extern template struct RecordCodec<Model::World::March>;
extern template struct RecordCodec<Model::World::MarchAppearance>;
extern template struct RecordCodec<Model::World::MarchExtraData>;
extern template struct RecordCodec<Model::World::MarchHistory>;
extern template struct RecordCodec<Model::World::MarchTroopInfo>;
extern template struct RecordCodec<Model::World::MarchParameter>;
extern template struct RecordCodec<Model::World::MarchResultParameter>;
extern template struct RecordCodec<Model::TreatmentParameter>;

namespace SkarvoSerializer {

void WriteWarRally(const Model::World::WarRally& value, ProtoWriter& writer);
// Takes shared ownership of the object passed in and returns the pointer to use afterwards. A
// caller that moved its pointer in has no other handle on the object.
std::shared_ptr<Model::World::WarRally> ReadWarRally(std::shared_ptr<Model::World::WarRally> existing,
                                                     ProtoReader& reader);
void WriteWarRallyParticipant(const Model::World::WarRallyParticipant& value, ProtoWriter& writer);
std::shared_ptr<Model::World::WarRallyParticipant>
ReadWarRallyParticipant(std::shared_ptr<Model::World::WarRallyParticipant> existing, ProtoReader& reader);
void WriteArmy(const Model::World::Army& value, ProtoWriter& writer);
std::shared_ptr<Model::World::Army> ReadArmy(std::shared_ptr<Model::World::Army> existing,
                                             ProtoReader& reader);
void WriteMarch(const Model::World::March& value, ProtoWriter& writer);
std::shared_ptr<Model::World::March> ReadMarch(std::shared_ptr<Model::World::March> existing,
                                               ProtoReader& reader);
void WriteMarchAppearance(const Model::World::MarchAppearance& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchAppearance>
ReadMarchAppearance(std::shared_ptr<Model::World::MarchAppearance> existing, ProtoReader& reader);
// Since the contract is empty, reading back what this writes restores none of the record's
// members.
void WriteMarchExtraData(const Model::World::MarchExtraData& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchExtraData>
ReadMarchExtraData(std::shared_ptr<Model::World::MarchExtraData> existing, ProtoReader& reader);
void WriteMarchHistory(const Model::World::MarchHistory& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchHistory>
ReadMarchHistory(std::shared_ptr<Model::World::MarchHistory> existing, ProtoReader& reader);
void WriteMarchTroopInfo(const Model::World::MarchTroopInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchTroopInfo>
ReadMarchTroopInfo(std::shared_ptr<Model::World::MarchTroopInfo> existing, ProtoReader& reader);
// Carries the trait, the troops and the hero ids. The divine-power abilities and the rally's
// purpose are lost on the way, so the receiving side cannot count on them.
void WriteMarchParameter(const Model::World::MarchParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchParameter>
ReadMarchParameter(std::shared_ptr<Model::World::MarchParameter> existing, ProtoReader& reader);
void WriteMarchResultParameter(const Model::World::MarchResultParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::World::MarchResultParameter>
ReadMarchResultParameter(std::shared_ptr<Model::World::MarchResultParameter> existing, ProtoReader& reader);
// The record belongs to Model rather than Model::World, hence the separate forward declaration
// above.
void WriteTreatmentParameter(const Model::TreatmentParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::TreatmentParameter>
ReadTreatmentParameter(std::shared_ptr<Model::TreatmentParameter> existing, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
