/*
 * Runs the channel client against a local server over real sockets: connecting, subscribing,
 * refusals, reconnecting and pings. The client's callbacks arrive on its connection thread, so
 * they store what they hear in a Recorder and wake the test thread, which waits with a time limit.
 * A private channel needs a token made for the current socket ID, so a test connects first and
 * subscribes afterwards, and has to subscribe again after a reconnect. The server's counters show
 * what reached the other side.
 */
#include "net/channel/ChannelClient.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/Subscription.h"
#include "tools/localserver/LocalChannelServer.h"

namespace Tarnwick::Skarvo::Client::Channel {
namespace {

using namespace std::chrono_literals;
using Tools::LocalChannelServer;

// What the client reports on its thread, for the test thread to wait on.
struct Recorder {
    // Guards the three lists: callbacks append under it, and Wait runs its predicate under it.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ConnectionState> states;
    std::vector<std::pair<std::string, std::string>> events; // event, data
    std::vector<std::pair<std::string, std::string>> errors; // channel, message

    // Returns false if the condition still does not hold when the time is up. The predicate runs
    // with the mutex held, so it must not lock it again.
    template <class Predicate> bool Wait(Predicate ready, std::chrono::milliseconds timeout = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return ready(*this); });
    }
    // Takes no lock itself, as its callers already hold the mutex and std::mutex cannot be locked
    // twice by one thread. The list keeps past states, so this counts connections made so far, not
    // open ones.
    std::size_t Connects() {
        return static_cast<std::size_t>(std::count(states.begin(), states.end(), ConnectionState::Connected));
    }
};

class ChannelClientTest : public ::testing::Test {
protected:
    // The handlers keep a reference to the recorder, so it must outlive the client; tests declare
    // the recorder first, which destroys it last. Connect is left to the test, so the handlers are
    // in place before the first state is reported.
    std::unique_ptr<ChannelClient> MakeClient(LocalChannelServer& server, Recorder& recorder,
                                              ChannelClient::Authorizer authorize) {
        ChannelClient::Options options;
        options.Cluster = "local";
        options.Host = "127.0.0.1";
        options.Port = server.Port();
        // The client accepts the server's certificate because it is passed in here; the last test
        // shows what happens with a different one.
        options.TrustedCertificatesPem = server.CertificatePem();
        options.Authorize = std::move(authorize);
        // Short delays let a reconnect finish well within the five seconds that Wait allows.
        options.ReconnectDelay = 20ms;
        options.MaxReconnectDelay = 200ms;
        auto client = std::make_unique<ChannelClient>(server.Key(), options);
        client->OnStateChanged([&recorder](ConnectionState state) {
            {
                std::lock_guard lock(recorder.mutex);
                recorder.states.push_back(state);
            }
            // Notifying after the lock is released lets the woken thread take the mutex at once.
            recorder.changed.notify_all();
        });
        client->OnError([&recorder](const std::string& channel, const std::string& message) {
            {
                std::lock_guard lock(recorder.mutex);
                recorder.errors.emplace_back(channel, message);
            }
            recorder.changed.notify_all();
        });
        return client;
    }

    void Listen(ChannelClient& client, Recorder& recorder, const std::string& channel) {
        client.Bind(channel, [&recorder](const std::string& event, const std::string& data) {
            {
                std::lock_guard lock(recorder.mutex);
                recorder.events.emplace_back(event, data);
            }
            recorder.changed.notify_all();
        });
    }

    // As a fixture member the server is new for each test, so its counters start afresh, and it
    // outlives the client created in the test body.
    LocalChannelServer server{LocalChannelServer::Options{}};
};

