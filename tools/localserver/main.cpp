// skarvo-localserver: the local game server, distributor, content server and chat channel server on
// loopback, for running the client whole.
//   skarvo-localserver --assets <built assets folder> --key <private key PEM> [--port N]
//                      [--distributor-port N] [--content-port N] [--routes <fixture JSON>]
//                      [--channel-port N] [--channel-certificate <file>] [--product-catalogue <file>]
//                      [--doodle-ui on|off] [--player new|returning|dormant|veteran]
//                      [--game <file> [--new-game]] [--request-log <file>] [--store-key <file>]
// The content server serves the bundles of <assets>/bundles. The channel server's certificate, made at
// start, is written to the given file so that the client can be told to trust it; the store's catalogue of
// the sample products, to the given file for the client's platform stand-in. Every login gets a new player
// (the prologue and the first-time tutorial come first) unless --player returning gives one who has been
// through them (the client goes straight into the city) and is the Master of the sample alliance, --player
// dormant one such who comes back from a long absence, his city moved by the server while he was away, or
// --player veteran a returning one whose next castle upgrade ends his beginner's shield. With --game the
// game is kept in that file between runs (a login of an account gets its player back, as it stood);
// --new-game sets the file's game aside and starts a new one. Without it the game lasts as long as the
// server. --request-log appends a line per request (route, arguments, answer; the credentials'
// arguments withheld) to the file. --store-key writes the key the store signs purchases with, made anew at
// every start, to the file (readable by the user alone) for the client's platform stand-in.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "core/ILogger.h"
#include "core/Logger.h"
#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalContentServer.h"
#include "tools/localserver/LocalDistributor.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalStoreCatalogue.h"

using namespace Tarnwick::Skarvo;

