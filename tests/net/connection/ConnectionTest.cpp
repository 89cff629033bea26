// The connection against the local server over loopback: handshake, frames, requests, notices and the
// faults the connection must survive, each bounded in time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <asio.hpp>
#include <gtest/gtest.h>

#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Net::Cipherer;
using Model::Net::Communicator;
using Model::Net::NetRequest;
using Tools::LocalGameServer;
using Tools::ServerReply;

// Encodes a lone value with the client's own writer, for use as a reply's result or as one
// argument of a notice.
std::vector<uint8_t> Int32Body(int32_t value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<int32_t>::Write(value, writer);
    return writer.ToVector();
}

std::vector<uint8_t> TextBody(const std::string& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<std::string>::Write(value, writer);
    return writer.ToVector();
}

class ConnectionTest : public LoopbackFixture {
protected:
    // Waits, off the main thread's queue, until the request's answer was read by the receiving thread.
    static bool RunUntilArrived(const NetRequest& request) {
        // The steady clock keeps the bound right even if the system time is changed during the
        // wait.
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        // Polls without running the main thread's queue, so the answer has been read but its
        // handlers have not run when this returns true. That gap is what the late-handler check
        // needs.
        while (!request.Completed()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends a request for an int32 and waits for its completion on the main thread.
    std::optional<int32_t> RoundTrip(const std::string& route) {
        // Stays empty if an error or no answer came within the bound, so a caller's comparison
        // fails instead of hanging. Adding the handler after the send is fine because completions
        // are handed over on this thread, inside RunUntil.
        std::optional<int32_t> value;
        auto request = net->Request<int32_t>(route);
        request->AddComplete(
            [&](NetRequest&, const std::any& result) { value = std::any_cast<int32_t>(result); });
        RunUntil([&] { return value.has_value(); });
        return value;
    }
};

TEST(LocalKeyTest, TheLocalPrivateKeyIsReadableByItsOwnerAlone) {
    struct stat info {};
    ASSERT_EQ(::stat(SKARVO_LOCAL_PRIVATE_KEY, &info), 0);
    // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ConnectionTest, HandshakeSendsTheKeySetAndTakesTheSequenceBases) {
    // The second and third values are the sequence bases the server hands out: 7 for the client's
    // frames and 41 for its own.
    MakeServer({0, 7, 41, {}});
    server->SetRoute("test/Echo", [](const auto& request) {
        // Returns the first argument's bytes undecoded, so the text comes back right only if an
        // argument and a reply's value are encoded alike. An absent argument turns into an empty
        // body.
        return ServerReply::Value(request.Args.at(0).value_or(std::vector<uint8_t>()));
    });
    Connect();
    const auto blob = server->LastKeyBlob();
    // Four header bytes followed by the 48 bytes of key and IV.
    ASSERT_EQ(blob.size(), 52u);
    EXPECT_TRUE(std::equal(blob.begin(), blob.begin() + 4, Cipherer::HeaderBytes().begin()));

    std::optional<std::string> echoed;
    auto request = net->Request<std::string>("test/Echo", std::string("hello"));
    request->AddComplete(
        [&](NetRequest&, const std::any& result) { echoed = std::any_cast<std::string>(result); });
    ASSERT_TRUE(RunUntil([&] { return echoed.has_value(); }));
    EXPECT_EQ(*echoed, "hello");
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Route, "test/Echo");
    EXPECT_EQ(received[0].Sequence, 8) << "base 7: the first client frame carries 8";
    const auto stamped = TimeHelper::DecodeTickValue(received[0].TimeStamp);
    // Both times come from the same machine, so five seconds of ticks in either direction is ample
    // slack for a slow run.
    EXPECT_LT(std::llabs(stamped.Ticks() - TimeHelper::Now().Ticks()), 5 * TimeSpan::TicksPerSecond);
    EXPECT_EQ(net->CurrentCommunicator()->ServerSequence(), 42)
        << "base 41: the first server frame carried 42";
    EXPECT_EQ(spinner, 0) << "the spinner count goes back down when the reply is processed";
    EXPECT_EQ(restarts, 0);
}

TEST_F(ConnectionTest, NegativeBasesStartAtOne) {
    // A base of -3 counted up plainly would give -2; both directions must start from 0 instead, so
    // the first frame each way carries 1.
    MakeServer({0, -3, -3, {}});
    server->SetRoute("test/One", [](const auto&) { return ServerReply::Value(Int32Body(1)); });
    Connect();
    EXPECT_EQ(RoundTrip("test/One"), 1);
    EXPECT_EQ(server->Requests().at(0).Sequence, 1);
    EXPECT_EQ(net->CurrentCommunicator()->ServerSequence(), 1);
}

TEST_F(ConnectionTest, ErrorReplyReachesTheErrorPathNotComplete) {
    server->SetRoute("test/Fail", [](const auto&) { return ServerReply::Error(1004); });
    server->SetRoute("test/Unlisted", [](const auto&) { return ServerReply::Error(987654); });
    Connect();
    bool completed = false;
    auto request = net->Request<int32_t>("test/Fail");
    // This request has a completion handler but none for errors, so its refusal has to take the
    // general path into errors.
    request->AddComplete([&](NetRequest&, const std::any&) { completed = true; });
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0], 1004);
    net->Send("test/Unlisted");
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[1], 987654) << "a code the list lacks still arrives with its number";
    // Nothing can be waited for when the claim is that something does not happen, so a wrong late
    // completion gets its chance to run before the check.
    Settle();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(connected);

    EXPECT_EQ(spinner, 0) << "a refusal on the general road still ends its request's wait";

    // A request that handles its own errors gets the exception instead, even when the handler is added
    // after the answer arrived (the answer is handed over on the main thread, where handlers are added).
    server->SetRoute("test/QuickFail", [](const auto&) { return ServerReply::Error(1004); });
    std::optional<int32_t> own;
    auto handled = net->Request<int32_t>("test/QuickFail");
    // Waiting without running the queue places the handler exactly between the answer's arrival
    // and its hand-over; RunUntil here would deliver the error before the handler exists.
    ASSERT_TRUE(RunUntilArrived(*handled));
    handled->AddExceptionOccur(
        [&](NetRequest&, const SkarvoException& error) { own = static_cast<int32_t>(error.Code()); });
    ASSERT_TRUE(RunUntil([&] { return own.has_value(); }));
    EXPECT_EQ(*own, 1004);
    Settle();
    // The two are the refusals from the first half of the test; a third would mean the error was
    // delivered twice.
    EXPECT_EQ(errors.size(), 2u) << "the request's own handler took it";
    EXPECT_EQ(spinner, 0);
}