TEST_F(ChannelClientTest, SubscribesWithTheServersAuthorisationOverTlsAndReceivesEvents) {
    Recorder recorder;
    auto client = MakeClient(server, recorder, [this](const std::string& channel, const std::string& id) {
        // The order turns round here: the client passes channel and ID, while the server takes the
        // ID first. Both are strings, so a swap would compile and end in a refusal.
        return std::optional<std::string>(server.Authorize(id, channel));
    });
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // URL begins with the prefix.
    EXPECT_EQ(client->Url().rfind("wss://127.0.0.1:", 0), 0u);
    client->Connect();
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.Connects() == 1; }));
    EXPECT_FALSE(client->SocketID().empty());

    client->Subscribe("private-world");
    Listen(*client, recorder, "private-world");
    client->Subscribe("public-news");
    Listen(*client, recorder, "public-news");
    // Both subscriptions must be counted by the server before anything is published, since
    // Subscribe does not wait for the answer.
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    ASSERT_TRUE(server.WaitForSubscribers("public-news", 1, 5s));

    server.Publish("private-world", "message", "bGluZQ==");
    // Nobody subscribed to this channel. It is published between the other two, so if it were
    // delivered it would take the place of the news event in the list.
    server.Publish("private-other", "message", "bm90IG1pbmU=");
    server.Publish("public-news", "news", "plain");
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.events.size() == 2; }));
    EXPECT_EQ(recorder.events[0], (std::pair<std::string, std::string>{"message", "bGluZQ=="}));
    EXPECT_EQ(recorder.events[1], (std::pair<std::string, std::string>{"news", "plain"}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(client->IsSubscribed("private-world"));

    // Dropping every subscription: the server stops sending.
    client->UnsubscribeAll();
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 0, 5s));
    EXPECT_FALSE(client->IsSubscribed("private-world"));
}

TEST_F(ChannelClientTest, AWrongOrMissingAuthorisationIsRefusedAndReportedOnce) {
    Recorder recorder;
    auto client =
        MakeClient(server, recorder,
                   [this](const std::string& channel, const std::string& id) -> std::optional<std::string> {
                       if (channel == "private-wrong")
                           return server.Authorize(id + "1", channel); // another socket's
                       // The key is right, but the zeros after it were not made by the server for
                       // this socket.
                       if (channel == "private-forged") return server.Key() + ":" + std::string(64, '0');
                       // A token that is not UTF-8 (it used to end the client: the JSON writer threw on
                       // the connection's thread) is refused on the client's side and sent without.
                       if (channel == "private-binary") return server.Authorize(id, channel) + "\xFF";
                       // Without a token the request is still sent, which is why the server counts
                       // four refusals and not three.
                       return std::nullopt;
                   });
    client->Connect();
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.Connects() == 1; }));
    for (const char* channel : {"private-wrong", "private-forged", "private-none", "private-binary"})
        client->Subscribe(channel);
    // Errors arrive in the order of the subscriptions, so each can be checked by its index.
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.errors.size() == 4; }));
    EXPECT_EQ(recorder.errors[0].first, "private-wrong");
    EXPECT_EQ(recorder.errors[2].first, "private-none");
    EXPECT_EQ(recorder.errors[3].first, "private-binary");

    // Not retried: no further attempt reaches the server and the connection stays up.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(server.Refusals(), 4u);
    EXPECT_EQ(server.Subscriptions(), 0u);
    // One connection in total means that a refusal did not make the client reconnect.
    EXPECT_EQ(server.Connections(), 1u);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(client->IsSubscribed("private-wrong"));
}

