#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceFlagComponent;
}

namespace Tarnwick::Skarvo::Model {

// A resolved game-server address: the numeric address text, its family and the port.
struct ServerEndPoint {
    enum class Family { IPv4, IPv6 };
    std::string Address;
    Family AddressFamily = Family::IPv4;
    int32_t Port = 0;
};

// One game server as the distributor and the server list describe it.
class ServerInfo {
public:
    static constexpr std::string_view TypeName = "ServerInfo";

    // The system resolver's answer for a host: every address in the resolver's order.
    using Resolver = std::function<std::vector<ServerEndPoint>(const std::string& hostName)>;

    bool ServerCrowded() const { return ActiveUserCount > 4999; }
    bool CanCreateUser() const { return ActiveUserCount <= 9999 && TotalUserCount < 50000; }
    // Any opening time other than the zero time means maintenance.
    bool OnMaintenance() const { return OpenTime != DateTime(); }
    // Resolved at first use and kept; a failed resolution keeps nothing, so the next use tries again.
    const ServerEndPoint& EndPoint();

    // The first IPv6 address when the system supports IPv6, otherwise the first IPv4 one, with `port`.
    // No usable address fails with "Couldn't resolve server address!".
    static ServerEndPoint GetEndPoint(const std::string& hostName, int32_t port);
    // Tests and platforms install their own resolver and IPv6 support; nothing installed means the system's.
    static void SetResolver(Resolver resolver, std::optional<bool> ipv6Supported = std::nullopt);

    int32_t ServerID = 0;
    std::optional<std::string> HostName;
    int32_t Port = 0;
    bool NewServer = false;
    DateTime OpenTime;
    std::optional<std::string> ServerName;
    std::optional<std::string> KingName;
    bool KingGender = false;
    int32_t FlagID = 0;
    std::optional<std::string> ConquerorShortName;
    std::shared_ptr<AllianceComponents::AllianceFlagComponent> ConquerorFlag;
    int32_t ActiveUserCount = 0;
    int32_t TotalUserCount = 0;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ServerID", self.ServerID);
        v("HostName", self.HostName);
        v("Port", self.Port);
        v("NewServer", self.NewServer);
        v("OpenTime", self.OpenTime);
        v("ServerName", self.ServerName);
        v("KingName", self.KingName);
        v("KingGender", self.KingGender);
        v("FlagID", self.FlagID);
        v("ConquerorShortName", self.ConquerorShortName);
        v("ActiveUserCount", self.ActiveUserCount);
        v("TotalUserCount", self.TotalUserCount);
    }

private:
    std::optional<ServerEndPoint> endPoint;
};

// The settings of the real-time channel service that carries world and alliance chat. The service's
// secret never travels to the client.
struct PusherConfig {
    static constexpr std::string_view TypeName = "PusherConfig";

    std::optional<std::string> AppID;
    std::optional<std::string> Key;
    std::optional<std::string> Cluster;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AppID", self.AppID);
        v("Key", self.Key);
        v("Cluster", self.Cluster);
    }
};

// Names of server pushes.
struct ServerMessage {
    static constexpr std::string_view Banished = "World/Banished";
};

} // namespace Tarnwick::Skarvo::Model
