/*
 * Declares write and read functions for the login records on top of the RecordCodec templates,
 * needing only forward declarations of the models. A caller hands a record to a writer by
 * reference, or passes an existing object to a reader and goes on with the shared pointer that
 * comes back. The field numbers behind these functions stand in the records' Contract
 * specializations, so code that merely passes records along does not depend on them.
 */
#pragma once

// Writers and readers of the login exchange, the whole player and the server information.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
class GameStates;
// The fixed int32_t type makes this declaration complete, so the enumeration can be passed and
// returned by value below without its list of names. The definition must name the same underlying
// type.
enum class GameStatistics : int32_t;
class LoginParameter;
struct LoginResult;
class MissionStatus;
struct PusherConfig;
class ServerInfo;
class User;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class Throne;
}

namespace Tarnwick::Skarvo::Net {

// These declarations keep including files from emitting the codecs' code themselves. Each needs
// one matching explicit instantiation in the program, made where the record's contract is visible,
// or the link fails.
extern template struct RecordCodec<Model::LoginParameter>;
extern template struct RecordCodec<Model::ServerInfo>;
extern template struct RecordCodec<Model::PusherConfig>;
extern template struct RecordCodec<Model::MissionStatus>;
extern template struct RecordCodec<Model::World::Throne>;
extern template struct RecordCodec<Model::GameStates>;
extern template struct RecordCodec<Model::User>;
extern template struct RecordCodec<Model::LoginResult>;
extern template struct EnumCodec<Model::GameStatistics>;

namespace SkarvoSerializer {

void WriteLoginParameter(const Model::LoginParameter& value, ProtoWriter& writer);
std::shared_ptr<Model::LoginParameter> ReadLoginParameter(std::shared_ptr<Model::LoginParameter> existing,
                                                          ProtoReader& reader);
void WriteServerInfo(const Model::ServerInfo& value, ProtoWriter& writer);
std::shared_ptr<Model::ServerInfo> ReadServerInfo(std::shared_ptr<Model::ServerInfo> existing,
                                                  ProtoReader& reader);
void WritePusherConfig(const Model::PusherConfig& value, ProtoWriter& writer);
std::shared_ptr<Model::PusherConfig> ReadPusherConfig(std::shared_ptr<Model::PusherConfig> existing,
                                                      ProtoReader& reader);
void WriteMissionStatus(const Model::MissionStatus& value, ProtoWriter& writer);
std::shared_ptr<Model::MissionStatus> ReadMissionStatus(std::shared_ptr<Model::MissionStatus> existing,
                                                        ProtoReader& reader);
void WriteThrone(const Model::World::Throne& value, ProtoWriter& writer);
std::shared_ptr<Model::World::Throne> ReadThrone(std::shared_ptr<Model::World::Throne> existing,
                                                 ProtoReader& reader);
void WriteGameStates(const Model::GameStates& value, ProtoWriter& writer);
std::shared_ptr<Model::GameStates> ReadGameStates(std::shared_ptr<Model::GameStates> existing,
                                                  ProtoReader& reader);
void WriteUser(const Model::User& value, ProtoWriter& writer);
std::shared_ptr<Model::User> ReadUser(std::shared_ptr<Model::User> existing, ProtoReader& reader);
void WriteLoginResult(const Model::LoginResult& value, ProtoWriter& writer);
// The contract's AfterRead throws ProtocolException for an incomplete reply, testing User before
// GameStates: a reply with field 1 but no field 5 fails on GameStates.
std::shared_ptr<Model::LoginResult> ReadLoginResult(std::shared_ptr<Model::LoginResult> existing,
                                                    ProtoReader& reader);
// The statistic as field 1, whatever its number; the reader takes the value of field 1 unchecked.
void WriteGameStatistics(Model::GameStatistics value, ProtoWriter& writer);
// A number without an enumerator still comes back as a valid value of the fixed int32_t type, so a
// switch over the result needs a default.
Model::GameStatistics ReadGameStatistics(ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