TEST_F(ConnectionTest, RoutesFromAFixtureTable) {
    // Each row gives its route one kind of answer: an int32, a string, or an error code under
    // "ex".
    server->LoadRoutes(R"([{"route": "test/Count", "int32": 12}, {"route": "test/Name", "string": "Skarvo"},
                           {"route": "test/Denied", "ex": 1003}])");
    Connect();
    EXPECT_EQ(RoundTrip("test/Count"), 12);
    std::optional<std::string> name;
    auto request = net->Request<std::string>("test/Name");
    request->AddComplete(
        [&](NetRequest&, const std::any& result) { name = std::any_cast<std::string>(result); });
    ASSERT_TRUE(RunUntil([&] { return name.has_value(); }));
    EXPECT_EQ(*name, "Skarvo");
    net->Send("test/Denied");
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<int32_t>{1003});
}

// A fixture a number of which no 32-bit answer holds, or that is no list, is refused whole: none of its
// routes is set, not even the good rows before the bad one.
TEST_F(ConnectionTest, AFixtureWithABadRowIsRefusedWhole) {
    // 1e300 and 3000000000 lie above the int32 maximum of 2147483647, -3e10 lies below the
    // minimum, 4.5 is no whole number, and the last text is an object instead of a list. The good
    // row comes first, so setting routes while still reading would leave test/Good behind.
    for (const char* fixture :
         {R"([{"route": "test/Good", "int32": 1}, {"route": "test/Bad", "int32": 1e300}])",
          R"([{"route": "test/Good", "int32": 1}, {"route": "test/Bad", "ex": -3e10}])",
          R"([{"route": "test/Good", "int32": 1}, {"route": "test/Bad", "int32": 4.5}])",
          R"([{"route": "test/Good", "int32": 1}, {"route": "test/Bad", "ex": 3000000000}])",
          R"({"route": "test/Good", "int32": 1})"}) {
        EXPECT_ANY_THROW(server->LoadRoutes(fixture)) << fixture;
        EXPECT_FALSE(server->HasRoute("test/Good")) << fixture;
    }
}

