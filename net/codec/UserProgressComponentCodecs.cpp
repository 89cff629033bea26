/*
 * Gives six player components their wire codecs: the record codec template is instantiated here
 * for each type, and a Write and Read pair of plain functions forwards to it. The field numbers
 * come from the component contracts, so a change to the wire layout is made there and not in these
 * functions. Writing takes the component by const reference, while reading merges into the
 * component passed in and returns a pointer.
 */
#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

// The codecs of buffs, the jail, the alliance, statistics, quests and achievements; the player's other
// components have their own files beside this one.

namespace Tarnwick::Skarvo::Net {

// These explicit instantiations emit the codec's members in this translation unit. Each may appear
// only once in the program, so a component moved to another file must take its line along.
template struct RecordCodec<Model::UserComponents::UserBuffComponent>;
template struct RecordCodec<Model::UserComponents::UserJailComponent>;
template struct RecordCodec<Model::UserComponents::UserAllianceComponent>;
template struct RecordCodec<Model::UserComponents::UserStatisticsComponent>;
template struct RecordCodec<Model::UserComponents::UserQuestComponent>;
template struct RecordCodec<Model::UserComponents::UserAchievementComponent>;

namespace SkarvoSerializer {

// Only the component's fields are written; the tag and length scope around a nested record are the
// caller's work, as in the inline record member.
void WriteUserBuffComponent(const Model::UserComponents::UserBuffComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserBuffComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserBuffComponent>
ReadUserBuffComponent(std::shared_ptr<Model::UserComponents::UserBuffComponent> existing,
                      ProtoReader& reader) {
    // Moving hands on this function's own reference without another count change; a copy kept by
    // the caller still points to the object being merged into.
    return RecordCodec<Model::UserComponents::UserBuffComponent>::Read(std::move(existing), reader);
}
void WriteUserJailComponent(const Model::UserComponents::UserJailComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserJailComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserJailComponent>
ReadUserJailComponent(std::shared_ptr<Model::UserComponents::UserJailComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserJailComponent>::Read(std::move(existing), reader);
}
void WriteUserAllianceComponent(const Model::UserComponents::UserAllianceComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAllianceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAllianceComponent>
ReadUserAllianceComponent(std::shared_ptr<Model::UserComponents::UserAllianceComponent> existing,
                          ProtoReader& reader) {
    // The savings are held by value, so a message with field 23 twice merges both into the same
    // record.
    return RecordCodec<Model::UserComponents::UserAllianceComponent>::Read(std::move(existing), reader);
}
void WriteUserStatisticsComponent(const Model::UserComponents::UserStatisticsComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserStatisticsComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserStatisticsComponent>
ReadUserStatisticsComponent(std::shared_ptr<Model::UserComponents::UserStatisticsComponent> existing,
                            ProtoReader& reader) {
    // Reading is no overwrite: if the component already holds key 5 and the message brings key 5
    // again, the read fails.
    return RecordCodec<Model::UserComponents::UserStatisticsComponent>::Read(std::move(existing), reader);
}
void WriteUserQuestComponent(const Model::UserComponents::UserQuestComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserQuestComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserQuestComponent>
ReadUserQuestComponent(std::shared_ptr<Model::UserComponents::UserQuestComponent> existing,
                       ProtoReader& reader) {
    // A message without field 8 leaves the chapter quest index alone: 1 in a new component, the
    // earlier number in a reused one.
    return RecordCodec<Model::UserComponents::UserQuestComponent>::Read(std::move(existing), reader);
}
void WriteUserAchievementComponent(const Model::UserComponents::UserAchievementComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAchievementComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAchievementComponent>
ReadUserAchievementComponent(std::shared_ptr<Model::UserComponents::UserAchievementComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAchievementComponent>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
