// Feeds arbitrary bytes to the bundle container reader and every entry to the template, atlas and image
// decoders, the way a bundle reaches them: held in memory, and from its cached file (the table read
// through a window, each entry read when it is decoded).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/AssetBundle.h"
#include "engine/Debug.h"

namespace {

void DecodeEverything(Motor::AssetBundle& bundle) {
    for (const std::string& name : bundle.GetAllAssetNames()) {
        bundle.LoadAsset<Motor::Prefab>(name);
        bundle.LoadAsset<Motor::DataAsset>(name);
        bundle.LoadAsset<Motor::Texture2D>(name);
    }
    bundle.LoadAllSpriteAtlases();
}

// The bytes as a file of the process's own (in memory, never on disk), opened the way the cache opens one.
std::shared_ptr<Motor::AssetBundle> FromFile(const std::uint8_t* data, std::size_t size) {
    const int descriptor = memfd_create("bundle-fuzz", MFD_CLOEXEC);
    if (descriptor < 0) return nullptr;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t got = ::write(descriptor, data + written, size - written);
        if (got <= 0) break;
        written += static_cast<std::size_t>(got);
    }
    auto file = Motor::ReadOnlyFile::Open("/proc/self/fd/" + std::to_string(descriptor));
    ::close(descriptor);
    if (!file || written != size) return nullptr;
    try {
        return std::make_shared<Motor::AssetBundle>("fuzz", Motor::BundleFile::Open(std::move(*file)));
    } catch (const Motor::BundleFormatError&) {
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Motor::Debug::SetConsoleOutput(false);
        return true;
    }();
    (void)quiet;
    if (auto bundle =
            Motor::AssetBundle::LoadFromMemory("fuzz", std::vector<std::uint8_t>(data, data + size)))
        DecodeEverything(*bundle);
    if (auto bundle = FromFile(data, size)) DecodeEverything(*bundle);
    return 0;
}
