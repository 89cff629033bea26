/*
 * Declares the codecs and functions for the bodies of alliance requests, with the models only
 * named and not defined. Code that embeds one of these records in another can use its RecordCodec,
 * while code that handles a whole body can call the functions where there is a pair for its type.
 */
#pragma once

// Writers and readers of the alliance requests' parameters, diplomacy answers and leaflets.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceCreateParameter;
struct AllianceConfigParameter;
struct AllianceLeaflet;
struct AllianceDiplomacyParameter;
// The response is the only class among these structs; the declaration has to agree with the model,
// as compilers may warn about a mismatch and some linkers fail on it.
class AllianceDiplomacyResponse;
struct AllianceSupportParameter;
struct AllianceSupportComponentParameter;
struct AllianceSupportReceiveParameter;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Net {

extern template struct RecordCodec<Model::AllianceCreateParameter>;
extern template struct RecordCodec<Model::AllianceConfigParameter>;
extern template struct RecordCodec<Model::AllianceLeaflet>;
extern template struct RecordCodec<Model::AllianceDiplomacyParameter>;
extern template struct RecordCodec<Model::AllianceDiplomacyResponse>;
// This and the next two have no functions further down. RecordCodec is their entry point, and the
// source file still has to instantiate them.
extern template struct RecordCodec<Model::AllianceSupportParameter>;
extern template struct RecordCodec<Model::AllianceSupportComponentParameter>;
extern template struct RecordCodec<Model::AllianceSupportReceiveParameter>;

namespace SkarvoSerializer {

void WriteAllianceCreateParameter(const Model::AllianceCreateParameter& value, ProtoWriter& writer);
// The result is a shared pointer, so the caller owns a share in the record and needs no explicit
// delete.
std::shared_ptr<Model::AllianceCreateParameter>
ReadAllianceCreateParameter(std::shared_ptr<Model::AllianceCreateParameter> existing, ProtoReader& reader);
void WriteAllianceConfigParameter(const Model::AllianceConfigParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceConfigParameter>
ReadAllianceConfigParameter(std::shared_ptr<Model::AllianceConfigParameter> existing, ProtoReader& reader);
void WriteAllianceLeaflet(const Model::AllianceLeaflet& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceLeaflet> ReadAllianceLeaflet(std::shared_ptr<Model::AllianceLeaflet> existing,
                                                            ProtoReader& reader);
void WriteAllianceDiplomacyParameter(const Model::AllianceDiplomacyParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceDiplomacyParameter>
ReadAllianceDiplomacyParameter(std::shared_ptr<Model::AllianceDiplomacyParameter> existing,
                               ProtoReader& reader);
void WriteAllianceDiplomacyResponse(const Model::AllianceDiplomacyResponse& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceDiplomacyResponse>
ReadAllianceDiplomacyResponse(std::shared_ptr<Model::AllianceDiplomacyResponse> existing,
                              ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
