// The whole login against the local server and distributor: lookup, connect, handshake, validation and
// "account/Login", ending in the LoginResult the server encoded, on the main thread.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <unistd.h>

#include "net/codec/LoginContracts.h"
#include "net/connection/DistributorController.h"
#include "net/connection/Routes.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalAccountTokens.h"
#include "tools/localserver/LocalDistributor.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::DistributorController;
using Tools::LocalDistributor;

// A file of this process's own in the temporary folder (instances of the suite run side by side), gone
// with its moved-aside ".1" at the end of the test.
struct OwnTempFile {
    // The process id keeps two running instances apart, but not two tests in one process, so each
    // test uses a name of its own.
    explicit OwnTempFile(const std::string& name)
        : path(std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name)) {}
    // The error_code overloads report a failed removal instead of throwing, as an exception
    // leaving a destructor would end the process. The ".1" file is there only if a log was moved
    // aside.
    ~OwnTempFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        std::filesystem::remove(path.string() + ".1", ignored);
    }
    const std::filesystem::path path;
};

// Accounts made here carry the token "token-1"; the tests on tokens and on the request log rely on
// exactly that text.
std::shared_ptr<Model::LoginParameter> Account(const std::string& serial) {
    return std::make_shared<Model::LoginParameter>(serial, "token-1", 0, Model::ClientMarket::GoogleStore,
                                                   "14", "KR", "ko");
}

class LoginTest : public LoopbackFixture {
protected:
    // Steps the lookup as the frames do, a millisecond apart (its worker posts nothing to the queue, so
    // waiting on the queue would only wait out the bound).
    void Lookup(DistributorController& distributor) {
        auto lookup = distributor.ConnectGameServer();
        const auto deadline = std::chrono::steady_clock::now() + Bound;
        while (lookup->Step()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the lookup never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Kept in a member because ASSERT_LT above works only in a function that returns void.
        // Each call overwrites it, so a test reads the result before the next lookup.
        failure = lookup->Failure();
    }
    std::optional<std::string> failure;
};

TEST_F(LoginTest, DistributorThenConnectThenLoginGivesTheEncodedResult) {
    // The local world's running competition and missions travel in the login reply too.
    Tools::LocalGameServer::Options withEvents;
    withEvents.SampleEvents = true;
    // Replaces the fixture's server, so it comes before the distributor, which is given the new
    // server's port.
    MakeServer(withEvents);
    LocalDistributor distributorServer("127.0.0.1", server->Port());
    DistributorController distributor(*net, "127.0.0.1", distributorServer.Port(), "1.0.0");
    // The ampersand would end a URL parameter and the quote would end a JSON string, so the serial
    // shows whether both layers are escaped. It is set before the lookup, which sends it.
    net->SetAccount(Account("kv&1\"2"));
    Lookup(distributor);
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(distributorServer.LastQuery(), "[\"1.0.0\", \"kv&1\\\"2\"]") << "arrives whole, URL-encoded";
    ASSERT_TRUE(distributor.ServerInfo());
    EXPECT_EQ(distributor.ServerInfo()->ServerName, "Local");
    ASSERT_TRUE(net->GameServerEndPoint());
    EXPECT_EQ(net->GameServerEndPoint()->Port, server->Port());

    net->Start();
    ASSERT_TRUE(RunUntil([&] { return connected; }));
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Route, Routes::Account::Validate.Name);
    EXPECT_EQ(requests[1].Route, Routes::Account::Login.Name);
    // The login parameter travelled whole.
    const auto sent =
        Model::Net::TopLevel<std::shared_ptr<Model::LoginParameter>>::Read(*requests[1].Args.at(0));
    EXPECT_EQ(sent->Key(), "kv&1\"2");
    EXPECT_EQ(sent->Market(), Model::ClientMarket::GoogleStore);
    // What arrived is what the server encoded.
    Model::Net::ProtoWriter again;
    Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Write(login, again);
    // The client's decoded result is encoded again and compared with the server's bytes, so a
    // field that is lost or changed on the way shows up without a check for each one.
    EXPECT_EQ(again.ToVector(), server->LastLoginResult());
    EXPECT_EQ(login->Competitions.size(), 1u);
    EXPECT_EQ(login->MissionStatuses.size(), 2u);
    ASSERT_TRUE(login->User);
    EXPECT_GT(login->User->ID(), 0);
    EXPECT_TRUE(login->Created);
    EXPECT_EQ(restarts, 0);
}

