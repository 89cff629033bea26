/*
 * Builds the codecs for the alliance's smaller records and components in one place and gives each
 * a plain Write and Read function. The field lists come in through the contracts header, the
 * explicit instantiations turn them into code, and each function passes its arguments straight to
 * the matching codec, adding no checks and keeping no state. Research progress goes through
 * ValueCodec, which takes and returns the record itself; the others go through RecordCodec, which
 * reads by shared pointer. A new type needs a contract, an extern line in the header and an
 * instantiation here.
 */
#include "net/codec/AllianceAggregateCodecs.h"

#include "net/codec/AllianceAggregateContracts.h"

namespace Tarnwick::Skarvo::Net {

// An explicit instantiation makes the compiler emit the codec's members here, so the matching
// Contract has to be visible above it. The header's extern lines tell other source files to rely
// on these copies; dropping one here can leave them with unresolved symbols at link time.
template struct ValueCodec<Model::AllianceResearchProgress>;
template struct RecordCodec<Model::AllianceGift>;
template struct RecordCodec<Model::SimpleQueue>;
template struct RecordCodec<Model::AllianceApplicant>;
template struct RecordCodec<Model::AllianceDiplomacy>;
// The component types sit in a namespace nested in Model, but RecordCodec belongs to Net, and an
// instantiation has to stand in the template's own namespace or one around it. Moving these lines
// into SkarvoSerializer would not compile.
template struct RecordCodec<Model::AllianceComponents::AllianceGeneralComponent>;
template struct RecordCodec<Model::AllianceComponents::AllianceMemberComponent>;
template struct RecordCodec<Model::AllianceComponents::AllianceResearchComponent>;
template struct RecordCodec<Model::AllianceComponents::AllianceSupportComponent>;
template struct RecordCodec<Model::AllianceComponents::AllianceDiplomacyComponent>;

namespace SkarvoSerializer {

void WriteAllianceResearchProgress(const Model::AllianceResearchProgress& value, ProtoWriter& writer) {
    ValueCodec<Model::AllianceResearchProgress>::Write(value, writer);
}
// The start value comes in by const reference and the result is a separate value, so the caller
// has to use what is returned; the start it passed is not updated.
Model::AllianceResearchProgress ReadAllianceResearchProgress(const Model::AllianceResearchProgress& start,
                                                             ProtoReader& reader) {
    return ValueCodec<Model::AllianceResearchProgress>::Read(start, reader);
}
// Takes a reference, so there is no null case here: a caller that holds a shared pointer has to
// check it before dereferencing it for this call.
void WriteAllianceGift(const Model::AllianceGift& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceGift>::Write(value, writer);
}
std::shared_ptr<Model::AllianceGift> ReadAllianceGift(std::shared_ptr<Model::AllianceGift> existing,
                                                      ProtoReader& reader) {
    // The parameter is this function's own reference and is not used again, so it is moved on
    // without another count update. A caller that passed a named pointer still holds its own
    // reference to the record. The record readers below work the same way.
    return RecordCodec<Model::AllianceGift>::Read(std::move(existing), reader);
}
void WriteSimpleQueue(const Model::SimpleQueue& value, ProtoWriter& writer) {
    RecordCodec<Model::SimpleQueue>::Write(value, writer);
}
std::shared_ptr<Model::SimpleQueue> ReadSimpleQueue(std::shared_ptr<Model::SimpleQueue> existing,
                                                    ProtoReader& reader) {
    return RecordCodec<Model::SimpleQueue>::Read(std::move(existing), reader);
}
void WriteAllianceApplicant(const Model::AllianceApplicant& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceApplicant>::Write(value, writer);
}
std::shared_ptr<Model::AllianceApplicant>
ReadAllianceApplicant(std::shared_ptr<Model::AllianceApplicant> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceApplicant>::Read(std::move(existing), reader);
}
void WriteAllianceDiplomacy(const Model::AllianceDiplomacy& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceDiplomacy>::Write(value, writer);
}
std::shared_ptr<Model::AllianceDiplomacy>
ReadAllianceDiplomacy(std::shared_ptr<Model::AllianceDiplomacy> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceDiplomacy>::Read(std::move(existing), reader);
}
void WriteAllianceGeneralComponent(const Model::AllianceComponents::AllianceGeneralComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceGeneralComponent>::Write(value, writer);
}
// The component's contract sends no back reference to the alliance, so the data read here cannot
// supply one; code that needs that link after reading a component alone has to set it itself.
std::shared_ptr<Model::AllianceComponents::AllianceGeneralComponent>
ReadAllianceGeneralComponent(std::shared_ptr<Model::AllianceComponents::AllianceGeneralComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceGeneralComponent>::Read(std::move(existing),
                                                                                  reader);
}
void WriteAllianceMemberComponent(const Model::AllianceComponents::AllianceMemberComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceMemberComponent>::Write(value, writer);
}
std::shared_ptr<Model::AllianceComponents::AllianceMemberComponent>
ReadAllianceMemberComponent(std::shared_ptr<Model::AllianceComponents::AllianceMemberComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceMemberComponent>::Read(std::move(existing), reader);
}
void WriteAllianceResearchComponent(const Model::AllianceComponents::AllianceResearchComponent& value,
                                    ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceResearchComponent>::Write(value, writer);
}
std::shared_ptr<Model::AllianceComponents::AllianceResearchComponent>
ReadAllianceResearchComponent(std::shared_ptr<Model::AllianceComponents::AllianceResearchComponent> existing,
                              ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceResearchComponent>::Read(std::move(existing),
                                                                                   reader);
}
void WriteAllianceSupportComponent(const Model::AllianceComponents::AllianceSupportComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceSupportComponent>::Write(value, writer);
}
std::shared_ptr<Model::AllianceComponents::AllianceSupportComponent>
ReadAllianceSupportComponent(std::shared_ptr<Model::AllianceComponents::AllianceSupportComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceSupportComponent>::Read(std::move(existing),
                                                                                  reader);
}
void WriteAllianceDiplomacyComponent(const Model::AllianceComponents::AllianceDiplomacyComponent& value,
                                     ProtoWriter& writer) {
    RecordCodec<Model::AllianceComponents::AllianceDiplomacyComponent>::Write(value, writer);
}
std::shared_ptr<Model::AllianceComponents::AllianceDiplomacyComponent> ReadAllianceDiplomacyComponent(
    std::shared_ptr<Model::AllianceComponents::AllianceDiplomacyComponent> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceComponents::AllianceDiplomacyComponent>::Read(std::move(existing),
                                                                                    reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
