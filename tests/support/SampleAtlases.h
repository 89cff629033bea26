#pragma once

// The sample art's sprite atlases for the screen tests: one built sample bundle ("spriteatlas.ui_icon")
// put in the resource store, its sprites then found by name as the client finds them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "engine/AssetBundle.h"

namespace Tarnwick::Skarvo::Testing {

inline void LoadSampleAtlas(const std::string& name) {
#ifdef SKARVO_SAMPLE_BUNDLES_DIR
    std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / name, std::ios::binary);
    ASSERT_TRUE(in) << "no sample bundle " << name;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* store = Client::ResourceManager::Instance();
    store->AddAssetBundle(Motor::AssetBundle::LoadFromMemory(name, std::move(bytes)));
    store->PrepareSpriteAtlases();
#else
    FAIL() << "the sample bundles are not known to this test (" << name << ")";
#endif
}

} // namespace Tarnwick::Skarvo::Testing
