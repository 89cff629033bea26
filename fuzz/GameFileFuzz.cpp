// The local game server's game file read back at its start. The first byte picks the form of the rest:
//   even   the rest is the file's bytes as they stand on disk (the database reader, the set-aside of a file
//          that is no database or fails its check)
//   odd    the rest is records put into a well-formed file: repeated [name byte][length, 2 bytes
//          little-endian][body], the name byte picking one of the names the server writes (a player, the
//          next user id, the alliances', mail boxes' and chat's records, or a name of no kind)
// The server then starts over the file and logs in once: it must take the game in or set the file aside
// and start a new one; a crash, a sanitizer report or a hang is a finding.
// For speed, the bytes of the even form meet the store alone first: most are no database, and a file the
// store sets aside starts a new game, which reads nothing of it, so no server is started for it; nor does a
// server log in over a file it set aside. The files lie in memory (/dev/shm) where the machine has it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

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
#include "tools/localserver/LocalGameStore.h"

using namespace Tarnwick::Skarvo;

namespace {

constexpr const char* RecordNames[] = {
    "player/0:fuzz",       "player/1:other",    "game/next-user",  "part/alliances/list",
    "part/alliances/next", "part/mail/boxes",   "part/mail/mails", "part/mail/next",
    "part/chat/histories", "part/nothing/here", "unknown"};

struct Fixture {
    std::filesystem::path folder;
    Fixture() {
        Motor::Debug::SetConsoleOutput(false);
        Model::DataLoader::SetInstance(std::make_shared<Fuzzing::SampleTablesLoader>());
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
        std::error_code ignored;
        const std::filesystem::path memory("/dev/shm");
        const bool inMemory =
            std::filesystem::is_directory(memory, ignored) && ::access(memory.c_str(), W_OK) == 0;
        folder = (inMemory ? memory : std::filesystem::temp_directory_path()) /
                 ("skarvo-game-file-fuzz-" + std::to_string(::getpid()));
    }
};

Fixture& Setup() {
    static Fixture* fixture = new Fixture();
    return *fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fixture& fixture = Setup();
    std::error_code ignored;
    std::filesystem::remove_all(fixture.folder, ignored);
    std::filesystem::create_directories(fixture.folder);
    const auto file = fixture.folder / "local-game.sqlite";
    // Whether the file was set aside (damaged or of another version): the game then starts new.
    const auto setAside = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(fixture.folder, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos ||
                name.find(".other-version-") != std::string::npos)
                return true;
        }
        return false;
    };
    if (data[0] % 2 == 0) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        Tools::LocalGameStore store(file);
        if (store.SetAside()) return 0;
        store.Load();
    } else {
        std::map<std::string, std::optional<std::vector<uint8_t>>> records;
        for (std::size_t at = 1; at + 3 <= size;) {
            const std::string name = RecordNames[data[at] % std::size(RecordNames)];
            const std::size_t length = std::min<std::size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
            records[name] = std::vector<uint8_t>(data + at + 3, data + at + 3 + length);
            at += 3 + length;
        }
        Tools::LocalGameStore(file).Apply(records);
    }
    Tools::LocalGameServer::Options options;
    options.GameFile = file.string();
    Tools::LocalGameServer server(options);
    if (setAside()) return 0;
    Model::Net::ProtoWriter writer;
    Model::Net::TopLevel<std::shared_ptr<Model::LoginParameter>>::Write(
        std::make_shared<Model::LoginParameter>("fuzz", "token", 0, Model::ClientMarket::GoogleStore, "14",
                                                "KR", "ko"),
        writer);
    Tools::ReceivedRequest login;
    login.Route = std::string(Routes::Account::Login.Name);
    login.Session = 1;
    login.Args.push_back(writer.ToVector());
    server.Handle(login);
    return 0;
}