TEST_F(ConnectionTest, NoticeReachesItsHandlerByLowerCasedName) {
    std::vector<std::tuple<int32_t, std::string, int64_t>> calls;
    net->Register("World/UpdateArea",
                  std::function<void(int32_t, std::string, int64_t)>(
                      [&](int32_t a, std::string b, int64_t c) { calls.emplace_back(a, b, c); }));
    Connect();
    // Registered and pushed names differ in case on purpose, so both sides must be folded before
    // they are compared.
    server->PushNotice("WORLD/updatearea", {Int32Body(3), TextBody("x"), std::nullopt});
    // Carries one of three values: the handler must still be called, with an empty string and 0
    // for the rest.
    server->PushNotice("world/UpdateArea", {Int32Body(5)});
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[0], std::make_tuple(3, std::string("x"), int64_t{0})) << "an absent value is zero";
    EXPECT_EQ(calls[1], std::make_tuple(5, std::string(), int64_t{0}))
        << "a body ending early gives no values";

    // A handler registered after Start reaches the current connection too.
    int late = 0;
    net->Register("Late/Notice", std::function<void()>([&] { ++late; }));
    server->PushNotice("late/notice", {});
    EXPECT_TRUE(RunUntil([&] { return late == 1; }));
}

// Controllers register handlers while the connection runs: the receive thread looks notices up in the same
// table meanwhile (the table grows and rehashes under the flood).
TEST_F(ConnectionTest, RegistrationsWhileNoticesArriveLoseNone) {
    // A plain int is enough: the pusher thread only sends, and the handlers run on this thread
    // inside RunUntil.
    int flood = 0;
    net->Register("Flood/Notice", std::function<void()>([&] { ++flood; }));
    Connect();
    constexpr int Notices = 3000;
    std::thread pusher([&] {
        for (int i = 0; i < Notices; ++i)
            server->PushNotice("Flood/Notice", {});
    });
    // Distinct names make the table grow with each call, while the receiving thread looks up
    // Flood/Notice in it.
    for (int i = 0; i < 3000; ++i)
        net->Register("Extra/Notice" + std::to_string(i), std::function<void()>([] {}));
    // Joined before the wait, so all 3000 notices have been handed to the server by the time the
    // count is awaited.
    pusher.join();
    EXPECT_TRUE(RunUntil([&] { return flood == Notices; })) << flood;
}

TEST_F(ConnectionTest, UnknownNoticesAndRepliesToNoRequestKeepTheConnection) {
    server->SetRoute("test/One", [](const auto&) { return ServerReply::Value(Int32Body(1)); });
    Connect();
    // Must exist before the notice is pushed, or the warning could be logged before anything
    // captures it.
    LogCapture log;
    server->PushNotice("Nobody/Listens", {Int32Body(1)});
    // 999 belongs to no request this client made, so there is nothing to complete and the frame
    // must be dropped.
    server->SendFrame({999, LocalGameServer::ReplyBody("", ServerReply::Value(Int32Body(2)))});
    // This also works as a barrier: frames on one connection are read in order, so once this
    // answer is here both stray frames have been dealt with and the warning can be checked without
    // a wait.
    EXPECT_EQ(RoundTrip("test/One"), 1) << "still open";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown notice from server: Nobody/Listens"));
    // Unlike a stray value, a stray error is not dropped: its code must still reach the general
    // error path.
    server->SendFrame({999, LocalGameServer::ReplyBody("ex", ServerReply::Error(1010))});
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0], 1010);
    EXPECT_TRUE(connected);
    EXPECT_EQ(restarts, 0);
}