TEST_F(LoginTest, ANewAccountsRecordsAreResetThenTheSchedulerTakesThePlayerThenTheHubInstallsIt) {
    // The hooks write their step and, where they have it, the player's id here, so one comparison
    // checks the order, the ids and that no hook ran twice.
    std::vector<std::string> steps;
    hooks.ResetUserPreferences = [&](int64_t userID) { steps.push_back("reset " + std::to_string(userID)); };
    hooks.StartScheduler = [&](const std::shared_ptr<Model::User>& user) {
        steps.push_back("scheduler " + std::to_string(user->ID()));
    };
    hooks.CompleteLogin = [&](std::shared_ptr<Model::LoginResult> result) {
        // The id is read before the next line moves `result` into `login`.
        steps.push_back("install " + std::to_string(result->User->ID()));
        login = std::move(result);
    };
    hooks.LoadQueue = [&] { steps.push_back("queues"); };
    hooks.LoadScoutReportPreferences = [&](int64_t userID) {
        steps.push_back("scouts " + std::to_string(userID));
    };
    hooks.ChangeToCityScene = [&] { steps.push_back("city"); };
    net->SetAccount(Account("serial"));
    Connect();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    const std::string id = std::to_string(login->User->ID());
    ASSERT_TRUE(login->Created);
    EXPECT_EQ(steps, (std::vector<std::string>{"reset " + id, "scheduler " + id, "install " + id, "queues",
                                               "scouts " + id, "city"}));

    // The same account logging in again keeps its local records.
    auto again = Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Read(server->LastLoginResult());
    // Only Created changes; the player keeps its id, so the expected list is the same without the
    // reset.
    again->Created = false;
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Write(again, writer);
    server->SetRoute(Routes::Account::Login,
                     [body = writer.ToVector()](const auto&) { return Tools::ServerReply::Value(body); });
    steps.clear();
    // The wait below ends when `login` is set, so the old result has to go first or it would end
    // at once.
    login.reset();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    EXPECT_EQ(steps, (std::vector<std::string>{"scheduler " + id, "install " + id, "queues", "scouts " + id,
                                               "city"}));

    // A login the hub refuses restarts the application, and no timer is restored.
    hooks.CompleteLogin = [&](std::shared_ptr<Model::LoginResult> result) {
        // `login` is still set here, as the wait depends on it, and Restart() is then called from
        // inside the hook. This hook writes no install step, so the list below has none.
        login = std::move(result);
        hooks.Restart();
    };
    steps.clear();
    login.reset();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    // The scheduler's hook runs before the install, so its step is there; queues, scouts and city
    // must be missing. Created is still false in the canned reply, hence no reset.
    EXPECT_EQ(steps, (std::vector<std::string>{"scheduler " + id}));
    EXPECT_EQ(restarts, 1);
}

TEST_F(LoginTest, AFalseValidationEndsTheLoginRoad) {
    server->SetRoute(Routes::Account::Validate, [](const auto&) {
        Model::Net::ProtoWriter writer;
        Model::Net::TopLevel<bool>::Write(false, writer);
        return Tools::ServerReply::Value(writer.ToVector());
    });
    net->SetAccount(Account("serial"));
    Connect();
    net->Login();
    ASSERT_TRUE(server->WaitForRequests(1, Bound));
    // The first request is the validation. Settling gives a wrongly sent login time to arrive
    // before the requests are counted.
    Settle();
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_FALSE(login);
    EXPECT_EQ(errors, std::vector<int32_t>{static_cast<int32_t>(ExceptionCode::GeneralInvalidKvsnOrKvToken)})
        << "the refusal is presented";
}

