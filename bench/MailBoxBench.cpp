// Opening a category of the mail box that holds 1,000 mails: the list answer is handed to the mail box,
// which collapses the scouted-by mails of each scouting lord into one row, orders the rows newest first
// and binds the visible rows of the list (the sample content's templates).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "engine/GameObject.h"
#include "engine/Motor.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "ui/popups/UIPopupTypes.h"

namespace {

using namespace Tarnwick::Skarvo;
using Model::Mails::MailCategory;

std::string Sample(const std::string& path) {
    std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / (path + ".prefab"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 1,000 scout mails: 300 of them tell of ten lords scouting the player, the rest are the player's own.
Client::Controller::MailController::MailList FillScoutCategory(Client::Controller::MailController& mail) {
    Client::Controller::MailController::MailList list;
    for (int64_t id = 1; id <= 1000; ++id) {
        auto m = std::make_shared<Model::Mails::Mail>();
        m->id = id;
        m->category = MailCategory::Scout;
        m->sendTime = DateTime(638'000'000'000'000'000 + (id * 7919 % 1000) * 10'000'000);
        if (id % 10 < 3) {
            auto report = std::make_shared<Model::Mails::ScoutedReport>();
            report->scoutUserName = "lord" + std::to_string(id % 10);
            m->content->scoutedReport = report;
        } else {
            m->content->scoutReport = std::make_shared<Model::Mails::ScoutReport>();
        }
        mail.Mails()[MailCategory::Scout][id] = m;
        list.push_back(m);
    }
    return list;
}

void BM_MailBoxOpenCategoryOf1000(benchmark::State& state) {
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
    for (const char* path : {"UI_Prefabs/Mail/MailBox", "UI_Prefabs/Mail/Mail_Item"})
        Motor::Resources::AddText(path, Sample(path));
    auto* game = Client::Controller::GameController::Instance();
    const auto list = FillScoutCategory(game->Mail());
    Motor::Transform* root = Client::AssetAssist::Instantiate("UI_Prefabs/Mail/MailBox", nullptr);
    if (root == nullptr) {
        state.SkipWithError("no mail box template");
        return;
    }
    // The design's screen, as the easel gives it.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(root)) {
        rect->SetSizeDelta(Motor::Vector2(1080, 1920));
        rect->SetPosition(Motor::Vector3(540, 960, 0));
    }
    auto* box = root->gameObject()->AddComponent<Client::MailBoxPopupMenu>();
    box->SetGame(*game);
    box->CurrentCategory = MailCategory::Scout;
    Motor::Runtime::Tick(1.0f / 30.0f);
    for (auto _ : state) {
        box->UpdateMailList(list);
        benchmark::DoNotOptimize(box->MailDataList()->size());
    }
    state.counters["rows"] = static_cast<double>(box->MailDataList()->size());
    Motor::Runtime::Reset();
}
BENCHMARK(BM_MailBoxOpenCategoryOf1000)->Unit(benchmark::kMicrosecond);

} // namespace
