/*
 * Answers a game client's downloads over loopback HTTP: configuration, versions, bundle files and
 * the shop catalogue. Each route first goes through Faulted, which counts the request and may
 * answer it in place of the normal handler. The handlers run on the HTTP library's threads while
 * the setters are called from others, so state that can change sits in Impl under one mutex or in
 * atomics. The constructor registers the routes, binds the port and only then starts the listening
 * thread; the destructor raises the stopping flag, stops the server and joins that thread.
 */
#include "tools/localserver/LocalContentServer.h"

#include "tools/localserver/LocalPaymentRoutes.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Tarnwick::Skarvo::Tools {

namespace {

// Accepts 1 to 128 ASCII letters, digits, dots, underscores and hyphens, with no dot in front. A
// name that passes holds no path separator and cannot be "..", so joining it to the bundle folder
// stays inside that folder: "hashes" passes, "../hashes" does not.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

// The whole file in one read: a bundle is megabytes, and a read character by character keeps its answer
// back so long (an unoptimised build takes about half a second for the largest) that the client's stall
// check gives the download up before its first byte.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Opening at the end makes the first tellg the file's size, so the string can be allocated
    // once; binary mode keeps that size equal to the bytes read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A short read sets the stream's fail state, so a file that shrank after it was measured gives
    // nothing instead of a body padded with zeros.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

} // namespace

// The mutex guards the counters, the fault and delay maps and the options that have setters. The
// remaining options and the port do not change once the constructor is done, so they are read
// without it.
struct LocalContentServer::Impl {
    Options options;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::chrono::milliseconds> delays;
    std::map<std::string, int> counts;
    int bundlesServed = 0;

    // Counts the request; true (with the answer set) when a fault answers it.
    bool Faulted(const std::string& file, httplib::Response& response) {
        // Held until the return, as the fault is changed in place inside the map. The mutex is not
        // recursive: a handler must call Faulted before it takes the lock itself.
        std::lock_guard lock(mutex);
        ++counts[file];
        auto it = faults.find(file);
        if (it == faults.end()) return false;
        Fault& fault = it->second;
        // A used-up fault stays in the map but no longer answers. With Times 2, two requests take
        // it to 1 and 0 and the third gets the normal answer; a negative value is not counted down
        // and so lasts.
        if (fault.Times == 0) return false;
        if (fault.Times > 0) --fault.Times;
        response.status = fault.Status;
        if (!fault.Endless) {
            response.set_content(fault.Body, "application/octet-stream");
            return true;
        }
        // The library calls this after Faulted has returned and released the lock, so the body is
        // copied: SetFault or ClearFaults may change the map meanwhile. The offset is the number
        // of bytes already sent: with a 10-byte body, offset 0 writes those 10 bytes and offset 10
        // starts the 65536-byte filler blocks.
        auto provide = [this, head = fault.Body](std::size_t offset, httplib::DataSink& sink) {
            static const std::string filler(64 * 1024, 'x');
            if (stopping) return false;
            bool written = true;
            if (offset < head.size())
                written = sink.write(head.data() + offset, head.size() - offset);
            else
                written = sink.write(filler.data(), filler.size());
            if (written) endlessBytes += offset < head.size() ? head.size() - offset : filler.size();
            // False ends the answer, either because the client has gone or because the server is
            // being destroyed.
            return written && !stopping;
        };
        if (fault.DeclaredLength != 0)
            response.set_content_provider(
                static_cast<std::size_t>(fault.DeclaredLength), "application/octet-stream",
                [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    return provide(offset, sink);
                });
        else
            response.set_chunked_content_provider("application/octet-stream", provide);
        return true;
    }
    // Atomic because the body providers read it on the library's threads without the mutex.
    std::atomic<bool> stopping{false};
    std::atomic<std::uint64_t> endlessBytes{0};
};

