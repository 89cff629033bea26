// Feeds arbitrary bytes to the bundle container reader and every entry to the template, atlas and image
// decoders, the way a downloaded bundle reaches them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Motor::Debug::SetConsoleOutput(false);
        return true;
    }();
    (void)quiet;
    auto bundle = Motor::AssetBundle::LoadFromMemory("fuzz", std::vector<std::uint8_t>(data, data + size));
    if (!bundle) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->LoadAsset<Motor::Prefab>(name);
        bundle->LoadAsset<Motor::DataAsset>(name);
        bundle->LoadAsset<Motor::Texture2D>(name);
    }
    bundle->LoadAllSpriteAtlases();
    return 0;
}
