// The chat's two hot paths: the word filter masking a typed 200-character line against 5,000 banned words,
// and 500 world lines arriving one by one at the open chat popup, each appended to the shown list (the
// sample content's templates).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "engine/GameObject.h"
#include "engine/Motor.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "model/user/ChatMessage.h"
#include "model/user/User.h"
#include "social/chat/UIChatPopupMenu.h"
#include "ui/effects/Censor.h"
#include "ui/popups/UIPopupTypes.h"

namespace {

using namespace Tarnwick::Skarvo;

// Reads one sample template as text, with ".prefab" added to the path. A file that can't be opened
// gives an empty string and no error here.
std::string Sample(const std::string& path) {
    std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / (path + ".prefab"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_CensorText200CharsWith5000Words(benchmark::State& state) {
    std::vector<std::string> banned;
    for (int i = 0; i < 5000; ++i) {
        // Words of 4 to 9 letters made from the number, so that they differ.
        std::string word;
        // Unsigned arithmetic keeps the growing n well defined when it wraps. For i = 0, n starts
        // at 1000 and the length is 4: 1000 % 26 = 12 gives 'm', then 31007 gives 'p', 961224
        // gives 'e' and 29797951 gives 'b', so the word is "mpeb".
        for (unsigned n = static_cast<unsigned>(i) + 1000u, k = 0; k < 4u + static_cast<unsigned>(i % 6);
             ++k, n = n * 31u + 7u)
            word += static_cast<char>('a' + n % 26);
        banned.push_back(word);
    }
    // Built once before the loop, so the time to take in the word list is not part of the figure.
    const Client::WordFilter filter(banned, {"classic", "assistant"});
    std::string line;
    // The line's own length picks the next banned word: indices 0, 50, 102 and 152 bring it to 50,
    // 102, 152 and 204 characters. The cut to 200 then takes only the tail of the last sentence,
    // so all four banned words stay whole.
    while (line.size() < 200)
        line += "Hello there, meet me at 512, 87 with " + banned[line.size() % banned.size()] + " troops! ";
    line.resize(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.CensorText(line));
    state.counters["chars"] = static_cast<double>(line.size());
}
BENCHMARK(BM_CensorText200CharsWith5000Words)->Unit(benchmark::kMicrosecond);

// Everything up to the message list is untimed setup. The loop times the channel choice and 500
// raises of the public message handler, the same entry a received line takes.
void BM_ChatPopupAppend500Lines(benchmark::State& state) {
    Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::Screen::SetResolution(1080, 1920);
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true}
    ])");
    Client::AssetAssist::InstallDataSources();
    Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Develop);
    Client::RegisterUIPopupTypes();
    // The templates go in as text resources under the paths they are asked for by, so they must be
    // there before the popup is instantiated below.
    for (const char* path : {"UI_Prefabs/Chatting/Chatting", "UI_Prefabs/Chatting/Chat_Item",
                             "UI_Prefabs/Chatting/Chat_Player_Item", "UI_Prefabs/Chatting/Chat_List_Item"})
        Motor::Resources::AddText(path, Sample(path));
    auto* game = Client::Controller::GameController::Instance();
    Motor::Transform* root = Client::AssetAssist::Instantiate(Client::UIChatPopupMenu::AssetPath, nullptr);
    if (root == nullptr) {
        state.SkipWithError("no chat template");
        return;
    }
    // The position is half of 1080 by 1920, the middle of the screen set above. A root without a
    // RectTransform keeps its own layout.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(root)) {
        rect->SetSizeDelta(Motor::Vector2(1080, 1920));
        rect->SetPosition(Motor::Vector3(540, 960, 0));
    }
    auto* popup = root->gameObject()->AddComponent<Client::UIChatPopupMenu>();
    // One frame runs before the timing, so work due in it does not count toward the first
    // iteration.
    Motor::Runtime::Tick(1.0f / 30.0f);
    auto sender = std::make_shared<Model::User>();
    sender->SetID(5);
    std::vector<std::shared_ptr<Model::Chatting::ChatMessage>> lines;
    for (int i = 0; i < 500; ++i)
        lines.push_back(Model::Chatting::ChatMessage::CreateUserMessage(
            *sender, DateTime(638'000'000'000'000'000), "line " + std::to_string(i) + " at 512, 87"));
    for (auto _ : state) {
        popup->SetChannel(Model::Chatting::ChatChannelTrait::World);
        for (const auto& line : lines)
            game->Chat().OnReceivePublicMessageHandler.Raise(line);
        benchmark::DoNotOptimize(popup->CommonData()->size());
    }
    // Read once after the loop: the list's size as the last iteration left it, not an average.
    state.counters["rows"] = static_cast<double>(popup->CommonData()->size());
    Motor::Runtime::Reset();
}
BENCHMARK(BM_ChatPopupAppend500Lines)->Unit(benchmark::kMillisecond);

} // namespace
