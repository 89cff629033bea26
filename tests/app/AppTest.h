/*
 * Gives each test its own engine state: SetUp rebuilds the shared runtime, resources and asset
 * mode, and TearDown undoes what would leak into the next test. In between, tests add bundles
 * through AddBundle and move time forward with Frames.
 */
#pragma once

// Shared fixture of the application-layer tests: a clean engine runtime, built-in resources in memory with
// a small package table, the resource store in bundle mode, and the log captured.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "engine/AssetBundle.h"
#include "engine/Motor.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/support/LogCapture.h"

namespace AppTest {

// Two rows share the UI_Prefabs root and differ in extension and IsMulti, so a lookup by folder
// alone would be ambiguous.
inline constexpr const char* kPackageTable = R"([
  {"ResourceTrait": 0, "LabelTrait": 0, "RootFolder": "SpriteAtlases", "FileExtensions": ["spriteatlas"], "IsMulti": true},
  {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
  {"ResourceTrait": 2, "LabelTrait": 1, "RootFolder": "character_prefab", "FileExtensions": ["prefab"], "IsMulti": false},
  {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["other"], "IsMulti": false},
  {"ResourceTrait": 7, "LabelTrait": 0, "RootFolder": "Tables", "FileExtensions": ["bytes", "txt"], "IsMulti": false},
  {"ResourceTrait": 1, "LabelTrait": 1, "RootFolder": "Skeleton_Prefab", "FileExtensions": ["prefab"], "IsMulti": false}
])";

// Copies the characters without adding a terminating zero; an empty text gives an empty vector.
inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class AppTest : public ::testing::Test {
protected:
    // The resets come first because the state is global. Clearing Resources after AddText would
    // throw the package table away again.
    void SetUp() override {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
        Motor::Debug::SetConsoleOutput(false);
        Motor::Resources::Clear();
        Motor::Resources::AddText("AssetBundleNames", kPackageTable);
        Motor::SceneManager::SetLoadFrames(1);
        Tarnwick::Skarvo::Client::AssetAssist::InstallDataSources();
        Tarnwick::Skarvo::Client::ResourceManager::SetAssetTrait(
            Tarnwick::Skarvo::Client::AssetTrait::Develop);
    }
    void TearDown() override {
        Motor::Runtime::Reset();
        Motor::Resources::Clear();
        // Drops a scene source the test may have installed, so it cannot outlive the test.
        Motor::SceneManager::SetSceneSource(nullptr);
        Tarnwick::Skarvo::Client::ResourceManager::SetAssetTrait(
            Tarnwick::Skarvo::Client::AssetTrait::Editor);
    }

    static Tarnwick::Skarvo::Client::ResourceManager* Store() {
        return Tarnwick::Skarvo::Client::ResourceManager::Instance();
    }
    // Adds a bundle made of these entries to the store.
    static void AddBundle(const std::string& name,
                          const std::map<std::string, std::vector<std::uint8_t>>& entries) {
        Store()->AddAssetBundle(Motor::AssetBundle::LoadFromMemory(name, Motor::BundleFile::Write(entries)));
    }
    // Ticks n times with a fixed step, so Frames(5) advances 0.1 seconds; 0 or a negative n does
    // nothing.
    static void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            Motor::Runtime::Tick(dt);
    }

    // As a member it exists before SetUp runs and is destroyed after TearDown.
    Tarnwick::Skarvo::Testing::LogCapture log;
};

} // namespace AppTest