TEST_F(ConnectionTest, FramesInPiecesAndSeveralInOneReceive) {
    std::vector<int32_t> values;
    net->Register("Test/Value", std::function<void(int32_t)>([&](int32_t v) { values.push_back(v); }));
    Connect();
    // Builds the notice body by hand from the name, one raw byte of 1 and the value, without the
    // server's own body helpers.
    const auto notice = [](int32_t v) {
        Model::Net::ProtoWriter writer;
        Model::Net::WriteValue<std::string>("Test/Value", writer);
        const uint8_t one = 1;
        writer.WriteRaw(&one, 1);
        Model::Net::WriteValue<int32_t>(v, writer);
        return writer.ToVector();
    };
    LocalGameServer::Frame trickled{0, notice(1)};
    // Sending one byte at a time means the receiver sees every incomplete state of a frame, and
    // must keep what it has until the rest comes.
    trickled.ByteByByte = true;
    server->SendFrame(trickled);
    // Sent together, these may arrive in a single receive; the bytes left after one frame must be
    // taken as the start of the next, or the later values would be lost.
    server->SendFrames({{0, notice(2)}, {0, notice(3)}, {0, notice(4)}});
    ASSERT_TRUE(RunUntil([&] { return values.size() == 4; }));
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3, 4}));

    // Bodies of 0, 15 and 16 bytes (32, 32 and 48 cipher bytes).
    int emptyReplies = 0;
    // 0 and 15 bytes take the same cipher size while 16 spills into one more block, so these sit
    // on both sides of a block boundary. They name no request or handler and must leave the
    // connection open.
    server->SendFrames({{0, {}}, {0, std::vector<uint8_t>(15, 0)}});
    server->SendFrame({0, LocalGameServer::ReplyBody("", ServerReply::Empty())});
    server->SetRoute("test/Nothing", [](const auto&) { return ServerReply::Empty(); });
    auto request = net->Request<int32_t>("test/Nothing");
    // The weights tell the outcomes apart in one number: 1 is a completion without a value, 10 one
    // with a value.
    request->AddComplete(
        [&](NetRequest&, const std::any& result) { emptyReplies += result.has_value() ? 10 : 1; });
    ASSERT_TRUE(RunUntil([&] { return emptyReplies > 0; }));
    EXPECT_EQ(emptyReplies, 1) << "a reply without a value completes with none";
    EXPECT_TRUE(connected);
}

TEST_F(ConnectionTest, SendsBeforeTheConnectionAreRefused) {
    EXPECT_THROW(net->Request<int32_t>("test/Early"), InvalidOperationException);
    EXPECT_EQ(spinner, 0);
    // The server accepts but never answers the handshake, which holds the client in the state
    // between connected and ready.
    server->SetHandshakeFault(LocalGameServer::HandshakeFault::Silent);
    net->SetGameServerEndPoint(LocalEndPoint(server->Port()));
    net->Start();
    // The wait is on the server's side because the client never reports itself connected under
    // this fault.
    ASSERT_TRUE(server->WaitForReady(1, Bound));
    EXPECT_THROW(net->Send("test/Early"), InvalidOperationException)
        << "connected, but no handshake answer yet";
    EXPECT_THROW(net->Request<int32_t>("test/Early"), InvalidOperationException);
    // A refused send must not use up a number, or the first real frame after the handshake would
    // be out of step with the server.
    EXPECT_EQ(net->CurrentCommunicator()->ClientSequence(), 0);
    EXPECT_EQ(spinner, 0);
}

