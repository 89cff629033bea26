#pragma once

// Asks the distributor, a plain HTTP service, which game server holds the account, keeps the answer as
// the current server and hands its address to the connection front.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/records/ServerInfo.h"

namespace Tarnwick::Skarvo::Client::Controller {

class NetController;

class DistributorController {
public:
    // Bounds of the lookup's HTTP request (the lookup itself has no retry): the answer is a small record,
    // so a longer one (a server that streams without end) fails the lookup.
    static constexpr int32_t ConnectTimeoutSeconds = 5;
    static constexpr int32_t ReadTimeoutSeconds = 10;
    static constexpr int32_t TotalTimeoutSeconds = 30;
    static constexpr uint64_t MaxAnswerBytes = 64u << 10;

    DistributorController(NetController& net, std::string distributorAddr, int32_t distributorPort,
                          std::string applicationVersion);

    // "{address}:{port}".
    std::string LoadServerUrl() const;
    // "/Server/FindAccount?p=" and the URL-encoded JSON array of the version and the account key.
    static std::string FindAccountTarget(const std::string& version, const std::string& accountKey);

    const std::shared_ptr<Model::ServerInfo>& ServerInfo() const { return serverInfo; }
    void SetServerInfo(std::shared_ptr<Model::ServerInfo> info) { serverInfo = std::move(info); }

    // The lookup as a step function resumed once per frame: Step returns true while it runs. Dropping it
    // abandons the request (waiting at most for the HTTP bounds above).
    class Lookup {
    public:
        virtual ~Lookup() = default;
        virtual bool Step() = 0;
        // Why the lookup set no endpoint, when it failed.
        virtual const std::optional<std::string>& Failure() const = 0;
    };
    std::unique_ptr<Lookup> ConnectGameServer();

private:
    NetController& net;
    std::string distributorAddr;
    int32_t distributorPort;
    std::string applicationVersion;
    std::shared_ptr<Model::ServerInfo> serverInfo;
};

} // namespace Tarnwick::Skarvo::Client::Controller