// Nothing thrown on the connection's thread ends the client: a channel name that is not UTF-8 is reported
// as not sent, and a listener that throws loses its event while the next one still arrives.
TEST_F(ChannelClientTest, WhatFailsOnTheConnectionsThreadIsReportedAndTheClientGoesOn) {
    Recorder recorder;
    auto client = MakeClient(server, recorder, [](const std::string&, const std::string&) {
        return std::optional<std::string>();
    });
    client->Connect();
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.Connects() == 1; }));
    // The byte FF never occurs in UTF-8, so this name cannot be written into a JSON message.
    client->Subscribe("public-\xFF");
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.errors.size() == 1; }));
    EXPECT_EQ(recorder.errors[0].first, "public-\xFF");
    EXPECT_FALSE(client->IsSubscribed("public-\xFF"));

    client->Subscribe("public-news");
    // Touched only inside the listener, so it needs no lock.
    int heard = 0;
    client->Bind("public-news", [&recorder, &heard](const std::string& event, const std::string& data) {
        // Throws before anything is recorded, so the single entry awaited below has to be the
        // second event.
        if (++heard == 1) throw std::runtime_error("a listener's fault");
        {
            std::lock_guard lock(recorder.mutex);
            recorder.events.emplace_back(event, data);
        }
        recorder.changed.notify_all();
    });
    ASSERT_TRUE(server.WaitForSubscribers("public-news", 1, 5s));
    server.Publish("public-news", "news", "first");
    server.Publish("public-news", "news", "second");
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.events.size() == 1; }));
    EXPECT_EQ(recorder.events[0].second, "second");
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(ChannelClientTest, ADroppedConnectionComesBackWithANewSocketAndNoSubscriptions) {
    Recorder recorder;
    auto client = MakeClient(server, recorder, [this](const std::string& channel, const std::string& id) {
        return std::optional<std::string>(server.Authorize(id, channel));
    });
    client->Connect();
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.Connects() == 1; }));
    const std::string first = client->SocketID();
    client->Subscribe("private-world");
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));

    server.DropConnections();
    // Waiting for a second Connected state, not for IsConnected, avoids being satisfied by the old
    // connection before its loss is noticed.
    ASSERT_TRUE(recorder.Wait([](Recorder& r) { return r.Connects() == 2; }));
    EXPECT_NE(client->SocketID(), first);
    EXPECT_FALSE(client->IsSubscribed("private-world"));
    EXPECT_TRUE(server.WaitForSubscribers("private-world", 0, 5s));
    // The owner subscribes again with an authorisation for the new socket.
    client->Subscribe("private-world");
    ASSERT_TRUE(server.WaitForSubscribers("private-world", 1, 5s));
    EXPECT_TRUE(recorder.errors.empty());
    // The server counts connections over its lifetime, so the dropped one is included.
    EXPECT_EQ(server.Connections(), 2u);
}

TEST(ChannelClientServerTest, PingsAreAnswered) {
    LocalChannelServer::Options options;
    // Client and server must both have encryption switched off to understand each other.
    options.Encrypted = false;
    options.PingInterval = 30ms;
    LocalChannelServer server(options);
    ChannelClient::Options clientOptions;
    clientOptions.Encrypted = false;
    clientOptions.Host = "127.0.0.1";
    clientOptions.Port = server.Port();
    ChannelClient client(server.Key(), clientOptions);
    client.Connect();
    // Waits up to 200 * 10 ms = 2 s for two pongs, which a ping every 30 ms allows many times
    // over. Two show that the client goes on answering after the first.
    for (int i = 0; i < 200 && server.Pongs() < 2; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(server.Pongs(), 2u);
    EXPECT_TRUE(client.IsConnected());
}

TEST(ChannelClientServerTest, AnUntrustedCertificateFailsAndRetriesWithAGrowingDelay) {
    LocalChannelServer server(LocalChannelServer::Options{});
    Recorder recorder;
    ChannelClient::Options options;
    options.Host = "127.0.0.1";
    options.Port = server.Port();
    // The certificate comes from a second, temporary server, so it does not match the one the
    // client meets. Only its text is kept.
    options.TrustedCertificatesPem = LocalChannelServer(LocalChannelServer::Options{}).CertificatePem();
    options.ReconnectDelay = 20ms;
    options.MaxReconnectDelay = 80ms;
    ChannelClient client(server.Key(), options);
    client.OnStateChanged([&recorder](ConnectionState state) {
        {
            std::lock_guard lock(recorder.mutex);
            recorder.states.push_back(state);
        }
        recorder.changed.notify_all();
    });
    client.Connect();
    // With waits of 20, 40, 80, 80 ms and so on, attempts start at about 0, 20, 60, 140, 220, 300
    // and 380 ms: seven at most. A constant 20 ms could give about twenty and break the upper
    // limit.
    std::this_thread::sleep_for(400ms);
    client.Disconnect();
    // Connects is called below without a lock of its own, so the mutex is held to the end of the
    // test.
    std::lock_guard lock(recorder.mutex);
    const auto attempts =
        std::count(recorder.states.begin(), recorder.states.end(), ConnectionState::Connecting);
    EXPECT_GE(attempts, 2);
    EXPECT_LE(attempts, 10); // 20, 40, 80, 80 ... ms: a handful, not a busy loop
    EXPECT_EQ(recorder.Connects(), 0u);
    // The handshake fails before the server counts a connection.
    EXPECT_EQ(server.Connections(), 0u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Client::Channel
