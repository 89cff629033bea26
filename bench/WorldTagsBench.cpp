// The world map's tag overlay on the headless engine: one refresh of the world view projecting 200 name tags
// (castles of players without an alliance over the sample "World_Tags" canvas) through a camera looking
// down on them, ordering them by the height of their anchors and letting each draw its name and level.
// Counters: frame_ms and budget_ms (the 33 ms of a whole frame; the tags are a small share of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Motor.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ui/UITypes.h"
#include "model/common/UserAppearance.h"
#include "model/world/Tile.h"
#include "world/model/TileModel.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"

namespace {

namespace Skarvo = Tarnwick::Skarvo;
using Skarvo::Client::WorldModelTagManager;
using Skarvo::Model::World::Coordinate;

constexpr double kFrameBudgetMs = 33.0;
constexpr int kTags = 200;

std::string SampleText(const std::string& path) {
    std::ifstream in(std::string(SKARVO_SAMPLE_CONTENT_DIR) + "/" + path + ".prefab", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void BM_WorldTagsProject200(benchmark::State& state) {
    Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::RegisterUITypes();
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true}
    ])");
    Skarvo::Client::AssetAssist::InstallDataSources();
    Skarvo::Client::ResourceManager::SetAssetTrait(Skarvo::Client::AssetTrait::Develop);
    Motor::Resources::AddText(WorldModelTagManager::AssetPath, SampleText(WorldModelTagManager::AssetPath));

    Motor::Transform* canvas =
        Skarvo::Client::AssetAssist::Instantiate(WorldModelTagManager::AssetPath, nullptr);
    if (canvas == nullptr) {
        state.SkipWithError("no sample World_Tags");
        return;
    }
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(canvas))
        rect->SetSizeDelta(Motor::Vector2(1280.0f, 720.0f));
    auto* tags = canvas->gameObject()->GetOrAddComponent<WorldModelTagManager>();

    // A camera 40 units over the middle of a 20 x 10 block of castles, looking straight down.
    Motor::GameObject* eye = Motor::GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Motor::Camera>();
    const Motor::Vector3 middle = Skarvo::Client::TileModel::ConvertTileIndexToWorldPosition(310, 305);
    eye->transform()->SetPosition(middle + Motor::Vector3(0.0f, 40.0f, 0.0f));
    eye->transform()->SetRotation(Motor::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    tags->ProjectToCanvas = [camera](Motor::Vector3 at) {
        const Motor::Vector3 v = camera->WorldToViewportPoint(at);
        return Motor::Vector2(1280.0f * v.x - 640.0f, 720.0f * v.y - 360.0f);
    };

    std::vector<std::shared_ptr<Skarvo::Model::World::Tile>> tiles;
    for (int i = 0; i < kTags; ++i) {
        const Coordinate at(300 + (i % 20), 300 + (i / 20));
        auto owner = std::make_shared<Skarvo::Model::UserAppearance>();
        owner->userID = 1000 + i;
        owner->castleLevel = 1 + i % 30;
        owner->castleUpgradeFinishTime = Skarvo::Model::UserAppearance::NoUpgrade;
        owner->name = "Castle " + std::to_string(i);
        tiles.push_back(Skarvo::Model::World::Tile::CreateUserCity(at, owner));
        auto* castle = Motor::GameObject::Create("Castle")->AddComponent<Skarvo::Client::UserCastleModel>();
        castle->InitializeTile(at, tiles.back());
        tags->AttachTag(castle);
    }
    tags->RefreshAll();
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tags->RefreshAll();
        spent += std::chrono::steady_clock::now() - start;
    }
    std::size_t attached = 0;
    for (const auto& [key, list] : tags->AttachedTags())
        attached += list.size();
    state.counters["tags"] = static_cast<double>(attached);
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = kFrameBudgetMs;
    Motor::Runtime::Reset();
}
BENCHMARK(BM_WorldTagsProject200)->Unit(benchmark::kMicrosecond);

} // namespace
