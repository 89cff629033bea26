// The one route list against the local game server: every route that the client's code names (outside the
// list itself, the tools and the tests) has a handler on a server started as the run command starts it, or
// stands in the short list below with its reason. A request on a route without a handler is refused with a
// code the client shows as a toast, and the server logs the route's name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "data/ToastTrait.h"
#include "net/connection/Route.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;

// Routes the client sends that only a hosted service can answer, each with its reason. Empty while the
// local server answers them all.
const std::map<std::string, std::string> HostedOnly = {};
// Routes the client declares in every build that the server answers only in a developer build, as it does
// the test panel's routes, each with its reason.
const std::map<std::string, std::string> DeveloperServerOnly = {
    {"account/addCash", "the developer's free gold; nothing in the client sends it"},
};

struct Declared {
    std::string Reference; // "Routes::<Feature>::<Name>"
    std::string Wire;      // the name as it travels
    bool DeveloperOnly = false;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsIdentifier(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The route declarations of the list, read from its text: each "Route<…> Name{"wire"}" under the feature
// namespace that holds it, up to the notices.
std::vector<Declared> ReadDeclarations(const std::string& text) {
    std::vector<Declared> found;
    const std::size_t end = text.find("namespace Tarnwick::Skarvo::Notices");
    std::string feature;
    bool developer = false;
    std::size_t pos = 0;
    std::size_t scanned = 0;
    const auto follow = [&](std::size_t upTo) {
        // The namespace and developer-block lines between the last declaration and this one (a
        // declaration may span lines, so the lines are followed up to each declaration's start).
        while (scanned < upTo) {
            std::size_t lineEnd = text.find('\n', scanned);
            if (lineEnd == std::string::npos || lineEnd > upTo) lineEnd = upTo;
            const std::string line = text.substr(scanned, lineEnd - scanned);
            if (line.rfind("namespace ", 0) == 0 && line.find(" {") != std::string::npos &&
                line.find("::") == std::string::npos)
                feature = line.substr(10, line.find(" {") - 10);
            if (line.rfind("#if SKARVO_DEVELOPER_BUILD", 0) == 0) developer = true;
            if (line.rfind("#endif", 0) == 0) developer = false;
            scanned = lineEnd + 1;
        }
    };
    const std::string marker = "inline constexpr Route<";
    while ((pos = text.find(marker, pos)) != std::string::npos && pos < end) {
        follow(pos);
        std::size_t at = pos + marker.size();
        for (int depth = 1; at < text.size() && depth > 0; ++at) {
            if (text[at] == '<') ++depth;
            if (text[at] == '>') --depth;
        }
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const std::size_t nameStart = at;
        while (at < text.size() && IsIdentifier(text[at]))
            ++at;
        const std::string name = text.substr(nameStart, at - nameStart);
        // The wire name is this declaration's own: its brace, then its quote, with only spaces and line
        // breaks around them (a declaration wrapped after its brace must not take the next one's name).
        const auto skipSpace = [&](std::size_t from) {
            while (from < text.size() && std::isspace(static_cast<unsigned char>(text[from])))
                ++from;
            return from;
        };
        const std::size_t brace = skipSpace(at);
        const std::size_t open =
            brace < text.size() && text[brace] == '{' ? skipSpace(brace + 1) : text.size();
        const std::size_t close =
            open < text.size() && text[open] == '"' ? text.find('"', open + 1) : std::string::npos;
        if (name.empty() || close == std::string::npos) {
            ADD_FAILURE() << "unreadable route declaration " << name;
            break;
        }
        found.push_back(
            {"Routes::" + feature + "::" + name, text.substr(open + 1, close - open - 1), developer});
        pos = close;
    }
    return found;
}

// Whether the text names the reference as a whole (not as the start of a longer name).
bool Names(const std::string& text, const std::string& reference) {
    for (std::size_t at = text.find(reference); at != std::string::npos; at = text.find(reference, at + 1)) {
        const std::size_t after = at + reference.size();
        if (after >= text.size() || !IsIdentifier(text[after])) return true;
    }
    return false;
}

// Every source file of the client: the source tree but for the tools, the tests, the benchmarks, the fuzz
// targets and the route list itself.
std::string ClientSources(const fs::path& root) {
    static const std::set<std::string> notClient = {"tools", "tests",   "bench", "fuzz", "assets",
                                                    "docs",  "scripts", "cmake", "build"};
    std::string all;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.empty() || name[0] == '.' || notClient.count(name) ||
            name.rfind("build", 0) == 0)
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            if (entry.path().filename() == "Routes.h" &&
                entry.path().parent_path().filename() == "connection")
                continue;
            all += ReadFile(entry.path());
            all += '\n';
        }
    }
    return all;
}

