/*
 * Lets other code write and read these records without including the model headers or the field
 * lists. The model types are only declared, and the codecs are marked as instantiated elsewhere,
 * so including this stays cheap. The matching source file holds the single instantiation of each
 * codec and the bodies of the functions.
 */
#pragma once

// Writers and readers of hero appearances, alliance members and member lists, alliance preferences and
// support requests.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// Declarations are enough for the references and shared pointers below. Keep class or struct the
// same as in the model's definition: the Microsoft compiler puts that word into mangled names, and
// a mismatch can end in an unresolved symbol.
class AllianceMember;
struct AllianceMemberGradeParameter;
class AllianceMemberParameter;
class AllianceMembersParameter;
struct AlliancePreferenceData;
class AlliancePreferencesParameter;
class AllianceSupport;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
}

namespace Tarnwick::Skarvo::Net {

// The extern form stops each including file from generating its own copy of the codec. A line
// added here needs its counterpart without extern in the source file, or the first use fails at
// link time.
extern template struct RecordCodec<Model::World::HeroAppearance>;
extern template struct RecordCodec<Model::AllianceMember>;
extern template struct RecordCodec<Model::AllianceMemberGradeParameter>;
extern template struct RecordCodec<Model::AllianceMemberParameter>;
extern template struct RecordCodec<Model::AllianceMembersParameter>;
extern template struct RecordCodec<Model::AlliancePreferenceData>;
extern template struct RecordCodec<Model::AlliancePreferencesParameter>;
extern template struct RecordCodec<Model::AllianceSupport>;

namespace SkarvoSerializer {

void WriteHeroAppearance(const Model::World::HeroAppearance& value, ProtoWriter& writer);
// The readers take the pointer by value: pass it with std::move to give it up, or pass a copy to
// keep a share in the object.
std::shared_ptr<Model::World::HeroAppearance>
ReadHeroAppearance(std::shared_ptr<Model::World::HeroAppearance> existing, ProtoReader& reader);
void WriteAllianceMember(const Model::AllianceMember& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceMember> ReadAllianceMember(std::shared_ptr<Model::AllianceMember> existing,
                                                          ProtoReader& reader);
void WriteAllianceMemberGradeParameter(const Model::AllianceMemberGradeParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceMemberGradeParameter>
ReadAllianceMemberGradeParameter(std::shared_ptr<Model::AllianceMemberGradeParameter> existing,
                                 ProtoReader& reader);
void WriteAllianceMemberParameter(const Model::AllianceMemberParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceMemberParameter>
ReadAllianceMemberParameter(std::shared_ptr<Model::AllianceMemberParameter> existing, ProtoReader& reader);
void WriteAllianceMembersParameter(const Model::AllianceMembersParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AllianceMembersParameter>
ReadAllianceMembersParameter(std::shared_ptr<Model::AllianceMembersParameter> existing, ProtoReader& reader);
void WriteAlliancePreferenceData(const Model::AlliancePreferenceData& value, ProtoWriter& writer);
std::shared_ptr<Model::AlliancePreferenceData>
ReadAlliancePreferenceData(std::shared_ptr<Model::AlliancePreferenceData> existing, ProtoReader& reader);
void WriteAlliancePreferencesParameter(const Model::AlliancePreferencesParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::AlliancePreferencesParameter>
ReadAlliancePreferencesParameter(std::shared_ptr<Model::AlliancePreferencesParameter> existing,
                                 ProtoReader& reader);
void WriteAllianceSupport(const Model::AllianceSupport& value, ProtoWriter& writer);
// One support request per call; lists of requests belong to the records that embed them.
std::shared_ptr<Model::AllianceSupport> ReadAllianceSupport(std::shared_ptr<Model::AllianceSupport> existing,
                                                            ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
