/*
 * Generates the code of the alliance member, preference, support and hero appearance codecs and
 * wraps each one in a pair of plain functions. The contracts header supplies the field lists and
 * the full model types, which callers of the wrappers do not need just to pass a reference or a
 * pointer along. A write goes straight to RecordCodec::Write, and a read hands the caller's object
 * and the reader to RecordCodec::Read. The wrappers keep no state between calls.
 */
#include "net/codec/AllianceMemberCodecs.h"

#include "net/codec/AllianceMemberContracts.h"

namespace Tarnwick::Skarvo::Net {

// An explicit instantiation emits only the members whose definitions are visible at this point, so
// the contracts header has to be included above. Each of these lines may stand only once in the
// whole program; a second copy in another source file breaks the one-definition rule.
template struct RecordCodec<Model::World::HeroAppearance>;
template struct RecordCodec<Model::AllianceMember>;
template struct RecordCodec<Model::AllianceMemberGradeParameter>;
template struct RecordCodec<Model::AllianceMemberParameter>;
template struct RecordCodec<Model::AllianceMembersParameter>;
template struct RecordCodec<Model::AlliancePreferenceData>;
template struct RecordCodec<Model::AlliancePreferencesParameter>;
template struct RecordCodec<Model::AllianceSupport>;

namespace SkarvoSerializer {

void WriteHeroAppearance(const Model::World::HeroAppearance& value, ProtoWriter& writer) {
    RecordCodec<Model::World::HeroAppearance>::Write(value, writer);
}
// The pointer comes in by value and is moved on, so the wrapper keeps no reference of its own. Go
// on with the returned pointer, since nothing here promises that it is the object passed in.
std::shared_ptr<Model::World::HeroAppearance>
ReadHeroAppearance(std::shared_ptr<Model::World::HeroAppearance> existing, ProtoReader& reader) {
    return RecordCodec<Model::World::HeroAppearance>::Read(std::move(existing), reader);
}
// Not interchangeable with the member parameter below, although the two share many members: field
// 3 is the grade here and the battle power there, and field 6 is the reverse.
void WriteAllianceMember(const Model::AllianceMember& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceMember>::Write(value, writer);
}
std::shared_ptr<Model::AllianceMember> ReadAllianceMember(std::shared_ptr<Model::AllianceMember> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::AllianceMember>::Read(std::move(existing), reader);
}
void WriteAllianceMemberGradeParameter(const Model::AllianceMemberGradeParameter& value,
                                       ProtoWriter& writer) {
    RecordCodec<Model::AllianceMemberGradeParameter>::Write(value, writer);
}
std::shared_ptr<Model::AllianceMemberGradeParameter>
ReadAllianceMemberGradeParameter(std::shared_ptr<Model::AllianceMemberGradeParameter> existing,
                                 ProtoReader& reader) {
    return RecordCodec<Model::AllianceMemberGradeParameter>::Read(std::move(existing), reader);
}
void WriteAllianceMemberParameter(const Model::AllianceMemberParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceMemberParameter>::Write(value, writer);
}
std::shared_ptr<Model::AllianceMemberParameter>
ReadAllianceMemberParameter(std::shared_ptr<Model::AllianceMemberParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceMemberParameter>::Read(std::move(existing), reader);
}
void WriteAllianceMembersParameter(const Model::AllianceMembersParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceMembersParameter>::Write(value, writer);
}
// Grades and members arrive in one body, as fields 1 and 2.
std::shared_ptr<Model::AllianceMembersParameter>
ReadAllianceMembersParameter(std::shared_ptr<Model::AllianceMembersParameter> existing, ProtoReader& reader) {
    return RecordCodec<Model::AllianceMembersParameter>::Read(std::move(existing), reader);
}
void WriteAlliancePreferenceData(const Model::AlliancePreferenceData& value, ProtoWriter& writer) {
    RecordCodec<Model::AlliancePreferenceData>::Write(value, writer);
}
std::shared_ptr<Model::AlliancePreferenceData>
ReadAlliancePreferenceData(std::shared_ptr<Model::AlliancePreferenceData> existing, ProtoReader& reader) {
    return RecordCodec<Model::AlliancePreferenceData>::Read(std::move(existing), reader);
}
void WriteAlliancePreferencesParameter(const Model::AlliancePreferencesParameter& value,
                                       ProtoWriter& writer) {
    RecordCodec<Model::AlliancePreferencesParameter>::Write(value, writer);
}
// The table keeps entries that have no value, so a key found in the result does not prove there is
// data behind it; check the value before using it.
std::shared_ptr<Model::AlliancePreferencesParameter>
ReadAlliancePreferencesParameter(std::shared_ptr<Model::AlliancePreferencesParameter> existing,
                                 ProtoReader& reader) {
    return RecordCodec<Model::AlliancePreferencesParameter>::Read(std::move(existing), reader);
}
void WriteAllianceSupport(const Model::AllianceSupport& value, ProtoWriter& writer) {
    RecordCodec<Model::AllianceSupport>::Write(value, writer);
}
std::shared_ptr<Model::AllianceSupport> ReadAllianceSupport(std::shared_ptr<Model::AllianceSupport> existing,
                                                            ProtoReader& reader) {
    return RecordCodec<Model::AllianceSupport>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