TEST_F(ConnectionTest, AnArgumentThatFailsToEncodeConsumesNoSequenceNumber) {
    server->SetRoute("test/One", [](const auto&) { return ServerReply::Value(Int32Body(1)); });
    Connect();
    EXPECT_EQ(RoundTrip("test/One"), 1);
    const int32_t before = net->CurrentCommunicator()->ClientSequence();
    // Writes a varint before it throws, so part of the argument is already encoded at that moment;
    // none of it may reach the connection.
    Model::Net::NetArgument failing{[](Model::Net::ProtoWriter& writer) {
        writer.WriteVarint(5);
        throw Model::Net::ProtocolException("cannot encode");
    }};
    EXPECT_THROW(net->RequestWithParams<int32_t>("test/One", {Model::Net::Arg(1), failing}),
                 Model::Net::ProtocolException);
    // The number, the entry in the table of outstanding requests and the spinner must all be as
    // before. A number used up here would make the server refuse the next frame.
    EXPECT_EQ(net->CurrentCommunicator()->ClientSequence(), before);
    EXPECT_EQ(net->CurrentCommunicator()->OutstandingRequests(), 0u);
    EXPECT_EQ(spinner, 0);
    // The server checks every number: the next request carrying before + 1 is accepted.
    EXPECT_EQ(RoundTrip("test/One"), 1);
    EXPECT_EQ(server->Requests().size(), 2u);
    EXPECT_EQ(server->Requests().back().Sequence, before + 1);
}

// Each fault ends the connection with the soft restart, never a crash or a hang.
struct Fault {
    // Becomes part of the test's name, where gtest allows only letters, digits and underscores,
    // and it must be unique among the rows.
    const char* name;
    std::function<void(LocalGameServer&)> before;     // before the connection
    std::function<void(LocalGameServer&)> afterReady; // once connected
    // Empty means that no error may be shown at all; AnyError leaves the errors unchecked.
    std::optional<int32_t> code;                      // the error code shown, if any
};

// A garbled answer usually fails its padding, rarely its marker (code 100): either way it ends the
// connection.
constexpr int32_t AnyError = -1;

// Runs the same scenario once for each row, on a fresh fixture each time.
class ConnectionFaultTest : public LoopbackFixture, public ::testing::WithParamInterface<Fault> {};

TEST_P(ConnectionFaultTest, EndsInOneRestart) {
    const Fault& fault = GetParam();
    // With a server base of 41 the first server frame must carry 42, which is what makes the 43 in
    // WrongSequence wrong.
    MakeServer({0, 0, 41, {}});
    // Handshake faults have to be set before Start, since the handshake follows the connect at
    // once.
    if (fault.before) fault.before(*server);
    net->SetGameServerEndPoint(LocalEndPoint(server->Port()));
    net->Start();
    // Rows without this step break the handshake, so waiting for connected there would run into
    // the bound.
    if (fault.afterReady) {
        ASSERT_TRUE(RunUntil([&] { return connected; }));
        fault.afterReady(*server);
    }
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; })) << fault.name;
    // One fault may be noticed in more than one place, such as a failed read and the close that
    // follows it. The pause lets a second restart show up before the count is checked.
    Settle();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(connected);
    if (!fault.code) {
        EXPECT_TRUE(errors.empty());
    } else if (*fault.code != AnyError) {
        EXPECT_EQ(errors, std::vector<int32_t>{*fault.code});
    }
}

// No handler is registered for this name, and an intact frame with it costs just a warning, so a
// restart must come from the fault that a row puts on the frame.
LocalGameServer::Frame Notice() {
    return {0, LocalGameServer::ReplyBody("Some/Notice", ServerReply::None())};
}

