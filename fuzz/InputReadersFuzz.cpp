// Feeds arbitrary bytes to the readers of what the network, the content hosts, the platform and the
// device's storage hand the client, and of what a client hands the local game server. The first byte
// picks the reader (its value modulo the count below); the rest is the input. Every failure must be a
// clean exception or a refusal.
//    0 the "hashes" list           1 the patch version          2 "Config.json"
//    3 the version file            4 a packet body (dispatch)   5 the fixed world tiles (gzip)
//    6 the new-item marks          7 a platform answer (JSON)   8 a JSON text resource
//    9 a WAV sound                10 an animator (JSON)        11 a skeleton (JSON)
//   12 the game server's frames: chunks of [2-byte length][flags][plain body], each made a frame (flags
//      bit 0: a wrong marker, bit 1: the body's first 4 bytes as its length, bit 2: a wrong sequence
//      number) and encrypted as a client would, then read back in pieces of the flags' upper bits

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "app/assets/AssetPackageInfo.h"
#include "app/startup/BundlePatcher.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/VersionChecker.h"
#include "controllers/ItemController.h"
#include "controllers/WorldController.h"
#include "data/client/ClientDataLoaderJson.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/WavFile.h"
#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "net/connection/Cipherer.h"
#include "net/connection/Communicator.h"
#include "net/connection/NoticeHandler.h"
#include "platform/KvResult.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JsonInterop.h"
#include "tools/localserver/LocalGameServer.h"

using namespace Tarnwick::Skarvo;

namespace {

constexpr int ReaderCount = 13;

// A connection that never connects, with a few notices of different value kinds registered: enough for
// the dispatch of a frame body (its name, an answer to nothing, an "ex", the notices' values).
Model::Net::Communicator& Dispatcher() {
    static Model::Net::Communicator* communicator = [] {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), &EVP_PKEY_free);
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &data);
        const auto blob = Model::Net::Cipherer::PublicKey::BlobFromPem(std::string(data, length));
        auto* made = new Model::Net::Communicator(blob);
        using Model::Net::NoticeHandler;
        made->Register("a", NoticeHandler::Make(std::function<void(std::string, int32_t)>(
                                [](const std::string&, int32_t) {})));
        made->Register("b", NoticeHandler::Make(std::function<void(std::shared_ptr<Model::World::March>)>(
                                [](const std::shared_ptr<Model::World::March>&) {})));
        made->Register("c",
                       NoticeHandler::Make(
                           std::function<void(Model::World::Coordinate, std::shared_ptr<Model::World::Tile>)>(
                               [](Model::World::Coordinate, const std::shared_ptr<Model::World::Tile>&) {})));
        return made;
    }();
    return *communicator;
}

int32_t Le32(std::span<const uint8_t> bytes) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(value);
}

void PutLe32(std::vector<uint8_t>& out, int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// What a client with its own keys may send, read as the game server's sessions read it.
void ReadClientFrames(std::span<const uint8_t> input) {
    static const std::vector<uint8_t> keySet(48, 0x5a);
    Model::Net::Cipherer client, server;
    client.Initialize(std::span<const uint8_t>(keySet), 0);
    server.Initialize(std::span<const uint8_t>(keySet), 0);
    std::vector<uint8_t> cipher;
    int32_t sequence = 0;
    std::size_t piece = 1;
    while (input.size() >= 3) {
        const std::size_t length = std::min<std::size_t>(input[0] | input[1] << 8, input.size() - 3);
        const uint8_t flags = input[2];
        const auto body = input.subspan(3, length);
        input = input.subspan(3 + length);
        sequence = Model::Net::Communicator::NextSequence(sequence);
        std::vector<uint8_t> plain;
        PutLe32(plain, flags & 1 ? 0 : Model::Net::Cipherer::HeaderMarker);
        PutLe32(plain, flags & 4 ? sequence + 1 : sequence);
        PutLe32(plain, 0);
        PutLe32(plain, flags & 2 ? Le32(body) : static_cast<int32_t>(body.size()));
        plain.insert(plain.end(), body.begin(), body.end());
        const auto frame = client.Encrypt(plain);
        cipher.insert(cipher.end(), frame.begin(), frame.end());
        piece = 1 + (flags >> 3);
    }
    std::vector<uint8_t> inbox;
    int32_t expected = 0;
    for (std::size_t at = 0; at < cipher.size(); at += piece) {
        const std::size_t end = std::min(cipher.size(), at + piece);
        inbox.insert(inbox.end(), cipher.begin() + at, cipher.begin() + end);
        while (auto frame = Tools::LocalGameServer::TakeClientFrame(server, inbox, expected))
            Tools::LocalGameServer::ReadRequest(frame->Body);
    }
}

void Read(int reader, std::span<const uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    switch (reader) {
    case 0: {
        const auto entries = Client::BundlePatcher::ParseHashes(text);
        Client::BundlePatcher::SumOfSizes(entries);
        break;
    }
    case 1:
        Client::BundlePatcher::ParsePatchVersion(text);
        break;
    case 2:
        Client::ConfigManager::ParseConfig(text);
        break;
    case 3: {
        // Two lines, as the version check reads them.
        const auto lf = text.find('\n');
        const std::string_view latest = text.substr(0, lf);
        const std::string_view minimum =
            lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1, text.find('\n', lf + 1));
        Client::VersionChecker::Version::Compare(Client::VersionChecker::Version(latest),
                                                 Client::VersionChecker::Version(minimum));
        break;
    }
    case 4:
        // Four bytes of the answered sequence number (mostly 0: a notice), then the body.
        if (input.size() < 4) break;
        Dispatcher().ProcessPacket(input.subspan(4), input[0] < 0x80 ? 0 : Le32(input));
        break;
    case 5: {
        std::vector<Client::Controller::WorldController::FixedTile> tiles;
        Client::Controller::WorldController::ReadFixedTiles({input.begin(), input.end()}, tiles);
        break;
    }
    case 6: {
        const auto marks = Client::Controller::InventoryPreferences::FromJson(text);
        marks->ToJson();
        break;
    }
    case 7: {
        const auto node = Client::KvAJson::FromJson(Client::KvAJson::ParseText(text));
        Client::KvResult::FromJson(node);
        break;
    }
    case 8: {
        // A built-in JSON list read as records: the server information and the bundle names.
        Motor::Resources::AddText("ServerInfo", std::string(text));
        std::string address;
        int32_t port = 0;
        Client::ConfigManager::LoadServerInfo(address, port);
        Motor::Resources::AddText("AssetBundleNames", std::string(text));
        Client::ClientDataLoader::LoadJson<Client::AssetPackageInfo>("/AssetBundleNames");
        break;
    }
    case 9:
        Motor::WavFile::Parse(input);
        break;
    case 10:
        Motor::AnimatorController::FromJson(input, "fuzz");
        break;
    case 11:
        Motor::SkeletonData::FromJson(input, "fuzz");
        break;
    case 12:
        ReadClientFrames(input);
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Motor::Debug::SetConsoleOutput(false);
        return true;
    }();
    (void)quiet;
    if (size < 1) return 0;
    try {
        Read(data[0] % ReaderCount, std::span<const uint8_t>(data + 1, size - 1));
    } catch (const std::exception&) {
        // A refusal: what the caller of each reader catches.
    }
    return 0;
}
