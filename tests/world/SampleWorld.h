#pragma once

// The sample world for the world map's tests, on any screen fixture: the world building, monster, effect
// and HUD templates of the sample content, the sample "WorldMap" (with its camera rig) as a built-in
// engine scene, tiles made the way the server sends them, and the world scene started until it is ready.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/assets/AssetAssist.h"
#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "core/IRandom.h"
#include "data/AllianceBuilding.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "hud/UIBaseHUD.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/UserCityTileDetail.h"
#include "tests/support/SampleContent.h"
#include "ui/popups/UIManager.h"
#include "world/minimap/MinimapScene.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing::SampleWorld {

using SampleContent::AddFolder;
using SampleContent::ReadFile;

// The templates and the engine scene of the sample world (after the fixture's own set-up).
inline void Install(const std::string& contentDir) {
    SampleContent::AddTemplateBundles(
        {"UI_Prefabs", "Building_Prefab", "character_prefab", "3D_Effect_Prefab"});
    Client::AssetAssist::InstallDataSources();
    Client::CameraTypes::Register();
    AddFolder(contentDir, "Building_Prefab");
    AddFolder(contentDir, "character_prefab");
    AddFolder(contentDir, "3D_Effect_Prefab");
    AddFolder(contentDir, "UI_Prefabs/World");
    AddFolder(contentDir, "UI_Prefabs/ContextMenu");
    AddFolder(contentDir, "UI_Prefabs/HUD/Mark");
    for (const char* path : {"UI_Prefabs/Common/Popup_BookmarkList", "UI_Prefabs/Common/BookmarkList_Item",
                             "UI_Prefabs/Common/Popup_Bookmark", "UI_Prefabs/Common/Popup_Share"})
        Motor::Resources::AddText(
            path, ReadFile(std::filesystem::path(contentDir) / (std::string(path) + ".prefab")));
    // The territory outline's dotted look: its material asset and the texture that names.
    for (const char* path : {"Materials/alliance_territory_dot.mat", "Textures/alliance_territory_dot.png"}) {
        const std::string file = ReadFile(std::filesystem::path(contentDir) / path);
        Motor::Resources::Add(std::filesystem::path(path).replace_extension().generic_string(),
                              std::vector<std::uint8_t>(file.begin(), file.end()));
    }
    Motor::Resources::AddText(Client::UIBaseHUD::AssetPath,
                              ReadFile(std::filesystem::path(contentDir) / "UI_Prefabs/HUD/HUD_Town.prefab"));
    std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
        ReadFile(std::filesystem::path(contentDir) / "Scenes/WorldMap.scene"), "Scenes/WorldMap");
    ASSERT_TRUE(content) << "no sample WorldMap";
    Motor::SceneManager::RegisterBuiltinScene(Client::WorldScene::SceneAssetName, [content](Motor::Scene) {
        for (const Motor::PrefabNode& node : content->root().children)
            Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
    });
}

// A settled city of `userID` at castle level `level`.
inline std::shared_ptr<Model::World::Tile> City(Model::World::Coordinate at, int32_t userID,
                                                int32_t level = 1, const std::string& name = "Ilse") {
    auto owner = std::make_shared<Model::UserAppearance>();
    owner->userID = userID;
    owner->castleLevel = level;
    owner->castleUpgradeFinishTime = Model::UserAppearance::NoUpgrade;
    owner->name = name;
    return Model::World::Tile::CreateUserCity(at, owner);
}

// A plain tile of a sample family (a farm, a monster, the hell gate).
inline std::shared_ptr<Model::World::Tile> Site(Model::World::Coordinate at, int32_t familyID) {
    return std::make_shared<Model::World::Tile>(at, familyID);
}

// Always the lowest choice: spawned sample sites come out the same every time.
class LowestRandom final : public Model::IRandom {
public:
    int32_t Next() override { return 0; }
    int32_t Next(int32_t minValue, int32_t) override { return minValue; }
    int32_t Next(int32_t) override { return 0; }
    double NextDouble() override { return 0.0; }
    void NextBytes(std::span<uint8_t> buffer) override {
        for (auto& b : buffer)
            b = 0;
    }
};

// A spawned site (a farm with its plantation, a monster) as the server sends it.
inline std::shared_ptr<Model::World::Tile> Spawned(Model::World::Coordinate at, int32_t familyID,
                                                   DateTime now) {
    LowestRandom random;
    return Model::World::Tile::CreateSpawned(familyID, at, now, random);
}

// Hands a territory detail to a tile's fields.
struct TerritoryField {
    std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail> detail;
    template <class F> void operator()(const char* name, F& field) {
        if constexpr (std::is_same_v<F,
                                     std::shared_ptr<Model::World::TileDetails::TerritoryMarkerTileDetail>>)
            if (std::string_view(name) == "territory") field = detail;
    }
};

// A built alliance building (capital or flag) of an alliance on its territory, as the server sends it.
inline std::shared_ptr<Model::World::Tile> Marker(Model::World::Coordinate at, int32_t buildingID,
                                                  int32_t allianceID) {
    auto tile = std::make_shared<Model::World::Tile>(at, Model::TileTrait::TerritoryMarker);
    auto detail = std::make_shared<Model::World::TileDetails::TerritoryMarkerTileDetail>();
    detail->SetBuildingID(buildingID);
    detail->SetAllianceID(allianceID);
    detail->SetDurability(100000);
    detail->SetOnTerritory(true);
    auto row = Model::AllianceBuilding::Get(buildingID);
    detail->SetTileSize(row ? row->TileSize() : 1);
    TerritoryField field{detail};
    Model::World::Tile::Fields(*tile, field);
    return tile;
}

// The world made current and run frame by frame until it is ready (at most a hundred frames).
inline Client::WorldScene* Start(const std::function<void()>& frame) {
    auto* world = Client::Scene::Create<Client::WorldScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(world);
    for (int i = 0; i < 100 && !world->ReadyToHandler; ++i)
        frame();
    EXPECT_TRUE(world->ReadyToHandler) << "the world's start did not end";
    return world;
}

// The sample "Minimap" as a built-in engine scene (after Install).
inline void InstallMinimap(const std::string& contentDir) {
    std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
        ReadFile(std::filesystem::path(contentDir) / "Scenes/Minimap.scene"), "Scenes/Minimap");
    ASSERT_TRUE(content) << "no sample Minimap";
    Motor::SceneManager::RegisterBuiltinScene(
        std::string(Client::MinimapScene::SceneAssetName), [content](Motor::Scene) {
            for (const Motor::PrefabNode& node : content->root().children)
                Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
        });
}

} // namespace Tarnwick::Skarvo::Testing::SampleWorld

namespace Tarnwick::Skarvo::Testing {

// The sample world on a screen fixture, headless or in a window: its templates and scene installed, the
// world camera handed to the UI manager as the client's scene services hand it (the UI manager places the
// compass by it), the player's castle at `castle` and the player's clock the pinned one.
template <class Fixture> class SampleWorldFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        SampleWorld::Install(this->SampleContentDir());
        Client::TouchCamera::Register3DCamera = [](Client::TouchCamera* camera) {
            Client::UIManager::Instance()->Set3DCamera(camera);
        };
        this->Hub().CurrentUser()->World().SetCityLocation(castle);
        this->Hub().CurrentUser()->SetNow(this->Clock());
    }
    void TearDown() override {
        Client::TouchCamera::Register3DCamera = nullptr;
        Fixture::TearDown();
    }

    Model::World::Coordinate castle{300, 420};
};

} // namespace Tarnwick::Skarvo::Testing
