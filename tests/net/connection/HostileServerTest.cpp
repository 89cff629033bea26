// Game servers that misbehave on purpose (silent at each stage of the connection, garbage where the
// handshake answer belongs, frames over the size cap, floods of unknown notices): the connection ends in
// the one soft restart, bounded in time, with the reason in the log, and the log stays small.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/ExceptionCode.h"
#include "net/connection/Communicator.h"
#include "tests/net/connection/HostilePeer.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;
using Model::Net::Communicator;
using Session = HostilePeer::Session;

// Bounds short enough for tests, each well apart from the others.
Communicator::Timeouts TestTimeouts() {
    // Starts from the defaults. Fields not set here, such as WarningBurst, keep theirs, and the
    // flood test counts on that.
    Communicator::Timeouts bounds;
    bounds.Connect = 1000ms;
    bounds.Handshake = 150ms;
    bounds.FrameStall = 150ms;
    // Four times the stall bound, so a frame that arrives in small steps can pass FrameStall each
    // time and still run into this one.
    bounds.Frame = 600ms;
    bounds.Request = 250ms;
    return bounds;
}

std::vector<uint8_t> NoticeBody(const std::string& name) {
    return Tools::LocalGameServer::ReplyBody(name, Tools::ServerReply::None());
}

class HostileServerTest : public LoopbackFixture {
protected:
    // For conditions that no action on the queue announces.
    bool PollUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        // The condition comes first, so one that already holds succeeds without running the queue.
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            queue.WaitAndRun(5ms);
        }
        return true;
    }
    // Bounds and endpoint are set before Start(), which without an endpoint restarts instead of
    // connecting.
    void StartAgainst(HostilePeer& peer) {
        net->SetTimeouts(TestTimeouts());
        net->SetGameServerEndPoint(LocalEndPoint(peer.Port()));
        net->Start();
    }
};

struct Stage {
    const char* name;
    std::function<void(Session&)> script;
    bool request;                // the client sends a request once connected
    // Matched as part of the log line, so a shortened reason is enough and an empty one accepts
    // any drop.
    std::string reason;          // in the log line of the drop
    std::optional<int32_t> code; // the error code shown, if any (AnyError: at most one, of any code)
};

// Garbage where the answer belongs usually fails its padding, sometimes its length or marker (code 100).
constexpr int32_t AnyError = -1;

void Answered(Session& s) {
    if (s.ReadKeyBlock()) s.Write(s.Answer());
}

