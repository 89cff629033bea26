/*
 * Offers two ways into the same codecs: the templates, for code that is generic over the record
 * type, and the named functions, for code that knows which record it wants. The models are only
 * forward-declared, so including this header does not pull in their definitions; code that creates
 * a record or looks inside it has to include the model header itself. The extern lines leave
 * building the codecs to the source file that instantiates them. Research progress is marked as a
 * value record and gets value-style calls, while the rest use shared pointers.
 */
#pragma once

// Writers and readers of the alliance's components that travel on their own or inside the alliance,
// with the records only they embed (research progress, timed effects), diplomacy relations and applicants.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// Incomplete at this point: a function returning it by value may be declared, but a file that
// calls ReadAllianceResearchProgress needs the full definition.
struct AllianceResearchProgress;
class AllianceGift;
class SimpleQueue;
class AllianceApplicant;
class AllianceDiplomacy;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceGeneralComponent;
class AllianceMemberComponent;
class AllianceResearchComponent;
class AllianceSupportComponent;
class AllianceDiplomacyComponent;
} // namespace Tarnwick::Skarvo::Model::AllianceComponents

namespace Tarnwick::Skarvo::Net {

// Marks research progress as held by value, with no pointer that could be null. The marking has to
// be seen before any code asks for IsValueRecord of this type, and in each source file that does
// so. Code that encodes research progress therefore has to include this header, or it would take
// the general answer instead of this one.
template <> inline constexpr bool IsValueRecord<Model::AllianceResearchProgress> = true;
extern template struct ValueCodec<Model::AllianceResearchProgress>;
// Each extern line here pairs with an instantiation in the source file. An extern line without its
// partner can fail at link time; a partner without its extern line lets including files build
// their own copies.
extern template struct RecordCodec<Model::AllianceGift>;
extern template struct RecordCodec<Model::SimpleQueue>;
extern template struct RecordCodec<Model::AllianceApplicant>;
extern template struct RecordCodec<Model::AllianceDiplomacy>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceGeneralComponent>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceMemberComponent>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceResearchComponent>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceSupportComponent>;
extern template struct RecordCodec<Model::AllianceComponents::AllianceDiplomacyComponent>;

namespace SkarvoSerializer {

void WriteAllianceResearchProgress(const Model::AllianceResearchProgress& value, ProtoWriter& writer);
Model::AllianceResearchProgress ReadAllianceResearchProgress(const Model::AllianceResearchProgress& start,
                                                             ProtoReader& reader);
void WriteAllianceGift(const Model::AllianceGift& value, ProtoWriter& writer);
// Store the returned pointer back where the argument came from: the signature does not promise
// that it is the same one.
std::shared_ptr<Model::AllianceGift> ReadAllianceGift(std::shared_ptr<Model::AllianceGift> existing,
                                                      ProtoReader& reader);
void WriteSimpleQueue(const Model::SimpleQueue& value, ProtoWriter& writer);
std::shared_ptr<Model::SimpleQueue> ReadSimpleQueue(std::shared_ptr<Model::SimpleQueue> existing,
                                                    ProtoReader& reader);
void WriteAllianceApplicant(const Model::AllianceApplicant& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceApplicant>
ReadAllianceApplicant(std::shared_ptr<Model::AllianceApplicant> existing, ProtoReader& reader);
void WriteAllianceDiplomacy(const Model::AllianceDiplomacy& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceDiplomacy>
ReadAllianceDiplomacy(std::shared_ptr<Model::AllianceDiplomacy> existing, ProtoReader& reader);
void WriteAllianceGeneralComponent(const Model::AllianceComponents::AllianceGeneralComponent& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceGeneralComponent>
ReadAllianceGeneralComponent(std::shared_ptr<Model::AllianceComponents::AllianceGeneralComponent> existing,
                             ProtoReader& reader);
void WriteAllianceMemberComponent(const Model::AllianceComponents::AllianceMemberComponent& value,
                                  ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceMemberComponent>
ReadAllianceMemberComponent(std::shared_ptr<Model::AllianceComponents::AllianceMemberComponent> existing,
                            ProtoReader& reader);
void WriteAllianceResearchComponent(const Model::AllianceComponents::AllianceResearchComponent& value,
                                    ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceResearchComponent>
ReadAllianceResearchComponent(std::shared_ptr<Model::AllianceComponents::AllianceResearchComponent> existing,
                              ProtoReader& reader);
void WriteAllianceSupportComponent(const Model::AllianceComponents::AllianceSupportComponent& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::AllianceComponents::AllianceSupportComponent>
ReadAllianceSupportComponent(std::shared_ptr<Model::AllianceComponents::AllianceSupportComponent> existing,
                             ProtoReader& reader);
void WriteAllianceDiplomacyComponent(const Model::AllianceComponents::AllianceDiplomacyComponent& value,
                                     ProtoWriter& writer);
// No alliance is passed in, so this call cannot place the component into one; that is left to the
// caller.
std::shared_ptr<Model::AllianceComponents::AllianceDiplomacyComponent> ReadAllianceDiplomacyComponent(
    std::shared_ptr<Model::AllianceComponents::AllianceDiplomacyComponent> existing, ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