// Each {} leaves out a step or the error code. The last argument names the tests after their rows,
// so a failure shows which fault it was.
INSTANTIATE_TEST_SUITE_P(
    Loopback, ConnectionFaultTest,
    ::testing::Values(Fault{"GarbledHandshake",
                            [](auto& s) { s.SetHandshakeFault(LocalGameServer::HandshakeFault::Garbled); },
                            {},
                            AnyError},
                      Fault{"ShortHandshake",
                            [](auto& s) { s.SetHandshakeFault(LocalGameServer::HandshakeFault::Short); },
                            {},
                            {}},
                      Fault{"ClosedMidFrame",
                            {},
                            [](auto& s) {
                                auto frame = Notice();
                                // 20 bytes is more than one 16-byte cipher block but less than a
                                // whole frame, so the close comes while the receiver waits for the
                                // rest.
                                frame.CutAfter = 20;
                                s.SendFrame(frame);
                            },
                            {}},
                      Fault{"FrameFailsToDecrypt",
                            {},
                            [](auto& s) {
                                auto frame = Notice();
                                frame.CorruptCipher = true;
                                s.SendFrame(frame);
                            },
                            {}},
                      Fault{"WrongSequence",
                            {},
                            [](auto& s) {
                                auto frame = Notice();
                                // One past the expected 42: a gap is refused just as a repeated
                                // number would be out of order.
                                frame.Sequence = 43;
                                s.SendFrame(frame);
                            },
                            static_cast<int32_t>(ExceptionCode::NetInvalidPacket)},
                      Fault{"BodyOverTheCap",
                            {},
                            [](auto& s) {
                                auto frame = Notice();
                                // The announced length is one over the cap while the notice itself
                                // stays small, so the refusal must come from the length and not
                                // from waiting for that many bytes.
                                frame.Length = Communicator::MaxBodyLength + 1;
                                s.SendFrame(frame);
                            },
                            static_cast<int32_t>(ExceptionCode::NetInvalidPacket)},
                      Fault{"NegativeBodyLength",
                            {},
                            [](auto& s) {
                                auto frame = Notice();
                                // A negative length ends in the same restart as one over the cap,
                                // but with no error code shown.
                                frame.Length = -16;
                                s.SendFrame(frame);
                            },
                            {}},
                      Fault{"ServerCloses", {}, [](auto& s) { s.CloseSessions(); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionTest, RefusedConnectFailsAndRestarts) {
    uint16_t closedPort;
    {
        asio::io_context io;
        // Port 0 lets the system pick a free port. The acceptor closes at the end of this block,
        // so nothing listens there any more and the connect is refused at once.
        asio::ip::tcp::acceptor probe(io, {asio::ip::address_v4::loopback(), 0});
        closedPort = probe.local_endpoint().port();
    }
    net->SetGameServerEndPoint(LocalEndPoint(closedPort));
    net->Start();
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
    EXPECT_FALSE(connected);
    // The communicator that failed stays current and is spent; another attempt needs a new one.
    EXPECT_THROW(net->CurrentCommunicator()->Connect(LocalEndPoint(closedPort)), InvalidOperationException)
        << "a failed connection cannot connect again";
}

TEST_F(ConnectionTest, AConnectThatNeverAnswersIsBounded) {
    // A listener whose backlog is full drops further connection attempts, so the connect hangs.
    asio::io_context io;
    asio::ip::tcp::acceptor full(io);
    // Opened, bound and set listening step by step because the acceptor's one-step constructor
    // listens with a large default backlog, which the few fillers could not fill.
    full.open(asio::ip::tcp::v4());
    full.bind({asio::ip::address_v4::loopback(), 0});
    full.listen(0);
    std::vector<int> fillers;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(full.local_endpoint().port());
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // These are never accepted and so occupy the queue. They are non-blocking because some of them
    // hang as well, and their results are ignored for that reason.
    for (int i = 0; i < 4; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        fillers.push_back(fd);
    }
    // The timeout under test is 300 ms. The 3 seconds checked below leave room for a slow machine
    // yet stay far below the system's own connect timeout.
    net->SetConnectTimeout(std::chrono::milliseconds(300));
    net->SetGameServerEndPoint(LocalEndPoint(full.local_endpoint().port()));
    const auto start = std::chrono::steady_clock::now();
    net->Start();
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Plain descriptors are not closed by themselves, and they must stay open until the wait is
    // over to keep the queue full.
    for (const int fd : fillers)
        ::close(fd);
}

TEST_F(ConnectionTest, TwoDisconnectsCloseOnceAndARestartUnderWayStartsNoOther) {
    Connect();
    net->SetAccount(std::make_shared<Model::LoginParameter>("account"));
    ASSERT_TRUE(net->AccountPrepared());
    // Has to be set before Stop, because the close it causes must find a restart already under way
    // and ask for no other.
    restarting = true; // the restart's own Stop closes the connection
    net->Stop();
    // The second call finds the connection closed already and must change nothing.
    net->Stop();
    Settle();
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(connected);
    EXPECT_FALSE(net->AccountPrepared()) << "a closed connection forgets the account";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