// The handlers capture this, which holds because the class cannot be copied and the destructor
// joins the thread before Impl goes. Throws when the port cannot be bound; no thread is running at
// that point.
LocalContentServer::LocalContentServer(Options options) : impl(std::make_unique<Impl>()) {
    impl->options = std::move(options);
    auto& server = impl->server;
    if (impl->options.LogRequests)
        server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::clog << "content: " << request.method << " " << request.path << " " << response.status
                      << "\n";
        });
    server.Get(R"(/config/([^/]+)/([^/]+)/Config\.json)",
               [this](const httplib::Request&, httplib::Response& response) {
                   if (impl->Faulted("Config.json", response)) return;
                   response.set_content(ConfigJson(), "application/json");
               });
    server.Get(R"(/ver/([^/]+)/version_info)", [this](const httplib::Request&, httplib::Response& response) {
        if (impl->Faulted("version_info", response)) return;
        // Taken after Faulted has released it. Both versions are read under one lock, so an answer
        // cannot pair a new latest version with an old minimum.
        std::lock_guard lock(impl->mutex);
        response.set_content(impl->options.LatestVersion + "\n" + impl->options.MinimumVersion + "\n",
                             "text/plain");
    });
    server.Get(R"(/patchAOS/([^/]+)/([^/]+)/patchVersion)",
               [this](const httplib::Request&, httplib::Response& response) {
                   if (impl->Faulted("patchVersion", response)) return;
                   response.set_content(std::to_string(impl->options.PatchVersion), "text/plain");
               });
    server.Get(R"(/patchAOS/([^/]+)/([^/]+)/([0-9]+)/([^/]+))", [this](const httplib::Request& request,
                                                                       httplib::Response& response) {
        // The groups are address, version, patch and file; only the last two are used. The file
        // name is also the key for faults, delays and counts.
        const std::string file = request.matches[4];
        if (impl->Faulted(file, response)) return;
        std::chrono::milliseconds delay{0};
        {
            // The lock ends with this block, before the sleep, so a slow file does not hold up
            // other requests or the setters.
            std::lock_guard lock(impl->mutex);
            if (auto it = impl->delays.find(file); it != impl->delays.end()) delay = it->second;
        }
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        // The patch is compared as text, so with patch 1 a request for "01" gets a 404. Such a
        // request has already been counted and delayed.
        if (std::to_string(impl->options.PatchVersion) != request.matches[3].str() || !PlainName(file)) {
            response.status = 404;
            return;
        }
        // Only plain names from the bundle folder itself.
        const auto bytes = ReadFile(impl->options.BundlesFolder / file);
        if (!bytes) {
            response.status = 404;
            return;
        }
        // The list of hashes is not a bundle, and answers by a fault or a 404 have returned before
        // this point, so none of them raise the number.
        if (file != "hashes") {
            std::lock_guard lock(impl->mutex);
            ++impl->bundlesServed;
        }
        response.set_content(*bytes, "application/octet-stream");
    });
    server.Get(R"(/game/([^/]+)/ShopPackages\.json)",
               [this](const httplib::Request&, httplib::Response& response) {
                   if (impl->Faulted("ShopPackages.json", response)) return;
                   response.set_content(LocalShopCatalogue(), "application/json");
               });
    server.Get("/game/DefaultShopPackages.json",
               [this](const httplib::Request&, httplib::Response& response) {
                   if (impl->Faulted("DefaultShopPackages.json", response)) return;
                   response.set_content(LocalShopCatalogue(), "application/json");
               });
    // The two bind calls report differently, a port number or a bool; both are turned into the
    // port, or a value that is not positive on failure. Binding here, and not on the thread, lets
    // Port and Origin answer as soon as the constructor returns.
    impl->port = impl->options.Port == 0
                     ? server.bind_to_any_port("127.0.0.1")
                     : (server.bind_to_port("127.0.0.1", impl->options.Port) ? impl->options.Port : -1);
    if (impl->port <= 0) throw std::runtime_error("The content server cannot bind its port");
    // The call blocks until the server is stopped, hence a thread of its own.
    impl->thread = std::thread([this] { impl->server.listen_after_bind(); });
}

LocalContentServer::~LocalContentServer() {
    // Raised before the stop and the join: an endless body would otherwise keep its worker busy
    // for as long as the client reads, and the join would wait for it.
    impl->stopping = true;
    impl->server.stop();
    if (impl->thread.joinable()) impl->thread.join();
}

uint16_t LocalContentServer::Port() const {
    return static_cast<uint16_t>(impl->port);
}

std::string LocalContentServer::Origin() const {
    return "http://127.0.0.1:" + std::to_string(impl->port);
}

// Config.json is built anew for each request, so the port can be set after both servers have
// started and shows in the next answer.
void LocalContentServer::SetDistributorPort(uint16_t port) {
    std::lock_guard lock(impl->mutex);
    impl->options.DistributorPort = port;
}

void LocalContentServer::SetNeedDoodleUI(bool on) {
    std::lock_guard lock(impl->mutex);
    impl->options.NeedDoodleUI = on;
}

void LocalContentServer::SetVersions(std::string latest, std::string minimum) {
    std::lock_guard lock(impl->mutex);
    impl->options.LatestVersion = std::move(latest);
    impl->options.MinimumVersion = std::move(minimum);
}

// Replaces an earlier pause for the file; zero removes it. Only the bundle folder's route looks at
// the pauses, "hashes" included, and an answer by a fault skips them.
void LocalContentServer::SetAnswerDelay(const std::string& file, std::chrono::milliseconds delay) {
    std::lock_guard lock(impl->mutex);
    impl->delays[file] = delay;
}

// Replaces the file's earlier fault together with what was left of its Times; the request count
// goes on.
void LocalContentServer::SetFault(const std::string& file, Fault fault) {
    std::lock_guard lock(impl->mutex);
    impl->faults[file] = std::move(fault);
}

// Pauses and counts stay. An endless body already being sent continues, since its provider holds
// its own copy.
void LocalContentServer::ClearFaults() {
    std::lock_guard lock(impl->mutex);
    impl->faults.clear();
}

// Looks up without inserting; a file that was not asked for counts 0. Requests answered by a fault
// are included.
int LocalContentServer::Count(const std::string& file) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->counts.find(file);
    return it == impl->counts.end() ? 0 : it->second;
}

int LocalContentServer::BundlesServed() const {
    std::lock_guard lock(impl->mutex);
    return impl->bundlesServed;
}

std::uint64_t LocalContentServer::EndlessBytesSent() const {
    return impl->endlessBytes;
}

// Copies the changeable options under the lock and builds the text outside it. The ordered JSON
// type keeps the keys in the order written here.
std::string LocalContentServer::ConfigJson() const {
    uint16_t distributor;
    bool doodle;
    int32_t abortLimit;
    {
        std::lock_guard lock(impl->mutex);
        distributor = impl->options.DistributorPort;
        doodle = impl->options.NeedDoodleUI;
        abortLimit = impl->options.DownloadAbortLimit;
    }
    nlohmann::ordered_json config = {{"NeedDoodleUI", doodle},
                                     {"DistributorAddr", "127.0.0.1"},
                                     {"DistributorPort", distributor},
                                     {"LogEnabled", true},
                                     {"DLThreadCount", 4},
                                     {"DLAbortLimit", abortLimit},
                                     {"BundlesURL", Origin()},
                                     {"OriginURL", Origin()},
                                     {"TargetFrameRate", 30}};
    return config.dump(2);
}

} // namespace Tarnwick::Skarvo::Tools