class HostileStageTest : public HostileServerTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(HostileStageTest, EndsInOneRestartWithItsReason) {
    const Stage& stage = GetParam();
    LogCapture log;
    HostilePeer peer(LocalPrivateKey(), [&](Session& s, int) {
        stage.script(s);
        // Keeps the socket open after the stage's script, so the drop comes from the client's own
        // bounds or checks and not from the server closing.
        s.HoldUntilClosed();
    });
    const auto start = std::chrono::steady_clock::now();
    StartAgainst(peer);
    if (stage.request) {
        ASSERT_TRUE(RunUntil([&] { return connected; }));
        net->Request<int32_t>("test/Anything");
    }
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; })) << stage.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // Leaves time for a second restart to show up; without it the count below could be 1 merely
    // because it was read early.
    Settle(100ms);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(connected);
    if (stage.code == AnyError)
        EXPECT_LE(errors.size(), 1u);
    else
        EXPECT_EQ(errors, stage.code ? std::vector<int32_t>{*stage.code} : std::vector<int32_t>{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Game server connection dropped: " + stage.reason))
        << stage.name;
}

constexpr int32_t InvalidPacket = static_cast<int32_t>(ExceptionCode::NetInvalidPacket);

// The last argument names each case after its `name`. Googletest makes these part of the test
// names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Loopback, HostileStageTest,
    ::testing::Values(
        Stage{"SilentAfterAccepting", [](Session&) {}, false, "no handshake answer within 150 ms", {}},
        Stage{"SilentAfterTheKeyBlock",
              [](Session& s) { s.ReadKeyBlock(); },
              false,
              "no handshake answer within 150 ms",
              {}},
        Stage{"SilentAfterTheKeyExchange",
              [](Session& s) { Answered(s); },
              true,
              "no answer to test/Anything within 250 ms",
              {}},
        Stage{"SilentAfterAHeaderOf8MiB",
              [](Session& s) {
                  Answered(s);
                  // Exactly the cap, so the length is accepted and the client waits for a body
                  // that never comes. With no body the frame is 16 header bytes, padded to 32, all
                  // of which are sent.
                  auto frame = s.Frame(0, {}, Communicator::MaxBodyLength);
                  frame.resize(32);
                  s.Write(frame);
              },
              false,
              "a frame stalled: nothing for 150 ms with 32 of its bytes in",
              {}},
        Stage{"SilentAfter20CipherBytes",
              [](Session& s) {
                  Answered(s);
                  auto frame = s.Frame(0, NoticeBody("Some/Notice"));
                  frame.resize(20);
                  s.Write(frame);
              },
              false,
              "a frame stalled",
              {}},
        Stage{"SilentHalfWayThroughABody",
              [](Session& s) {
                  Answered(s);
                  // 4016 plain bytes make 4032 cipher bytes, of which 2016 go out. The body need
                  // not be a readable notice, as the frame never completes.
                  auto frame = s.Frame(0, std::vector<uint8_t>(4000, 7));
                  frame.resize(frame.size() / 2);
                  s.Write(frame);
              },
              false,
              "a frame stalled",
              {}},
        Stage{"TrickledFrame",
              [](Session& s) {
                  Answered(s);
                  // One byte every 40 ms never stalls, but the frame takes too long as a whole.
                  const auto frame = s.Frame(0, std::vector<uint8_t>(4000, 7));
                  // Sixty bytes at 40 ms would take 2.4 s, four times the 600 ms bound, which
                  // falls at about the fifteenth byte. Write() returns false once the client has
                  // gone, and that ends the loop early.
                  for (std::size_t i = 0; i < 60 && s.Write({frame[i]}); ++i)
                      std::this_thread::sleep_for(40ms);
              },
              false,
              "a frame took longer than 600 ms",
              {}},
        Stage{"GarbageAfterTheKeyBlock",
              [](Session& s) {
                  // The key block is read first so that the garbage stands where the client
                  // expects the answer.
                  if (!s.ReadKeyBlock()) return;
                  std::vector<uint8_t> garbage(4096);
                  for (std::size_t i = 0; i < garbage.size(); ++i)
                      garbage[i] = static_cast<uint8_t>(i * 131 + 7);
                  s.Write(garbage);
              },
              false, "", AnyError},
        Stage{"FrameOverTheCap",
              [](Session& s) {
                  Answered(s);
                  // One byte more than the stage with the 8 MiB header: here the length itself is
                  // refused, with an error code, before a stall bound runs out.
                  auto frame = s.Frame(0, {}, Communicator::MaxBodyLength + 1);
                  frame.resize(32);
                  s.Write(frame);
              },
              false, "Frame body of 8388609 bytes is over the limit", InvalidPacket}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of SilentAfterTheKeyExchange: again a request without an answer, but 20 notices
// 30 ms apart keep the line busy for about 600 ms, well past the 250 ms request bound. Only the
// request is given up.
TEST_F(HostileServerTest, ARequestLeftUnansweredWhileTheServerTalksIsDroppedNotTheConnection) {
    HostilePeer peer(LocalPrivateKey(), [](Session& s, int) {
        Answered(s);
        // Waits for the request, so the notices cover the time in which it goes unanswered.
        if (!s.ReadRequest()) return;
        // Notices keep coming, the request is never answered.
        for (int i = 0; i < 20; ++i) {
            s.Write(s.Frame(0, NoticeBody("Some/Notice")));
            std::this_thread::sleep_for(30ms);
        }
        s.HoldUntilClosed();
    });
    StartAgainst(peer);
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    net->Request<int32_t>("test/Forgotten");
    EXPECT_EQ(net->CurrentCommunicator()->OutstandingRequests(), 1u);
    ASSERT_TRUE(PollUntil([&] { return net->CurrentCommunicator()->OutstandingRequests() == 0; }));
    Settle(100ms);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(connected);
}

TEST_F(HostileServerTest, AFloodOfUnknownNoticesLogsAFewShortLines) {
    Connect();
    LogCapture log;
    const std::string huge(1 << 20, 'N');
    server->PushNotice(huge, {});
    for (int i = 0; i < 500; ++i)
        server->PushNotice("Nobody/Listens", {});
    server->SetRoute("test/One", [](const auto&) { return Tools::ServerReply::Empty(); });
    bool answered = false;
    net->Request<int32_t>("test/One")->AddComplete([&](auto&, const std::any&) { answered = true; });
    ASSERT_TRUE(RunUntil([&] { return answered; })) << "the connection stays";
    const auto lines = log.Messages(LogLevel::Warning);
    // 501 notices were pushed, yet the number of warnings equals the burst exactly.
    EXPECT_EQ(lines.size(), TestTimeouts().WarningBurst);
    for (const auto& line : lines)
        EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
    ASSERT_FALSE(lines.empty());
    // The huge name was pushed first, so it has the first line: a short beginning and its size, 1
    // << 20 = 1048576 bytes.
    EXPECT_NE(lines[0].find("NNNN... (1048576 bytes)"), std::string::npos) << lines[0];
}

TEST_F(HostileServerTest, EventsOfAReplacedConnectionChangeNothing) {
    Connect();
    net->SetAccount(std::make_shared<Model::LoginParameter>());
    // The server's close reaches the queue, but a new connection starts before it runs.
    server->CloseSessions();
    const auto deadline = std::chrono::steady_clock::now() + Bound;
    while (queue.Count() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms); // not run: the close stays queued
    // Without the old close in the queue the rest would pass without testing anything.
    ASSERT_GT(queue.Count(), 0u);
    net->Start();
    EXPECT_FALSE(connected) << "a new connection is not connected until it succeeds";
    // Running the queue now also delivers the old connection's close, while the new one is being
    // set up.
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    Settle(100ms);
    EXPECT_EQ(restarts, 0) << "the old connection's close is not this one's";
    EXPECT_TRUE(net->AccountPrepared());
    EXPECT_TRUE(connected);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
