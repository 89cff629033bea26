// Messages no channel service should send, and messages no client should send: the channel client reads
// every field with its type checked and drops a bad message with one log line; the local channel server
// refuses deep, long and endless input and frees what its subscribers leave behind.

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include <memory>

#include "core/LogLevel.h"
#include "core/Subscription.h"
#include "net/channel/ChannelClient.h"
#include "net/channel/ChannelMessage.h"
#include "tests/net/channel/RawWebSocket.h"
#include "tests/support/LogCapture.h"
#include "tools/localserver/LocalChannelServer.h"

namespace Tarnwick::Skarvo::Client::Channel {
namespace {

using namespace std::chrono_literals;
using Testing::LogCapture;
using Testing::RawWebSocket;
using Tools::LocalChannelServer;

std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(ChannelMessageTest, EveryFieldIsReadWithItsTypeChecked) {
    struct Case {
        std::string text;
        std::string why; // empty: read
    };
    const Case refused[] = {
        {R"({"event":"message","channel":5,"data":"x"})", "a channel that is not a text"},
        {R"({"event":"message","channel":"c","data":)" + Nested(500000) + "}",
         "nested deeper than 32 levels"},
        {R"({"event":"message","channel":"c","data":")" + std::string(ChannelMessage::MaxBytes, 'x') + "\"}",
         "longer than"},
        {"[]", "not a JSON object"},
        {"not json", "not a JSON object"},
        {R"({"event":7,"channel":"c"})", "no event name"},
        {R"({"channel":"c","data":"x"})", "no event name"},
    };
    for (const auto& [text, why] : refused) {
        std::string reason;
        EXPECT_FALSE(ReadChannelMessage(text, reason)) << text.substr(0, 80);
        EXPECT_NE(reason.find(why), std::string::npos) << reason;
    }

    std::string why;
    auto plain = ReadChannelMessage(R"({"event":"message","channel":"c","data":"eA=="})", why);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Data, "eA==");
    // Brackets inside texts are no nesting; a JSON value as data comes in its JSON form.
    auto bracketed =
        ReadChannelMessage(R"({"event":"e","channel":"c","data":")" + std::string(100, '[') + "\"}", why);
    ASSERT_TRUE(bracketed);
    EXPECT_EQ(bracketed->Data, std::string(100, '['));
    auto object = ReadChannelMessage(R"({"event":"e","channel":"c","data":{"a":[1,2]}})", why);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Data, R"({"a":[1,2]})");

    // The protocol's own events carry JSON in their data text, read with the same checks.
    auto established = ReadChannelMessage(
        R"({"event":"pusher:connection_established","data":"{\"socket_id\":\"1.2\"}"})", why);
    ASSERT_TRUE(established);
    EXPECT_EQ(established->SocketID, "1.2");
    auto wrongID =
        ReadChannelMessage(R"({"event":"pusher:connection_established","data":"{\"socket_id\":12}"})", why);
    ASSERT_TRUE(wrongID);
    EXPECT_FALSE(wrongID->SocketID);
    auto refusal = ReadChannelMessage(
        R"({"event":"pusher:subscription_error","channel":"c","data":"{\"error\":\"no\"}"})", why);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Reason, "no");
    auto deepReason = ReadChannelMessage(
        R"({"event":"pusher:error","data":")" + std::string(1000, '[') + std::string(1000, ']') + "\"}", why);
    ASSERT_TRUE(deepReason);
    EXPECT_EQ(deepReason->Reason.size(), 2000u) << "too deep to parse: the text itself";
}

