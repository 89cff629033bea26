#pragma once

// The sample city for the city scene's tests, on any screen fixture: the building, effect and HUD
// templates of the sample content, the sample "Bg_City" as a built-in engine scene, the player's buildings
// placed on slots, and the city scene started until it is ready.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/SampleContent.h"

namespace Tarnwick::Skarvo::Testing::SampleCity {

using SampleContent::AddFolder;
using SampleContent::ReadFile;

// The templates and the engine scene of the sample city (after the fixture's own set-up).
inline void Install(const std::string& contentDir) {
    SampleContent::AddTemplateBundles({"UI_Prefabs", "Building_Prefab", "3D_Effect_Prefab"});
    Client::AssetAssist::InstallDataSources();
    AddFolder(contentDir, "Building_Prefab");
    AddFolder(contentDir, "3D_Effect_Prefab");
    std::vector<std::string> templates = {Client::UIBaseHUD::AssetPath, Client::BubbleIndicator::AssetPath};
    for (int entries = 2; entries <= 6; ++entries)
        templates.push_back(Client::UICityBuildingModelContextMenu::AssetPath(entries));
    for (const std::string& path : templates)
        Motor::Resources::AddText(path, ReadFile(std::filesystem::path(contentDir) / (path + ".prefab")));
    std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
        ReadFile(std::filesystem::path(contentDir) / "Scenes/Bg_City.scene"), "Scenes/Bg_City");
    ASSERT_TRUE(content) << "no sample Bg_City";
    Motor::SceneManager::RegisterBuiltinScene(Client::CityScene::SceneAssetName, [content](Motor::Scene) {
        for (const Motor::PrefabNode& node : content->root().children)
            Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
    });
}

// The building `buildingID` under `key` on slot `slotID` (in place of what stood there).
inline void Place(Model::User& user, std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
    auto& city = user.City();
    if (city.Slots().TryGet(slotID) != nullptr) city.ClearSlot(slotID);
    city.SetSlot(slotID, key);
    city.SetBuilding(key, buildingID);
}

// The city made current and run frame by frame until it is ready (at most a hundred frames).
inline Client::CityScene* Start(const std::function<void()>& frame) {
    auto* city = Client::Scene::Create<Client::CityScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(city);
    for (int i = 0; i < 100 && !city->ReadyToHandler; ++i)
        frame();
    EXPECT_TRUE(city->ReadyToHandler) << "the city's start did not end";
    return city;
}

} // namespace Tarnwick::Skarvo::Testing::SampleCity