namespace {

class FolderLoader final : public Model::IDataLoader {
public:
    using IDataLoader::Load;
    explicit FolderLoader(std::string folder) : folder(std::move(folder)) {}
    void Load(std::string_view fileName, Model::ITableRows& rows) override {
        std::ifstream in(folder + "/Tables/" + std::string(fileName), std::ios::binary);
        if (!in) throw Model::TableLoadException(fileName, "no such table");
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        Model::TableFile::Read(fileName, bytes, rows);
    }

private:
    std::string folder;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The servers' log lines (a route without a handler, a game file set aside) go to the standard error, which
// the run command keeps as the server's log.
class ErrorStreamLogger final : public ILogger {
public:
    void Write(LogLevel, const std::string& message) override { std::cerr << message << std::endl; }
};

volatile std::sig_atomic_t stopRequested = 0;

} // namespace

int main(int argc, char** argv) {
    std::string assets, key, routes, channelCertificate, productCatalogue, gameFile, requestLog, storeKeyFile;
    bool newGame = false;
    int port = 0, distributorPort = 0, contentPort = 0, channelPort = 0;
    bool doodleUI = false; // the configuration's switch of a developer client's test panel
    bool returningPlayers = false, veteranPlayers = false;
    bool dormantReturn = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--new-game") {
            newGame = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "No value for " << option << "\n";
            return 2;
        }
        if (option == "--assets")
            assets = argv[i + 1];
        else if (option == "--key")
            key = argv[i + 1];
        else if (option == "--routes")
            routes = argv[i + 1];
        else if (option == "--port")
            port = std::atoi(argv[i + 1]);
        else if (option == "--distributor-port")
            distributorPort = std::atoi(argv[i + 1]);
        else if (option == "--content-port")
            contentPort = std::atoi(argv[i + 1]);
        else if (option == "--channel-port")
            channelPort = std::atoi(argv[i + 1]);
        else if (option == "--game")
            gameFile = argv[i + 1];
        else if (option == "--channel-certificate")
            channelCertificate = argv[i + 1];
        else if (option == "--product-catalogue")
            productCatalogue = argv[i + 1];
        else if (option == "--request-log")
            requestLog = argv[i + 1];
        else if (option == "--store-key")
            storeKeyFile = argv[i + 1];
        else if (option == "--doodle-ui" &&
                 (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off"))
            doodleUI = std::string(argv[i + 1]) == "on";
        else if (option == "--player" &&
                 (std::string(argv[i + 1]) == "new" || std::string(argv[i + 1]) == "returning" ||
                  std::string(argv[i + 1]) == "dormant" || std::string(argv[i + 1]) == "veteran")) {
            returningPlayers = std::string(argv[i + 1]) != "new";
            dormantReturn = std::string(argv[i + 1]) == "dormant";
            veteranPlayers = std::string(argv[i + 1]) == "veteran";
        } else {
            std::cerr << "Unknown option " << option << "\n";
            return 2;
        }
    }
    if (assets.empty() || key.empty() || port < 0 || port > 65535 || distributorPort < 0 ||
        distributorPort > 65535 || contentPort < 0 || contentPort > 65535 || channelPort < 0 ||
        channelPort > 65535) {
        std::cerr << "usage: skarvo-localserver --assets <folder> --key <private key PEM> [--port N] "
                     "[--distributor-port N] [--content-port N] [--routes <JSON>] [--channel-port N] "
                     "[--channel-certificate <file>] [--product-catalogue <file>] [--doodle-ui on|off] "
                     "[--player new|returning|dormant|veteran] [--game <file> [--new-game]] [--request-log "
                     "<file>] [--store-key <file>]\n";
        return 2;
    }
    Logger::SetInstance(std::make_shared<ErrorStreamLogger>());
    try {
        Model::DataLoader::SetInstance(std::make_shared<FolderLoader>(assets));
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
        if (!productCatalogue.empty()) {
            std::ofstream out(productCatalogue, std::ios::binary | std::ios::trunc);
            out << Tools::LocalStoreCatalogue();
            if (!out) throw std::runtime_error("Cannot write " + productCatalogue);
        }
        Tools::LocalChannelServer::Options channelOptions;
        channelOptions.Port = static_cast<uint16_t>(channelPort);
        Tools::LocalChannelServer channel(channelOptions);
        if (!channelCertificate.empty()) {
            std::ofstream out(channelCertificate, std::ios::binary | std::ios::trunc);
            out << channel.CertificatePem();
            if (!out) throw std::runtime_error("Cannot write " + channelCertificate);
        }
        Tools::LocalGameServer::Options gameOptions{static_cast<uint16_t>(port), 0, 0, ReadFile(key),
                                                    &channel};
        gameOptions.SampleEvents = true; // the run command's world has competitions and missions running
        gameOptions.SampleThrone = true; // and the player reigns over the throne beside the castle
        gameOptions.ReturningPlayers = returningPlayers;
        gameOptions.DormantReturn = dormantReturn;
        gameOptions.VeteranPlayers = veteranPlayers;
        gameOptions.GameFile = gameFile;
        gameOptions.NewGame = newGame;
        gameOptions.RequestLog = requestLog;
        gameOptions.StoreKeyFile = storeKeyFile;
        Tools::LocalGameServer server(gameOptions);
        if (!routes.empty()) server.LoadRoutes(ReadFile(routes));
        Tools::LocalDistributor distributor("127.0.0.1", server.Port(),
                                            static_cast<uint16_t>(distributorPort));
        Tools::LocalContentServer::Options contentOptions;
        contentOptions.Port = static_cast<uint16_t>(contentPort);
        contentOptions.BundlesFolder = std::filesystem::path(assets) / "bundles";
        contentOptions.DistributorPort = distributor.Port();
        contentOptions.LogRequests = true;
        contentOptions.NeedDoodleUI = doodleUI;
        Tools::LocalContentServer content(contentOptions);
        std::cout << "game server 127.0.0.1:" << server.Port()
                  << "\ndistributor 127.0.0.1:" << distributor.Port()
                  << "\nchannel 127.0.0.1:" << channel.Port() << "\ncontent " << content.Origin()
                  << std::endl;
        std::signal(SIGINT, [](int) { stopRequested = 1; });
        std::signal(SIGTERM, [](int) { stopRequested = 1; });
        while (!stopRequested)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
