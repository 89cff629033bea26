#pragma once

// Field lists of the login exchange: the login request, the login reply with the whole player (User), the
// world's state with the throne, the chat channel settings, the scheduled missions, and the server
// information that the distributor and the server list answer with.

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/MarchAlert.h"
#include "model/records/ServerInfo.h"
#include "model/records/ServerRecords.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Throne.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/LoginCodecs.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/UserComponentContracts.h"
#include "net/codec/WorldMarchCodecs.h"

namespace Tarnwick::Skarvo::Net {

// Platform and market: 1 to 5 and 1 to 3 are written, 0 is accepted on reading.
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

// The network end point is built from the host name and the port on first use, never sent.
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
        v(F<11>{}, self.ConquerorFlag);
        v(F<12>{}, self.ActiveUserCount);
        v(F<13>{}, self.TotalUserCount);
    }
};

// The service's secret never travels.
template <> struct Contract<Model::PusherConfig> {
    static constexpr const char* Name = "PusherConfig";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.AppID);
        v(F<2>{}, self.Key);
        v(F<3>{}, self.Cluster);
    }
};

// The cached mission row is not on the wire.
template <> struct Contract<Model::MissionStatus> {
    static constexpr const char* Name = "MissionStatus";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.missionID);
        v(F<3>{}, self.startTime);
        v(F<4>{}, self.endTime);
    }
};

// The three locations are always written; the history, the gifts and the titles stay with the server.
template <> struct Contract<Model::World::Throne> {
    static constexpr const char* Name = "Throne";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.location);
        v(F<11>{}, self.generation);
        v(F<12>{}, self.conqueredCount);
        v(F<13>{}, self.startTime);
        v(F<21>{}, self.capturedAllianceID);
        v(F<22>{}, self.capturedAllianceShortName);
        v(F<23>{}, self.updateTime);
        v(F<24>{}, self.flagLocation);
        v(F<25>{}, self.conqueredAllianceID);
        v(F<26>{}, self.conqueredAllianceMasterID);
        v(F<27>{}, self.marchAppearance);
        v(F<28>{}, self.flagStartLocation);
        v(F<29>{}, self.captureTime);
    }
};

// The highest values and the competition status id are not on the wire.
template <> struct Contract<Model::GameStates> {
    static constexpr const char* Name = "GameStates";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.serverID);
        v(F<2>{}, self.uniqueIdentifier);
        v(F<11>{}, self.serverName);
        v(F<12>{}, self.kingName);
        v(F<13>{}, self.kingGender);
        v(F<14>{}, self.flagID);
        v(F<15>{}, self.taxRate);
        v(F<21>{}, self.Throne);
    }
};

// Fields 4 to 9 and 23 are not assigned. Every component is merged into the one the User constructor made,
// so each keeps its back reference; the status component, the tag and the clock are not on the wire.
template <> struct Contract<Model::User> {
    static constexpr const char* Name = "User";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.clientObjectID);
        v(F<3>{}, self.serverObjectID);
        Component<10>(self.Account(), v);
        Component<11>(self.General(), v);
        Component<12>(self.City(), v);
        Component<13>(self.Inventory(), v);
        Component<14>(self.Army(), v);
        Component<15>(self.Research(), v);
        Component<16>(self.Hero(), v);
        Component<17>(self.World(), v);
        Component<18>(self.Talent(), v);
        Component<19>(self.Treatment(), v);
        Component<20>(self.Equipment(), v);
        Component<21>(self.Formation(), v);
        Component<22>(self.Buff(), v);
        Component<24>(self.Jail(), v);
        Component<25>(self.Alliance(), v);
        Component<26>(self.Statistics(), v);
        Component<27>(self.Quest(), v);
        Component<28>(self.Achievement(), v);
        Component<29>(self.Barter(), v);
        Component<30>(self.Auction(), v);
        Component<31>(self.Preference(), v);
        Component<32>(self.Community(), v);
        Component<33>(self.Vip(), v);
        Component<34>(self.Payment(), v);
        Component<35>(self.Attendance(), v);
        Component<36>(self.DivinePower(), v);
        Component<37>(self.MiniGame(), v);
        Component<38>(self.Competition(), v);
        Component<39>(self.Mission(), v);
        Component<40>(self.Skin(), v);
    }
    template <int32_t N, class C, class V> static void Component(C& component, V& v) {
        InlineRecord held{component};
        v(F<N>{}, held);
    }
};

// A reply without the player or the world's state is refused: the login cannot go on without them. The
// reply of a large account holds tens of thousands of records: they are read into one arena.
template <> struct Contract<Model::LoginResult> {
    static constexpr const char* Name = "LoginResult";
    static constexpr bool ReadsIntoArena = true;
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.User);
        v(F<2>{}, self.MarchAlerts);
        v(F<3>{}, self.Alliance);
        v(F<4>{}, self.Payment);
        v(F<5>{}, self.GameStates);
        v(F<6>{}, self.Created);
        v(F<7>{}, self.PusherConfig);
        v(F<8>{}, self.Competitions);
        v(F<9>{}, self.MissionStatuses);
        v(F<10>{}, self.ThroneTitleID);
    }
    static void AfterRead(const Model::LoginResult& record) {
        if (!record.User) throw ProtocolException("The login reply carries no User");
        if (!record.GameStates) throw ProtocolException("The login reply carries no GameStates");
    }
};

} // namespace Tarnwick::Skarvo::Net
