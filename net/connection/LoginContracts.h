#pragma once

// The messages of the login road that the connection needs before the codec carries them in full:
// LoginParameter and ServerInfo (every field this model holds), PusherConfig, and LoginResult in its
// interim form: the player as its id (the User message's field 1), Created, PusherConfig and
// ThroneTitleID. The player's components, the alliance, alerts, payment, game states, competitions and
// missions wait for their codecs; a reply holding them is read with those fields skipped.

#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "net/codec/Codec.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationCodecs.h"
#include "net/codec/EnumerationWire.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::LoginParameter> {
    static constexpr const char* Name = "LoginParameter";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.platform);
        v(F<2>{}, self.key);
        v(F<3>{}, self.token);
        v(F<4>{}, self.extra);
        v(F<11>{}, self.market);
        v(F<12>{}, self.osVersion);
        v(F<13>{}, self.countryCode);
        v(F<14>{}, self.language);
        v(F<15>{}, self.osType);
    }
};

// Field 11 (the conqueror's flag) is not held by this model and is skipped when read.
template <> struct Contract<Model::ServerInfo> {
    static constexpr const char* Name = "ServerInfo";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.ServerID);
        v(F<2>{}, self.HostName);
        v(F<3>{}, self.Port);
        v(F<4>{}, self.NewServer);
        v(F<5>{}, self.OpenTime);
        v(F<6>{}, self.ServerName);
        v(F<7>{}, self.KingName);
        v(F<8>{}, self.KingGender);
        v(F<9>{}, self.FlagID);
        v(F<10>{}, self.ConquerorShortName);
        v(F<12>{}, self.ActiveUserCount);
        v(F<13>{}, self.TotalUserCount);
    }
};

template <> struct Contract<Model::PusherConfig> {
    static constexpr const char* Name = "PusherConfig";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AppID);
        v(F<2>{}, self.Key);
        v(F<3>{}, self.Cluster);
    }
};

extern template struct RecordCodec<Model::LoginParameter>;
extern template struct RecordCodec<Model::ServerInfo>;
extern template struct RecordCodec<Model::PusherConfig>;

// LoginResult's interim codec (written by hand, see above).
template <> struct RecordCodec<Model::LoginResult> {
    static void Write(const Model::LoginResult& value, ProtoWriter& writer);
    static std::shared_ptr<Model::LoginResult> Read(std::shared_ptr<Model::LoginResult> existing,
                                                    ProtoReader& reader);
};

} // namespace Tarnwick::Skarvo::Net