std::string ReadKey() {
    return ReadFile(SKARVO_LOCAL_PRIVATE_KEY);
}

TEST(RouteCoverageTest, EveryRouteTheClientSendsHasALocalHandler) {
    const fs::path root = SKARVO_SOURCE_DIR;
    const auto declared = ReadDeclarations(ReadFile(root / "net" / "connection" / "Routes.h"));
    // A reading that went wrong would pass vacuously, or check one route's handler for another's.
    ASSERT_GT(declared.size(), 200u);
    std::map<std::string, std::string> byWire;
    for (const auto& route : declared) {
        const auto [first, added] = byWire.emplace(route.Wire, route.Reference);
        EXPECT_TRUE(added) << route.Reference << " read with the name of " << first->second;
    }
    const std::string client = ClientSources(root);
    ASSERT_GT(client.size(), 100'000u);

    // Started as the run command starts it: with the chat, the sample events and the sample reign.
    Tools::LocalChannelServer channel(Tools::LocalChannelServer::Options{});
    Tools::LocalGameServer::Options options;
    options.PrivateKeyPem = ReadKey();
    options.Channel = &channel;
    options.SampleEvents = true;
    options.SampleThrone = true;
    Tools::LocalGameServer server(options);

    std::size_t sent = 0;
    std::vector<std::string> unanswered;
    for (const auto& route : declared) {
#if !SKARVO_DEVELOPER_BUILD
        if (route.DeveloperOnly) continue; // neither the client nor the server has them here
#endif
        if (!Names(client, route.Reference)) continue;
#if !SKARVO_DEVELOPER_BUILD
        if (DeveloperServerOnly.count(route.Wire)) {
            EXPECT_FALSE(server.HasRoute(route.Wire)) << route.Wire << " is a developer build's route";
            continue;
        }
#endif
        ++sent;
        const bool handled = server.HasRoute(route.Wire);
        const bool excused = HostedOnly.count(route.Wire) != 0;
        if (!handled && !excused) unanswered.push_back(route.Wire + " (" + route.Reference + ")");
        // An excuse for a route the server answers, or one the client no longer sends, is stale.
        EXPECT_FALSE(handled && excused) << route.Wire << " is answered locally: drop it from HostedOnly";
    }
    EXPECT_GT(sent, 150u);
    for (const auto& [wire, reason] : HostedOnly) {
        bool named = false;
        for (const auto& route : declared)
            if (route.Wire == wire) named = Names(client, route.Reference);
        EXPECT_TRUE(named) << wire << " is not sent by the client: drop it from HostedOnly";
    }
    EXPECT_TRUE(unanswered.empty()) << [&] {
        std::string list = "routes the client sends without a local handler:";
        for (const auto& each : unanswered)
            list += "\n  " + each;
        return list;
    }();
}

TEST(RouteCoverageTest, TheListIsReadByDeclaration) {
    const std::string text =
        "namespace Tarnwick::Skarvo::Routes {\n"
        "namespace Mail {\n"
        "inline constexpr Route<std::vector<Ptr<Mail>>(int32_t)> GetList{\"Mail/GetList\"};\n"
        "inline constexpr Route<Ptr<std::map<int, std::vector<int>>>(std::string,\n"
        "                                                          int32_t)>\n"
        "    Search{\"mail/Search\"};\n"
        "inline constexpr Route<Ptr<Appearance>(Coordinate)> Wrapped{\n"
        "    \"world/Wrapped\"};\n"
        "} // namespace Mail\n"
        "#if SKARVO_DEVELOPER_BUILD\n"
        "namespace Qa {\n"
        "inline constexpr Route<void(int32_t)> AddCash{\"qa/AddCash\"};\n"
        "} // namespace Qa\n"
        "#endif\n"
        "}\n"
        "namespace Tarnwick::Skarvo::Notices {\n"
        "inline constexpr Route<void()> NotARoute{\"x\"};\n";
    const auto declared = ReadDeclarations(text);
    ASSERT_EQ(declared.size(), 4u);
    EXPECT_EQ(declared[0].Reference, "Routes::Mail::GetList");
    EXPECT_EQ(declared[1].Reference, "Routes::Mail::Search");
    EXPECT_EQ(declared[1].Wire, "mail/Search");
    EXPECT_FALSE(declared[1].DeveloperOnly);
    EXPECT_EQ(declared[2].Reference, "Routes::Mail::Wrapped");
    EXPECT_EQ(declared[2].Wire, "world/Wrapped") << "wrapped after its brace, the name is still its own";
    EXPECT_EQ(declared[3].Reference, "Routes::Qa::AddCash");
    EXPECT_TRUE(declared[3].DeveloperOnly);

    // A reference names a route only as a whole name.
    EXPECT_TRUE(Names("Send(Routes::Mail::GetList, 1);", "Routes::Mail::GetList"));
    EXPECT_FALSE(Names("Send(Routes::Mail::GetListAll);", "Routes::Mail::GetList"));
}

class UnknownRouteTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-unknown-route");
        if (HasFatalFailure()) return;
        hub->Presenter().ShowToast = [this](Model::ToastTrait kind, const std::string&, const std::string&,
                                            int32_t) { toasts.push_back(kind); };
        hub->Presenter().CreateErrorPopup = [this](const std::string& id, const std::string&, auto) {
            popups.push_back(id);
        };
    }
    std::vector<Model::ToastTrait> toasts;
    std::vector<std::string> popups;
};