TEST(ChannelClientHostileTest, BadMessagesAreDroppedWithOneLineEachAndTheConnectionStays) {
    LocalChannelServer::Options serverOptions;
    serverOptions.Encrypted = false;
    LocalChannelServer server(serverOptions);
    ChannelClient::Options options;
    options.Encrypted = false;
    options.Host = "127.0.0.1";
    options.Port = server.Port();
    ChannelClient client(server.Key(), options);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    LogCapture log;
    client.Connect();
    for (int i = 0; i < 500 && !client.IsConnected(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(client.IsConnected());
    client.Bind("public-news", [&](const std::string&, const std::string& data) {
        {
            std::lock_guard lock(mutex);
            events.push_back(data);
        }
        changed.notify_all();
    });
    client.Subscribe("public-news");
    ASSERT_TRUE(server.WaitForSubscribers("public-news", 1, 5s));

    server.SendRaw(R"({"event":"message","channel":5,"data":"x"})");
    server.SendRaw(R"({"event":"message","channel":"public-news","data":)" + Nested(1000000) + "}");
    // A published line that is no UTF-8 reaches the subscriber with the bad byte replaced.
    server.Publish("public-news", "message", "\xff broken");
    server.Publish("public-news", "message", "after");
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"\xef\xbf\xbd broken", "after"}));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(server.Connections(), 1u);
    const auto lines = log.Messages(LogLevel::Warning);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("a channel that is not a text"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("nested deeper"), std::string::npos);
    EXPECT_LT(lines[1].size(), 300u);
}

class ChannelServerHostileTest : public ::testing::Test {
protected:
    static LocalChannelServer::Options Plain() {
        LocalChannelServer::Options options;
        options.Encrypted = false;
        options.MaxQueuedBytes = 256 * 1024;
        return options;
    }
    static std::string Subscribe(const std::string& channel) {
        return R"({"event":"pusher:subscribe","data":{"channel":")" + channel + R"("}})";
    }
    // A new connection still gets its subscription: the server lives.
    void ExpectServing() {
        RawWebSocket probe(server.Port());
        ASSERT_TRUE(probe.Open());
        ASSERT_TRUE(probe.ReceiveWith("connection_established"));
        probe.Send(Subscribe("public-probe"));
        EXPECT_TRUE(probe.ReceiveWith("subscription_succeeded"));
    }
    template <class Predicate> static bool Eventually(Predicate done) {
        for (int i = 0; i < 500 && !done(); ++i)
            std::this_thread::sleep_for(10ms);
        return done();
    }

    LocalChannelServer server{Plain()};
};

TEST_F(ChannelServerHostileTest, DeepAndLongMessagesAreRefusedAndTheServerLives) {
    RawWebSocket deep(server.Port());
    ASSERT_TRUE(deep.Open());
    ASSERT_TRUE(deep.ReceiveWith("connection_established"));
    // Within the message size but too deep to copy: refused, the connection stays.
    deep.Send(R"({"event":"pusher:subscribe","data":{"channel":"public-a","x":)" + Nested(30000) + "}}");
    EXPECT_TRUE(deep.ReceiveWith("unreadable message"));
    deep.Send(R"({"event":"pusher:subscribe","data":")" + std::string(1000, '[') + "\"}");
    EXPECT_TRUE(deep.ReceiveWith("pusher:error")) << "a data text too deep to parse";
    deep.Send(Subscribe("public-a"));
    EXPECT_TRUE(deep.ReceiveWith("subscription_succeeded"));
    // A message 1,000,000 deep, or a 10 MB channel name, is over the size: the connection ends unread.
    deep.Send(R"({"event":"pusher:subscribe","data":{"channel":"public-b","x":)" + Nested(1000000) + "}}");
    EXPECT_FALSE(deep.Receive());
    RawWebSocket longName(server.Port());
    ASSERT_TRUE(longName.ReceiveWith("connection_established"));
    longName.Send(Subscribe(std::string(10 << 20, 'n')));
    EXPECT_FALSE(longName.Receive());
    ExpectServing();
}

TEST_F(ChannelServerHostileTest, AClientThatNeverReadsIsDroppedOnceItsAnswersPassTheBound) {
    RawWebSocket silent(server.Port(), "skarvo-local", 4096);
    ASSERT_TRUE(silent.Open());
    const std::string ping = R"({"event":"pusher:ping","data":{}})";
    // Each ping is answered with a pong it never reads; far fewer than this pass the bound.
    bool sending = true;
    for (int i = 0; i < 2000000 && sending && server.Dropped() == 0; ++i)
        sending = silent.Send(ping);
    EXPECT_TRUE(Eventually([&] { return server.Dropped() == 1; }));
    // The connection is gone: what the client sends now fails sooner or later.
    for (int i = 0; i < 100000 && sending; ++i)
        sending = silent.Send(ping);
    EXPECT_FALSE(sending);
    // A client that reads is not dropped.
    RawWebSocket reader(server.Port());
    ASSERT_TRUE(reader.ReceiveWith("connection_established"));
    for (int i = 0; i < 1000; ++i) {
        reader.Send(ping);
        ASSERT_TRUE(reader.ReceiveWith("pusher:pong"));
    }
    EXPECT_EQ(server.Dropped(), 1u);
    ExpectServing();
}

