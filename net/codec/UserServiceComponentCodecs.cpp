/*
 * Compiles the codecs of eight player record types into this translation unit and puts plain write
 * and read functions in front of them. A writer passes the record and the caller's ProtoWriter to
 * the RecordCodec of its type; a reader passes on an existing object and a ProtoReader and returns
 * what the codec returns. The functions hold no state and have no error handling of their own, so
 * they can be called in whatever order the message needs.
 */
#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

// The codecs of payment, attendance, divine powers, the mini game, competitions, missions and skins; the
// player's other components have their own files beside this one.

namespace Tarnwick::Skarvo::Net {

// An explicit instantiation definition generates the codec's members here, whether or not this
// file uses them. The template must be fully defined by this point, and a program may hold just
// one such definition per type. The lines stand in the namespace of RecordCodec, before
// SkarvoSerializer opens, because an unqualified instantiation has to be in the template's own
// namespace.
template struct RecordCodec<Model::UserComponents::UserPaymentComponent>;
template struct RecordCodec<Model::UserComponents::UserAttendanceComponent>;
template struct RecordCodec<Model::UserComponents::UserDivinePowerComponent>;
// Has a codec of its own, so it can be written and read without a UserDivinePowerComponent around
// it.
template struct RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>;
template struct RecordCodec<Model::UserComponents::UserMiniGameComponent>;
template struct RecordCodec<Model::UserComponents::UserCompetitionComponent>;
template struct RecordCodec<Model::UserComponents::UserMissionComponent>;
template struct RecordCodec<Model::UserComponents::UserSkinComponent>;

namespace SkarvoSerializer {

// The record comes by reference, so a caller that holds a pointer must rule out null before
// dereferencing it. The wrapper adds no key, length or other byte to what the codec writes.
void WriteUserPaymentComponent(const Model::UserComponents::UserPaymentComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserPaymentComponent>::Write(value, writer);
}
// The pointer is taken by value: a caller that passes a copy keeps its own reference, while one
// that moves its pointer in gives it up and must store the result, as in p =
// ReadUserPaymentComponent(std::move(p), reader). A null pointer is passed on unchecked.
std::shared_ptr<Model::UserComponents::UserPaymentComponent>
ReadUserPaymentComponent(std::shared_ptr<Model::UserComponents::UserPaymentComponent> existing,
                         ProtoReader& reader) {
    // Moving hands over this function's reference instead of adding one to the count; the
    // parameter must not be used after this.
    return RecordCodec<Model::UserComponents::UserPaymentComponent>::Read(std::move(existing), reader);
}
void WriteUserAttendanceComponent(const Model::UserComponents::UserAttendanceComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAttendanceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAttendanceComponent>
ReadUserAttendanceComponent(std::shared_ptr<Model::UserComponents::UserAttendanceComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAttendanceComponent>::Read(std::move(existing), reader);
}
void WriteUserDivinePowerComponent(const Model::UserComponents::UserDivinePowerComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserDivinePowerComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserDivinePowerComponent>
ReadUserDivinePowerComponent(std::shared_ptr<Model::UserComponents::UserDivinePowerComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserDivinePowerComponent>::Read(std::move(existing), reader);
}
void WriteDivinePowerSkillUsedInfo(const Model::UserComponents::DivinePowerSkillUsedInfo& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>::Write(value, writer);
}
// The reader must stand at the data of this record: the codec is chosen by the function called,
// not by anything found in the input.
std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo>
ReadDivinePowerSkillUsedInfo(std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>::Read(std::move(existing), reader);
}
void WriteUserMiniGameComponent(const Model::UserComponents::UserMiniGameComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMiniGameComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMiniGameComponent>
ReadUserMiniGameComponent(std::shared_ptr<Model::UserComponents::UserMiniGameComponent> existing,
                          ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserMiniGameComponent>::Read(std::move(existing), reader);
}
void WriteUserCompetitionComponent(const Model::UserComponents::UserCompetitionComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserCompetitionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCompetitionComponent>
ReadUserCompetitionComponent(std::shared_ptr<Model::UserComponents::UserCompetitionComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCompetitionComponent>::Read(std::move(existing), reader);
}
void WriteUserMissionComponent(const Model::UserComponents::UserMissionComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMissionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMissionComponent>
ReadUserMissionComponent(std::shared_ptr<Model::UserComponents::UserMissionComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserMissionComponent>::Read(std::move(existing), reader);
}
void WriteUserSkinComponent(const Model::UserComponents::UserSkinComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserSkinComponent>::Write(value, writer);
}
// Callers should keep the returned pointer even if they passed an object in, since the signature
// does not promise that the same object comes back.
std::shared_ptr<Model::UserComponents::UserSkinComponent>
ReadUserSkinComponent(std::shared_ptr<Model::UserComponents::UserSkinComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserSkinComponent>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