TEST_F(UnknownRouteTest, IsRefusedWithAToastAndLoggedByName) {
    static constexpr Model::Net::Route<bool(int32_t)> Unknown{"local/NoSuchRoute"};
    LogCapture log;
    bool completed = false;
    auto request = Client::Controller::Wire::Request(hub->Net(), Unknown, 7);
    Client::Controller::Wire::OnComplete<bool>(request, [&](bool) { completed = true; });
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty() || !popups.empty(); }));
    EXPECT_TRUE(popups.empty()) << "an unknown route must not open the restarting error popup";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], Model::ToastTrait::InsufficientGrade);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "local/NoSuchRoute"));
}

// Arguments a route cannot take are refused with a code, by the one dispatch: the session stays, the
// player keeps his copy (a dropped session would have the client's re-login make a fresh one), and no
// handler threw.
TEST_F(UnknownRouteTest, ArgumentsARouteCannotTakeAreRefusedAndTheSessionStays) {
    using Client::Controller::Wire::Request;
    using enum ExceptionCode;
    // A resource with a part below zero, as a hostile client writes it (field 1, the food, -5): the
    // client's own records refuse such a part.
    Model::Net::NetArgument negative{[](Model::Net::ProtoWriter& writer) {
        writer.WriteTag(1, Net::WireType::Varint);
        writer.WriteInt32(-5);
    }};
    const auto raw = [&](const char* route, Model::Net::NetArgument argument) {
        return hub->Net().SendRequest(Client::Controller::Wire::MakeRequest<bool>(route),
                                      {std::move(argument)});
    };
    struct Case {
        const char* route;
        std::shared_ptr<Model::Net::NetRequest> request;
        ExceptionCode code;
    };
    std::vector<Case> cases;
    cases.push_back({"Mail/Read", Request<bool>(hub->Net(), "Mail/Read", int64_t{987654321}), Mail});
    cases.push_back({"construction/UpgradeableForFree",
                     Request<bool>(hub->Net(), "construction/UpgradeableForFree", int32_t{0}),
                     CityInvalidBuildingKey});
    cases.push_back({"Rank/GetTopAndMyRanking",
                     Request<bool>(hub->Net(), "Rank/GetTopAndMyRanking", int32_t{-1}), NetInvalidPacket});
    cases.push_back({"Territory/DepositResourceToBank", raw("Territory/DepositResourceToBank", negative),
                     GeneralInsufficientResource});
    cases.push_back({"Territory/WithdrawResourceToBank", raw("Territory/WithdrawResourceToBank", negative),
                     AllianceBuildingInsufficientSavingResource});
    std::vector<std::optional<ExceptionCode>> answered(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i].request->AddExceptionOccur(
            [&answered, i](Model::Net::NetRequest&, const SkarvoException& error) {
                answered[i] = error.Code();
            });
    ASSERT_TRUE(RunUntil([&] {
        return std::all_of(answered.begin(), answered.end(),
                           [](const auto& code) { return code.has_value(); });
    })) <<
        [&] {
            std::string list = "requests left unanswered:";
            for (std::size_t i = 0; i < cases.size(); ++i)
                if (!answered[i]) list += std::string(" ") + cases[i].route;
            return list;
        }();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(answered[i], cases[i].code) << cases[i].route;
    EXPECT_TRUE(hub->Connected);
    const int32_t id = hub->CurrentUser()->ID();
    EXPECT_EQ(Kept([&] { return server->Player(id); }), serverPlayer) << "the same copy, no new login";
    EXPECT_EQ(server->RouteFaults(), 0u);
}

