// Feeds arbitrary requests to every route handler of the local game server, through its route table: the
// routes are taken from the table as it stands, so a route added later is fuzzed without a change here.
// The input: two bytes picking the route (little-endian, modulo the number of routes), a flag byte (bit 0:
// the request comes from the logged-in session, else from a session without a player), then the
// request's arguments as a client frame carries them after the route name. A handler answers every request
// (a refusal is an answer with its code); a handler that throws instead (the server answers for it and
// counts a route fault), a crash, a sanitizer report or a hang is a finding. Every few thousand inputs the
// player logs in again, so the state one player gathers stays bounded.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "engine/Debug.h"
#include "fuzz/SampleTablesLoader.h"
#include "model/records/LoginParameter.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/ProtoWriter.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"

#include <fstream>
#include <iterator>

using namespace Tarnwick::Skarvo;

namespace {

constexpr std::size_t LoggedInSession = 1;
constexpr std::size_t GuestSession = 2;
constexpr int RunsPerLogin = 4096;

void LogIn(Tools::LocalGameServer& server) {
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<std::shared_ptr<Model::LoginParameter>>::Write(
        std::make_shared<Model::LoginParameter>("fuzz", "token", 0, Model::ClientMarket::GoogleStore, "14",
                                                "KR", "ko"),
        writer);
    Tools::ReceivedRequest login;
    login.Route = std::string(Routes::Account::Login.Name);
    login.Session = LoggedInSession;
    login.Args.push_back(writer.ToVector());
    server.Handle(login);
}

struct Fixture {
    std::unique_ptr<Tools::LocalGameServer> server;
    std::vector<std::string> routes;
    int runs = 0;

    Fixture() {
        Motor::Debug::SetConsoleOutput(false);
        Model::DataLoader::SetInstance(std::make_shared<Fuzzing::SampleTablesLoader>());
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
        Tools::LocalGameServer::Options options;
        options.SampleEvents = true;
        options.SampleThrone = true;
        server = std::make_unique<Tools::LocalGameServer>(options);
        routes = server->RouteNames();
        LogIn(*server);
    }
};

Fixture& Server() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fixture& fixture = Server();
    if (size < 3 || fixture.routes.empty()) return 0;
    if (++fixture.runs % RunsPerLogin == 0) LogIn(*fixture.server);
    const std::size_t pick = static_cast<std::size_t>(data[0] | data[1] << 8) % fixture.routes.size();
    // The frame body a client would send: the route's name, then the arguments as they came.
    Model::Net::ProtoWriter writer;
    Model::Net::WriteValue<std::string>(fixture.routes[pick], writer);
    std::vector<uint8_t> body = writer.ToVector();
    body.insert(body.end(), data + 3, data + size);
    Tools::ReceivedRequest request;
    try {
        request = Tools::LocalGameServer::ReadRequest(body);
    } catch (const std::exception&) {
        return 0; // no request: the session's reader closes the connection that sent it
    }
    request.Session = (data[2] & 1) ? LoggedInSession : GuestSession;
    const std::size_t faults = fixture.server->RouteFaults();
    fixture.server->Handle(std::move(request));
    if (fixture.server->RouteFaults() != faults) {
        std::fprintf(stderr, "the route %s threw instead of answering\n", fixture.routes[pick].c_str());
        std::abort();
    }
    return 0;
}