TEST_F(LoginTest, TheServerKeepsOnePlayerPerAccountAndOnlyTheNewestRequests) {
    Tools::LocalGameServer::Options bounded;
    bounded.MaxKeptRequests = 3;
    bounded.MaxPlayers = 2;
    MakeServer(bounded);
    // Each login on a connection of its own.
    const auto logIn = [&](const std::string& serial) {
        // Everything the previous login left is cleared, since the wait below ends on either a
        // result or an error and a leftover of one would end it too early.
        net->Stop();
        connected = false;
        login.reset();
        errors.clear();
        net->SetAccount(Account(serial));
        Connect();
        net->Login();
        EXPECT_TRUE(RunUntil([&] { return login != nullptr || !errors.empty(); })) << serial;
        return login ? login->User->ID() : 0;
    };
    const int32_t firstA = logIn("a");
    const int32_t b = logIn("b");
    const int32_t secondA = logIn("a");
    EXPECT_EQ(secondA, firstA) << "a new login of an account gets its player back";
    EXPECT_TRUE(FromServerThread<bool>(*server, [&] { return server->Player(b) != nullptr; }));
    EXPECT_TRUE(FromServerThread<bool>(*server, [&] { return server->Player(secondA) != nullptr; }));
    // The accounts a and b fill the two places, so c is refused rather than given the place of one
    // of them.
    EXPECT_EQ(logIn("c"), 0) << "past the bound a new account gets no player";
    EXPECT_EQ(errors, std::vector<int32_t>{static_cast<int32_t>(ExceptionCode::GeneralServerBusy)})
        << "it is shown, by the code the client says once";
    EXPECT_TRUE(FromServerThread<bool>(*server, [&] { return server->Player(b) != nullptr; }))
        << "and no kept player goes for it";
    EXPECT_TRUE(FromServerThread<bool>(*server, [&] { return server->Player(secondA) != nullptr; }));
    // Two requests a login: all eight are counted, the newest three kept.
    EXPECT_TRUE(server->WaitForRequests(8, Bound));
    const auto kept = server->Requests();
    // The eight requests are a validation and a login for each of a, b, a and c. The newest three
    // are the login of the second a, then c's validation and login.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].Route, Routes::Account::Login.Name);
    EXPECT_EQ(kept[1].Route, Routes::Account::Validate.Name);
    EXPECT_EQ(logIn("b"), b) << "a kept account logs in to its own player";
}

// A login that names another account's serial without that account's token gets no player, and the
// account's player stays; the client's validation of such a serial and token answers false.
TEST_F(LoginTest, ALoginOfAnAccountNeedsTheTokenItsFirstLoginCarried) {
    net->SetAccount(Account("victim"));
    Connect();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    const int32_t victim = login->User->ID();

    // Calls the server's handler directly, with a session number of the test's choice, so no
    // second client connection is needed. The lambda can hold `request` by reference because
    // FromServerThread() hands back the reply, and so has to wait for it.
    const auto send = [&](std::size_t session, const std::string& route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = route;
        request.Session = session;
        request.Args = std::move(args);
        // On the server's thread, as its routes run while the victim's session is served.
        return FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(request); });
    };
    const auto logIn = [&](std::size_t session, std::shared_ptr<Model::LoginParameter> parameter) {
        return send(session, std::string(Routes::Account::Login.Name), {Tools::RouteValues::Body(parameter)});
    };
    const auto validates = [&](const std::string& serial, const std::string& token) {
        const auto reply = send(40, std::string(Routes::Account::Validate.Name),
                                {Tools::RouteValues::Body(serial), Tools::RouteValues::Body(token)});
        return reply.Result && Model::Net::TopLevel<bool>::Read(*reply.Result);
    };
    // Starts from an account with token-1 and replaces the token: nullopt leaves it out, while ""
    // is a token with no text. Both are tried because they are different values.
    const auto withToken = [](const std::string& serial, std::optional<std::string> token) {
        auto parameter = Account(serial);
        parameter->SetToken(std::move(token));
        return parameter;
    };
    const int32_t refused = static_cast<int32_t>(ExceptionCode::GeneralInvalidKVToken);
    struct Case {
        const char* what;
        std::shared_ptr<Model::LoginParameter> parameter;
        bool admitted;
    };
    // The order matters for `fresh`: the refused login without a token must not tie the account to
    // anything, so that token-9 can be its first and is then accepted again.
    const Case cases[] = {
        {"another token", withToken("victim", "token-2"), false},
        {"no token", withToken("victim", std::nullopt), false},
        {"an empty token", withToken("victim", ""), false},
        {"a new account without a token", withToken("fresh", std::nullopt), false},
        {"a new account", withToken("fresh", "token-9"), true},
        {"the new account again", withToken("fresh", "token-9"), true},
        {"the development login of a name", std::make_shared<Model::LoginParameter>("dev-name"), true},
    };
    std::size_t session = 50;
    for (const auto& each : cases) {
        // The increment comes first, so each login has a session of its own, starting at 51 and
        // apart from session 40 used for validations.
        const auto reply = logIn(++session, each.parameter);
        if (each.admitted) {
            EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Result) << each.what;
        } else {
            EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error) << each.what;
            EXPECT_EQ(reply.Code, refused) << each.what;
        }
        EXPECT_TRUE(FromServerThread<bool>(*server, [&] { return server->Player(victim) != nullptr; }))
            << each.what << ": the account's player stays";
    }
    EXPECT_FALSE(validates("victim", "token-2"));
    EXPECT_FALSE(validates("victim", ""));
    EXPECT_TRUE(validates("victim", "token-1"));
    // No login has bound this serial, so there is no token to compare with and validation answers
    // true.
    EXPECT_TRUE(validates("unknown", "any"));
    // The account's own token still logs in (a new copy of the account's player).
    EXPECT_EQ(logIn(++session, Account("victim")).What, Tools::ServerReply::Kind::Result);
}

