/*
 * Generates the codecs for the alliance request parameters, the diplomacy response and the
 * leaflet, and gives most of them a write and a read function. Each function only picks the codec
 * for its type and passes its arguments on. The field numbers come from the contracts header, so a
 * change to the wire format is made there and not here.
 */
#include "net/codec/AllianceParameterCodecs.h"

#include "net/codec/AllianceParameterContracts.h"

namespace Tarnwick::Skarvo::Net {

// These follow the extern declarations of the same codecs in the header, an order the language
// requires when both are seen in one source file.
template struct RecordCodec<Model::AllianceCreateParameter>;
template struct RecordCodec<Model::AllianceConfigParameter>;
template struct RecordCodec<Model::AllianceLeaflet>;
template struct RecordCodec<Model::AllianceDiplomacyParameter>;
template struct RecordCodec<Model::AllianceDiplomacyResponse>;
// The three support parameters get a codec but no wrapper functions below, so code that handles
// them goes through RecordCodec itself.
template struct RecordCodec<Model::AllianceSupportParameter>;
template struct RecordCodec<Model::AllianceSupportComponentParameter>;
template struct RecordCodec<Model::AllianceSupportReceiveParameter>;

namespace SkarvoSerializer {

void WriteAllianceCreateParameter(const Model::AllianceCreateParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceCreateParameter>::Write(value, writer);
}
std::shared_ptr<Model::AllianceCreateParameter>
ReadAllianceCreateParameter(std::shared_ptr<Model::AllianceCreateParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceCreateParameter>::Read(std::move(existing), reader);
}
void WriteAllianceConfigParameter(const Model::AllianceConfigParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceConfigParameter>::Write(value, writer);
}
// Moving the pointer passes on the reference this call received instead of adding another to the
// count.
std::shared_ptr<Model::AllianceConfigParameter>
ReadAllianceConfigParameter(std::shared_ptr<Model::AllianceConfigParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceConfigParameter>::Read(std::move(existing), reader);
}
void WriteAllianceLeaflet(const Model::AllianceLeaflet& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceLeaflet>::Write(value, writer);
}
std::shared_ptr<Model::AllianceLeaflet> ReadAllianceLeaflet(std::shared_ptr<Model::AllianceLeaflet> existing,
                                                            ProtoReader& reader) {
    return RecordCodec<Model::AllianceLeaflet>::Read(std::move(existing), reader);
}
void WriteAllianceDiplomacyParameter(const Model::AllianceDiplomacyParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceDiplomacyParameter>::Write(value, writer);
}
std::shared_ptr<Model::AllianceDiplomacyParameter>
ReadAllianceDiplomacyParameter(std::shared_ptr<Model::AllianceDiplomacyParameter> existing,
                               ProtoReader& reader) {
    return RecordCodec<Model::AllianceDiplomacyParameter>::Read(std::move(existing), reader);
}
void WriteAllianceDiplomacyResponse(const Model::AllianceDiplomacyResponse& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceDiplomacyResponse>::Write(value, writer);
}
// The response holds changes, removed and added entries, rather than one full list, so a reader of
// it has to apply both sides to what it already has.
std::shared_ptr<Model::AllianceDiplomacyResponse>
ReadAllianceDiplomacyResponse(std::shared_ptr<Model::AllianceDiplomacyResponse> existing,
                              ProtoReader& reader) {
    return RecordCodec<Model::AllianceDiplomacyResponse>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
