// Routes and notices by their declarations: what an argument may stand for at compile time, that arguments
// are kept as the declared types, and over loopback that replies are read as the declared reply and notices
// reach a handler typed by the declaration.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/connection/Route.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tests/net/connection/LoopbackFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Net::Notice;
using Model::Net::Route;
using Model::Net::RouteTakes;
using Tools::ServerReply;

// An argument converts to its parameter without narrowing; the count must match.
using Pair = Route<void(int32_t, int64_t)>;
static_assert(RouteTakes<Pair, int32_t, int64_t>);
// References do not matter, only the value types: int16 widens to int32 and int32 to int64.
static_assert(RouteTakes<Pair, int16_t&, const int32_t&>, "widening numbers fit");
// The second argument fits, but one misfit is enough to refuse the whole list.
static_assert(!RouteTakes<Pair, int64_t, int64_t>, "an int64 does not fit an int32 parameter");
static_assert(!RouteTakes<Pair, double, int64_t>);
static_assert(!RouteTakes<Pair, int32_t>, "too few arguments");
static_assert(!RouteTakes<Pair, int32_t, int64_t, int32_t>, "too many arguments");
static_assert(!RouteTakes<Route<void(bool)>, int32_t>, "a number is not a flag");
// The array type of a two-character literal such as "ab", counting its terminator.
static_assert(RouteTakes<Route<void(std::string)>, const char (&)[3]>);
// The reverse of the next case: an optional may be empty, so it does not turn into a plain string,
// while a plain vector does turn into an optional one.
static_assert(!RouteTakes<Route<void(std::string)>, std::optional<std::string>>);
static_assert(RouteTakes<Route<void(std::optional<std::vector<int32_t>>)>, std::vector<int32_t>>);
static_assert(!RouteTakes<Route<void(std::shared_ptr<int32_t>)>, int32_t*>, "no implicit ownership");
// decltype keeps the const of a declared route, so it is removed to name the plain Route type.
static_assert(RouteTakes<std::remove_const_t<decltype(Routes::World::FindTile)>, int32_t, std::nullopt_t>,
              "the finder's history may be absent");
static_assert(std::is_same_v<decltype(Routes::Mail::Read)::Reply, std::shared_ptr<Model::Mails::Mail>>);

// Encodes a value as a top-level wire value, both to build notice arguments and to compare with
// the bytes the server received.
template <class T> std::vector<uint8_t> Body(const T& value) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<T>::Write(value, writer);
    return writer.ToVector();
}

// The first parameter is optional so that a test can leave it out; the second is the one sent
// back.
constexpr Route<std::string(std::optional<std::vector<int32_t>>, std::string)> Echo{"test/EchoSecond"};
constexpr Route<void(int64_t, std::string)> Drop{"test/Drop"};
constexpr Notice<int64_t, std::optional<std::string>> Told{"test/Told"};

// Keeps what reaches the connection front in place of a connection.
struct KeptFront : Client::Controller::NetOutbound {
    std::vector<Model::Net::NetArguments> sent;
    void Send(std::string_view, const Model::Net::NetArguments& args) override { sent.push_back(args); }
    // Keeps the arguments and ignores the request, which therefore gets no answer.
    void Request(const std::shared_ptr<Model::Net::NetRequest>&,
                 const Model::Net::NetArguments& args) override {
        sent.push_back(args);
    }
};

class RouteTest : public LoopbackFixture {};

TEST_F(RouteTest, ArgumentsAreKeptAsTheDeclaredTypes) {
    KeptFront kept;
    // Takes a raw pointer to a local, so it is reset below before the local goes out of scope. No
    // connection is needed, as the arguments stop here.
    net->SetOutbound(&kept);
    const int32_t small = -3;
    net->Send(Drop, small, "text");
    net->Request(Echo, std::vector<int32_t>{4}, std::string("second"));
    net->SetOutbound(nullptr);
    ASSERT_EQ(kept.sent.size(), 2u);
    ASSERT_EQ(kept.sent[0].size(), 2u);
    // any_cast needs the exact stored type and would throw if the value had been kept as int32.
    EXPECT_EQ(std::any_cast<int64_t>(kept.sent[0][0].value), -3) << "an int32 argument is kept as the int64";
    EXPECT_EQ(std::any_cast<std::string>(kept.sent[0][1].value), "text");
    EXPECT_EQ(std::any_cast<std::optional<std::vector<int32_t>>>(kept.sent[1][0].value),
              (std::vector<int32_t>{4}));
}

TEST_F(RouteTest, TheReplyIsReadAsTheDeclaredReplyAndAnAbsentArgumentTravelsAbsent) {
    // Returns the bytes of the second argument untouched as the reply. This works because a string
    // reads the same as an argument and as a reply.
    server->SetRoute(Echo, [](const Tools::ReceivedRequest& request) {
        return ServerReply::Value(request.Args.at(1).value_or(std::vector<uint8_t>()));
    });
    Connect();
    auto request = net->Request(Echo, std::nullopt, "second");
    static_assert(std::is_same_v<decltype(request)::Reply, std::string>);
    std::optional<std::string> echoed;
    request->AddComplete([&](Model::Net::NetRequest&, const std::any& result) {
        // The pointer form gives null on another type instead of throwing in the callback. The
        // text then stays unset and the wait below fails at its bound.
        if (const auto* text = std::any_cast<std::string>(&result)) echoed = *text;
    });
    ASSERT_TRUE(RunUntil([&] { return echoed.has_value(); }));
    EXPECT_EQ(*echoed, "second");
    const auto received = server->Requests();
    // Connecting adds no entry to this list, so the one request is the echo.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Route, "test/EchoSecond");
    ASSERT_EQ(received[0].Args.size(), 2u);
    EXPECT_FALSE(received[0].Args[0].has_value()) << "an absent history is the presence byte 0";
    EXPECT_EQ(received[0].Args[1], Body(std::string("second")));
}

TEST_F(RouteTest, ADeclaredNoticeReachesItsTypedHandler) {
    std::vector<std::pair<int64_t, std::optional<std::string>>> told;
    // Registered before connecting, so the handler is in place before a notice can arrive.
    net->Register(Told, [&](int64_t id, std::optional<std::string> text) { told.emplace_back(id, text); });
    Connect();
    // 1 << 40 has its low 32 bits all zero, so an id cut to int32 would arrive as 0 and fail the
    // comparison.
    server->PushNotice(Told, {Body(int64_t{1} << 40), Body(std::string("x"))});
    server->PushNotice(Told, {Body(int64_t{2}), std::nullopt});
    ASSERT_TRUE(RunUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told[0], std::make_pair(int64_t{1} << 40, std::optional<std::string>("x")));
    // The absent text arrives as an empty optional, which differs from an optional holding an
    // empty string.
    EXPECT_EQ(told[1], std::make_pair(int64_t{2}, std::optional<std::string>()));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
