/*
 * Instantiates the codecs for login, server, mission, throne and user records, plus the one for
 * GameStatistics, and forwards the named functions to them. Control runs from a named function to
 * the codec's static Write or Read and, for records, on to the field lists supplied through
 * LoginContracts.h. No state is kept here between calls; the position in the message belongs to
 * the reader or writer passed in.
 */
#include "net/codec/LoginCodecs.h"

#include "net/codec/LoginContracts.h"

namespace Tarnwick::Skarvo::Net {

// An explicit instantiation compiles all members of the codec, so an error in a contract shows up
// in this source even when nobody calls the function concerned.
template struct RecordCodec<Model::LoginParameter>;
template struct RecordCodec<Model::ServerInfo>;
template struct RecordCodec<Model::PusherConfig>;
template struct RecordCodec<Model::MissionStatus>;
template struct RecordCodec<Model::World::Throne>;
template struct RecordCodec<Model::GameStates>;
template struct RecordCodec<Model::User>;
template struct RecordCodec<Model::LoginResult>;
// An enumeration, not a record, so it uses EnumCodec and needs an EnumWire entry instead of a
// Contract.
template struct EnumCodec<Model::GameStatistics>;

namespace SkarvoSerializer {

void WriteLoginParameter(const Model::LoginParameter& value, ProtoWriter& writer) {
    RecordCodec<Model::LoginParameter>::Write(value, writer);
}
// The caller's reference is moved through to the codec without a copy, which avoids extra
// reference counting. A caller that passes a copy keeps its own reference to the old object.
std::shared_ptr<Model::LoginParameter> ReadLoginParameter(std::shared_ptr<Model::LoginParameter> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::LoginParameter>::Read(std::move(existing), reader);
}
void WriteServerInfo(const Model::ServerInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::ServerInfo>::Write(value, writer);
}
std::shared_ptr<Model::ServerInfo> ReadServerInfo(std::shared_ptr<Model::ServerInfo> existing,
                                                  ProtoReader& reader) {
    return RecordCodec<Model::ServerInfo>::Read(std::move(existing), reader);
}
void WritePusherConfig(const Model::PusherConfig& value, ProtoWriter& writer) {
    RecordCodec<Model::PusherConfig>::Write(value, writer);
}
std::shared_ptr<Model::PusherConfig> ReadPusherConfig(std::shared_ptr<Model::PusherConfig> existing,
                                                      ProtoReader& reader) {
    return RecordCodec<Model::PusherConfig>::Read(std::move(existing), reader);
}
void WriteMissionStatus(const Model::MissionStatus& value, ProtoWriter& writer) {
    RecordCodec<Model::MissionStatus>::Write(value, writer);
}
std::shared_ptr<Model::MissionStatus> ReadMissionStatus(std::shared_ptr<Model::MissionStatus> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::MissionStatus>::Read(std::move(existing), reader);
}
// Throne lives in Model::World, but the function name drops the namespace. A second type called
// Throne would need another function name for its reader, since readers that differ only in their
// pointer type are easily confused.
void WriteThrone(const Model::World::Throne& value, ProtoWriter& writer) {
    RecordCodec<Model::World::Throne>::Write(value, writer);
}
std::shared_ptr<Model::World::Throne> ReadThrone(std::shared_ptr<Model::World::Throne> existing,
                                                 ProtoReader& reader) {
    return RecordCodec<Model::World::Throne>::Read(std::move(existing), reader);
}
void WriteGameStates(const Model::GameStates& value, ProtoWriter& writer) {
    RecordCodec<Model::GameStates>::Write(value, writer);
}
std::shared_ptr<Model::GameStates> ReadGameStates(std::shared_ptr<Model::GameStates> existing,
                                                  ProtoReader& reader) {
    return RecordCodec<Model::GameStates>::Read(std::move(existing), reader);
}
void WriteUser(const Model::User& value, ProtoWriter& writer) {
    RecordCodec<Model::User>::Write(value, writer);
}
std::shared_ptr<Model::User> ReadUser(std::shared_ptr<Model::User> existing, ProtoReader& reader) {
    return RecordCodec<Model::User>::Read(std::move(existing), reader);
}
// The record is passed as const, so writing cannot change its direct members.
void WriteLoginResult(const Model::LoginResult& value, ProtoWriter& writer) {
    RecordCodec<Model::LoginResult>::Write(value, writer);
}
std::shared_ptr<Model::LoginResult> ReadLoginResult(std::shared_ptr<Model::LoginResult> existing,
                                                    ProtoReader& reader) {
    return RecordCodec<Model::LoginResult>::Read(std::move(existing), reader);
}
// Its range covers all 32-bit numbers, so the range check turns none of them away. Negative ones
// cost ten bytes after the key, numbers from 0 to 127 only one.
void WriteGameStatistics(Model::GameStatistics value, ProtoWriter& writer) {
    EnumCodec<Model::GameStatistics>::Write(value, writer);
}
// The result may be a number that no enumerator names, so code that switches on it needs a default
// branch.
Model::GameStatistics ReadGameStatistics(ProtoReader& reader) {
    return EnumCodec<Model::GameStatistics>::Read(reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
