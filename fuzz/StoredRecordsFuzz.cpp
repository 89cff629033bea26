// Feeds arbitrary bytes to the readers of what the device keeps for the player (the player preferences'
// documents), of the stand-in platform's files and of the distributor's answer. The first byte picks the
// reader (its value modulo the count below); the rest is the input. Every failure must be a clean exception
// or a refusal: a damaged record reads as its defaults and never stops a launch.
//    0 the finder's search memory (JSON)       1 a lord's cached bail list (JSON)
//    2 the intro record ("ThroughIntro")       3 the battle replay options ("BattleReplayOption")
//    4 the scout records: the first line is the stored count, each further line one slot's value
//    5 the funnel record ("FunnelInfo"), read as the funnel service starts
//    6 the shop packages (JSON)                7 a battle replay's screen argument
//    8 the stand-in's "account.json"           9 the stand-in's product catalogue: the first line names the
//                                                product ids asked for (comma-separated), the rest is the
//                                                file
//   10 the distributor's answer body (a ServerInfo message)

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "battle/BattleReplayPreferences.h"
#include "controllers/PackagesManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "model/records/ServerInfo.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/WireValue.h"
#include "platform/FunnelManager.h"
#include "platform/standin/KvAccountStandIn.h"
#include "shop/FinderPreferences.h"
#include "social/reports/ReportReplay.h"
#include "social/reports/ScoutReportPreferences.h"
#include "tutorial/IntroPreferences.h"
#include "world/features/JailPopups.h"

using namespace Tarnwick::Skarvo;

namespace {

constexpr int ReaderCount = 11;
// Scout slots set from one input at most (the count line may still claim any number).
constexpr std::size_t MaxScoutSlots = 64;

std::vector<std::string_view> Lines(std::string_view text, std::size_t most) {
    std::vector<std::string_view> lines;
    while (lines.size() < most) {
        const auto lf = text.find('\n');
        lines.push_back(text.substr(0, lf));
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

void ReadScoutRecords(std::string_view text) {
    static Client::ScoutReportPreferences* records =
        Motor::GameObject::Create("records")->AddComponent<Client::ScoutReportPreferences>();
    Motor::PlayerPrefs::DeleteAll();
    const auto lines = Lines(text, MaxScoutSlots + 1);
    Motor::PlayerPrefs::SetString("ScoutReportPreferences_7_Count", lines[0]);
    for (std::size_t slot = 1; slot < lines.size(); ++slot)
        Motor::PlayerPrefs::SetString("AlliancePreferences_7_" + std::to_string(slot - 1), lines[slot]);
    records->Load(7);
    records->GetRecentEndTime(Model::World::Coordinate(1, 1));
}

void ReadCatalogue(std::string_view text) {
    const auto lf = text.find('\n');
    std::vector<std::string> ids;
    std::string_view wanted = text.substr(0, lf);
    while (!wanted.empty()) {
        const auto comma = wanted.find(',');
        ids.emplace_back(wanted.substr(0, comma));
        if (comma == std::string_view::npos) break;
        wanted.remove_prefix(comma + 1);
    }
    const std::string_view file = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    if (const auto products = Client::StandIn::KvAccountStandIn::CatalogueProducts(file, ids))
        (void)products->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Read(int reader, std::span<const uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    switch (reader) {
    case 0:
        if (const auto finder = Client::FinderPreferences::FromJson(text)) finder->ToJson();
        break;
    case 1:
        if (const auto list = Client::BailListCache::FromJson(text)) Client::BailListCache::ToJson(*list);
        break;
    case 2:
        Client::IntroPreferences::Parse(text);
        break;
    case 3:
        Motor::PlayerPrefs::SetString(Client::BattleReplayPreferences::Key, text);
        Client::BattleReplayPreferences::Load();
        break;
    case 4:
        ReadScoutRecords(text);
        break;
    case 5:
        Motor::PlayerPrefs::SetString("FunnelInfo", text);
        Client::FunnelManager::Release();
        Client::FunnelManager::Instance();
        break;
    case 6:
        Client::Controller::PackagesManager::Instance().Load(std::string(text));
        break;
    case 7:
        Client::ReportReplay::Parse(std::string(text));
        break;
    case 8:
        Client::StandIn::KvAccountStandIn::ParseAccount(text);
        break;
    case 9:
        ReadCatalogue(text);
        break;
    case 10: {
        // As the distributor lookup reads it, without resolving the address it names.
        Model::Net::BodyReader body(input);
        const auto info = Model::Net::ReadValue<std::shared_ptr<Model::ServerInfo>>(body);
        (void)info;
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Motor::Debug::SetConsoleOutput(false);
        // A folder of its own: nothing the player keeps is read, and nothing is ever saved.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("skarvo-stored-records-fuzz-" + std::to_string(::getpid()));
        Motor::PlayerPrefs::SetStorageFolder(folder);
        return true;
    }();
    (void)ready;
    if (size < 1) return 0;
    try {
        Read(data[0] % ReaderCount, std::span<const uint8_t>(data + 1, size - 1));
    } catch (const std::exception&) {
        // A refusal: what the caller of each reader catches.
    }
    return 0;
}
