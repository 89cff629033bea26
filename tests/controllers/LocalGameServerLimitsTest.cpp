// The local game server against peers that hold on to it: more connections than it takes, connections
// that stop half-way through the key block or a frame, and an accept that fails for want of descriptors.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "net/connection/Cipherer.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LocalGameServerLimits : public ::testing::Test {
protected:
    std::unique_ptr<Tools::LocalGameServer> Serve(std::size_t maxSessions, std::chrono::milliseconds stall) {
        Tools::LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.MaxSessions = maxSessions;
        options.StallTimeout = stall;
        return std::make_unique<Tools::LocalGameServer>(options);
    }
    std::unique_ptr<asio::ip::tcp::socket> Connect(uint16_t port) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io);
        socket->connect({asio::ip::address_v4::loopback(), port});
        return socket;
    }
    // Whether the server closes the connection within `bound` (it becomes readable and reads nothing).
    static bool ClosedWithin(asio::ip::tcp::socket& socket, std::chrono::milliseconds bound) {
        pollfd watch{socket.native_handle(), POLLIN, 0};
        if (::poll(&watch, 1, static_cast<int>(bound.count())) <= 0) return false;
        char byte = 0;
        return ::recv(socket.native_handle(), &byte, 1, 0) <= 0;
    }
    asio::io_context io;
};

// At the cap a new connection takes the place of the oldest one not logged in; the others stay.
TEST_F(LocalGameServerLimits, AtTheCapTheOldestConnectionNotLoggedInGivesItsPlace) {
    auto server = Serve(2, 60s);
    auto first = Connect(server->Port());
    auto second = Connect(server->Port());
    ASSERT_TRUE(server->WaitForSessions(2, 5s));
    auto third = Connect(server->Port());
    ASSERT_TRUE(server->WaitForSessions(3, 5s));
    EXPECT_TRUE(ClosedWithin(*first, 2s));
    EXPECT_FALSE(ClosedWithin(*second, 200ms)) << "one place was wanted";
    EXPECT_FALSE(ClosedWithin(*third, 200ms));
}

TEST_F(LocalGameServerLimits, UnfinishedKeyBlocksAndFramesAreClosedAfterTheStallTimeout) {
    auto server = Serve(8, 300ms);
    auto silent = Connect(server->Port());
    auto partial = Connect(server->Port());
    const std::vector<uint8_t> some(20, 0x41);
    asio::write(*partial, asio::buffer(some));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ClosedWithin(*silent, 3s));
    EXPECT_TRUE(ClosedWithin(*partial, 3s));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms) << "not before the timeout";
}

// With the descriptors used up, accepts fail for a while; once some are free again the server takes the
// waiting connections.
TEST_F(LocalGameServerLimits, AcceptGoesOnAfterRunningOutOfDescriptors) {
    auto server = Serve(64, 60s);
    // The client sockets are made first: connecting them needs no descriptor, accepting them does.
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> clients;
    for (int i = 0; i < 6; ++i) {
        clients.push_back(std::make_unique<asio::ip::tcp::socket>(io));
        clients.back()->open(asio::ip::tcp::v4());
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    std::size_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++open;
    rlimit tight = saved;
    tight.rlim_cur = open + 1; // room for one accepted connection at most
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    for (auto& client : clients)
        client->connect({asio::ip::address_v4::loopback(), server->Port()});
    std::this_thread::sleep_for(300ms);
    const bool allTaken = server->WaitForSessions(clients.size(), 0ms);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_FALSE(allTaken) << "the limit held the accepts back";
    EXPECT_TRUE(server->WaitForSessions(clients.size(), 5s)) << "every waiting connection is taken";
    auto later = Connect(server->Port());
    EXPECT_TRUE(server->WaitForSessions(clients.size() + 1, 5s));
}

// A peer that finishes the key handshake, then reads nothing: the notices pushed to it wait in its outbox
// until the bound, and the session is closed instead of growing the server.
TEST_F(LocalGameServerLimits, ASessionThatReadsNothingIsClosedPastItsOutboxBound) {
    Tools::LocalGameServer::Options options;
    options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
    options.MaxOutboxBytes = 1u << 20;
    options.LoginTimeout = std::chrono::minutes(1); // the outbox bound closes it, not the login's
    Tools::LocalGameServer server(options);
    auto peer = Connect(server.Port());
    const int small = 4096;
    ::setsockopt(peer->native_handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    Model::Net::Cipherer cipherer;
    cipherer.Initialize();
    std::vector<uint8_t> blob(Model::Net::Cipherer::HeaderBytes().begin(),
                              Model::Net::Cipherer::HeaderBytes().end());
    const auto keySet = cipherer.KeySet();
    blob.insert(blob.end(), keySet.begin(), keySet.end());
    const Model::Net::Cipherer::PublicKey key(
        Model::Net::Cipherer::PublicKey::BlobFromPem(options.PrivateKeyPem));
    asio::write(*peer, asio::buffer(key.Encrypt(blob)));
    ASSERT_TRUE(server.WaitForReady(1, 5s));

    // 16 MB of notices, 64 kB each, with nobody reading.
    const std::vector<uint8_t> bulk(64 * 1024, 0x41);
    for (int i = 0; i < 256; ++i)
        server.PushNotice("local/Bulk", {bulk});
    // The server's thread takes the pushes in order: once it ran this, every one was written or queued.
    std::atomic<bool> pushed = false;
    server.After(0ms, [&] { pushed = true; });
    for (int i = 0; i < 500 && !pushed; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(pushed);
    // Reading now drains what the kernel held, then the close.
    std::size_t read = 0;
    bool closed = false;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::vector<uint8_t> buffer(1 << 16);
    while (!closed && std::chrono::steady_clock::now() < deadline) {
        pollfd watch{peer->native_handle(), POLLIN, 0};
        if (::poll(&watch, 1, 200) <= 0) continue;
        const ssize_t n = ::recv(peer->native_handle(), buffer.data(), buffer.size(), 0);
        if (n <= 0)
            closed = true;
        else
            read += static_cast<std::size_t>(n);
    }
    EXPECT_TRUE(closed) << "the session that read nothing is closed; read " << read;
    EXPECT_LT(read, 8u << 20) << "far less than was pushed ever left the server";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
