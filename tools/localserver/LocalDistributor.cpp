/*
 * Answers account lookups over loopback HTTP with the address of one game server. The answer is
 * encoded once in the constructor and copied into the handler, so the host and game port cannot
 * change afterwards. Each lookup first records its query for LastQuery and then picks the endless,
 * the empty or the normal body by two switches that can be flipped while the server runs.
 */
#include "tools/localserver/LocalDistributor.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "model/records/ServerInfo.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/WireValue.h"

namespace Tarnwick::Skarvo::Tools {

// The query is a string and needs the mutex; the two switches are single flags, so atomics are
// enough for the setters and the handler's threads.
struct LocalDistributor::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    // Nothing both before the first lookup and after a lookup that came without "p".
    std::optional<std::string> lastQuery;
    std::atomic<bool> empty{false};
    std::atomic<bool> endless{false};
};

// Port 0 binds a free port. Throws when binding fails, before the thread is started.
LocalDistributor::LocalDistributor(std::string gameHost, uint16_t gamePort, uint16_t port)
    : impl(std::make_unique<Impl>()) {
    auto info = std::make_shared<Model::ServerInfo>();
    info->ServerID = 1;
    info->HostName = std::move(gameHost);
    info->Port = gamePort;
    info->ServerName = "Local";
    Model::Net::ProtoWriter writer;
    Model::Net::WriteValue(info, writer);
    const auto bytes = writer.ToVector();
    // Built from the range of bytes, so zero bytes inside the encoded record are kept.
    const std::string answer(bytes.begin(), bytes.end());
    const auto lookup = [this, answer](const httplib::Request& request, httplib::Response& response) {
        {
            // Recorded ahead of the switches, so a lookup that gets an empty or endless body still
            // shows in LastQuery.
            std::lock_guard lock(impl->mutex);
            impl->lastQuery =
                request.has_param("p") ? std::optional(request.get_param_value("p")) : std::nullopt;
        }
        // Tested first: with both switches on, the endless body wins.
        if (impl->endless) {
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](std::size_t, httplib::DataSink& sink) {
                                                      const std::string block(64 << 10, 'x');
                                                      // Ends when the client has gone.
                                                      return sink.write(block.data(), block.size());
                                                  });
            return;
        }
        response.set_content(impl->empty ? std::string() : answer, "application/octet-stream");
    };
    // Asked with a GET; a POST is answered the same, for the clients' readers' tests.
    impl->server.Get("/Server/FindAccount", lookup);
    impl->server.Post("/Server/FindAccount", lookup);
    // A failed bind of either kind leaves a value that is not positive, which the check below
    // turns into the exception.
    impl->port = port == 0 ? impl->server.bind_to_any_port("127.0.0.1")
                           : (impl->server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (impl->port <= 0) throw std::runtime_error("The distributor cannot bind its port");
    impl->thread = std::thread([this] { impl->server.listen_after_bind(); });
}

// The thread must be joined before Impl goes, as the handler reads the query, the mutex and the
// switches through it.
LocalDistributor::~LocalDistributor() {
    impl->server.stop();
    if (impl->thread.joinable()) impl->thread.join();
}

uint16_t LocalDistributor::Port() const {
    return static_cast<uint16_t>(impl->port);
}

// Returns a copy made under the lock, so a lookup arriving later does not alter what the caller
// holds.
std::optional<std::string> LocalDistributor::LastQuery() const {
    std::lock_guard lock(impl->mutex);
    return impl->lastQuery;
}

void LocalDistributor::SetEmptyAnswer(bool empty) {
    impl->empty = empty;
}

// Takes effect at the next lookup; switching it off does not end a body already being sent.
void LocalDistributor::SetEndlessAnswer(bool endless) {
    impl->endless = endless;
}

} // namespace Tarnwick::Skarvo::Tools
