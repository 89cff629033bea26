// The local game server's save after one request, with 256 players kept in its game file: the request
// changed one player (the save encodes and writes that one), beside the save that encodes every player
// (after a restore, or a route that handed them all out) and writes the one that changed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/SampleContent.h"
#include "core/UniformRandom.h"
#include "data/DataLoader.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "tools/localserver/LocalGameKeeper.h"
#include "tools/localserver/LocalLogins.h"

namespace {

using namespace Tarnwick::Skarvo;

constexpr int32_t KeptPlayers = 256;

struct KeptGame {
    std::filesystem::path folder;
    std::unique_ptr<Tools::LocalGameKeeper> keeper;
    std::vector<std::shared_ptr<Model::User>> players;

    KeptGame() {
        static const bool tables = [] {
            Model::DataLoader::SetInstance(std::make_shared<Bench::SampleTableLoader>());
            Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
            Model::TableRegistry::Standard().LoadAll(Model::TableRegistry::ClientDataFiles());
            return true;
        }();
        (void)tables;
        folder = std::filesystem::temp_directory_path() / ("skarvo-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        keeper = std::make_unique<Tools::LocalGameKeeper>(KeptPlayers);
        keeper->UseFile(folder / "local-game.sqlite", true);
        Model::UniformRandom random;
        for (int32_t i = 0; i < KeptPlayers; ++i) {
            auto player = Tools::MakeLocalPlayer(random, 1001 + i, true);
            keeper->Adopt("0:bench-" + std::to_string(i), player);
            players.push_back(std::move(player));
        }
        keeper->Save(1000 + KeptPlayers);
    }
    ~KeptGame() {
        keeper.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// One request's save: the asker's player changed and handed out, the others untouched.
void BM_SaveOfOneRequest256Players(benchmark::State& state) {
    KeptGame game;
    int32_t step = 0;
    for (auto _ : state) {
        auto& player = *game.players[static_cast<std::size_t>(step % KeptPlayers)];
        player.General().SetExp(++step);
        game.keeper->Touch(&player);
        if (!game.keeper->Save(1000 + KeptPlayers)) state.SkipWithError("the save failed");
    }
    state.counters["players encoded"] = static_cast<double>(game.keeper->LastSave().PlayersEncoded);
    state.counters["records written"] = static_cast<double>(game.keeper->LastSave().RecordsWritten);
}
BENCHMARK(BM_SaveOfOneRequest256Players)->Unit(benchmark::kMicrosecond);

// The same change where every player was handed out: each is encoded and compared with the file's.
void BM_SaveOfEveryPlayer256Players(benchmark::State& state) {
    KeptGame game;
    int32_t step = 0;
    for (auto _ : state) {
        auto& player = *game.players[static_cast<std::size_t>(step % KeptPlayers)];
        player.General().SetExp(++step);
        game.keeper->TouchAll();
        if (!game.keeper->Save(1000 + KeptPlayers)) state.SkipWithError("the save failed");
    }
    state.counters["players encoded"] = static_cast<double>(game.keeper->LastSave().PlayersEncoded);
    state.counters["records written"] = static_cast<double>(game.keeper->LastSave().RecordsWritten);
}
BENCHMARK(BM_SaveOfEveryPlayer256Players)->Unit(benchmark::kMicrosecond);

} // namespace