// Many clients that never read cannot together hold more than the total bound: one is dropped once all
// the answers waiting together would pass it, though its own queue is far below its own bound.
TEST_F(ChannelServerHostileTest, TheAnswersWaitingForAllClientsAreBoundedTogether) {
    auto options = Plain();
    options.MaxQueuedBytes = 1u << 30;
    options.MaxQueuedBytesTotal = 256 * 1024;
    LocalChannelServer bounded(options);
    RawWebSocket silent(bounded.Port(), "skarvo-local", 4096);
    ASSERT_TRUE(silent.Open());
    const std::string ping = R"({"event":"pusher:ping","data":{}})";
    bool sending = true;
    for (int i = 0; i < 2000000 && sending && bounded.Dropped() == 0; ++i)
        sending = silent.Send(ping);
    EXPECT_TRUE(Eventually([&] { return bounded.Dropped() == 1; }));
}

// The total bound falls on the connections that hold the memory: with many subscribers that never read,
// the one that reads gets every message and stays, and those furthest behind are dropped.
TEST_F(ChannelServerHostileTest, TheTotalBoundDropsThoseThatDoNotRead) {
    auto options = Plain();
    options.MaxQueuedBytes = 1u << 30;
    options.MaxQueuedBytesTotal = 256 * 1024;
    LocalChannelServer bounded(options);
    std::vector<std::unique_ptr<RawWebSocket>> silent;
    for (int i = 0; i < 16; ++i) {
        silent.push_back(std::make_unique<RawWebSocket>(bounded.Port(), "skarvo-local", 4096));
        ASSERT_TRUE(silent.back()->Open());
        silent.back()->Send(Subscribe("public-flood"));
    }
    RawWebSocket reader(bounded.Port());
    ASSERT_TRUE(reader.ReceiveWith("connection_established"));
    reader.Send(Subscribe("public-flood"));
    ASSERT_TRUE(reader.ReceiveWith("subscription_succeeded"));
    ASSERT_TRUE(Eventually([&] { return bounded.Subscribers("public-flood") == 17u; }));
    const std::string filler(8000, 'x');
    for (int i = 0; i < 600; ++i) {
        const std::string mark = "line-" + std::to_string(i) + "-";
        bounded.Publish("public-flood", "message", mark + filler);
        ASSERT_TRUE(reader.ReceiveWith(mark))
            << "the reader lost message " << i << " after " << bounded.Dropped() << " drops";
    }
    EXPECT_GE(bounded.Dropped(), 1u) << "the ones that never read hold no more than the bound";
    reader.Send(R"({"event":"pusher:ping","data":{}})");
    EXPECT_TRUE(reader.ReceiveWith("pusher:pong")) << "the reader stays";
}

// A burst of long lines fills every subscriber's queue alike: the total bound still falls on the twenty
// that never read, and the one that reads gets all 300 lines.
TEST_F(ChannelServerHostileTest, ABurstDropsTheSubscribersThatDoNotReadNotTheReader) {
    auto options = Plain();
    options.MaxQueuedBytes = 1u << 30;
    options.MaxQueuedBytesTotal = 4u << 20;
    LocalChannelServer bounded(options);
    std::vector<std::unique_ptr<RawWebSocket>> silent;
    for (int i = 0; i < 20; ++i) {
        silent.push_back(std::make_unique<RawWebSocket>(bounded.Port(), "skarvo-local", 4096));
        ASSERT_TRUE(silent.back()->Open());
        silent.back()->Send(Subscribe("public-burst"));
    }
    RawWebSocket reader(bounded.Port());
    ASSERT_TRUE(reader.ReceiveWith("connection_established"));
    reader.Send(Subscribe("public-burst"));
    ASSERT_TRUE(reader.ReceiveWith("subscription_succeeded"));
    ASSERT_TRUE(Eventually([&] { return bounded.Subscribers("public-burst") == 21u; }));
    const std::string filler(60 * 1024, 'x');
    for (int i = 0; i < 300; ++i)
        bounded.Publish("public-burst", "message", "line-" + std::to_string(i) + "-" + filler);
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(reader.ReceiveWith("line-" + std::to_string(i) + "-"))
            << "the reader lost line " << i << " after " << bounded.Dropped() << " drops";
    EXPECT_GE(bounded.Dropped(), 1u);
    reader.Send(R"({"event":"pusher:ping","data":{}})");
    EXPECT_TRUE(reader.ReceiveWith("pusher:pong")) << "the reader stays";
}

