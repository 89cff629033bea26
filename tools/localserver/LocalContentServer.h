#pragma once

// The content side of the local server, over HTTP on loopback: the configuration folder
// ("/config/<address>/<version>/Config.json"), the version file ("/ver/<distributor>/version_info"), the
// patch version and the bundle folder ("/patchAOS/<address>/<version>/patchVersion", ".../<patch>/hashes"
// and ".../<patch>/<bundle>", from the folder the bundle builder wrote) and the shop catalogue
// ("/game/<distributor>/ShopPackages.json"). Any address and version are served. Tests can make a file
// answer otherwise for a number of requests, and read how often each file was asked for.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Tools {

class LocalContentServer {
public:
    struct Options {
        uint16_t Port = 0;
        // The folder with "hashes" and the bundles.
        std::filesystem::path BundlesFolder;
        uint16_t DistributorPort = 0;
        int32_t PatchVersion = 1;
        std::string LatestVersion = "0.1.0";
        std::string MinimumVersion = "0.1.0";
        // One line per request on standard error.
        bool LogRequests = false;
        // The configuration's switch of the developer test panel (only developer builds of the client have
        // one).
        bool NeedDoodleUI = false;
        // The configuration's "DLAbortLimit": frames a bundle download may go without progress.
        int32_t DownloadAbortLimit = 128;
    };
    // Another answer for a file (the last segment of its address), for `times` requests (-1: always).
    // With `Endless` the body never ends: filler bytes follow `Body` until the client goes (a hostile
    // host); sent chunked, or under a Content-Length of `DeclaredLength` when that is not 0.
    struct Fault {
        int Status = 200;
        std::string Body;
        int Times = -1;
        bool Endless = false;
        std::uint64_t DeclaredLength = 0;
    };

    explicit LocalContentServer(Options options);
    ~LocalContentServer();
    LocalContentServer(const LocalContentServer&) = delete;
    LocalContentServer& operator=(const LocalContentServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:<port>".
    std::string Origin() const;
    void SetDistributorPort(uint16_t port);
    // The configuration's switch of the developer test panel from now on.
    void SetNeedDoodleUI(bool on);
    void SetVersions(std::string latest, std::string minimum);
    void SetFault(const std::string& file, Fault fault);
    void ClearFaults();
    // A bundle file's answer starts only after this pause (a slow host), for every request of it.
    void SetAnswerDelay(const std::string& file, std::chrono::milliseconds delay);
    // Requests of a file so far (the last segment of the address).
    int Count(const std::string& file) const;
    // Bundles served (whole answers of bundle files).
    int BundlesServed() const;
    // Bytes of endless bodies sent so far.
    std::uint64_t EndlessBytesSent() const;
    // The Config.json the server answers with (built from its own origin and the distributor's port).
    std::string ConfigJson() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Tarnwick::Skarvo::Tools