// A handler that throws instead of answering is refused by the dispatch too (its code when it is the game's
// exception), logged and counted; the network path and Handle answer alike.
TEST_F(UnknownRouteTest, AHandlerThatThrowsIsRefusedOnBothPathsAndCounted) {
    server->SetRoute("local/Throws", [](const Tools::ReceivedRequest& request) -> Tools::ServerReply {
        if (request.Args.empty()) throw std::out_of_range("no argument");
        throw SkarvoException(ExceptionCode::MarchNotMarching);
    });
    LogCapture log;
    Tools::ReceivedRequest direct;
    direct.Route = "local/Throws";
    const auto handled = [&] { return Kept([&] { return server->Handle(direct).Code; }); };
    EXPECT_EQ(handled(), static_cast<int32_t>(Tools::LocalGameServer::UnknownRouteCode));
    direct.Args.push_back(std::vector<uint8_t>{});
    EXPECT_EQ(handled(), static_cast<int32_t>(ExceptionCode::MarchNotMarching));
    direct.Route = "local/NoSuchRoute";
    EXPECT_EQ(handled(), static_cast<int32_t>(Tools::LocalGameServer::UnknownRouteCode))
        << "an unknown route is refused by Handle as on the network";
    EXPECT_EQ(server->RouteFaults(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "local/Throws"));

    static constexpr Model::Net::Route<bool()> Throws{"local/Throws"};
    bool completed = false;
    auto request = Client::Controller::Wire::Request(hub->Net(), Throws);
    Client::Controller::Wire::OnComplete<bool>(request, [&](bool) { completed = true; });
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty() || !popups.empty(); }));
    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::InsufficientGrade});
    EXPECT_TRUE(hub->Connected) << "the session stays";
    EXPECT_EQ(server->RouteFaults(), 3u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