// Connections past the cap are closed as they open; a closed one frees its place.
TEST_F(ChannelServerHostileTest, ConnectionsPastTheCapAreClosedAsTheyOpen) {
    auto options = Plain();
    options.MaxConnections = 2;
    LocalChannelServer capped(options);
    RawWebSocket first(capped.Port());
    auto second = std::make_unique<RawWebSocket>(capped.Port());
    ASSERT_TRUE(first.ReceiveWith("connection_established"));
    ASSERT_TRUE(second->ReceiveWith("connection_established"));
    {
        RawWebSocket third(capped.Port());
        EXPECT_FALSE(third.ReceiveWith("connection_established"));
        EXPECT_TRUE(Eventually([&] { return capped.Turned() == 1; }));
    }
    first.Send(Subscribe("public-a"));
    EXPECT_TRUE(first.ReceiveWith("subscription_succeeded")) << "the connections inside the cap stay";
    second.reset();
    EXPECT_TRUE(Eventually([&] {
        RawWebSocket again(capped.Port());
        return again.ReceiveWith("connection_established").has_value();
    })) << "a closed connection frees its place";
}

TEST_F(ChannelServerHostileTest, ChannelNamesAreCappedAndTheirCountersFreed) {
    RawWebSocket client(server.Port());
    ASSERT_TRUE(client.ReceiveWith("connection_established"));
    client.Send(Subscribe(std::string(LocalChannelServer::MaxChannelName + 1, 'n')));
    EXPECT_TRUE(client.ReceiveWith("4009"));
    client.Send(Subscribe(std::string(LocalChannelServer::MaxChannelName, 'n')));
    EXPECT_TRUE(client.ReceiveWith("subscription_succeeded"));
    for (std::size_t i = 1; i < LocalChannelServer::MaxChannelsPerConnection; ++i) {
        client.Send(Subscribe("public-" + std::to_string(i)));
        ASSERT_TRUE(client.ReceiveWith("subscription_succeeded"));
    }
    client.Send(Subscribe("public-one-more"));
    EXPECT_TRUE(client.ReceiveWith("4100"));
    EXPECT_EQ(server.CountedChannels(), LocalChannelServer::MaxChannelsPerConnection);
    client.Send(R"({"event":"pusher:unsubscribe","data":{"channel":"public-1"}})");
    EXPECT_TRUE(Eventually(
        [&] { return server.CountedChannels() == LocalChannelServer::MaxChannelsPerConnection - 1; }));
    EXPECT_EQ(server.Subscribers("public-1"), 0u);
}

TEST_F(ChannelServerHostileTest, ALeavingSubscriberTakesItsCountersAlong) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Eventually([&] { return server.CountedChannels() == 0; }));
        RawWebSocket client(server.Port());
        ASSERT_TRUE(client.ReceiveWith("connection_established"));
        for (int i = 0; i < 20; ++i) {
            client.Send(Subscribe("public-" + std::to_string(round) + "-" + std::string(150, 'x') +
                                  std::to_string(i)));
            ASSERT_TRUE(client.ReceiveWith("subscription_succeeded"));
        }
        EXPECT_EQ(server.CountedChannels(), 20u);
    }
    EXPECT_TRUE(Eventually([&] { return server.CountedChannels() == 0; }));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client::Channel