// The bindings are bounded: past the bound the oldest goes, the newest holds.
TEST(LocalAccountTokensTest, TheOldestBindingGoesPastTheBound) {
    Tools::LocalAccountTokens tokens;
    const auto login = [](int number, const std::string& token) {
        return Model::LoginParameter("serial-" + std::to_string(number), token, 0,
                                     Model::ClientMarket::GoogleStore, "14", "KR", "ko");
    };
    const int bound = static_cast<int>(Tools::LocalAccountTokens::MaxAccounts);
    // One login more than the bound: serials 0 to `bound`, so that serial-0, the first in, has to
    // make room.
    for (int i = 0; i <= bound; ++i)
        ASSERT_TRUE(tokens.Admit(std::make_unique<Model::LoginParameter>(login(i, "first")).get()));
    // Admitting a known serial with a different token fails as long as its binding is held, so
    // true means that the binding is gone.
    const auto other = [&](int number) {
        const auto parameter = login(number, "other");
        return tokens.Admit(&parameter);
    };
    // serial-0 is tried last. Its login is admitted and takes a place again, which could push out
    // serial-1, the next oldest, before it was checked.
    EXPECT_FALSE(other(bound)) << "the newest binding holds";
    EXPECT_FALSE(other(1));
    EXPECT_TRUE(other(0)) << "the oldest went";
}

// The kept requests are bounded in bytes too: large requests push the oldest out; one larger than the bound
// is counted and not kept.
TEST_F(LoginTest, TheKeptRequestsAreBoundedInBytes) {
    Tools::LocalGameServer::Options bounded;
    bounded.MaxKeptRequestBytes = 10'000;
    MakeServer(bounded);
    net->SetAccount(Account("bytes"));
    // No Login() follows here, so the only requests counted are the ones the test sends.
    Connect();
    for (int i = 0; i < 5; ++i)
        net->SendWithParams("local/Large", Model::Net::Args(std::string(4000, static_cast<char>('a' + i))));
    ASSERT_TRUE(server->WaitForRequests(5, Bound));
    auto kept = server->Requests();
    // Two arguments of 4000 bytes come to 8000 and a third would make 12,000, over the 10,000
    // allowed. The newest is last, so kept[1] is the one filled with e.
    ASSERT_EQ(kept.size(), 2u) << "two of 4 kB fit in 10 kB";
    EXPECT_EQ(Tools::RouteValues::Arg<std::string>(kept[1], 0), std::string(4000, 'e'));
    // 20,000 bytes are more than the whole bound. Both requests kept so far go too, and the wait
    // for a sixth shows that this one was counted all the same.
    net->SendWithParams("local/Huge", Model::Net::Args(std::string(20'000, 'z')));
    ASSERT_TRUE(server->WaitForRequests(6, Bound));
    EXPECT_TRUE(server->Requests().empty()) << "a request over the bound is not kept";
}

// The request log a run asks for: a line per request with its route, arguments and answer; the login's
// token appears nowhere in it.
TEST_F(LoginTest, TheRequestLogHoldsEachRequestsRouteArgumentsAndAnswerAndNoToken) {
    const OwnTempFile log("skarvo-request-log.txt");
    const auto& file = log.path;
    std::filesystem::remove(file);
    Tools::LocalGameServer::Options logged;
    logged.RequestLog = file.string();
    MakeServer(logged);
    net->SetAccount(Account("logged"));
    Connect();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    // 300 is written as ac 02 in protobuf's base-128 form (44 + 2 * 128, the low seven bits
    // first), after the field key 08. That gives the 08ac02 looked for below.
    net->SendWithParams("local/Unknown", Model::Net::Args(int32_t{300}));
    ASSERT_TRUE(server->WaitForRequests(3, Bound));
    Settle();
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(" account/Validate <"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("-> result"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" account/Login <"), std::string::npos) << lines[1];
    // The spaces on both sides make the whole id match, so that 1 is not found in 12.
    const std::string user = " user " + std::to_string(login->User->ID()) + " ";
    EXPECT_NE(lines[2].find(user + "local/Unknown 08ac02 -> refused " +
                            std::to_string(static_cast<int32_t>(Tools::LocalGameServer::UnknownRouteCode))),
              std::string::npos)
        << lines[2];
    // Arguments are logged in hex, so the token is looked for in that form as well as in plain
    // text, in each line and not only in the login's.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("token-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("746f6b656e2d31"), std::string::npos) << "the token in hex: " << line;
    }
}

// The request log is the user's alone, also when a file was there before, and bounded: past its bound it
// moves aside as "<log>.1" and starts again, so many requests hold no more than twice the bound.
TEST_F(LoginTest, TheRequestLogIsTheUsersAloneAndBounded) {
    namespace fs = std::filesystem;
    const OwnTempFile log("skarvo-request-log-bounded.txt");
    const auto& file = log.path;
    fs::remove(file);
    fs::remove(file.string() + ".1");
    { std::ofstream(file.string()) << "an earlier run\n"; }
    // The old file can be read by group and others, so the check after MakeServer() shows that an
    // existing file's rights are narrowed too.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    Tools::LocalGameServer::Options logged;
    logged.RequestLog = file.string();
    logged.MaxRequestLogBytes = 4096;
    MakeServer(logged);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    net->SetAccount(Account("logged"));
    Connect();
    net->Login();
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    for (int i = 0; i < 200; ++i)
        net->SendWithParams("local/Unknown", Model::Net::Args(int32_t{i}));
    ASSERT_TRUE(server->WaitForRequests(202, Bound));
    Settle();
    ASSERT_TRUE(fs::exists(file.string() + ".1"));
    EXPECT_LE(fs::file_size(file), 4096u);
    EXPECT_LE(fs::file_size(file.string() + ".1"), 4096u);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.string() + ".1").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The last line has to be the last request, i = 199, written c7 01 (71 + 128) after the key
    // 08. It shows that the newest entry is still in the current file after the move.
    std::ifstream in(file);
    std::string last, line;
    while (std::getline(in, line))
        last = line;
    EXPECT_NE(last.find("local/Unknown 08c701"), std::string::npos)
        << "the newest request is in it: " << last;
}

TEST_F(LoginTest, TheDevelopmentLoginNeedsADeveloperBuild) {
    auto developer = std::make_shared<Model::LoginParameter>("dev-account");
    // The test depends on the name-only constructor leaving the platform Invalid; were that to
    // change, it would stop here rather than fail further on.
    ASSERT_EQ(developer->Platform(), Model::LoginPlatform::Invalid);
    net->SetAccount(developer);
    Connect();
    net->Login();
#if SKARVO_DEVELOPER_BUILD
    ASSERT_TRUE(RunUntil([&] { return login != nullptr; }));
    EXPECT_EQ(server->Requests().at(0).Route, Routes::Account::LoginDevelop.Name);
#else
    Settle();
    EXPECT_TRUE(server->Requests().empty()) << "no validation and no development login";
    EXPECT_FALSE(login);
#endif
}

TEST_F(LoginTest, AReplyThatIsNoLoginResultRestarts) {
    bool schedulerStarted = false;
    hooks.StartScheduler = [&](const std::shared_ptr<Model::User>&) { schedulerStarted = true; };
    // No result at all, and a result without a player.
    Model::Net::ProtoWriter withoutPlayer;
    // A default LoginResult has no User, so the reply carries a result but no player to install.
    Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Write(std::make_shared<Model::LoginResult>(),
                                                                     withoutPlayer);
    for (const auto& reply :
         {Tools::ServerReply::Empty(), Tools::ServerReply::Value(withoutPlayer.ToVector())}) {
        SCOPED_TRACE(reply.Result ? "no player" : "no result");
        // The first round leaves its restart recorded in the fixture. Without the reset, the wait
        // below would end on that one and prove nothing about the second reply.
        restarts = 0;
        restarting = false;
        server->SetRoute(Routes::Account::Login, [reply](const auto&) { return reply; });
        net->SetAccount(Account("serial"));
        if (!connected) Connect();
        net->Login();
        ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
        EXPECT_FALSE(login);
        EXPECT_FALSE(schedulerStarted);
    }
}

TEST_F(LoginTest, FailedLookupsSetNoEndpoint) {
    LocalDistributor distributorServer("127.0.0.1", server->Port());
    DistributorController distributor(*net, "127.0.0.1", distributorServer.Port(), "1.0.0");
    net->SetAccount(Account("serial"));
    // An endpoint recognised by its port 9: while that is still there after a lookup, the failure
    // has not replaced it.
    const Model::ServerEndPoint earlier{"127.0.0.9", Model::ServerEndPoint::Family::IPv4, 9};
    net->SetGameServerEndPoint(earlier);

    distributorServer.SetEmptyAnswer(true);
    Lookup(distributor);
    EXPECT_TRUE(failure);
    EXPECT_EQ(net->GameServerEndPoint()->Port, 9) << "an empty answer keeps the earlier endpoint";

    // A host name that does not resolve: an error on the failure path, not an exception out of the step.
    distributorServer.SetEmptyAnswer(false);
    // The resolver is set for ServerInfo as a whole, not for this test's objects, and finds no
    // address for any name.
    Model::ServerInfo::SetResolver([](const std::string&) { return std::vector<Model::ServerEndPoint>(); },
                                   false);
    Lookup(distributor);
    // Put back before the assertions, because a failing ASSERT_TRUE returns from the test and
    // would leave the empty resolver to the tests after it.
    Model::ServerInfo::SetResolver(nullptr);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("Couldn't resolve server address!"), std::string::npos);
    EXPECT_EQ(net->GameServerEndPoint()->Port, 9);
    EXPECT_FALSE(distributor.ServerInfo());

    // An answer that never ends: refused once it passes the limit, not held until memory runs out.
    distributorServer.SetEndlessAnswer(true);
    Lookup(distributor);
    distributorServer.SetEndlessAnswer(false);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("larger than " + std::to_string(DistributorController::MaxAnswerBytes)),
              std::string::npos)
        << *failure;
    EXPECT_EQ(net->GameServerEndPoint()->Port, 9);

    // No distributor at all.
    DistributorController nowhere(*net, "127.0.0.1", 1, "1.0.0");
    Lookup(nowhere);
    EXPECT_TRUE(failure);
}

TEST_F(LoginTest, StartWithoutAnEndpointRestarts) {
    // Start() restarts within the call: the checks follow directly, with no queue run between
    // them.
    net->Start();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(net->CurrentCommunicator(), nullptr);
}

TEST(DistributorTargetTest, TheQueryIsUrlEncoded) {
    EXPECT_EQ(DistributorController::FindAccountTarget("1.2", "ab"),
              "/Server/FindAccount?p=%5B%221.2%22%2C%20%22ab%22%5D");
    // Left as they are, & would begin a new parameter, = could be taken for a separator and #
    // would cut off the rest as a fragment. They become %26, %3D and %23.
    EXPECT_EQ(DistributorController::FindAccountTarget("1", "a&p=x#"),
              "/Server/FindAccount?p=%5B%221%22%2C%20%22a%26p%3Dx%23%22%5D");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
